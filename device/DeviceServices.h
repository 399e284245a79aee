/*
 * Owns one of each device service by value and lends them out by reference, so all callers work on
 * the same objects. Members are built in declaration order and destroyed in reverse, which is why
 * the journal, the dispatcher and the bridge come ahead of the services. References taken from the
 * accessors are good only as long as this object lives. Notices posted to the dispatcher stay
 * queued until a later delivery, so a caller must not expect one to arrive inside the call that
 * caused it.
 */
#pragma once

#include "device/DeviceMessages.h"
#include "device/DeviceSettings.h"
#include "device/Dispatcher.h"
#include "device/FakeAndroidBridge.h"
#include "device/FakeMiniGameCentre.h"
#include "device/FakeToolClass.h"
#include "device/Journal.h"
#include "device/LocalAdvertMediation.h"
#include "device/LocalAttribution.h"
#include "device/LocalBrowser.h"
#include "device/LocalEventAnalytics.h"
#include "device/LocalNotifications.h"
#include "device/LocalPublisherService.h"
#include "device/LocalShareSheet.h"
#include "device/LocalSocialNetwork.h"
#include "device/LocalStoreBilling.h"
#include "device/MediaScanner.h"
#include "device/SilentAnalytics.h"

namespace engine::device {

// One of each stand-in, sharing one journal and one dispatcher, with the Android classes
// registered on the bridge. The runtime calls Deliver once per frame in the device-message phase.
class DeviceServices {
public:
    static constexpr const char* GeneralAnalyticsSink = "general-analytics";
    static constexpr const char* MergeAnalyticsSink = "merge-analytics";

    explicit DeviceServices(DeviceSettings settings);
    // Callers keep references from the accessors, and classes registered on the bridge keep the
    // address of the member that registered them. A copy would leave both pointing at the first
    // object's members.
    DeviceServices(const DeviceServices&) = delete;
    DeviceServices& operator=(const DeviceServices&) = delete;

    // The queued notices that are due, then the reminders that are due.
    void Deliver();

    Journal& journal() { return journal_; }
    Dispatcher& dispatcher() { return dispatcher_; }
    FakeAndroidBridge& android() { return android_; }
    LocalAdvertMediation& adverts() { return adverts_; }
    LocalStoreBilling& store() { return store_; }
    LocalPublisherService& publisher() { return publisher_; }
    LocalEventAnalytics& eventAnalytics() { return eventAnalytics_; }
    SilentAnalytics& generalAnalytics() { return generalAnalytics_; }
    SilentAnalytics& mergeAnalytics() { return mergeAnalytics_; }
    LocalAttribution& attribution() { return attribution_; }
    LocalSocialNetwork& social() { return social_; }
    LocalShareSheet& shareSheet() { return shareSheet_; }
    FakeToolClass& tools() { return tools_; }
    LocalNotifications& notifications() { return notifications_; }
    LocalBrowser& browser() { return browser_; }
    MediaScanner& mediaScanner() { return mediaScanner_; }

private:
    // Declared before the stand-ins that use them.
    DeviceSettings settings_;
    Journal journal_;
    Dispatcher dispatcher_;
    DeviceMessages messages_;
    // Keeps journal_ by reference and must follow it.
    FakeAndroidBridge android_;
    LocalAdvertMediation adverts_;
    LocalStoreBilling store_;
    LocalPublisherService publisher_;
    LocalEventAnalytics eventAnalytics_;
    SilentAnalytics generalAnalytics_;
    SilentAnalytics mergeAnalytics_;
    LocalAttribution attribution_;
    LocalSocialNetwork social_;
    LocalShareSheet shareSheet_;
    // Keeps shareSheet_ by reference, so it has to be declared after it.
    FakeToolClass tools_;
    // Has no accessor because it is reached through the bridge: its getInstance closure holds this
    // member's address.
    FakeMiniGameCentre miniGameCentre_;
    LocalNotifications notifications_;
    LocalBrowser browser_;
    MediaScanner mediaScanner_;
};

} // namespace engine::device
