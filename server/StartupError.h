#pragma once

#include <stdexcept>

namespace zereziv::server {

// The server refuses to start: a bad command line, tuning file, content folder or database.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zereziv::server
