/*
 * Exercises File and Directory on a real temporary folder: replacing writes, unusual names, byte
 * order marks, telling files from folders, failures and listing by pattern. The fixture makes a
 * fresh folder for each test, deletes it afterwards and empties the shared Debug journal, so error
 * counts belong to the running test. A failed operation shows both in its result and as a journal
 * entry, and the tests check the two together. Listing the folder itself reveals files that an
 * operation left behind.
 */
#include "engine/io/files/File.h"
#include "engine/core/Debug.h"
#include "engine/io/files/Directory.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Debug;
using engine::Directory;
using engine::File;
using engine::LogLevel;

class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zz-files-XXXXXX").string();
        // The X's become a unique suffix, so tests running at the same time do not share a folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        Debug::ClearJournal();
        Debug::SetEchoToStderr(false);
    }
    void TearDown() override {
        Debug::SetEchoToStderr(true);
        fs::remove_all(root_);
    }

    // Includes hidden files and folders, but does not descend. The order is unspecified, so sort
    // the result before comparing more than one name.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    std::string root_;
};

TEST_F(FileTest, WriteReplacesTheWholeFileThroughARename) {
    const std::string path = root_ + "/save.json";
    ASSERT_TRUE(File::WriteAllText(path, std::string(100000, 'A')));
    // This descriptor stays tied to the file as it is now, whatever later takes over the name.
    int before = open(path.c_str(), O_RDONLY);
    ASSERT_NE(before, -1);

    ASSERT_TRUE(File::WriteAllText(path, "short"));
    EXPECT_EQ(File::ReadAllText(path), "short");
    // The old file was replaced, not truncated: a reader that had it open still sees all of it.
    char first = 0;
    // Offset 99999 is the last of the 100000 bytes. Had the write truncated the file to the five
    // bytes of "short", pread would return 0 here.
    EXPECT_EQ(pread(before, &first, 1, 99999), 1);
    EXPECT_EQ(first, 'A');
    close(before);

    // Zeros and line-ending bytes would be lost or changed by code that treated the data as a C
    // string or as text.
    const std::vector<std::uint8_t> bytes{0, 255, 10, 13, 0, 'x'};
    ASSERT_TRUE(File::WriteAllBytes(path, bytes));
    EXPECT_EQ(File::ReadAllBytes(path), bytes);
    // A single entry proves that no temporary file from the three writes is left.
    EXPECT_EQ(Entries(), std::vector<std::string>{"save.json"});
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);
}

TEST_F(FileTest, NamesWithColonsAndChineseWork) {
    for (const std::string name : {"12-03-2024_10:11:12.png", "截图 1.png", "a:b:c", "日期:时间"}) {
        const std::string path = root_ + "/" + name;
        EXPECT_FALSE(File::Exists(path)) << name;
        ASSERT_TRUE(File::WriteAllText(path, name)) << name;
        EXPECT_TRUE(File::Exists(path)) << name;
        EXPECT_EQ(File::ReadAllText(path), name);
        EXPECT_TRUE(File::Delete(path)) << name;
        EXPECT_FALSE(File::Exists(path)) << name;
    }
    // An empty folder also shows that no write landed under an altered name.
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);
}

TEST_F(FileTest, TextDropsAByteOrderMarkThatBytesKeep) {
    const std::string path = root_ + "/table.txt";
    // The literal is split because a hex escape takes in every hex digit that follows: joined up,
    // the "1" would become part of \xBF.
    ASSERT_TRUE(File::WriteAllText(path, "\xEF\xBB\xBF"
                                         "1\t金币"));
    EXPECT_EQ(File::ReadAllText(path), "1\t金币");
    // Three bytes of mark, two for "1" and the tab, and three for each of the two Chinese
    // characters: 11 in all.
    EXPECT_EQ(File::ReadAllBytes(path)->size(), 3u + 2u + 6u);
}

TEST_F(FileTest, ExistsTellsFilesFromFolders) {
    ASSERT_TRUE(Directory::CreateDirectory(root_ + "/a/b/c"));
    // Creating a folder that already exists succeeds as well.
    ASSERT_TRUE(Directory::CreateDirectory(root_ + "/a/b/c"));
    ASSERT_TRUE(File::WriteAllText(root_ + "/a/b/file", "x"));
    EXPECT_TRUE(Directory::Exists(root_ + "/a/b/c"));
    EXPECT_FALSE(File::Exists(root_ + "/a/b/c"));
    EXPECT_TRUE(File::Exists(root_ + "/a/b/file"));
    EXPECT_FALSE(Directory::Exists(root_ + "/a/b/file"));
    EXPECT_FALSE(Directory::Exists(root_ + "/missing"));
    // Deleting a file that is not there counts as success and logs no error.
    EXPECT_TRUE(File::Delete(root_ + "/missing"));
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);
}

