#pragma once

#include "server/Connection.h"
#include "server/ConnectionLimits.h"
#include "server/IdleConnections.h"
#include "server/WorkerPool.h"

#include <httplib.h>

#include <atomic>
#include <memory>

namespace zereziv::server {

// httplib's server with its own connection model: a worker reads and answers one request at a time under
// the request deadline, and a connection waiting for its next request is parked with the idle watch
// instead of holding the worker.
//
//   HttpListener http(limits);
//   http.Post(...);                    // handlers as for httplib::Server
//   http.bind_to_any_port(host); http.WidenBacklog(); http.listen_after_bind();   // until stop()
//   http.Shutdown();                   // then: parked connections closed, workers ended
class HttpListener : public httplib::Server {
public:
    explicit HttpListener(ConnectionLimits limits);
    ~HttpListener() override;

    // After binding: lets as many connections wait to be accepted as the system allows, where httplib
    // asks for five, too few for a crowd connecting at once.
    void WidenBacklog();
    // Once listen_after_bind has returned: closes the parked connections and waits for the requests in
    // progress.
    void Shutdown();
    // From a handler: the connection of the request being answered closes after the reply, for a request
    // whose body was left unread.
    static void CloseAfterReply();

private:
    bool process_and_close_socket(socket_t sock) override;
    void Serve(std::unique_ptr<Connection> connection);

    ConnectionLimits limits_;
    std::atomic<bool> stopping_{false};
    WorkerPool workers_;
    IdleConnections idle_;
};

} // namespace zereziv::server
