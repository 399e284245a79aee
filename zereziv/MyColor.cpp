/*
 * Builds colour buttons from the colour table and turns a click into two hair tint events. Start
 * fetches the swatch template and schedules CreateColorItem, which copies it under this transform
 * for each palette row and wires the copy's button. The child order follows the table, and
 * InitColor relies on it when it clicks the last swatch.
 */
#include "zereziv/MyColor.h"

#include "engine/scene/ComponentRegistry.h"

#include "core/AssetsManager.h"
#include "core/ConstNumber.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "engine/core/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFieldCodecs.h"
#include "zereziv/TintColor.h"

#include <cstdint>

namespace zereziv {
namespace {

// The palette offers the rows of this type.
constexpr std::int16_t PaletteType = 0;

} // namespace

void MyColor::Declare(engine::ComponentType<MyColor>& type) {
    type.Field("sprite", &MyColor::sprite).Method("CreateColorItem", &MyColor::CreateColorItem);
}

void MyColor::Start() {
    go = AssetsManager::Instance()->GetTemplate(SwatchTemplate);
    Invoke("CreateColorItem", BuildDelay);
}

void MyColor::CreateColorItem() {
    if (!go) {
        engine::Debug::LogWarning(std::string("MyColor: there is no swatch template ") + SwatchTemplate);
        return;
    }
    for (const auto& [rowId, row] : DataManager::Instance()->ColorData()) {
        if (row.type != PaletteType) {
            continue;
        }
        engine::GameObject* swatch = engine::Instantiate(go.get(), &transform());
        if (swatch == nullptr) {
            return;
        }
        engine::Transform& cell = swatch->transform();
        auto* image =
            cell.childCount() != 0 ? cell.GetChild(0).gameObject().GetComponent<engine::Image>() : nullptr;
        auto* button = swatch->GetComponent<engine::Button>();
        if (image == nullptr || button == nullptr) {
            engine::Debug::LogWarning("MyColor: a swatch needs a button and a first child image");
            continue;
        }
        // A label that does not parse leaves the image in the template's colour, and the swatch
        // still gets its click action.
        if (const auto colour = ParseColorLabel(row.colorLabel)) {
            image->color = *colour;
        }
        if (rowId == ConstNumber::DefaultColor) {
            image->sprite = sprite;
        }
        // A plain copy, because C++17 lambdas cannot capture a structured binding; the listener
        // outlives this loop pass and keeps the code by value, with no tie to the table row.
        const std::int16_t code = rowId;
        button->onClick.AddListener([code] {
            const auto events = EventManager::Instance();
            events->BodyColorChange(BigEquipTypeID::LiuHai, code, false);
            events->BodyColorChange(BigEquipTypeID::HouTouFa, code, false);
        });
    }
}

} // namespace zereziv
