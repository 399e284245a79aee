/*
 * Runs the static and component calls of SmallTools against a fake Android device and reads the
 * results from the device journal and the warning and error counts. The tool class is named twice,
 * in Settings/device.json and on the device, and calls succeed when the two agree. A device is
 * built on a test world, then bound to SmallTools; taking down goes the other way, so that
 * SmallTools is unbound before its bridge is destroyed.
 */
#include "BootFixture.h"

#include "core/SmallTools.h"
#include "device/DeviceServices.h"
#include "device/RuntimeDeviceSettings.h"
#include "engine/io/files/File.h"
#include "engine/testing/TempFolder.h"

#include <memory>
#include <optional>
#include <string>

namespace {

using engine::device::DeviceServices;
using engine::device::FakeToolClass;
using engine::device::JournalEntry;
using zereziv::SmallTools;

// The stand-in device with the maker's tool class registered under toolClass.
std::unique_ptr<DeviceServices> MakeDevice(engine::testing::TestWorld& test, const std::string& toolClass) {
    engine::device::DeviceSettings settings = engine::device::RuntimeDeviceSettings(test.runtime());
    settings.folders = nullptr;
    settings.toolClass = toolClass;
    return std::make_unique<DeviceServices>(std::move(settings));
}

// The tool calls over a device whose settings file is the test's own.
class SmallToolsAndroidTest : public ::testing::Test {
protected:
    void TearDown() override {
        SmallTools::UnbindAndroid();
        if (HasFailure()) {
            // The log is printed on failure alone, and before the world is reset below.
            for (const auto& entry : engine::Debug::Journal()) {
                std::cerr << "log: " << entry.text << '\n';
            }
        }
        device_.reset();
        test_.reset();
        zereziv::DataManager::SetInstance(nullptr);
    }

    // settings: the text of Settings/device.json, or none.
    void Make(const std::optional<std::string>& settings, const std::string& deviceClass, bool bind) {
        // Make runs once per case inside a loop, so it first takes down the previous case in the
        // same order as TearDown: binding, device, world.
        SmallTools::UnbindAndroid();
        device_.reset();
        test_.reset();
        // Replaces the old folder after the world that used it as its resource root is gone.
        root_ = std::make_unique<engine::testing::TempFolder>();
        // Without a value no file is written at all, which differs from a file with unusable text.
        if (settings) {
            std::filesystem::create_directories(root_->path() / "Settings");
            ASSERT_TRUE(
                engine::File::WriteAllText((root_->path() / "Settings" / "device.json").string(), *settings));
        }
        engine::testing::TestWorldOptions options;
        options.resourceRoot = root_->path();
        test_ = std::make_unique<engine::testing::TestWorld>(options);
        device_ = MakeDevice(*test_, deviceClass);
        if (bind) {
            SmallTools::BindAndroid(device_->android());
        }
    }

