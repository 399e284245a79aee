/*
 * Registers a class whose objects answer a country code and pass image shares on to the share
 * sheet. The objects hold no state: their methods go back to this one, so they all see the same
 * settings. It must therefore stay alive and in place while the bridge can call them.
 */
#include "device/FakeToolClass.h"

#include "device/JavaArguments.h"

#include <utility>

namespace engine::device {

FakeToolClass::FakeToolClass(LocalShareSheet& share, std::string className)
    : share_(share), className_(std::move(className)) {}

void FakeToolClass::Register(FakeAndroidBridge& bridge) {
    FakeJavaClass tools;
    tools.Constructs([this](const JavaArgs& args) {
        JavaArguments::ExpectCount(args, 0, className_, "<init>");
        FakeJavaInstance instance;
        instance.methods["getPhoneGPSCountry"] = [this](const JavaArgs& callArgs) -> JavaValue {
            JavaArguments::ExpectCount(callArgs, 0, className_, "getPhoneGPSCountry");
            // Read at call time, so a changed code also reaches objects made earlier.
            return countryCode_;
        };
        instance.methods["shareImage"] = [this](const JavaArgs& callArgs) -> JavaValue {
            JavaArguments::ExpectCount(callArgs, 3, className_, "shareImage");
            // An argument that is not text throws before anything is shared.
            share_.ShareImage(JavaArguments::TextAt(callArgs, 0, className_, "shareImage"),
                              JavaArguments::TextAt(callArgs, 1, className_, "shareImage"),
                              JavaArguments::TextAt(callArgs, 2, className_, "shareImage"));
            return std::monostate{};
        };
        return instance;
    });
    bridge.RegisterClass(className_, std::move(tools));
}

} // namespace engine::device
