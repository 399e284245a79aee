/*
 * Feeds three analytics sinks that share one Journal and checks the exact entries they leave. Each
 * call becomes one entry made of the sink's name, the method's name and the arguments as text, in
 * call order across all the sinks.
 */
#include "device/LocalAttribution.h"
#include "device/LocalEventAnalytics.h"
#include "device/SilentAnalytics.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace engine::device;

// Arguments are flattened to strings: booleans become true or false, and each property pair
// becomes one name=value text in the order given, so Age and 18-24 give Age=18-24. An event
// without parameters keeps just its name. SilentAnalytics takes its sink name from the
// constructor.
TEST(AnalyticsTest, SinksJournalWhatTheyAreTold) {
    Journal journal;
    LocalEventAnalytics events(journal);
    SilentAnalytics general(journal, "general-analytics");
    LocalAttribution attribution(journal);

    events.Track("ADS_Num", "");
    events.SetUserProperties("", {{"QuenlorSun", "Google"}, {"Age", "18-24"}});
    general.Event("Remain_Share", {"Once"});
    general.Event("Revenue_openStore");
    attribution.SetDeveloperKey("AbCdEfGhIjKlMnOpQrStUv");
    attribution.SetDebug(false);
    attribution.SetCollectImei(true);
    attribution.SetCollectAndroidId(true);
    attribution.SetAppId("com.zereziv.game");
    attribution.Init("AbCdEfGhIjKlMnOpQrStUv");
    attribution.SendRichEvent("af_purchase", {{"af_currency", "USD"}, {"af_revenue", "1.99"}});

    const std::vector<JournalEntry> expected{
        {"event-analytics", "Track", {"ADS_Num", ""}},
        {"event-analytics", "SetUserProperties", {"", "QuenlorSun=Google", "Age=18-24"}},
        {"general-analytics", "Event", {"Remain_Share", "Once"}},
        {"general-analytics", "Event", {"Revenue_openStore"}},
        {"attribution", "SetDeveloperKey", {"AbCdEfGhIjKlMnOpQrStUv"}},
        {"attribution", "SetDebug", {"false"}},
        {"attribution", "SetCollectImei", {"true"}},
        {"attribution", "SetCollectAndroidId", {"true"}},
        {"attribution", "SetAppId", {"com.zereziv.game"}},
        {"attribution", "Init", {"AbCdEfGhIjKlMnOpQrStUv"}},
        {"attribution", "SendRichEvent", {"af_purchase", "af_currency=USD", "af_revenue=1.99"}},
    };
    EXPECT_EQ(journal.Entries(), expected);
}

} // namespace
