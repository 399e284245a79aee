#pragma once

#include "device/FakeAndroidBridge.h"
#include "device/Journal.h"

#include <string>
#include <vector>

namespace engine::device {

// The device's media scanner, which makes new pictures show up in the gallery. On the desktop
// it journals the paths.
class MediaScanner {
public:
    static constexpr const char* Sink = "media-scanner";
    static constexpr const char* ClassName = "android.media.MediaScannerConnection";

    explicit MediaScanner(Journal& journal) : journal_(journal) {}

    // Makes the scanner class answer through the bridge: construction (activity, null) and
    // static "scanFile"(activity, String[] paths, null, null).
    void Register(FakeAndroidBridge& bridge);

    void ScanFiles(const std::vector<std::string>& paths);

private:
    Journal& journal_;
};

} // namespace engine::device
