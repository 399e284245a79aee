/*
 * Builds the path named in mapping errors; each Enter function returns the earlier length, which
 * ReadValue and ReadField pass to Leave after a successful read.
 */
#include "engine/io/json/ReadState.h"

#include <utility>

namespace engine::json {

std::size_t ReadState::EnterField(std::string_view name) {
    std::size_t mark = path_.size();
    if (!path_.empty()) {
        path_ += '.';
    }
    path_ += name;
    return mark;
}

std::size_t ReadState::EnterIndex(std::size_t index) {
    std::size_t mark = path_.size();
    path_ += '[';
    path_ += std::to_string(index);
    path_ += ']';
    return mark;
}

bool ReadState::Fail(std::string_view expectedKind) {
    // At the root the path is empty, leaving just "expected object".
    error_ = path_.empty() ? std::string() : path_ + ": ";
    error_ += "expected ";
    error_ += expectedKind;
    return false;
}

} // namespace engine::json
