#pragma once

#include "server/Clock.h"
#include "server/Config.h"
#include "server/ConnectionLimits.h"
#include "server/Content.h"
#include "server/Db.h"
#include "server/Journal.h"
#include "server/ManualClock.h"
#include "server/RequestLog.h"
#include "server/Rng.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class ContentReader;
struct Request;
struct Response;
} // namespace httplib

namespace zereziv::server {

class HttpListener;
struct ServerState;
class TestControl;

// The local game server: one HTTP listener on loopback answering the game's requests under "/game/".
// It keeps no global state; everything lives in this object and in its database.
//
//   Server server(config, Content::Load(folder), Db::Open(":memory:"), clock, rng);
//   int port = server.Start("127.0.0.1", 0);   // the game's base address is http://127.0.0.1:<port>/game/
//   ...
//   server.Stop();
class Server {
public:
    // A request body larger than this is answered 413 as soon as that shows, chunked or not.
    static constexpr std::size_t kMaxBody = 1024 * 1024;

    // Throws StartupError when the tuning names ids the tables lack or a new cafe could not follow its
    // tutorial.
    Server(Config config, Content content, Db db, Clock& clock, Rng& rng);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Test control in process: the returned object drives the clock, the state and the faults. clock
    // must be the clock the server was made with. Call before Start.
    TestControl& EnableTestControl(ManualClock& clock);
    // The same, and served under "/__test/*" to requests carrying the key.
    TestControl& EnableTestControl(std::string_view key, ManualClock& clock);

    // Listens on host (loopback only, else StartupError) and port (0: any free port); returns the port
    // once connections are accepted.
    int Start(const std::string& host, int port, ConnectionLimits limits = {});
    // Stops listening and waits for the requests in progress. Also done by the destructor.
    void Stop();

    Journal& journal();
    RequestLog& log();
    // The database's integrity and foreign-key checks; "ok" when both pass.
    std::string CheckDatabase();

private:
    // The body within kMaxBody, or nothing when the request has been answered 413 or 400.
    std::optional<std::string> ReadBody(const httplib::Request& request, httplib::Response& response,
                                        const httplib::ContentReader& reader);
    void HandleGame(const httplib::Request& request, const std::string& body, httplib::Response& response);
    void HandleControl(const httplib::Request& request, const std::string& body, httplib::Response& response);
    void AnswerPlain(const httplib::Request& request, httplib::Response& response, int status,
                     std::string_view text);
    // The same, and the connection ends after the answer.
    void AnswerAndClose(const httplib::Request& request, httplib::Response& response, int status,
                        std::string_view text);

    std::unique_ptr<ServerState> state_;
    std::unique_ptr<TestControl> control_;
    std::unique_ptr<HttpListener> http_;
    std::thread listener_;
    std::atomic<bool> listenerDone_{false};
};

} // namespace zereziv::server
