#pragma once

#include <string_view>

namespace zereziv::server {

// The only addresses the server listens on: a literal IPv4 loopback address (127.0.0.0/8) or "::1".
// The protocol identifies a guest by its player id alone, so the server must never face a network.
class LoopbackHost {
public:
    static bool Is(std::string_view host);
};

} // namespace zereziv::server
