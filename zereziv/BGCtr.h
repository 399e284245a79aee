#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"
#include "zereziv/records/BodyJsonObject.h"
#include "zereziv/records/RoomJsonObject.h"

#include <memory>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace zereziv {

// Shows the doll's background and the room's wall and floor, and keeps the records they show.
class BGCtr : public engine::MonoBehaviour {
public:
    static constexpr const char* DefaultBodyBGPath = "SoureImage/store_zereziv_thumb/1701img";
    static constexpr const char* DefaultRoomBGPath = "SoureImage/store_room_thumb/1005img";
    static constexpr const char* DefaultRoomDBPath = "SoureImage/store_room_thumb/1057img";

    static inline engine::Ref<BGCtr> _instance;

    static void Declare(engine::ComponentType<BGCtr>& type);

    engine::Ref<engine::Image> bodyBgSprite;
    engine::Ref<engine::Image> roomBgSprite;
    engine::Ref<engine::Image> dibanSprite;

    // The records shown now; empty records (every field 0) unless scene data gives them.
    std::shared_ptr<BodyJsonObject> CurrentBGJsonObject = std::make_shared<BodyJsonObject>();
    std::shared_ptr<RoomJsonObject> CurrentRoomBGJsonObject = std::make_shared<RoomJsonObject>();
    std::shared_ptr<RoomJsonObject> CurrentRoomDBJsonObject = std::make_shared<RoomJsonObject>();
    // The three current records as they were at creation.
    std::shared_ptr<BodyJsonObject> DefaultJsonObject;
    std::shared_ptr<RoomJsonObject> DefaultRoomBGObject;
    std::shared_ptr<RoomJsonObject> DefaultRoomDBObject;

    // The default pictures, loaded on every call.
    std::shared_ptr<engine::Sprite> DefaultBodyBGSprite() const;
    std::shared_ptr<engine::Sprite> DefaultRoomBGSprite() const;
    std::shared_ptr<engine::Sprite> DefaultRoomDBSprite() const;

    void Awake() override;

    void ChangeBodyBG(const std::shared_ptr<engine::Sprite>& sprite,
                      const std::shared_ptr<BodyJsonObject>& bodyJsonObject);
    // The wall.
    void ChangeRoomBG(const std::shared_ptr<engine::Sprite>& sprite,
                      const std::shared_ptr<RoomJsonObject>& roomJsonObject);
    // The floor.
    void ChangeDiBan(const std::shared_ptr<engine::Sprite>& sprite,
                     const std::shared_ptr<RoomJsonObject>& roomJsonObject);
    void SetBodyDefaultBG();
    void SetRoomDefault();

    // The current records as scene data writes them: values, read into records of their own.
    BodyJsonObject CurrentBGValue() const;
    void SetCurrentBGValue(const BodyJsonObject& value);
    RoomJsonObject CurrentRoomBGValue() const;
    void SetCurrentRoomBGValue(const RoomJsonObject& value);
    RoomJsonObject CurrentRoomDBValue() const;
    void SetCurrentRoomDBValue(const RoomJsonObject& value);

private:
    void Show(const engine::Ref<engine::Image>& target, const char* what,
              const std::shared_ptr<engine::Sprite>& sprite);
};

} // namespace zereziv
