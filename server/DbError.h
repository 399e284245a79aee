#pragma once

#include <stdexcept>

namespace zereziv::server {

// A failed SQLite call; the request that met it is rolled back and answered as a server error.
class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace zereziv::server
