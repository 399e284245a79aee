#pragma once

#include <string>

namespace engine::device {

// Who a notice handler is: the subscriber's address and the member the handler stands for.
// Handlers built from the same pair are the same handler, as two delegates of one method are,
// so a handler can be removed with a freshly built equal one.
struct HandlerKey {
    const void* owner = nullptr;
    std::string member;

    bool operator==(const HandlerKey&) const = default;
};

} // namespace engine::device