    // Members are destroyed in reverse order, so the device goes before the world it was built on,
    // and the world before its folder.
    std::unique_ptr<engine::testing::TempFolder> root_;
    std::unique_ptr<engine::testing::TestWorld> test_;
    std::unique_ptr<DeviceServices> device_;
};

// Each failure yields an empty country, and the counts tell the causes apart: unusable settings
// log one error, a device that cannot answer logs one warning, and a real but empty answer logs
// nothing.
TEST_F(SmallToolsAndroidTest, TheDeviceCountryComesFromTheToolClassNamedInTheSettings) {
    const std::string named = R"({"toolClass": "org.example.maker.Tools"})";
    struct Case {
        const char* name;
        std::optional<std::string> settings;
        std::string deviceClass;
        bool bind;
        std::string refuse; // the member the device refuses: "<init>" or a method; empty: none
        // What the device would answer, while country is what GetGPSCountry must return.
        std::string code;
        std::string country;
        std::size_t warnings;
        std::size_t errors;
    } cases[] = {
        {"the named class answers", named, "org.example.maker.Tools", true, "", "FR", "FR", 0, 0},
        {"an empty answer", named, "org.example.maker.Tools", true, "", "", "", 0, 0},
        {"the device has another class", named, "org.example.Other", true, "", "FR", "", 1, 0},
        {"the call is refused", named, "org.example.maker.Tools", true, "getPhoneGPSCountry", "FR", "", 1, 0},
        {"the object cannot be made", named, "org.example.maker.Tools", true, "<init>", "FR", "", 1, 0},
        {"no Android side", named, "org.example.maker.Tools", false, "", "FR", "", 1, 0},
        {"no settings file", std::nullopt, "org.example.maker.Tools", true, "", "FR", "", 0, 1},
        {"a settings file without the name", R"({"other": 1})", "org.example.maker.Tools", true, "", "FR", "",
         0, 1},
        {"a settings file that is no JSON", "toolClass=x", "org.example.maker.Tools", true, "", "FR", "", 0,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make(c.settings, c.deviceClass, c.bind);
        // Set in the failing cases too: with "FR" on the device, an empty result shows that the
        // answer was not reached.
        device_->tools().SetCountryCode(c.code);
        if (!c.refuse.empty()) {
            device_->android().SetCallFails(c.deviceClass, c.refuse);
        }
        EXPECT_EQ(SmallTools::GetGPSCountry(), c.country);
        // Make creates a new TestWorld for each case, so the expected counts are per case and do
        // not add up.
        EXPECT_EQ(test_->WarningCount(), c.warnings);
        EXPECT_EQ(test_->ErrorCount(), c.errors);
    }
}

TEST_F(SmallToolsAndroidTest, TheToolObjectIsMadeOnceAndSharesThroughTheDevice) {
    Make(R"({"toolClass": "org.example.maker.Tools"})", "org.example.maker.Tools", true);
    auto& common = test_->world().CreateObject("Common");
    auto& tools = common.AddComponent<SmallTools>();
    device_->tools().SetCountryCode("DE");
    EXPECT_EQ(SmallTools::GetGPSCountry(), "DE");
    tools.ShareSprite("/data/shot.jpg", "Wenu's ZerezIv", "https://example.org/store");
    EXPECT_EQ(SmallTools::GetGPSCountry(), "DE");
    auto& journal = device_->journal();
    // Two country queries and one share have run by now, yet a single construction is recorded, so
    // all three used the same object.
    EXPECT_EQ(journal.Count(engine::device::FakeAndroidBridge::Sink, "NewObject"), 1u);
    const auto shares = journal.EntriesOf(engine::device::LocalShareSheet::Sink);
    // Stops the test before front() would read an empty list.
    ASSERT_FALSE(shares.empty());
    EXPECT_EQ(shares.front(),
              (JournalEntry{engine::device::LocalShareSheet::Sink,
                            "shareImage",
                            {"/data/shot.jpg", "Wenu's ZerezIv", "https://example.org/store"}}));
    EXPECT_EQ(test_->ErrorCount(), 0u);
}

TEST_F(SmallToolsAndroidTest, AShareTheDeviceRefusesDoesNothingButSaySo) {
    Make(R"({"toolClass": "org.example.maker.Tools"})", "org.example.maker.Tools", true);
    auto& tools = test_->world().CreateObject("Common").AddComponent<SmallTools>();
    // Refuses one method and leaves construction working, so the single warning below comes from
    // the share itself.
    device_->android().SetCallFails("org.example.maker.Tools", "shareImage");
    tools.ShareSprite("/data/shot.jpg", "title", "link");
    EXPECT_TRUE(device_->journal().EntriesOf(engine::device::LocalShareSheet::Sink).empty());
    EXPECT_EQ(test_->WarningCount(), 1u);
    EXPECT_EQ(test_->ErrorCount(), 0u);
}

// The game's own settings name the class the desktop device registers.
class ShippedDeviceSettingsTest : public boottest::BootFixture {
protected:
    void TearDown() override {
        SmallTools::UnbindAndroid();
        // The device was made from the fixture's runtime, so it is released before the base class
        // takes the world down.
        device_.reset();
        BootFixture::TearDown();
    }
    std::unique_ptr<DeviceServices> device_;
};

TEST_F(ShippedDeviceSettingsTest, TheGameNamesTheToolClassTheDesktopDeviceRegisters) {
    MakeWorld();
    // Uses the device's default class name while the settings come from the game. If the two
    // drifted apart, the country would be empty with one warning, as in the "another class" case
    // above.
    device_ = MakeDevice(test(), FakeToolClass::DefaultClassName);
    SmallTools::BindAndroid(device_->android());
    device_->tools().SetCountryCode("GB");
    EXPECT_EQ(SmallTools::GetGPSCountry(), "GB");
    EXPECT_EQ(test().WarningCount(), 0u);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(ShippedDeviceSettingsTest, OpeningAnAddressGoesToTheDeviceBrowser) {
    MakeWorld();
    device_ = MakeDevice(test(), FakeToolClass::DefaultClassName);
    // Joins the runtime's opener to the device browser. No Android binding is made here, so the
    // address travels through this opener.
    test().runtime().SetUrlOpener([this](const std::string& url) { device_->browser().OpenUrl(url); });
    SmallTools::OpenURL("https://www.example.org/zereziv");
    // Comparing the whole list also proves that the address was opened exactly once.
    EXPECT_EQ(device_->journal().EntriesOf(engine::device::LocalBrowser::Sink),
              (std::vector<JournalEntry>{
                  {engine::device::LocalBrowser::Sink, "OpenURL", {"https://www.example.org/zereziv"}}}));
}

} // namespace
