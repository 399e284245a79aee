#pragma once

#include "core/IBuyBase.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"
#include "zereziv/records/SuitJsonObject.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace zereziv {

// One suit's cell in the shop's outfit or room suit grid, named "SuitCell" and the suit id. A tap selects
// it in the shop; it is what the buy dialog sells for the suit, priced in diamonds or gold by its record.
class SuitItem : public engine::MonoBehaviour, public IBuyBase {
public:
    static constexpr const char* CellName = "SuitCell";
    static constexpr const char* SuitFolder = "SoureImage/tao/";
    // The picture's scale in the dialog and in the award pop-up.
    static constexpr float PictureScaleX = 3.1f;
    static constexpr float PictureScaleY = 2.3f;
    // Away from the game for longer than this after the rate-us store visit grants the rate-us suit.
    static constexpr float RateSeconds = 15.0f;

    static void Declare(engine::ComponentType<SuitItem>& type);
    // The large picture of a suit: "SoureImage/tao/" + id + "img".
    static std::string PicturePath(const SuitJsonObject& suit);

    // The suit, a shared row of the suit table.
    std::shared_ptr<SuitJsonObject> myJsonObject;
    // The suit's thumbnail and the "new" badge.
    engine::Ref<engine::Image> childImage;
    engine::Ref<engine::Image> newImage;
    // The backgrounds of an unselected and a selected cell.
    std::shared_ptr<engine::Sprite> BgSprite;
    std::shared_ptr<engine::Sprite> SelectImage;

    // The cell's background, found on the object on first read.
    engine::Image* Image();
    void SetImage(const std::shared_ptr<engine::Sprite>& sprite);
    void SetNewImage(bool isNew);
    void OnSelectBg(bool isSelect);
    // The return from the rate-us store visit after exitTime seconds away.
    void GoodOrBad(float exitTime);

    void Awake() override;
    void Start() override;

    std::shared_ptr<engine::Sprite> BuyIcon() const override { return nullptr; }
    std::shared_ptr<engine::Sprite> BucceedIcon() const override { return nullptr; }
    CoinType BuyType() const override;
    void OnClickBuySucceed() override {}
    void OnClickBuyFile() override;
    std::shared_ptr<engine::Sprite> GetMySprite() override;
    engine::Vector2 GetScale() override { return {PictureScaleX, PictureScaleY}; }
    void HttpRequest() override;

private:
    engine::Ref<engine::Image> image_;
};

} // namespace zereziv
