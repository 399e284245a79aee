/*
 * Forks a child process that serves the given database, then hands its process id and port back to
 * the parent. The child never returns from Start: it sleeps between signals until Kill ends it, so
 * a caller should pair each Start with one Kill.
 */
#include "ChildServer.h"

#include "ServerHarness.h"

#include "server/Content.h"
#include "server/Db.h"
#include "server/SystemClock.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace zereziv::server::test {

ChildServer ChildServer::Start(const std::string& db) {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    pid_t process = fork();
    if (process == 0) {
        close(pipeEnds[0]);
        SystemClock clock;
        Rng rng(5);
        Server server(Config{}, Content::Load(ContentFolder()), Db::Open(db), clock, rng);
        int port = server.Start("127.0.0.1", 0);
        if (write(pipeEnds[1], &port, sizeof port) != static_cast<ssize_t>(sizeof port)) {
            _exit(3);
        }
        while (true) {
            pause();
        }
    }
    // With this copy of the write end closed, a child that dies before writing gives the read an
    // end of file instead of leaving it blocked.
    close(pipeEnds[1]);
    ChildServer child{process, 0};
    EXPECT_EQ(read(pipeEnds[0], &child.port, sizeof child.port), static_cast<ssize_t>(sizeof child.port));
    close(pipeEnds[0]);
    return child;
}

void ChildServer::Kill() const {
    kill(process, SIGKILL);
    int status = 0;
    waitpid(process, &status, 0);
}

} // namespace zereziv::server::test
