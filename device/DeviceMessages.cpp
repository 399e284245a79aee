/*
 * Hands messages for a named object and method to one of two sinks given at construction.
 */
#include "device/DeviceMessages.h"

#include "engine/core/Debug.h"

#include <fmt/format.h>
#include <stdexcept>
#include <utility>

namespace engine::device {

DeviceMessages::DeviceMessages(TextSink text, PairSink pair)
    : text_(std::move(text)), pair_(std::move(pair)) {
    // Tests the member, as the parameter has already been moved from. Thanks to this check the
    // one-text Send can call its sink untested.
    if (!text_) {
        throw std::invalid_argument("DeviceMessages needs a message sink");
    }
}

void DeviceMessages::Send(const std::string& object, const std::string& method,
                          const std::string& text) const {
    text_(object, method, text);
}

void DeviceMessages::Send(const std::string& object, const std::string& method, const std::string& first,
                          const std::string& second) const {
    // Calling an empty std::function would throw std::bad_function_call.
    if (!pair_) {
        Debug::LogError(
            fmt::format("DeviceMessages: no sink for the two-text message {}.{}", object, method));
        return;
    }
    pair_(object, method, first, second);
}

} // namespace engine::device
