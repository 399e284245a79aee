#pragma once

#include "device/AndroidBridge.h"
#include "device/JavaValue.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zereziv {

// The static bridge to the publisher's Android service: each operation is one static call of the
// service class (or of the user service class) with its arguments in the service's order. A null
// text goes over as the empty text; a map goes over as a "java.util.HashMap" filled in the map's
// order, and a null map as null. A call the Android side refuses is logged and answers nothing;
// without a bound Android side nothing is sent.
class KorvuSdk {
public:
    // A nullable text argument: std::nullopt is null.
    using Text = std::optional<std::string_view>;
    // A text-to-text map in enumeration order; a null pointer is a null map.
    using Map = engine::device::JavaMapEntries;

    static inline const std::string JAVA_CLASS = "cn.korvu.basic.KorvuService";
    static inline const std::string USER_JAVA_CLASS = "cn.korvu.user.UserService";

    // The Android side the calls go to, and the name of the engine's Android player class whose
    // static field "currentActivity" is the activity. Binding again forgets the class handles.
    static void Bind(engine::device::AndroidBridge& bridge, std::string playerClass);
    static void Unbind();

    static void KorvuSdk_nativeInit(Text gameObject, Text funcName);
    static void onStart();
    static void onStart(Text gameObject, Text funcName);
    // The first three are not sent.
    static void onStart(Text appId, Text channel, Text gameVersion, Text gameObject, Text funcName);
    // The answer arrives later as a message to the object and method given to onStart.
    static void initAppConfigAsyn(const Map* map, bool requestOnce);
    static std::string initAppConfigSyn(const Map* map, bool requestOnce);
    static void onEventSimple(Text module, Text eventName);
    static void onEventSimple(Text module, Text eventName, Text extraParam);
    static void onEventMulti(Text module, const Map* events);
    static void onEvent(Text eventName, Text properties);
    static void onAdRequest(Text module, Text adType);
    static void onAdFinish(Text module, Text adType);
    static void onAdCancel(Text module, Text adType);
    static void onRecharge(Text orderId, Text itemId, Text price, bool isSubscribe);
    static void setGamePlayerId(Text gamePlayerId);
    static std::string getAdRule();
    static void onTest();
    static void onDebug();
    static std::string getChannel();

    // The user service. "register" is a keyword here, hence the trailing underscore.
    static void register_(Text userName);
    static void syncData(const Map* userData);
    static void syncTimeSlotData(const Map* userData);
    static std::string rankingList(Text propertyName);
    static std::string turntable();

private:
    enum class Service { Basic, User };
    using Arguments = std::function<engine::device::JavaArgs(engine::device::AndroidBridge&)>;

    static std::optional<engine::device::JavaValue> Call(Service service, const std::string& method,
                                                         const Arguments& arguments);
    static std::string TextCall(Service service, const std::string& method, const Arguments& arguments);
    static const engine::device::JavaClass& Handle(std::optional<engine::device::JavaClass>& handle,
                                                   const std::string& className);
    static engine::device::JavaValue CurrentActivity(engine::device::AndroidBridge& bridge);

    static inline engine::device::AndroidBridge* bridge_ = nullptr;
    static inline std::string playerClass_;
    // Made from their class names on first use.
    static inline std::optional<engine::device::JavaClass> agent;
    static inline std::optional<engine::device::JavaClass> userAgent;
    static inline std::optional<engine::device::JavaClass> playerAgent;
};

} // namespace zereziv
