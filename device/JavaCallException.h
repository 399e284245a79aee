#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace engine::device {

// A call through the Android bridge that the device refused: an unknown class, method or field,
// arguments of the wrong kind, or a call a test made fail.
class JavaCallException : public std::runtime_error {
public:
    JavaCallException(std::string javaClass, std::string member, const std::string& what)
        : std::runtime_error(what), javaClass_(std::move(javaClass)), member_(std::move(member)) {}

    const std::string& javaClass() const { return javaClass_; }
    const std::string& member() const { return member_; }

private:
    std::string javaClass_;
    std::string member_;
};

} // namespace engine::device
