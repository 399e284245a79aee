/*
 * Checks resource lookup over an ordered list of root folders, using two small trees that overlap
 * in part. The fixture writes both trees anew for each test; the tests then load by path, by
 * folder and asynchronously, or edit the trees between lookups to see that remembered listings
 * don't go stale. Which root answered can be told from the text, as each file holds its root's
 * name.
 */
#include "engine/io/resources/Resources.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Resources;
using engine::TextAsset;

// Makes the parent folders as needed and replaces an existing file. Binary mode keeps the text
// byte for byte on every platform.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The authored folder first, a generated one after it: "first" is the authored, "second" the generated.
class Overlay : public ::testing::Test {
protected:
    // The roots spell the folder Art and art on purpose, so a lookup that finds files in both has
    // to ignore case. Ext differs in extension between the roots, and Only, Deep and New exist
    // just in the second.
    void SetUp() override {
        Write(first_ / "Art" / "Both.txt", "first-both");
        Write(first_ / "Art" / "Mixed.txt", "first-mixed");
        Write(first_ / "Art" / "Ext.json", "first-ext-json");
        Write(second_ / "art" / "Both.txt", "second-both");
        Write(second_ / "art" / "MIXED.txt", "second-mixed");
        Write(second_ / "art" / "Ext.txt", "second-ext-txt");
        Write(second_ / "art" / "Only.txt", "second-only");
        Write(second_ / "art" / "sub" / "Deep.txt", "second-deep");
        Write(second_ / "Extra" / "New.txt", "second-new");
    }

    // The same overlay made both ways the loader offers.
    std::vector<Resources> BothWays() const {
        std::vector<Resources> made;
        made.emplace_back(std::vector<fs::path>{first_, second_});
        made.emplace_back(first_).AddRoot(second_);
        return made;
    }

    // Must stay declared before the two paths, which are initialised from it in declaration order.
    engine::testing::TempFolder folder_{"zz-resources"};
    fs::path first_ = folder_.path() / "resources";
    fs::path second_ = folder_.path() / "overlay";
};

TEST_F(Overlay, TheFirstRootWinsAndLaterRootsFillInIgnoringCase) {
    struct Case {
        const char* path;
        const char* text;  // nullptr: nothing loads
    };
    const Case cases[] = {
        {"Art/Both", "first-both"},        // the same path in both: the first root's
        {"art/BOTH", "first-both"},
        {"art/MIXED", "first-mixed"},      // an exact-case match in a later root does not beat the first
        {"Art/Ext", "first-ext-json"},     // nor does a preferred extension there
        {"Art/Only", "second-only"},       // filled in, the folder differing in case
        {"ART/only", "second-only"},
        {"Art/Sub/DEEP", "second-deep"},
        {"extra/new", "second-new"},       // a folder only the later root has
        {"Art/None", nullptr},
        {"Art/../Art/Both", nullptr},
    };
    // Both ways of building the overlay must give the same root order and the same answers.
    for (auto& resources : BothWays()) {
        ASSERT_EQ(resources.roots(), (std::vector<fs::path>{first_, second_}));
        EXPECT_EQ(resources.root(), first_);
        for (const auto& c : cases) {
            const auto asset = resources.Load<TextAsset>(c.path);
            // A path that climbs through \"..\" yields nothing, although the file it would lead to
            // exists.
            if (c.text == nullptr) {
                EXPECT_EQ(asset, nullptr) << c.path;
                continue;
            }
            ASSERT_NE(asset, nullptr) << c.path;
            EXPECT_EQ(asset->text(), c.text) << c.path;
            ASSERT_NE(resources.PathOf(asset.get()), nullptr) << c.path;
        }
        // Resolve returns the spelling found on disk, not the one asked for.
        EXPECT_EQ(resources.Resolve("ART/only", TextAsset::Extensions()), second_ / "art" / "Only.txt");
        EXPECT_EQ(resources.Resolve("art/both", TextAsset::Extensions()), first_ / "Art" / "Both.txt");
    }
}