TEST_F(FileTest, FailuresGiveOneErrorLineNamingThePath) {
    ASSERT_TRUE(Directory::CreateDirectory(root_ + "/folder"));
    ASSERT_TRUE(File::WriteAllText(root_ + "/plain", "x"));
    struct Case {
        const char* what;
        std::string path;
        // Returns true when the operation reported failure, so each lambda negates the call's
        // result.
        std::function<bool(const std::string&)> fails;
    };
    const std::vector<Case> cases = {
        {"read a missing file", root_ + "/missing.png",
         [](const std::string& p) { return !File::ReadAllBytes(p); }},
        {"read a folder as text", root_ + "/folder",
         [](const std::string& p) { return !File::ReadAllText(p); }},
        {"write into a missing folder", root_ + "/nowhere/save.json",
         [](const std::string& p) { return !File::WriteAllText(p, "x"); }},
        {"write over a folder", root_ + "/folder",
         [](const std::string& p) { return !File::WriteAllText(p, "x"); }},
        {"delete a folder as a file", root_ + "/folder",
         [](const std::string& p) { return !File::Delete(p); }},
        {"create a folder below a file", root_ + "/plain/sub",
         [](const std::string& p) { return !Directory::CreateDirectory(p); }},
        {"list a missing folder", root_ + "/missing",
         [](const std::string& p) { return !Directory::GetFiles(p, "*.png"); }},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the count and the last entry below belong to this operation
        // alone.
        Debug::ClearJournal();
        EXPECT_TRUE(c.fails(c.path)) << c.what;
        ASSERT_EQ(Debug::Count(LogLevel::Error), 1u) << c.what;
        // Searching with the quotes included demands the whole path as it was passed, not just a
        // longer path that begins with it.
        EXPECT_NE(Debug::Journal().back().text.find("'" + c.path + "'"), std::string::npos)
            << c.what << ": " << Debug::Journal().back().text;
    }
    // The failed calls must have changed nothing: the folder is still a folder, the plain file
    // keeps its text, and no partial or temporary file has appeared.
    EXPECT_TRUE(Directory::Exists(root_ + "/folder"));
    EXPECT_EQ(File::ReadAllText(root_ + "/plain"), "x");
    std::vector<std::string> left = Entries();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"folder", "plain"}));
}

TEST_F(FileTest, GetFilesListsDirectMatchesInOrdinalOrder) {
    for (const char* name : {"b.png", "a.png", "A1.png", ".hidden.png", "12-03-2024_10:11:12.png", "截图.png",
                             "x.png.bak", "y.PNG", "png"}) {
        ASSERT_TRUE(File::WriteAllText(root_ + "/" + name, name));
    }
    // Its name fits "*.png", but it is a folder, so it must be absent from the results below. The
    // file in sub shows that the search stays in one folder.
    ASSERT_TRUE(Directory::CreateDirectory(root_ + "/folder.png"));
    ASSERT_TRUE(Directory::CreateDirectory(root_ + "/sub"));
    ASSERT_TRUE(File::WriteAllText(root_ + "/sub/c.png", "c"));

    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"*.png", {".hidden.png", "12-03-2024_10:11:12.png", "A1.png", "a.png", "b.png", "截图.png"}},
        {"?.png", {"a.png", "b.png"}},
        {"??.png", {"A1.png", "截图.png"}},
        {"*.PNG", {"y.PNG"}},
        {"*png*",
         {".hidden.png", "12-03-2024_10:11:12.png", "A1.png", "a.png", "b.png", "png", "x.png.bak",
          "截图.png"}},
        {"*:*", {"12-03-2024_10:11:12.png"}},
        {"*.jpg", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> expected;
        for (const std::string& name : c.names) {
            expected.push_back(root_ + "/" + name);
        }
        EXPECT_EQ(Directory::GetFiles(root_, c.pattern), expected) << c.pattern;
    }
    // A trailing slash on the folder must not turn into a double slash in the results.
    EXPECT_EQ(Directory::GetFiles(root_ + "/", "?.png"),
              (std::vector<std::string>{root_ + "/a.png", root_ + "/b.png"}));
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);
}

} // namespace
