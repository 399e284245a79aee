#pragma once

#include "device/JavaValue.h"

#include <any>
#include <functional>
#include <map>
#include <string>

namespace engine::device {

using JavaMethod = std::function<JavaValue(const JavaArgs& args)>;

// An object a fake class made: its methods, and any state other fakes may read (a HashMap's
// entries).
struct FakeJavaInstance {
    std::map<std::string, JavaMethod> methods;
    std::any state;
};

// What a fake Android class answers: static methods, static fields and a constructor.
class FakeJavaClass {
public:
    using Constructor = std::function<FakeJavaInstance(const JavaArgs& args)>;

    FakeJavaClass& StaticMethod(const std::string& name, JavaMethod method);
    FakeJavaClass& StaticField(const std::string& name, std::function<JavaValue()> read);
    FakeJavaClass& Constructs(Constructor constructor);

    const JavaMethod* FindStaticMethod(const std::string& name) const;
    const std::function<JavaValue()>* FindStaticField(const std::string& name) const;
    const Constructor* FindConstructor() const { return constructor_ ? &constructor_ : nullptr; }

private:
    std::map<std::string, JavaMethod> staticMethods_;
    std::map<std::string, std::function<JavaValue()>> staticFields_;
    Constructor constructor_;
};

} // namespace engine::device
