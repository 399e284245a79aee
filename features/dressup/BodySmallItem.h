#pragma once

#include "core/IBuyBase.h"
#include "core/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"
#include "zereziv/records/BodyJsonObject.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class Image;
class Sprite;
} // namespace engine

namespace zereziv {

// One cell of an outfit page: a tap puts its item on the main doll or takes it off; a locked cell opens the
// buy dialog, which unlocks the item after one rewarded video. A cat skin opens with the merge game's level.
class BodySmallItem : public engine::MonoBehaviour, public IBuyBase {
public:
    // The toast of a cat skin the merge game has not reached yet; "{0}" is the level.
    static constexpr int CatLockedText = 76020;
    static constexpr const char* UnlockEventPrefix = "PopularProduct";

    static void Declare(engine::ComponentType<BodySmallItem>& type);

    engine::Ref<engine::Button> button;
    // The item picture ("Image"), the lock mark ("lock"), the new badge ("new") and the dark cover of a locked
    // cat skin ("mask").
    engine::Ref<engine::Image> childImage;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Image> newImage;
    engine::Ref<engine::Image> mask;
    // The backgrounds of a selected and an unselected cell.
    std::shared_ptr<engine::Sprite> selectImage;
    std::shared_ptr<engine::Sprite> noSelectImage;
    // True: not selected; false: selected, the item is worn.
    bool State = true;
    // The item: the shared table row.
    std::shared_ptr<BodyJsonObject> MyDataFormJson;

    void Awake() override;

    // The cell background, found on the object on first read.
    engine::Image* MyImage();

    void OnClickButton();
    void SetChildImage(const std::shared_ptr<engine::Sprite>& sprite);
    // The lock mark; for a cat skin the merge game's level decides and the argument is ignored.
    void SetLockImage(bool state);
    void SetCatLockImage(bool state);
    void SetNew(bool state);
    bool Locked() const;

    // The rewarded video's reward: asks the server to unlock the item; its reply makes the item owned.
    void UnlockAfterVideo();
    // The reply of the unlock this cell asked for.
    void UnlockItemHandler(const std::string& msg);

    std::shared_ptr<engine::Sprite> BuyIcon() const override { return nullptr; }
    std::shared_ptr<engine::Sprite> BucceedIcon() const override { return nullptr; }
    CoinType BuyType() const override { return CoinType::singleAds; }
    void OnClickBuySucceed() override {}
    void OnClickBuyFile() override {}
    std::shared_ptr<engine::Sprite> GetMySprite() override;
    engine::Vector2 GetScale() override { return {1.0f, 1.0f}; }
    // Plays the video that unlocks the item.
    void HttpRequest() override;

private:
    // Finds the children once, whether or not the cell has woken yet.
    void Bind();
    void PutOn();
    // False when the item is one the doll keeps: the cell then stays selected.
    bool TakeOff();
    void Unselect();
    void ShowCatToast();
    void OpenBuyDialog();
    void PlayUnlockVideo();
    void OwnUnlockedItem();
    static void CloseBuyDialog();

    bool bound_ = false;
    engine::Ref<engine::Image> myImage_;
    // An unlock was sent and its answer is still to come.
    bool awaitingUnlock_ = false;
    Listeners listeners_;
};

} // namespace zereziv
