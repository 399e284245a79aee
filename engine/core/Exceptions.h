#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Use of a handle whose object or component has been destroyed.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Lookup of a key that a table or dictionary does not hold.
class KeyNotFoundException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// A composite format text with an unmatched brace or a missing argument.
class FormatException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace engine
