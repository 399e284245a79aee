/*
 * Opens a table of addresses through LocalBrowser and checks the journal and the warning count.
 * Every address is journaled, but only http and https ones go to an external opener, and only when
 * that is switched on.
 */
#include "device/LocalBrowser.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::Debug;
using engine::LogLevel;
using namespace engine::device;

TEST(BrowserTest, JournalsEveryAddressAndHandsOnlyWebAddressesToTheOpener) {
    struct OpenCase {
        const char* name;
        bool useOpener;
        const char* opener;
        std::string url;
        bool handed;
        std::size_t warnings;
    };
    const OpenCase cases[] = {
        {"off by default", false, "true", "https://example.org/privacy", false, 0},
        {"a web address", true, "true", "https://example.org/privacy", true, 0},
        {"plain http", true, "true", "http://127.0.0.1:8080/", true, 0},
        {"a store address", true, "true", "market://details?id=com.zereziv.game", false, 0},
        {"no opener on this desktop", true, "zz-no-such-opener", "https://example.org", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The Debug journal is shared by the whole process, so warnings from an earlier case would
        // be counted again.
        Debug::ClearJournal();
        Journal journal;
        {
            // The browser lives in an inner scope so that its destructor has run before the
            // journal is read.
            LocalBrowser browser(journal, c.useOpener, c.opener);
            browser.OpenUrl(c.url);
        }
        EXPECT_EQ(journal.Entries().at(0), (JournalEntry{"browser", "OpenURL", {c.url}}));
        // An opener that cannot be found leaves no Opener entry and one warning, while a market
        // address is passed over without a warning.
        EXPECT_EQ(journal.Count("browser", "Opener"), c.handed ? 1u : 0u);
        EXPECT_EQ(Debug::Count(LogLevel::Warning), c.warnings);
    }
}

} // namespace
