/*
 * Builds the dotted field paths and the refusal reasons of the strict check; Fail returns false so
 * a check can end in it.
 */
#include "server/StrictRequest.h"

namespace zereziv::server {

bool StrictRequest::Fail(const std::string& path, std::string_view what, std::string& reason) {
    reason = path.empty() ? std::string(what) : path + ": " + std::string(what);
    return false;
}

std::string StrictRequest::Child(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

} // namespace zereziv::server
