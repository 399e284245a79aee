/*
 * Turns each SDK operation into one static Java call through the bound Android bridge. The public
 * methods only pick a service, a Java method name and a small function that builds the arguments;
 * Call does the rest, and TextCall wraps it for operations that answer with text. Bind must come
 * first, since until then Call logs the method name and sends nothing. The bridge pointer and the
 * three class handles are static state, filled on demand by Handle and dropped together when the
 * binding changes.
 */
#include "core/KorvuSdk.h"

#include "device/JavaArguments.h"
#include "device/JavaCallException.h"
#include "engine/core/Debug.h"

#include <utility>

namespace zereziv {

using engine::device::AndroidBridge;
using engine::device::JavaArgs;
using engine::device::JavaArguments;
using engine::device::JavaValue;

namespace {

JavaValue TextArg(KorvuSdk::Text text) {
    return JavaArguments::Text(text);
}

JavaArgs NoArguments(AndroidBridge&) {
    return {};
}

} // namespace

// Keeps only the address of bridge, so the bridge must stay alive until Unbind or the next Bind.
// The handles are reset because they were found through the previous bridge; later calls find them
// again.
void KorvuSdk::Bind(AndroidBridge& bridge, std::string playerClass) {
    bridge_ = &bridge;
    playerClass_ = std::move(playerClass);
    agent.reset();
    userAgent.reset();
    playerAgent.reset();
}

void KorvuSdk::Unbind() {
    bridge_ = nullptr;
    playerClass_.clear();
    agent.reset();
    userAgent.reset();
    playerAgent.reset();
}

// The activity is fetched inside the builder, so it is read afresh at every init, and a
// JavaCallException from that lookup ends in Call's handler just like a failed call.
void KorvuSdk::KorvuSdk_nativeInit(Text gameObject, Text funcName) {
    Call(Service::Basic, "init", [&](AndroidBridge& bridge) {
        return JavaArgs{CurrentActivity(bridge), TextArg(gameObject), TextArg(funcName)};
    });
}

void KorvuSdk::onStart() {
    onStart("", "");
}

void KorvuSdk::onStart(Text gameObject, Text funcName) {
    KorvuSdk_nativeInit(gameObject, funcName);
}

void KorvuSdk::onStart(Text /*appId*/, Text /*channel*/, Text /*gameVersion*/, Text gameObject,
                       Text funcName) {
    KorvuSdk_nativeInit(gameObject, funcName);
}

void KorvuSdk::initAppConfigAsyn(const Map* map, bool requestOnce) {
    Call(Service::Basic, "asynInitAppConfig", [&](AndroidBridge& bridge) {
        return JavaArgs{JavaArguments::Map(bridge, map), requestOnce};
    });
}

std::string KorvuSdk::initAppConfigSyn(const Map* map, bool requestOnce) {
    return TextCall(Service::Basic, "initAppConfig", [&](AndroidBridge& bridge) {
        return JavaArgs{JavaArguments::Map(bridge, map), requestOnce};
    });
}

void KorvuSdk::onEventSimple(Text module, Text eventName) {
    Call(Service::Basic, "onEventSimple", [&](AndroidBridge&) {
        return JavaArgs{TextArg(module), TextArg(eventName)};
    });
}

// Shares its Java name with the two-argument form, so the number of arguments is what sets the two
// calls apart; a null extraParam still goes over as a third argument.
void KorvuSdk::onEventSimple(Text module, Text eventName, Text extraParam) {
    Call(Service::Basic, "onEventSimple", [&](AndroidBridge&) {
        return JavaArgs{TextArg(module), TextArg(eventName), TextArg(extraParam)};
    });
}

void KorvuSdk::onEventMulti(Text module, const Map* events) {
    Call(Service::Basic, "onEventMulti", [&](AndroidBridge& bridge) {
        return JavaArgs{TextArg(module), JavaArguments::Map(bridge, events)};
    });
}

void KorvuSdk::onEvent(Text eventName, Text properties) {
    Call(Service::Basic, "onEvent", [&](AndroidBridge&) {
        return JavaArgs{TextArg(eventName), TextArg(properties)};
    });
}

void KorvuSdk::onAdRequest(Text module, Text adType) {
    Call(Service::Basic, "onAdRequest", [&](AndroidBridge&) {
        return JavaArgs{TextArg(module), TextArg(adType)};
    });
}

void KorvuSdk::onAdFinish(Text module, Text adType) {
    Call(Service::Basic, "onAdFinish", [&](AndroidBridge&) {
        return JavaArgs{TextArg(module), TextArg(adType)};
    });
}

void KorvuSdk::onAdCancel(Text module, Text adType) {
    Call(Service::Basic, "onAdCancel", [&](AndroidBridge&) {
        return JavaArgs{TextArg(module), TextArg(adType)};
    });
}

void KorvuSdk::onRecharge(Text orderId, Text itemId, Text price, bool isSubscribe) {
    Call(Service::Basic, "onRecharge", [&](AndroidBridge&) {
        return JavaArgs{TextArg(orderId), TextArg(itemId), TextArg(price), isSubscribe};
    });
}

void KorvuSdk::setGamePlayerId(Text gamePlayerId) {
    Call(Service::Basic, "setGamePlayerId", [&](AndroidBridge&) { return JavaArgs{TextArg(gamePlayerId)}; });
}

std::string KorvuSdk::getAdRule() {
    return TextCall(Service::Basic, "getAdRule", NoArguments);
}

void KorvuSdk::onTest() {
    Call(Service::Basic, "onTest", NoArguments);
}

void KorvuSdk::onDebug() {
    Call(Service::Basic, "onDebug", NoArguments);
}

std::string KorvuSdk::getChannel() {
    return TextCall(Service::Basic, "getAppChannel", NoArguments);
}

void KorvuSdk::register_(Text userName) {
    Call(Service::User, "register", [&](AndroidBridge&) { return JavaArgs{TextArg(userName)}; });
}

void KorvuSdk::syncData(const Map* userData) {
    Call(Service::User, "syncData",
         [&](AndroidBridge& bridge) { return JavaArgs{JavaArguments::Map(bridge, userData)}; });
}

void KorvuSdk::syncTimeSlotData(const Map* userData) {
    Call(Service::User, "syncTimeSlotData",
         [&](AndroidBridge& bridge) { return JavaArgs{JavaArguments::Map(bridge, userData)}; });
}

std::string KorvuSdk::rankingList(Text propertyName) {
    return TextCall(Service::User, "rankingList",
                    [&](AndroidBridge&) { return JavaArgs{TextArg(propertyName)}; });
}

std::string KorvuSdk::turntable() {
    return TextCall(Service::User, "turntable", NoArguments);
}

// The arguments come as a function rather than a ready list, so nothing is built without a bridge
// and the building runs inside the try. It finishes before Call returns, which is why the callers'
// lambdas may capture by reference.
std::optional<JavaValue> KorvuSdk::Call(Service service, const std::string& method,
                                        const Arguments& arguments) {
    if (bridge_ == nullptr) {
        engine::Debug::Log("KorvuSdk: no Android side; " + method + " not sent");
        return std::nullopt;
    }
    try {
        // Resolved before the arguments are built. Building them may fill playerAgent, but not the
        // handle referred to here, so the reference stays valid.
        const auto& type =
            service == Service::Basic ? Handle(agent, JAVA_CLASS) : Handle(userAgent, USER_JAVA_CLASS);
        return bridge_->CallStatic(type, method, arguments(*bridge_));
    } catch (const engine::device::JavaCallException& error) {
        engine::Debug::LogError("KorvuSdk: " + method + " failed: " + error.what());
        return std::nullopt;
    }
}

// Returns empty text when there is no bridge, when the call failed or when the answer is not a
// string, so callers cannot tell these cases from a genuinely empty answer.
std::string KorvuSdk::TextCall(Service service, const std::string& method, const Arguments& arguments) {
    const auto result = Call(service, method, arguments);
    if (result && std::holds_alternative<std::string>(*result)) {
        return std::get<std::string>(*result);
    }
    return {};
}

// The assignment happens only after FindClass returns, so if that throws, the handle stays empty
// and the next call tries again. bridge_ must be set, which Call checks beforehand.
const engine::device::JavaClass& KorvuSdk::Handle(std::optional<engine::device::JavaClass>& handle,
                                                  const std::string& className) {
    if (!handle) {
        handle = bridge_->FindClass(className);
    }
    return *handle;
}

JavaValue KorvuSdk::CurrentActivity(AndroidBridge& bridge) {
    return bridge.GetStatic(Handle(playerAgent, playerClass_), "currentActivity");
}

} // namespace zereziv
