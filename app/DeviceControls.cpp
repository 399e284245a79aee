/*
 * Runs one scripted action on the device services, picked from a table by a pair of words.
 * RunDeviceControl looks the pair up, calls the function stored there and turns its bool into
 * text: empty for success, otherwise an error for the caller to show. The table is built once and
 * holds no device, so the services to act on come in with each call.
 */
#include "app/DeviceControls.h"

#include "device/DeviceServices.h"

#include <functional>
#include <map>
#include <utility>

namespace zereziv {

using engine::device::DeviceServices;

namespace {

using Control = std::function<bool(DeviceServices&)>;

// Controls that answer false found nothing to act on (no video showing, no deferred purchase).
const std::map<std::pair<std::string, std::string>, Control>& Controls() {
    // Built on the first call and shared afterwards. The functions capture nothing, so the table
    // stays valid when one set of services is replaced by another. Setters are wrapped to return
    // true because they have nothing to report; the others pass on the bool of the call they make.
    static const std::map<std::pair<std::string, std::string>, Control> controls{
        {{"adverts", "video-ready"}, [](DeviceServices& d) { d.adverts().SetRewardedVideoReady(true); return true; }},
        {{"adverts", "video-not-ready"}, [](DeviceServices& d) { d.adverts().SetRewardedVideoReady(false); return true; }},
        {{"adverts", "interstitial-ready"}, [](DeviceServices& d) { d.adverts().SetInterstitialReady(true); return true; }},
        {{"adverts", "interstitial-not-ready"},
         [](DeviceServices& d) { d.adverts().SetInterstitialReady(false); return true; }},
        {{"adverts", "finish-with-reward"}, [](DeviceServices& d) { return d.adverts().FinishWithReward(); }},
        {{"adverts", "close-without-reward"}, [](DeviceServices& d) { return d.adverts().CloseWithoutReward(); }},
        {{"adverts", "fail-to-show"}, [](DeviceServices& d) { return d.adverts().FailToShow(); }},
        {{"adverts", "click"}, [](DeviceServices& d) { return d.adverts().Click(); }},
        {{"adverts", "duplicate-reward"}, [](DeviceServices& d) { return d.adverts().SendDuplicateReward(); }},
        {{"adverts", "late-reward"}, [](DeviceServices& d) { return d.adverts().SendLateReward(); }},
        {{"adverts", "interstitial-shown"}, [](DeviceServices& d) { return d.adverts().ReportInterstitialShown(); }},
        {{"adverts", "close-interstitial"}, [](DeviceServices& d) { return d.adverts().CloseInterstitial(); }},
        {{"store", "next-purchase-succeeds"}, [](DeviceServices& d) { d.store().SetNextPurchaseSucceeds(); return true; }},
        {{"store", "next-purchase-cancelled"},
         [](DeviceServices& d) { d.store().SetNextPurchaseFails("UserCancelled"); return true; }},
        {{"store", "next-purchase-declined"},
         [](DeviceServices& d) { d.store().SetNextPurchaseFails("PaymentDeclined"); return true; }},
        {{"store", "next-purchase-deferred"}, [](DeviceServices& d) { d.store().SetNextPurchaseDeferred(); return true; }},
        {{"store", "approve-deferred"}, [](DeviceServices& d) { return d.store().ApproveDeferredPurchase(); }},
        {{"store", "decline-deferred"}, [](DeviceServices& d) { return d.store().DeclineDeferredPurchase(); }},
        {{"publisher", "no-answer"}, [](DeviceServices& d) { d.publisher().SetNoAnswer(); return true; }},
        {{"social", "logged-in"}, [](DeviceServices& d) { d.social().SetLoggedIn(true); return true; }},
        {{"social", "logged-out"}, [](DeviceServices& d) { d.social().SetLoggedIn(false); return true; }},
    };
    return controls;
}

} // namespace

std::string RunDeviceControl(DeviceServices& devices, const std::string& name, const std::string& action) {
    // Both words must match exactly, case included.
    auto it = Controls().find({name, action});
    if (it == Controls().end()) {
        std::string known;
        // The map is sorted by name and then by action, so the hint comes out in alphabetical
        // order: "social login" yields "(social knows: logged-in, logged-out)". An unknown name
        // matches no key, leaves known empty and gets no hint.
        for (const auto& [key, control] : Controls()) {
            if (key.first == name) {
                known += (known.empty() ? "" : ", ") + key.second;
            }
        }
        return "unknown device control '" + name + " " + action + "'" +
               (known.empty() ? "" : " (" + name + " knows: " + known + ")");
    }
    // The iterator is still valid here because nothing changes the table after it is built.
    if (!it->second(devices)) {
        return "device control '" + name + " " + action + "' found nothing to act on";
    }
    return {};
}

} // namespace zereziv
