/*
 * An interface for reaching Java code by name: FindClass gives the handle that static calls and
 * field reads take, while NewObject takes a class name and gives the object that Call works on.
 */
#pragma once

#include "device/JavaValue.h"

#include <string>

namespace engine::device {

// Android classes called by name. Every operation may throw JavaCallException.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    virtual JavaClass FindClass(const std::string& name) = 0;
    virtual JavaValue CallStatic(const JavaClass& type, const std::string& method,
                                 const JavaArgs& args = {}) = 0;
    virtual JavaValue GetStatic(const JavaClass& type, const std::string& field) = 0;
    virtual JavaObject NewObject(const std::string& className, const JavaArgs& args = {}) = 0;
    virtual JavaValue Call(const JavaObject& object, const std::string& method,
                           const JavaArgs& args = {}) = 0;
};

} // namespace engine::device