// A listed link counts as what it leads to: a linked folder is walked, a linked file loads, a dangling link is
// no file.
TEST_F(Overlay, LinksAreFollowedToWhatTheyLeadTo) {
    // The link sits in the first root under a name of its own, so linked/deep can be found only by
    // walking through it into the second root's sub.
    fs::create_directory_symlink(second_ / "art" / "sub", first_ / "Linked");
    fs::create_symlink(second_ / "art" / "Only.txt", first_ / "Art" / "Pointer.txt");
    // Gone.txt is never written, so this link dangles.
    fs::create_symlink(first_ / "Art" / "Gone.txt", first_ / "Art" / "Dangling.txt");
    Resources resources(std::vector<fs::path>{first_, second_});
    ASSERT_NE(resources.Load<TextAsset>("linked/deep"), nullptr);
    EXPECT_EQ(resources.Load<TextAsset>("linked/deep")->text(), "second-deep");
    EXPECT_EQ(resources.Load<TextAsset>("Linked/Deep")->text(), "second-deep");
    ASSERT_NE(resources.Load<TextAsset>("art/POINTER"), nullptr);
    EXPECT_EQ(resources.Load<TextAsset>("art/POINTER")->text(), "second-only");
    EXPECT_EQ(resources.Load<TextAsset>("Art/dangling"), nullptr);
}

// Lookups that ignore case remember the folders they read; a folder that changes is read again.
TEST_F(Overlay, FilesAndFoldersAddedOrRemovedAfterALookupAreSeen) {
    Resources resources(std::vector<fs::path>{first_, second_});
    EXPECT_EQ(resources.Load<TextAsset>("ART/only")->text(), "second-only");
    // These misses come first on purpose: a lookup that remembered them as final would fail to see
    // the files written below.
    EXPECT_EQ(resources.Load<TextAsset>("art/LATER"), nullptr);
    EXPECT_EQ(resources.Load<TextAsset>("ART/fresh/Deep"), nullptr);

    Write(second_ / "art" / "Later.txt", "second-later");
    // This adds a folder, not just a file, so both the listing of art and that of the new Fresh
    // have to be read.
    Write(second_ / "art" / "Fresh" / "deep.txt", "second-fresh-deep");
    EXPECT_EQ(resources.Load<TextAsset>("art/LATER")->text(), "second-later");
    EXPECT_EQ(resources.Load<TextAsset>("ART/fresh/Deep")->text(), "second-fresh-deep");

    fs::remove(second_ / "art" / "Only.txt");
    // Resolve is asked here because the asset was already loaded above, and what counts is whether
    // the file is still found.
    EXPECT_EQ(resources.Resolve("ART/only", TextAsset::Extensions()), std::nullopt);
    // A later root's copy stands in once the first root's goes.
    fs::remove(first_ / "Art" / "Mixed.txt");
    EXPECT_EQ(resources.Resolve("art/MIXED", TextAsset::Extensions()), second_ / "art" / "MIXED.txt");
}

// Exact lookups answer from the remembered listings too, and see what changes on disk.
TEST_F(Overlay, ExactLookupsSeeFilesAndFoldersThatChangeAfterALookup) {
    Resources resources(std::vector<fs::path>{first_, second_});
    const auto extensions = TextAsset::Extensions();
    // These four lookups fill the remembered listings, including one miss, before the disk changes
    // under them.
    EXPECT_EQ(resources.Resolve("Art/Both", extensions), first_ / "Art" / "Both.txt");
    EXPECT_EQ(resources.Resolve("art/sub/Deep", extensions), second_ / "art" / "sub" / "Deep.txt");
    EXPECT_EQ(resources.Resolve("Extra/New", extensions), second_ / "Extra" / "New.txt");
    EXPECT_EQ(resources.Resolve("Art/Newer", extensions), std::nullopt);

    fs::remove(first_ / "Art" / "Both.txt");
    Write(first_ / "Art" / "Newer.txt", "first-newer");
    // The folder goes and comes back under the same name with other content. A listing kept by
    // name alone would still offer Deep and miss Other.
    fs::remove_all(second_ / "art" / "sub");
    Write(second_ / "art" / "sub" / "Other.txt", "second-other");
    // The rename leaves the files inside untouched, yet the old path must stop resolving and the
    // new one start.
    fs::rename(second_ / "Extra", second_ / "Moved");

    EXPECT_EQ(resources.Resolve("Art/Both", extensions), second_ / "art" / "Both.txt");
    EXPECT_EQ(resources.Resolve("Art/Newer", extensions), first_ / "Art" / "Newer.txt");
    EXPECT_EQ(resources.Resolve("art/sub/Deep", extensions), std::nullopt);
    EXPECT_EQ(resources.Resolve("art/sub/Other", extensions), second_ / "art" / "sub" / "Other.txt");
    EXPECT_EQ(resources.Resolve("Extra/New", extensions), std::nullopt);
    EXPECT_EQ(resources.Resolve("Moved/New", extensions), second_ / "Moved" / "New.txt");

    // The moved folder's old name comes back as a new folder.
    Write(second_ / "Extra" / "Again.txt", "second-again");
    EXPECT_EQ(resources.Resolve("Extra/Again", extensions), second_ / "Extra" / "Again.txt");
}

