#pragma once

#include "device/FakeAndroidBridge.h"
#include "device/LocalShareSheet.h"

#include <string>

namespace engine::device {

// The game maker's tool class on the Android side, made with no arguments: "getPhoneGPSCountry"()
// answers the configured country code, "shareImage"(file path, title, link) shares.
class FakeToolClass {
public:
    static constexpr const char* DefaultClassName = "com.zereziv.tools.ToolUtils";

    explicit FakeToolClass(LocalShareSheet& share, std::string className = DefaultClassName);

    void Register(FakeAndroidBridge& bridge);

    const std::string& ClassName() const { return className_; }
    // Control: the code "getPhoneGPSCountry" answers.
    void SetCountryCode(std::string code) { countryCode_ = std::move(code); }

private:
    LocalShareSheet& share_;
    std::string className_;
    std::string countryCode_ = "US";
};

} // namespace engine::device
