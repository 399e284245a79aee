/*
 * Checks how DataFolders chooses and creates its data and device folders, and how it maps absolute
 * device paths to places beneath them. Each test gets a temporary folder that the fixture makes
 * and deletes, and the shared Debug journal shows whether a path was refused. The default location
 * is tested by changing environment variables through ScopedEnv, which restores them at the end of
 * its scope. The last test follows the process-wide current instance through Bind, Unbind and
 * destruction.
 */
#include "engine/io/files/DataFolders.h"
#include "engine/core/Debug.h"
#include "engine/io/files/Directory.h"
#include "engine/io/files/File.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::DataFolders;
using engine::Debug;
using engine::LogLevel;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value unsets the variable, which is a different case from setting it to an empty
    // string.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string, since the pointer from getenv may not survive the setenv
            // below.
            old_ = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // No old value means the variable was unset before, so it is removed again and not left
        // empty.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

class DataFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zz-data-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so pattern holds the real folder name
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        Debug::ClearJournal();
        Debug::SetEchoToStderr(false);
    }
    void TearDown() override {
        Debug::SetEchoToStderr(true);
        fs::remove_all(root_);
    }

    static bool IsUnder(const std::string& path, const std::string& folder) {
        // The added slash keeps siblings out: "/t/data2/x" is not under "/t/data". The folder
        // itself does not count as under itself either.
        return path.starts_with(folder + "/");
    }

    std::string root_;
};

TEST_F(DataFoldersTest, DataFolderIsCreatedAndGivenWithoutTrailingSlash) {
    // Neither a nor b exists yet, so the constructor has to create the whole chain.
    DataFolders folders(root_ + "/a/b/data/");
    EXPECT_EQ(folders.persistentDataPath(), root_ + "/a/b/data");
    EXPECT_EQ(folders.deviceRoot(), root_ + "/a/b/data/device");
    EXPECT_TRUE(engine::Directory::Exists(folders.persistentDataPath()));
    EXPECT_TRUE(engine::Directory::Exists(folders.deviceRoot()));

    // A second argument replaces the "device" subfolder, and both of its trailing slashes are
    // dropped.
    DataFolders separate(root_ + "/data", root_ + "/phone//");
    EXPECT_EQ(separate.deviceRoot(), root_ + "/phone");
    EXPECT_TRUE(engine::Directory::Exists(root_ + "/phone"));
}

