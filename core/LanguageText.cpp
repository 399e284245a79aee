#include "core/LanguageText.h"

#include "core/DataManager.h"
#include "engine/core/Debug.h"
#include "engine/ui/Text.h"

#include <string>

namespace zereziv {

void SetLanguageText(engine::Text* label, int number, std::string_view owner) {
    if (label == nullptr) {
        return;
    }
    const auto& texts = DataManager::Instance()->languageDic;
    const auto found = texts.find(number);
    if (found == texts.end()) {
        engine::Debug::LogWarning(std::string(owner) + ": the language table has no text " + std::to_string(number));
        return;
    }
    label->text = found->second;
}

std::string LanguageString(int number) {
    const auto& texts = DataManager::Instance()->languageDic;
    const auto found = texts.find(number);
    return found != texts.end() ? found->second : std::to_string(number);
}

} // namespace zereziv
