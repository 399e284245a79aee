/*
 * Checks that sharing a picture journals the request and puts a copy in an outbox under the data
 * folder. Both ways to share are covered, the full request and the shorter image call, and each
 * leaves a second entry telling whether the file was copied or missing. Without a data folder, the
 * request itself is all that is recorded.
 */
#include "device/LocalShareSheet.h"

#include "DeviceTestSupport.h"
#include "engine/io/files/File.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::File;
using namespace engine::device;

TEST(ShareSheetTest, CopiesThePictureIntoTheOutbox) {
    devicetest::TempDataFolder data;
    Journal journal;
    LocalShareSheet share(journal, data.folders());
    // The zero byte in the middle would expose a copy that treated the picture as text ending at
    // zero.
    const std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0, 1, 2};
    ASSERT_TRUE(File::WriteAllBytes(data.path() + "/shot.png", png));
    ASSERT_TRUE(File::WriteAllBytes(data.path() + "/face.png", png));

    struct ShareCase {
        const char* name;
        std::function<void()> share;
        std::vector<JournalEntry> journaled;
    };
    // The actions capture the locals by reference and run in the loop below, not while the table
    // is built.
    const ShareCase cases[] = {
        {"the share sheet",
         [&] {
             ShareRequest request;
             request.text = "My room";
             request.filePath = data.path() + "/shot.png";
             request.subject = "Room";
             request.useChooser = true;
             request.chooserTitle = "Share with";
             share.Share(request);
         },
         {{"share",
           "Share",
           {"My room", data.path() + "/shot.png", "null", "Room", "image/png", "true", "Share with"}},
          {"share", "Outbox", {share.OutboxPath() + "/shot.png"}}}},
        {"the tool class",
         [&] { share.ShareImage(data.path() + "/face.png", "Face", "https://example.org"); },
         {{"share", "shareImage", {data.path() + "/face.png", "Face", "https://example.org"}},
          {"share", "Outbox", {share.OutboxPath() + "/face.png"}}}},
        {"a file not written yet",
         [&] {
             // The fields left unset show the defaults in the journal: empty text, subject and
             // chooser title, image/png and no chooser. An unset link reads "null", as the first
             // case shows.
             ShareRequest request;
             request.filePath = data.path() + "/later.png";
             request.link = "https://example.org";
             share.Share(request);
         },
         {{"share",
           "Share",
           {"", data.path() + "/later.png", "https://example.org", "", "image/png", "false", ""}},
          {"share", "Missing", {data.path() + "/later.png"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before each case, so the comparison covers exactly the entries of one share, in
        // order.
        journal.Clear();
        c.share();
        EXPECT_EQ(journal.Entries(), c.journaled);
    }
    EXPECT_EQ(File::ReadAllBytes(share.OutboxPath() + "/shot.png"), png);
    EXPECT_EQ(File::ReadAllBytes(share.OutboxPath() + "/face.png"), png);
    // A missing source must not leave an empty file behind in the outbox.
    EXPECT_FALSE(File::Exists(share.OutboxPath() + "/later.png"));
}

TEST(ShareSheetTest, WithoutADataFolderSharesAreOnlyJournaled) {
    Journal journal;
    // With null folders there is no outbox, so neither an "Outbox" nor a "Missing" entry follows
    // the request.
    LocalShareSheet share(journal, nullptr);
    share.ShareImage("/tmp/none.png", "", "");
    EXPECT_EQ(journal.Entries(),
              (std::vector<JournalEntry>{{"share", "shareImage", {"/tmp/none.png", "", ""}}}));
    EXPECT_TRUE(share.OutboxPath().empty());
}

} // namespace
