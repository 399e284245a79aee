/*
 * Changes a temporary folder tree on disk and checks which watched folders are reported.
 * TakeChanged hands over what has gathered since the last call and empties it, so the order of
 * edits and calls matters.
 */
#include "engine/io/resources/FolderWatch.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using engine::FolderWatch;

TEST(FolderWatch, TellsEachChangeOfAWatchedFolderOnceAndForgetsAFolderThatWent) {
    const engine::testing::TempFolder temp("zz-watch");
    const fs::path art = temp.path() / "Art";
    const fs::path other = temp.path() / "Other";
    fs::create_directories(art);
    fs::create_directories(other);
    FolderWatch watch;
    ASSERT_TRUE(watch.Watch(art.string()));
    ASSERT_TRUE(watch.Watch(other.string()));
    EXPECT_TRUE(watch.TakeChanged().folders.empty());

    std::ofstream(art / "a.txt") << "a";
    std::ofstream(art / "a.txt") << "written again: not a change of the listing";
    fs::rename(art / "a.txt", art / "b.txt");
    auto changes = watch.TakeChanged();
    EXPECT_FALSE(changes.all);
    ASSERT_FALSE(changes.folders.empty());
    // The list may name the folder more than once, but the untouched Other must not appear.
    for (const auto& folder : changes.folders) {
        EXPECT_EQ(folder, art.string());
    }
    EXPECT_TRUE(watch.TakeChanged().folders.empty());

    fs::remove_all(art);
    changes = watch.TakeChanged();
    // A search, not an equality, since only the presence of the removed folder is required.
    EXPECT_NE(std::find(changes.folders.begin(), changes.folders.end(), art.string()), changes.folders.end());
    fs::create_directories(art);
    std::ofstream(art / "c.txt") << "c";
    EXPECT_TRUE(watch.TakeChanged().folders.empty()) << "the new folder is not watched until it is watched again";
    EXPECT_FALSE(watch.Watch((temp.path() / "Missing").string()));

    // The watch on Other must survive the move and still report.
    FolderWatch moved = std::move(watch);
    std::ofstream(other / "d.txt") << "d";
    EXPECT_EQ(moved.TakeChanged().folders, std::vector<std::string>{other.string()});
}

} // namespace
