/*
 * Answers Java-style calls from tables of functions held in memory. Classes are found by name and
 * objects by numeric id; a JavaObject is only a handle, while the instance itself stays in the
 * bridge's map. A member call is journaled first, then looked up, then checked against the
 * failures a test has set, and only then run, so a refused call still leaves its record. Classes
 * must be registered and objects added before they are used. Failed lookups leave as
 * JavaCallException.
 */
#include "device/FakeAndroidBridge.h"

#include "device/JavaArguments.h"
#include "device/JavaCallException.h"

#include <fmt/format.h>
#include <memory>

namespace engine::device {
namespace {

std::vector<std::string> Joined(std::vector<std::string> head, const JavaArgs& args) {
    for (auto& described : JavaArguments::Describe(args)) {
        head.push_back(std::move(described));
    }
    return head;
}

FakeJavaInstance MakeHashMap() {
    // The put closure and the instance's state share this one list, which is how MapEntries can
    // read back what was put through Call.
    auto entries = std::make_shared<JavaMapEntries>();
    FakeJavaInstance map;
    map.state = entries;
    map.methods["put"] = [entries](const JavaArgs& args) -> JavaValue {
        JavaArguments::ExpectCount(args, 2, FakeAndroidBridge::HashMapClass, "put");
        const auto& key = JavaArguments::TextAt(args, 0, FakeAndroidBridge::HashMapClass, "put");
        const auto& value = JavaArguments::TextAt(args, 1, FakeAndroidBridge::HashMapClass, "put");
        for (auto& entry : *entries) {
            // A repeated key keeps its place, takes the new value and returns the old one, as in
            // Java: putting a=1 and then a=2 returns "1" and leaves one entry. A new key returns
            // null.
            if (entry.first == key) {
                return std::exchange(entry.second, value);
            }
        }
        entries->emplace_back(key, value);
        return std::monostate{};
    };
    return map;
}

} // namespace

FakeAndroidBridge::FakeAndroidBridge(Journal& journal, std::string playerClass)
    : journal_(journal), playerClass_(std::move(playerClass)) {
    RegisterClass(HashMapClass, FakeJavaClass().Constructs([](const JavaArgs& args) {
        JavaArguments::ExpectCount(args, 0, HashMapClass, "<init>");
        return MakeHashMap();
    }));
    FakeJavaInstance activity;
    activity.methods["OpenMiniGame"] = [this](const JavaArgs& args) -> JavaValue {
        // activity_ is read when the method runs, by which time the assignment below has filled it
        // in.
        JavaArguments::ExpectCount(args, 0, activity_.className, "OpenMiniGame");
        return std::monostate{};
    };
    activity_ = AddInstance(playerClass_ + "Activity", std::move(activity));
    // This closure and the activity's method capture this, so the bridge must stay at one address.
    RegisterClass(playerClass_, FakeJavaClass().StaticField("currentActivity", [this] { return activity_; }));
}

JavaClass FakeAndroidBridge::FindClass(const std::string& name) {
    journal_.Record(Sink, "FindClass", {name});
    // Called for its exception alone: the handle carries just the name, and each later call looks
    // the class up again.
    ClassNamed(name);
    return JavaClass{name};
}

JavaValue FakeAndroidBridge::CallStatic(const JavaClass& type, const std::string& method,
                                        const JavaArgs& args) {
    journal_.Record(Sink, "CallStatic", Joined({type.name, method}, args));
    const auto* call = ClassNamed(type.name).FindStaticMethod(method);
    if (call == nullptr) {
        Unknown("UnknownMethod", type.name, method);
    }
    // Comes after the lookup, so a member that does not exist is reported as unknown even when it
    // was also set to fail.
    CheckFailure(type.name, method);
    return (*call)(args);
}

JavaValue FakeAndroidBridge::GetStatic(const JavaClass& type, const std::string& field) {
    journal_.Record(Sink, "GetStatic", {type.name, field});
    const auto* read = ClassNamed(type.name).FindStaticField(field);
    if (read == nullptr) {
        Unknown("UnknownField", type.name, field);
    }
    CheckFailure(type.name, field);
    return (*read)();
}

JavaObject FakeAndroidBridge::NewObject(const std::string& className, const JavaArgs& args) {
    journal_.Record(Sink, "NewObject", Joined({className}, args));
    const auto* construct = ClassNamed(className).FindConstructor();
    if (construct == nullptr) {
        Unknown("UnknownMethod", className, "<init>");
    }
    CheckFailure(className, "<init>");
    return AddInstance(className, (*construct)(args));
}

JavaValue FakeAndroidBridge::Call(const JavaObject& object, const std::string& method, const JavaArgs& args) {
    journal_.Record(Sink, "Call", Joined({JavaArguments::Describe(object), method}, args));
    const auto found = instances_.find(object.id);
    if (found == instances_.end()) {
        Unknown("UnknownObject", object.className, method);
    }
    // From here on the class name stored with the instance counts, not the one carried by the
    // handle.
    const auto& [className, instance] = found->second;
    const auto call = instance.methods.find(method);
    if (call == instance.methods.end()) {
        Unknown("UnknownMethod", className, method);
    }
    CheckFailure(className, method);
    return call->second(args);
}

void FakeAndroidBridge::RegisterClass(const std::string& name, FakeJavaClass definition) {
    // Objects made from an earlier definition keep their methods, since instances are stored apart
    // from classes.
    classes_.insert_or_assign(name, std::move(definition));
}

JavaObject FakeAndroidBridge::AddInstance(const std::string& className, FakeJavaInstance instance) {
    // Ids start at 1 and are not reused, and instances stay until the bridge is destroyed, so a
    // handle does not go stale before that.
    const std::uint64_t id = nextId_++;
    instances_.emplace(id, std::make_pair(className, std::move(instance)));
    return JavaObject{id, className};
}

std::optional<JavaMapEntries> FakeAndroidBridge::MapEntries(const JavaValue& value) const {
    if (std::holds_alternative<std::monostate>(value)) {
        return std::nullopt;
    }
    const auto* object = std::get_if<JavaObject>(&value);
    // A value that is no object also yields end(), so the one test below covers texts, unknown ids
    // and objects of other classes.
    const auto found = object ? instances_.find(object->id) : instances_.end();
    if (found == instances_.end() || found->second.first != HashMapClass) {
        throw JavaCallException(
            HashMapClass, "",
            fmt::format("ClassCastException: {} is not a {}", JavaArguments::Describe(value), HashMapClass));
    }
    // Returns a copy, so later puts do not change what the caller holds. The cast needs exactly
    // the pointer type MakeHashMap stores; an instance added under the HashMap name must hold the
    // same type or std::bad_any_cast is thrown.
    return *std::any_cast<std::shared_ptr<JavaMapEntries>>(found->second.second.state);
}

void FakeAndroidBridge::SetCallFails(const std::string& className, const std::string& member, bool fails) {
    if (fails) {
        // Neither name is checked, so a failure can be set before the class is registered. Setting
        // it twice still takes one call to clear.
        failing_.emplace(className, member);
    } else {
        failing_.erase({className, member});
    }
}

const FakeJavaClass& FakeAndroidBridge::ClassNamed(const std::string& name) {
    const auto found = classes_.find(name);
    if (found == classes_.end()) {
        journal_.Record(Sink, "UnknownClass", {name});
        throw JavaCallException(name, "", fmt::format("ClassNotFoundException: {}", name));
    }
    return found->second;
}

void FakeAndroidBridge::CheckFailure(const std::string& className, const std::string& member) {
    if (failing_.contains({className, member})) {
        journal_.Record(Sink, "CallFailed", {className, member});
        throw JavaCallException(className, member, fmt::format("Exception: {}.{} failed", className, member));
    }
}

void FakeAndroidBridge::Unknown(const char* operation, const std::string& className,
                                const std::string& member) {
    journal_.Record(Sink, operation, {className, member});
    throw JavaCallException(className, member, fmt::format("NoSuchMethodError: {}.{}", className, member));
}

} // namespace engine::device
