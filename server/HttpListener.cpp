/*
 * Runs httplib's request handling on its own workers, one request at a time. An accepted socket
 * reaches Serve through process_and_close_socket; Serve answers while input is there, then parks
 * the connection with idle_, whose callback queues a new Serve when input arrives. The unique_ptr
 * moves along this path, so one place owns a connection at a time.
 */
#include "server/HttpListener.h"

#include <sys/socket.h>

namespace zereziv::server {

namespace {

// Per thread, because a handler runs inside process_request on the worker that is in Serve, which
// reads the flag right afterwards.
thread_local bool closeAfterReply = false;

// httplib's queue for accepted sockets, served by the listener's own workers.
class WorkerQueue : public httplib::TaskQueue {
public:
    explicit WorkerQueue(WorkerPool& workers) : workers_(workers) {}
    void enqueue(std::function<void()> task) override { workers_.Enqueue(std::move(task)); }
    // The workers outlive the accept loop: HttpListener::Shutdown ends them.
    void shutdown() override {}

private:
    WorkerPool& workers_;
};

} // namespace

HttpListener::HttpListener(ConnectionLimits limits)
    : limits_(limits), workers_(limits.workers), idle_([this](std::unique_ptr<Connection> connection) {
          // std::function needs a copyable callable, which a lambda holding a unique_ptr is not;
          // the shared_ptr around it makes it so.
          auto held = std::make_shared<std::unique_ptr<Connection>>(std::move(connection));
          workers_.Enqueue([this, held] { Serve(std::move(*held)); });
      }) {
    new_task_queue = [this] { return new WorkerQueue(workers_); };
    // What httplib tells clients in its Keep-Alive header.
    set_keep_alive_max_count(limits_.requestsPerConnection);
    set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(limits_.idleTimeout).count());
}

HttpListener::~HttpListener() {
    Shutdown();
}

void HttpListener::WidenBacklog() {
    // A listening socket takes a new backlog from a second listen().
    ::listen(svr_sock_, SOMAXCONN);
}

void HttpListener::Shutdown() {
    // The flag comes first so that Serve stops parking and makes its current request the last.
    // idle_ stops before the workers because its thread still queues tasks to them until it is
    // joined.
    stopping_ = true;
    idle_.Stop();
    workers_.Shutdown();
}

void HttpListener::CloseAfterReply() {
    closeAfterReply = true;
}

bool HttpListener::process_and_close_socket(socket_t sock) {
    Serve(std::make_unique<Connection>(sock, limits_.writeTimeout, stopping_));
    return true;
}

void HttpListener::Serve(std::unique_ptr<Connection> connection) {
    while (true) {
        if (!connection->HasInput()) {
            if (!stopping_ && is_running()) {
                idle_.Park(std::move(connection), Connection::Clock::now() + limits_.idleTimeout);
            }
            return;
        }
        auto now = Connection::Clock::now();
        // The deadline starts once input is there, so time spent parked does not count against the
        // request.
        std::size_t count = connection->BeginRequest(now + limits_.requestDeadline);
        bool last = count >= limits_.requestsPerConnection || stopping_ || !is_running();
        bool closed = false;
        // Clears what an earlier request on this worker may have left set.
        closeAfterReply = false;
        bool answered = process_request(*connection, last, closed, nullptr);
        if (!answered) {
            return;
        }
        if (closed || last || closeAfterReply) {
            connection->Close(Connection::Clock::now() + limits_.lingerTime);
            return;
        }
    }
}

} // namespace zereziv::server