TEST_F(DataFoldersTest, DefaultFolderFollowsXdgDataHomeThenHomeAndIsNamedAfterTheProduct) {
    struct Case {
        const char* xdg;
        const char* product;
        std::string expected;
    };
    // XDG_DATA_HOME counts only when it is absolute: unset, empty and "relative/share" all fall
    // back to .local/share under HOME. The product name is put in lower case, and an empty one
    // becomes "game".
    const std::vector<Case> cases = {
        {nullptr, "Probe", root_ + "/home/.local/share/probe"},
        {"", "Probe", root_ + "/home/.local/share/probe"},
        {"relative/share", "Probe", root_ + "/home/.local/share/probe"},
        {"/xdg/share", "Probe", "/xdg/share/probe"},
        {"/xdg/share", "", "/xdg/share/game"},
    };
    ScopedEnv home("HOME", (root_ + "/home").c_str());
    for (const Case& c : cases) {
        // Scoped to the loop body, so each case starts from the variable's former value.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataFolders::DefaultDataPath(c.product), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
    ScopedEnv xdg("XDG_DATA_HOME", (root_ + "/xdg").c_str());
    // Empty paths make the constructor take the default location, and it creates the folders
    // there.
    DataFolders folders({}, {}, "Probe");
    EXPECT_EQ(folders.persistentDataPath(), root_ + "/xdg/probe");
    EXPECT_TRUE(engine::Directory::Exists(root_ + "/xdg/probe/device"));
}

TEST_F(DataFoldersTest, DevicePathsMapUnderTheDeviceRootAndNeverEscapeIt) {
    DataFolders folders(root_ + "/data");
    const std::string data = folders.persistentDataPath();
    const std::string device = folders.deviceRoot();
    struct Case {
        std::string path;
        std::string expected;
    };
    // Dots and doubled slashes are resolved first, and ".." stops at the root, so
    // "/sdcard/../../../etc/passwd" becomes "/etc/passwd". A result that is the data folder or
    // lies inside it stays as it is; any other goes below the device root. Thus data +
    // "/../escape.png" resolves to root_ + "/escape.png", which is outside the data folder, and
    // ends up as device + root_ + "/escape.png". A trailing slash is kept.
    const std::vector<Case> cases = {
        {"/storage/emulated/0/Camera/", device + "/storage/emulated/0/Camera/"},
        {"/sdcard/DCIM/Camera/shot 12-03-2024_10:11:12.png",
         device + "/sdcard/DCIM/Camera/shot 12-03-2024_10:11:12.png"},
        {"/storage/./emulated//0/Camera", device + "/storage/emulated/0/Camera"},
        {data + "/save.json", data + "/save.json"},
        {data, data},
        {device + "/sdcard/DCIM/Camera/a.png", device + "/sdcard/DCIM/Camera/a.png"},
        {"/sdcard/../../../etc/passwd", device + "/etc/passwd"},
        {"/..", device + "/"},
        {data + "/../escape.png", device + root_ + "/escape.png"},
        {device + "/../../outside", device + root_ + "/outside"},
        {data + "2/beside.png", device + data + "2/beside.png"},
    };
    for (const Case& c : cases) {
        const auto mapped = folders.MapDevicePath(c.path);
        ASSERT_TRUE(mapped.has_value()) << c.path;
        EXPECT_EQ(*mapped, c.expected) << c.path;
        // The data folder may map to itself, which IsUnder alone would reject.
        EXPECT_TRUE(*mapped == data || IsUnder(*mapped, data)) << c.path;
    }
    EXPECT_EQ(Debug::Count(LogLevel::Error), 0u);

    // Empty and relative paths have no place on the device: each gives no value and exactly one
    // error.
    for (const char* refused : {"", "Camera/a.png", "../x"}) {
        Debug::ClearJournal();
        EXPECT_FALSE(folders.MapDevicePath(refused).has_value()) << refused;
        EXPECT_EQ(Debug::Count(LogLevel::Error), 1u) << refused;
    }

    DataFolders separate(root_ + "/data", root_ + "/phone");
    EXPECT_EQ(separate.MapDevicePath("/sdcard/DCIM/Camera/"), root_ + "/phone/sdcard/DCIM/Camera/");
    // The device root is outside the data folder here, yet a path already under it must not be
    // prefixed again.
    EXPECT_EQ(separate.MapDevicePath(root_ + "/phone/x.png"), root_ + "/phone/x.png");
}

TEST_F(DataFoldersTest, AMappedCameraFolderTakesPictures) {
    DataFolders folders(root_ + "/data");
    const std::string camera = *folders.MapDevicePath("/storage/emulated/0/Camera/");
    ASSERT_TRUE(engine::Directory::CreateDirectory(camera));
    // The mapped folder has kept its trailing slash, so the file name is appended directly.
    ASSERT_TRUE(engine::File::WriteAllText(camera + "12-03-2024_10:11:12.png", "png"));
    EXPECT_TRUE(
        fs::is_regular_file(root_ + "/data/device/storage/emulated/0/Camera/12-03-2024_10:11:12.png"));
    EXPECT_FALSE(fs::exists("/storage/emulated/0/Camera/12-03-2024_10:11:12.png"));
}

TEST_F(DataFoldersTest, CurrentIsTheBoundInstanceUntilItGoes) {
    // Holds only if no earlier test in the process left an instance bound.
    EXPECT_EQ(DataFolders::Current(), nullptr);
    DataFolders other(root_ + "/other");
    {
        DataFolders folders(root_ + "/data");
        DataFolders::Bind(folders);
        EXPECT_EQ(DataFolders::Current(), &folders);
        // Unbinding an instance that is not the current one changes nothing.
        DataFolders::Unbind(other);
        EXPECT_EQ(DataFolders::Current(), &folders);
        EXPECT_EQ(DataFolders::Current()->persistentDataPath(), root_ + "/data");
    }
    // Destroying the bound instance cleared the pointer, so Current does not dangle.
    EXPECT_EQ(DataFolders::Current(), nullptr);
    DataFolders::Bind(other);
    DataFolders::Unbind(other);
    EXPECT_EQ(DataFolders::Current(), nullptr);
}

} // namespace
