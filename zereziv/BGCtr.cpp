/*
 * Swaps the pictures on three images and keeps beside each the record that belongs to it. A Change
 * method hands the sprite to Show and then stores the record, so callers must pass a matching
 * pair. Awake remembers the current records as defaults, and the two default methods send them
 * back through the same Change methods with sprites from fixed paths. Scene data goes through the
 * value getters and setters, because the members themselves are shared pointers.
 */
#include "zereziv/BGCtr.h"

#include "engine/scene/ComponentRegistry.h"

#include "core/AssetsManager.h"
#include "engine/core/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Image.h"

#include <string>

namespace zereziv {

// The current records are declared as properties that carry values; the default records are not
// declared, since Awake derives them.
void BGCtr::Declare(engine::ComponentType<BGCtr>& type) {
    type.Field("bodyBgSprite", &BGCtr::bodyBgSprite)
        .Field("roomBgSprite", &BGCtr::roomBgSprite)
        .Field("dibanSprite", &BGCtr::dibanSprite)
        .Property<BodyJsonObject>("CurrentBGJsonObject", &BGCtr::CurrentBGValue, &BGCtr::SetCurrentBGValue)
        .Property<RoomJsonObject>("CurrentRoomBGJsonObject", &BGCtr::CurrentRoomBGValue,
                                  &BGCtr::SetCurrentRoomBGValue)
        .Property<RoomJsonObject>("CurrentRoomDBJsonObject", &BGCtr::CurrentRoomDBValue,
                                  &BGCtr::SetCurrentRoomDBValue)
        .Method("SetBodyDefaultBG", &BGCtr::SetBodyDefaultBG)
        .Method("SetRoomDefault", &BGCtr::SetRoomDefault);
}

std::shared_ptr<engine::Sprite> BGCtr::DefaultBodyBGSprite() const {
    return AssetsManager::Instance()->GetImage(DefaultBodyBGPath);
}

std::shared_ptr<engine::Sprite> BGCtr::DefaultRoomBGSprite() const {
    return AssetsManager::Instance()->GetImage(DefaultRoomBGPath);
}

std::shared_ptr<engine::Sprite> BGCtr::DefaultRoomDBSprite() const {
    return AssetsManager::Instance()->GetImage(DefaultRoomDBPath);
}

void BGCtr::Awake() {
    _instance = this;
    // Copies pointers, not records: a default and the current record are one object until a change
    // puts another in place, and a write into that object shows in both. Until this has run the
    // defaults are null.
    DefaultJsonObject = CurrentBGJsonObject;
    DefaultRoomBGObject = CurrentRoomBGJsonObject;
    DefaultRoomDBObject = CurrentRoomDBJsonObject;
}

void BGCtr::ChangeBodyBG(const std::shared_ptr<engine::Sprite>& sprite,
                         const std::shared_ptr<BodyJsonObject>& bodyJsonObject) {
    Show(bodyBgSprite, "doll background", sprite);
    // Stored even when Show found no image, so the record can change while no picture does.
    CurrentBGJsonObject = bodyJsonObject;
}

void BGCtr::ChangeRoomBG(const std::shared_ptr<engine::Sprite>& sprite,
                         const std::shared_ptr<RoomJsonObject>& roomJsonObject) {
    Show(roomBgSprite, "wall", sprite);
    CurrentRoomBGJsonObject = roomJsonObject;
}

void BGCtr::ChangeDiBan(const std::shared_ptr<engine::Sprite>& sprite,
                        const std::shared_ptr<RoomJsonObject>& roomJsonObject) {
    Show(dibanSprite, "floor", sprite);
    CurrentRoomDBJsonObject = roomJsonObject;
}

void BGCtr::SetBodyDefaultBG() {
    ChangeBodyBG(DefaultBodyBGSprite(), DefaultJsonObject);
}

// Resets wall and floor together and leaves the doll's background alone.
void BGCtr::SetRoomDefault() {
    ChangeRoomBG(DefaultRoomBGSprite(), DefaultRoomBGObject);
    ChangeDiBan(DefaultRoomDBSprite(), DefaultRoomDBObject);
}

// A Change method stores whatever pointer it gets, so a null record is possible here and reads as
// an empty one.
BodyJsonObject BGCtr::CurrentBGValue() const {
    return CurrentBGJsonObject ? *CurrentBGJsonObject : BodyJsonObject{};
}

// Makes a new record instead of writing into the old one, which may also be held as the default.
void BGCtr::SetCurrentBGValue(const BodyJsonObject& value) {
    CurrentBGJsonObject = std::make_shared<BodyJsonObject>(value);
}

RoomJsonObject BGCtr::CurrentRoomBGValue() const {
    return CurrentRoomBGJsonObject ? *CurrentRoomBGJsonObject : RoomJsonObject{};
}

void BGCtr::SetCurrentRoomBGValue(const RoomJsonObject& value) {
    CurrentRoomBGJsonObject = std::make_shared<RoomJsonObject>(value);
}

RoomJsonObject BGCtr::CurrentRoomDBValue() const {
    return CurrentRoomDBJsonObject ? *CurrentRoomDBJsonObject : RoomJsonObject{};
}

void BGCtr::SetCurrentRoomDBValue(const RoomJsonObject& value) {
    CurrentRoomDBJsonObject = std::make_shared<RoomJsonObject>(value);
}

// The text in what serves only the warning; a null sprite is assigned like any other.
void BGCtr::Show(const engine::Ref<engine::Image>& target, const char* what,
                 const std::shared_ptr<engine::Sprite>& sprite) {
    if (engine::Image* image = target.Get()) {
        image->sprite = sprite;
    } else {
        engine::Debug::LogWarning(std::string("BGCtr: there is no ") + what + " image");
    }
}

} // namespace zereziv
