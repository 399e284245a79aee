#pragma once

#include "device/DeviceClocks.h"
#include "device/DeviceMessages.h"
#include "device/FakeAndroidBridge.h"
#include "device/FakeToolClass.h"
#include "device/LocalBrowser.h"

#include "engine/io/files/DataFolders.h"

#include <string>

namespace engine::device {

// What the stand-ins need from the runtime, and their settings.
struct DeviceSettings {
    // Where the journal, the receipts and the outbox go; null keeps everything in memory.
    const DataFolders* folders = DataFolders::Current();
    // Required: real time for delays, and the wall clock for reminders.
    RealTimeFunction realTime;
    WallClockFunction wallClock;
    // Required: device-side messages to a named object and method. twoTextMessages is optional.
    DeviceMessages::TextSink messages;
    DeviceMessages::PairSink twoTextMessages;
    std::string playerClass = FakeAndroidBridge::DefaultPlayerClass;
    std::string toolClass = FakeToolClass::DefaultClassName;
    // A catalogue file for the store; empty uses the catalogue built in.
    std::string catalogueFile;
    // Hand web addresses to the desktop's opener.
    bool useDesktopOpener = false;
    std::string desktopOpener = LocalBrowser::DefaultOpener;
};

} // namespace engine::device
