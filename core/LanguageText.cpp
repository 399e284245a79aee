/*
 * Looks up numbered texts in the shared language table and puts them on a label or in a toast.
 * Both entry points go through FindText, which logs a miss itself, so they simply stop on null.
 */
#include "core/LanguageText.h"

#include "core/DataManager.h"
#include "core/SmallTools.h"
#include "engine/core/Debug.h"
#include "engine/ui/Text.h"

#include <string>

namespace zereziv {

namespace {

// The pointer leads into the table itself, so use it before that entry can change.
const std::string* FindText(int number, std::string_view owner) {
    const auto& texts = DataManager::Instance()->languageDic;
    const auto found = texts.find(number);
    if (found == texts.end()) {
        engine::Debug::LogWarning(std::string(owner) + ": the language table has no text " + std::to_string(number));
        return nullptr;
    }
    return &found->second;
}

} // namespace

void SetLanguageText(engine::Text* label, int number, std::string_view owner) {
    // Checked before the lookup, so a missing label gives no warning even for an unknown number.
    if (label == nullptr) {
        return;
    }
    if (const std::string* text = FindText(number, owner)) {
        label->text = *text;
    }
}

void ShowLanguageToast(int number, std::string_view owner) {
    const std::string* text = FindText(number, owner);
    if (text == nullptr) {
        return;
    }
    if (SmallTools* tools = SmallTools::_instance.Get()) {
        tools->ShowToast(*text, 0);
    } else {
        engine::Debug::LogWarning(std::string(owner) + ": no toast to show \"" + *text + "\"");
    }
}

} // namespace zereziv
