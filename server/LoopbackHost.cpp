/*
 * Parses numeric addresses without name lookup, so "localhost" is refused.
 */
#include "server/LoopbackHost.h"

#include <arpa/inet.h>

#include <string>

namespace zereziv::server {

bool LoopbackHost::Is(std::string_view host) {
    // inet_pton needs a terminated string, which a view may not be.
    std::string text(host);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
        // Host order puts the first octet on top: 0x7F000001 >> 24 is 127.
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    return inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

} // namespace zereziv::server
