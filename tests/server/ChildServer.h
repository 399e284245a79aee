#pragma once

#include <string>

#include <sys/types.h>

namespace zereziv::server::test {

// A server over a database file in a child process, on the wall clock; its port comes back through a pipe.
struct ChildServer {
    pid_t process = 0;
    int port = 0;

    static ChildServer Start(const std::string& db);
    // SIGKILL, and waits for the child to end.
    void Kill() const;
};

} // namespace zereziv::server::test
