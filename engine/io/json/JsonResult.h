#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine::json {

// A mapped value or the text of why the mapping failed.
template <class T> class Result {
public:
    static Result Ok(T value) {
        Result result;
        result.value_.emplace(std::move(value));
        return result;
    }
    static Result Fail(std::string error) {
        Result result;
        result.error_ = std::move(error);
        return result;
    }

    bool IsOk() const { return value_.has_value(); }
    explicit operator bool() const { return IsOk(); }

    // Throws std::bad_optional_access on a failed result.
    const T& Value() const& { return value_.value(); }
    T& Value() & { return value_.value(); }
    T&& Value() && { return std::move(value_).value(); }

    // Empty on success; else "path: expected kind" or the parser's message.
    const std::string& Error() const { return error_; }

private:
    Result() = default;

    std::optional<T> value_;
    std::string error_;
};

} // namespace engine::json
