/*
 * Collects a fake class's static members and constructor as functions, set by chained calls and
 * looked up by name.
 */
#include "device/FakeJavaClass.h"

#include <utility>

namespace engine::device {

FakeJavaClass& FakeJavaClass::StaticMethod(const std::string& name, JavaMethod method) {
    // A second definition under the same name replaces the first.
    staticMethods_[name] = std::move(method);
    return *this;
}

FakeJavaClass& FakeJavaClass::StaticField(const std::string& name, std::function<JavaValue()> read) {
    staticFields_[name] = std::move(read);
    return *this;
}

FakeJavaClass& FakeJavaClass::Constructs(Constructor constructor) {
    constructor_ = std::move(constructor);
    return *this;
}

const JavaMethod* FakeJavaClass::FindStaticMethod(const std::string& name) const {
    const auto it = staticMethods_.find(name);
    // Points into the map, so it is good only while this class object lives; null means there is
    // no such method.
    return it == staticMethods_.end() ? nullptr : &it->second;
}

const std::function<JavaValue()>* FakeJavaClass::FindStaticField(const std::string& name) const {
    const auto it = staticFields_.find(name);
    return it == staticFields_.end() ? nullptr : &it->second;
}

} // namespace engine::device
