#pragma once

#include "device/AndroidBridge.h"
#include "device/FakeJavaClass.h"
#include "device/Journal.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace engine::device {

// The desktop's Android side: classes registered by name answer the calls; every call is
// journaled. An unknown class, method or field is journaled and raises JavaCallException, as
// does a call a test made fail. It knows "java.util.HashMap" and the player class, whose static
// field "currentActivity" is the activity; the activity answers "OpenMiniGame".
class FakeAndroidBridge final : public AndroidBridge {
public:
    static constexpr const char* Sink = "android";
    static constexpr const char* DefaultPlayerClass = "com.zereziv.player.GamePlayer";
    static constexpr const char* HashMapClass = "java.util.HashMap";

    explicit FakeAndroidBridge(Journal& journal, std::string playerClass = DefaultPlayerClass);

    JavaClass FindClass(const std::string& name) override;
    JavaValue CallStatic(const JavaClass& type, const std::string& method,
                         const JavaArgs& args = {}) override;
    JavaValue GetStatic(const JavaClass& type, const std::string& field) override;
    JavaObject NewObject(const std::string& className, const JavaArgs& args = {}) override;
    JavaValue Call(const JavaObject& object, const std::string& method, const JavaArgs& args = {}) override;

    // A later registration of the same name replaces the earlier one.
    void RegisterClass(const std::string& name, FakeJavaClass definition);
    // An object made on the Android side, e.g. the result of a static factory.
    JavaObject AddInstance(const std::string& className, FakeJavaInstance instance);

    // The entries of a HashMap argument; nullopt for null. Anything else raises.
    std::optional<JavaMapEntries> MapEntries(const JavaValue& value) const;

    const std::string& PlayerClass() const { return playerClass_; }

    // Control: the member ("<init>" for construction) of the class raises while set.
    void SetCallFails(const std::string& className, const std::string& member, bool fails = true);

private:
    const FakeJavaClass& ClassNamed(const std::string& name);
    void CheckFailure(const std::string& className, const std::string& member);
    [[noreturn]] void Unknown(const char* operation, const std::string& className, const std::string& member);

    Journal& journal_;
    std::string playerClass_;
    std::map<std::string, FakeJavaClass> classes_;
    std::map<std::uint64_t, std::pair<std::string, FakeJavaInstance>> instances_;
    std::set<std::pair<std::string, std::string>> failing_;
    std::uint64_t nextId_ = 1;
    JavaObject activity_;
};

} // namespace engine::device
