/*
 * Stores the whole response before calling Complete(), so anything that completion triggers
 * already reads the final result through the accessors.
 */
#include "engine/io/web/WebRequestOperation.h"

#include <utility>

namespace engine {

std::span<const std::uint8_t> WebRequestOperation::Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(response_.body.data()), response_.body.size()};
}

void WebRequestOperation::Resolve(WebResponse response) {
    response_ = std::move(response);
    Complete();
}

} // namespace engine
