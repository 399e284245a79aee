/*
 * Hides the question on either answer and fills in its texts once the DataLoaded event arrives,
 * since they come from the language data.
 */
#include "features/dressup/ClearPanel.h"

#include "core/LanguageText.h"
#include "core/RequiredChild.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zereziv {

void ClearPanel::Awake() {
    listeners_.Add(EventType::DataLoaded, CallBack<>(this, &ClearPanel::Init));
    for (const char* path : {"Image/No", "Image/Yes"}) {
        if (auto* button = RequiredChild<engine::Button>(*this, path)) {
            button->onClick.AddListener(*this, &ClearPanel::Hide);
        }
    }
}

void ClearPanel::Init() {
    // Pairs each text's child path with its language number.
    static constexpr struct {
        const char* path;
        int number;
    } texts[] = {{"Image/Yes/Text", 10001}, {"Image/No/Text", 10002}, {"Image/Text", 50034}};
    for (const auto& entry : texts) {
        SetLanguageText(RequiredChild<engine::Text>(*this, entry.path), entry.number, "ClearPanel");
    }
}

// Scaling to zero leaves the object active, so its listeners stay; showing it again means
// restoring the scale.
void ClearPanel::Hide() {
    transform().SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
}

} // namespace zereziv
