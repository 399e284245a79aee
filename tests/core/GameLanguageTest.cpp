/*
 * Checks which language the game picks from a stored preference and the device's setting. Each
 * case builds its own world with the device language in its options, stores a preference if the
 * case has one, and then asks for the choice.
 */
#include "core/GameLanguage.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using zereziv::GameLanguage;

TEST(GameLanguageTest, TheStoredChoiceWinsOverTheDevice) {
    struct Case {
        const char* what;
        // No value means that the key is never written, which is different from an empty text: the
        // empty text is stored and comes back unchanged, even on a French device.
        std::optional<std::string> stored;
        std::string device;
        std::string language;
    };
    const Case cases[] = {
        {"a picked country's language", "French", "English", "French"},
        {"a stored empty text is still a choice", "", "French", ""},
        {"no choice: the device's language", std::nullopt, "French", "French"},
        {"no choice on a simplified Chinese device", std::nullopt, "ChineseSimplified", "Chinese"},
        {"traditional Chinese keeps its own name", std::nullopt, "ChineseTraditional", "ChineseTraditional"},
        {"a device that says Chinese", std::nullopt, "Chinese", "Chinese"},
        {"a stored choice on a simplified Chinese device", "English", "ChineseSimplified", "English"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testing::TestWorldOptions options;
        options.application.systemLanguage = c.device;
        // Has to exist before the preference is stored and the choice is made, and lasts for one
        // case, so a stored language does not carry over.
        engine::testing::TestWorld world(options);
        if (c.stored) {
            engine::PlayerPrefs::SetString(GameLanguage::kPrefKey, *c.stored);
        }
        EXPECT_EQ(GameLanguage::Choose(), c.language);
    }
}

} // namespace
