/*
 * Tests three static functions of Login without a scene or a server: choosing the country for a
 * device code, turning an owned-items text into catalogue rows, and dropping the shared managers.
 * Each has its own table of rows, named through CaseName. The last two work on process-wide
 * instances, so those tests reset the data store when they finish; otherwise a catalogue or a coin
 * total would carry over into the next test.
 */
#include "core/AssetsManager.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/FireBasemgr.h"
#include "core/ObjectPool.h"
#include "core/PanelController.h"
#include "net/Login.h"
#include "zereziv/records/BodyJsonObject.h"
#include "zereziv/records/Country.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Names a parameterised case after its table row.
struct CaseName {
    // GoogleTest calls this once per row; the names must be unique within a suite and consist of
    // letters, digits and underscores.
    template <class P> std::string operator()(const P& row) const { return row.param.name; }
};

using zereziv::Country;
using zereziv::Login;

struct CountryCase {
    std::string name;
    // Matched against the third value of a country row, the flag, and not against the fourth, the
    // area code.
    std::string deviceCode;
    std::string country;
};

void PrintTo(const CountryCase& row, std::ostream* out) {
    *out << row.name;
}

// Table order: "Belgium" before "France" before "Monaco"; two rows share the flag "fr".
const engine::OrderedMap<std::string, Country> kCountries = {
    {"Belgium", {"Belgium", "French", "be", "BE"}},
    {"France", {"France", "French", "fr", "FR"}},
    {"Monaco", {"Monaco", "French", "fr", "MC"}},
    {"United Kingdom", {"United Kingdom", "English", "uk", "GB"}},
};

class LoginCountryTest : public ::testing::TestWithParam<CountryCase> {};

TEST_P(LoginCountryTest, PicksTheLastRowWhoseFlagIsTheDeviceCode) {
    EXPECT_EQ(Login::LoginCountry(GetParam().deviceCode, kCountries), GetParam().country);
}

// "FR" matches the flag "fr" of both France and Monaco, and the later row wins. "GB" is only the
// area code of the United Kingdom, whose flag is "uk", so it gives "Unknown".
INSTANTIATE_TEST_SUITE_P(Rules, LoginCountryTest,
                         ::testing::Values(CountryCase{"LowerCase", "be", "Belgium"},
                                           CountryCase{"CapitalsMatchTheLowerCaseFlag", "BE", "Belgium"},
                                           CountryCase{"MixedCase", "Uk", "United Kingdom"},
                                           CountryCase{"LastMatchWins", "FR", "Monaco"},
                                           CountryCase{"AreaCodeIsNoFlag", "GB", "Unknown"},
                                           CountryCase{"NoMatchIsUnknown", "jp", "Unknown"},
                                           CountryCase{"NoDeviceCountryIsUnknown", "", "Unknown"}),
                         CaseName());

struct OwnedItemsCase {
    std::string name;
    std::string ids;
    std::vector<int> owned;
};

void PrintTo(const OwnedItemsCase& row, std::ostream* out) {
    *out << row.name;
}

class ConvertBodyItemTest : public ::testing::TestWithParam<OwnedItemsCase> {
protected:
    void SetUp() override {
        // Starts from a new store, so that the three rows below are the whole catalogue.
        zereziv::DataManager::SetInstance(nullptr);
        std::map<int, std::shared_ptr<zereziv::BodyJsonObject>> catalogue;
        for (int id : {12, 13, 40}) {
            auto row = std::make_shared<zereziv::BodyJsonObject>();
            // The id must equal the map key, because the test finds each returned item in the
            // catalogue again by its zerezivID.
            row->zerezivID = static_cast<std::int16_t>(id);
            catalogue[id] = row;
        }
        zereziv::DataManager::Instance()->BodyJson(catalogue);
    }
    void TearDown() override { zereziv::DataManager::SetInstance(nullptr); }
};

TEST_P(ConvertBodyItemTest, GivesTheCatalogueRowsOfTheKnownIdsInListOrder) {
    const auto items = Login::ConvertBodyItemObject(GetParam().ids);
    std::vector<int> owned;
    const auto& catalogue = zereziv::DataManager::Instance()->BodyJson();
    for (const auto& item : items) {
        // The very rows of the catalogue, not copies.
        EXPECT_EQ(item, catalogue.at(item->zerezivID));
        owned.push_back(item->zerezivID);
    }
    // Compares the order too: "40#12" must give 40 before 12, although the catalogue map is sorted
    // by id.
    EXPECT_EQ(owned, GetParam().owned);
}

// The text is split at each "#" and unusable parts are dropped without ending the list: "12##13#"
// has an empty part in the middle and one at the end, yet still gives 12 and 13. A leading sign or
// space disqualifies a part even when digits follow, and 99999999999 does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Rules, ConvertBodyItemTest,
                         ::testing::Values(OwnedItemsCase{"UnknownIdSkipped", "12#999#13", {12, 13}},
                                           OwnedItemsCase{"ListOrderKept", "40#12", {40, 12}},
                                           OwnedItemsCase{"OneId", "13", {13}},
                                           OwnedItemsCase{"EmptyTextOwnsNothing", "", {}},
                                           OwnedItemsCase{"IdThatIsNoNumberSkipped", "12#x7#13", {12, 13}},
                                           OwnedItemsCase{"EmptyIdSkipped", "12##13#", {12, 13}},
                                           OwnedItemsCase{"SignsAndSpacesAreNoNumbers", "+12# 13#-40", {}},
                                           OwnedItemsCase{"OutOfRangeSkipped", "99999999999#40", {40}}),
                         CaseName());

struct ClearCase {
    std::string name;
    bool clearData;
};

void PrintTo(const ClearCase& row, std::ostream* out) {
    *out << row.name;
}

class ClearInstanceTest : public ::testing::TestWithParam<ClearCase> {};

// Each shared manager is made afresh on its next use; the data store only when asked.
TEST_P(ClearInstanceTest, DropsTheSharedManagers) {
    const auto data = zereziv::DataManager::Instance();
    // Marks the store: after the clear, 5 shows that the old one was kept, while a new store reads
    // 2147483647.
    data->Coin(5);
    const auto events = zereziv::EventManager::Instance();
    const auto pool = zereziv::ObjectPool::Instance();
    const auto analytics = zereziv::FireBasemgr::Instance();
    const auto assets = zereziv::AssetsManager::Instance();
    const auto panels = zereziv::PanelController::Instance();

    Login::ClearInstance(GetParam().clearData);

    // One comparison serves both rows: the instance must be the same when the store is kept and a
    // different one when it is cleared.
    EXPECT_EQ(zereziv::DataManager::Instance() == data, !GetParam().clearData);
    EXPECT_EQ(zereziv::DataManager::Instance()->Coin(), GetParam().clearData ? 2147483647 : 5);
    // The other five managers are replaced in both rows, whatever the flag says.
    EXPECT_NE(zereziv::EventManager::Instance(), events);
    EXPECT_NE(zereziv::ObjectPool::Instance(), pool);
    EXPECT_NE(zereziv::FireBasemgr::Instance(), analytics);
    EXPECT_NE(zereziv::AssetsManager::Instance(), assets);
    EXPECT_NE(zereziv::PanelController::Instance(), panels);
    // In the row that keeps the store it still holds the 5 coins, so it is dropped here before
    // another test can read them.
    zereziv::DataManager::SetInstance(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rules, ClearInstanceTest,
                         ::testing::Values(ClearCase{"KeepingTheDataStore", false},
                                           ClearCase{"WithTheDataStore", true}),
                         CaseName());

} // namespace