TEST_F(Overlay, ARootAddedAfterALookupIsSearched) {
    Resources resources(first_);
    EXPECT_EQ(resources.Resolve("Art/Only", TextAsset::Extensions()), std::nullopt);
    // The miss above must not outlive the change of roots.
    resources.AddRoot(second_);
    EXPECT_EQ(resources.Resolve("Art/Only", TextAsset::Extensions()), second_ / "art" / "Only.txt");
}

TEST_F(Overlay, TheOrderOfTheRootsDecides) {
    // With the roots swapped, Art/Mixed finds MIXED.txt in the second folder although the other
    // root has the exact spelling: root order outranks case.
    Resources reversed(std::vector<fs::path>{second_, first_});
    EXPECT_EQ(reversed.Load<TextAsset>("Art/Both")->text(), "second-both");
    EXPECT_EQ(reversed.Load<TextAsset>("Art/Ext")->text(), "second-ext-txt");
    EXPECT_EQ(reversed.Load<TextAsset>("Art/Mixed")->text(), "second-mixed");

    Resources alone(first_);
    EXPECT_EQ(alone.Load<TextAsset>("Art/Only"), nullptr);
    // No roots at all is allowed: the root is an empty path and lookups find nothing.
    Resources none(std::vector<fs::path>{});
    EXPECT_EQ(none.root(), fs::path());
    EXPECT_EQ(none.Load<TextAsset>("Art/Both"), nullptr);
    EXPECT_TRUE(none.LoadAll<TextAsset>("Art").empty());
}

// The merged list is sorted by path, not grouped by root. A later root's file is hidden when its
// path matches an earlier one apart from case and extension, so Both, MIXED and Ext.txt of the
// second root drop out and five entries remain for Art.
TEST_F(Overlay, LoadAllMergesTheRootsInPathOrderWithoutHiddenCopies) {
    struct Case {
        const char* folder;
        std::vector<std::string> texts;
        std::vector<std::string> paths;
    };
    const Case cases[] = {
        {"Art/",
         {"first-both", "first-ext-json", "first-mixed", "second-only", "second-deep"},
         {"Art/Both", "Art/Ext", "Art/Mixed", "Art/Only", "Art/sub/Deep"}},
        // Cached by the folder above: it keeps the path it was first loaded by.
        {"art/sub", {"second-deep"}, {"Art/sub/Deep"}},
        {"Extra", {"second-new"}, {"Extra/New"}},
        {"Nothing", {}, {}},
    };
    for (auto& resources : BothWays()) {
        // The rows share one loader and their order matters: the row for art/sub expects the path
        // under which the Art/ row first loaded Deep.
        for (const auto& c : cases) {
            std::vector<std::string> texts;
            std::vector<std::string> paths;
            for (const auto& asset : resources.LoadAll<TextAsset>(c.folder)) {
                texts.push_back(asset->text());
                const std::string* path = resources.PathOf(asset.get());
                paths.push_back(path != nullptr ? *path : "(none)");
            }
            EXPECT_EQ(texts, c.texts) << c.folder;
            EXPECT_EQ(paths, c.paths) << c.folder;
            EXPECT_EQ(resources.ListFolder(c.folder, TextAsset::Extensions()).size(), c.texts.size()) << c.folder;
        }
        // A resource loaded by path keeps that path, and the folder load returns the same cached object.
        const auto only = resources.Load<TextAsset>("ART/only");
        // Index 3 is Only, after Both, Ext and Mixed.
        EXPECT_EQ(resources.LoadAll<TextAsset>("Art")[3], only);
        EXPECT_EQ(*resources.PathOf(only.get()), "ART/only");
    }
}

TEST_F(Overlay, AsynchronousLoadsSeeEveryRoot) {
    Resources resources(first_);
    resources.AddRoot(second_);
    const auto filled = resources.LoadAsync<TextAsset>("art/sub/deep");
    const auto hidden = resources.LoadAsync<TextAsset>("Art/Both");
    const auto missing = resources.LoadAsync<TextAsset>("Art/None");
    // Queued loads stay open until CompletePendingLoads or a later step finishes them, even when
    // the file exists.
    EXPECT_FALSE(filled->IsDone());
    resources.CompletePendingLoads();
    ASSERT_TRUE(filled->IsDone() && hidden->IsDone() && missing->IsDone());
    EXPECT_EQ(filled->asset()->text(), "second-deep");
    EXPECT_EQ(*resources.PathOf(filled->asset().get()), "art/sub/deep");
    EXPECT_EQ(hidden->asset()->text(), "first-both");
    // A missing file still completes its request, with no asset in it.
    EXPECT_EQ(missing->asset(), nullptr);
}

} // namespace
