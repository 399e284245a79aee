#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace engine::json {

// The reader's place in the tree ("data.items[2].count") and the first mapping error.
class ReadState {
public:
    // Each returns a mark for Leave, which restores the path to before the step.
    std::size_t EnterField(std::string_view name);
    std::size_t EnterIndex(std::size_t index);
    void Leave(std::size_t mark) { path_.resize(mark); }

    // Records "path: expected kind" and returns false, so that readers can `return state.Fail(...)`.
    bool Fail(std::string_view expectedKind);
    std::string TakeError() { return std::move(error_); }

private:
    std::string path_;
    std::string error_;
};

} // namespace engine::json
