/*
 * Runs the HTTP listener and takes each request from its raw target to a logged answer. The
 * pre-routing handler turns away requests that cannot be routed, the handler tables pick a
 * function by method and path, and the body is read under one limit before a game or control
 * request is handled. Game requests go through Router and Dispatcher, with a fault rule able to
 * delay, replace or drop the reply. Start and Stop bracket the listener thread, while ServerState
 * lives as long as the Server, so its database, log and journal outlast a stop.
 */
#include "server/Server.h"

#include "server/ConfigCheck.h"
#include "server/Dispatcher.h"
#include "server/HttpListener.h"
#include "server/LoopbackHost.h"
#include "server/ReplyCode.h"
#include "server/RequestFraming.h"
#include "server/Router.h"
#include "server/ServerState.h"
#include "server/Sessions.h"
#include "server/StartupError.h"
#include "server/TestControl.h"

#include <httplib.h>

#include "engine/io/json/JsonReader.h"
#include "engine/io/json/JsonWriter.h"

#include <fmt/format.h>

#include <chrono>
#include <optional>
#include <string>

namespace zereziv::server {

namespace {

// No slash at the end: what remains after cutting it off still begins with one, as
// Router::Normalise is given it.
constexpr std::string_view kGamePrefix = "/game";
constexpr const char* kJson = "application/json;charset=UTF-8";

// A missing header gives nullopt, an empty one an empty view. The view points into the request and
// must not outlive it.
std::optional<std::string_view> Header(const httplib::Request& request, const char* name) {
    auto found = request.headers.find(name);
    if (found == request.headers.end()) {
        return std::nullopt;
    }
    return std::string_view(found->second);
}

// Request targets are attacker's text: keep log lines on one line and short.
std::string Printable(std::string_view text) {
    constexpr std::size_t kMaxShown = 200;
    std::string shown;
    for (char c : text.substr(0, kMaxShown)) {
        // Without the cast a signed char would make UTF-8 bytes negative, hence below 0x20, and
        // each would turn into a question mark.
        auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
    // A text of 200 bytes is shown whole; one of 201 is cut to 200 and gets the dots.
    if (text.size() > kMaxShown) {
        shown += "...";
    }
    return shown;
}

// substr clamps to the text's length, so a text shorter than the prefix compares unequal instead
// of throwing.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The path as the client sent it, before any decoding: "/game/player%2Flogin" is no path of the game.
std::string_view RawPath(const httplib::Request& request) {
    std::string_view target = request.target;
    // Without a question mark find returns npos and the whole target is the path.
    return target.substr(0, target.find('?'));
}

// The closing slash is part of the test: "/game" and "/gamex/a" are not game paths.
bool IsGamePath(const httplib::Request& request) {
    return StartsWith(RawPath(request), "/game/");
}

} // namespace

// The check reads config and content before they are moved into the state, and a failure throws
// before the state is built.
Server::Server(Config config, Content content, Db db, Clock& clock, Rng& rng) {
    ConfigCheck::Against(config, content);
    state_ = std::make_unique<ServerState>(std::move(config), std::move(content), std::move(db), clock, rng);
    state_->db.Transact([&] { state_->tokens.DeleteSpent(state_->db, 0, state_->clock.Now()); });
}

// The listener thread and its handlers use the members through this, so they must have ended
// before the members are destroyed.
Server::~Server() {
    Stop();
}

// A second call returns the control made by the first, and its clock argument is then not used.
TestControl& Server::EnableTestControl(ManualClock& clock) {
    if (!control_) {
        control_ = std::make_unique<TestControl>(*state_, clock);
    }
    return *control_;
}

// Adds the key to the same control object, so in-process and HTTP callers act on the same state.
TestControl& Server::EnableTestControl(std::string_view key, ManualClock& clock) {
    EnableTestControl(clock).AllowKey(key);
    return *control_;
}

// The reference points into the state, so it stays valid through Stop and a new Start, until the
// Server is destroyed.
Journal& Server::journal() {
    return state_->journal;
}

RequestLog& Server::log() {
    return state_->log;
}

std::string Server::CheckDatabase() {
    return state_->db.Transact([&] { return state_->db.Check(); });
}

int Server::Start(const std::string& host, int port, ConnectionLimits limits) {
    if (!LoopbackHost::Is(host)) {
        throw StartupError(fmt::format("refusing to listen on {}: only a loopback address is allowed", host));
    }
    if (http_) {
        throw StartupError("the server is started already");
    }
    // Pairs with the Shutdown of the faults in Stop, so that a stopped server can be started
    // again.
    state_->faults.Reopen();
    http_ = std::make_unique<HttpListener>(limits);
    http_->set_payload_max_length(kMaxBody);
    // Replies leave at once instead of waiting for the client's delayed acknowledgement.
    http_->set_tcp_nodelay(true);

    using httplib::ContentReader;
    using httplib::Request;
    using httplib::Response;
    auto game = [this](const Request& request, Response& response, const ContentReader& reader) {
        if (auto body = ReadBody(request, response, reader)) {
            HandleGame(request, *body, response);
        }
    };
    auto control = [this](const Request& request, Response& response, const ContentReader& reader) {
        if (auto body = ReadBody(request, response, reader)) {
            HandleControl(request, *body, response);
        }
    };
    auto notAllowed = [this](const Request& request, Response& response) {
        response.set_header("Allow", "POST");
        AnswerPlain(request, response, 405, "method not allowed");
    };
    auto notFound = [this](const Request& request, Response& response) {
        AnswerPlain(request, response, 404, "not found");
    };
    // Methods with a body: the body is read under the same limit before the answer, so that the
    // connection can go on.
    auto withBody = [this](auto answer) {
        // The answer is captured by value, because the stored handler outlives this call of Start.
        return [this, answer](const Request& request, Response& response, const ContentReader& reader) {
            if (ReadBody(request, response, reader)) {
                answer(request, response);
            }
        };
    };
    // httplib takes the first pattern that matches, so for each method the narrow patterns must be
    // registered before ".*".
    http_->Post("/game/.*", game);
    http_->Post("/__test/.*", control);
    http_->Post(".*", withBody(notFound));
    http_->Get("/game/.*", notAllowed).Get(".*", notFound);
    http_->Put("/game/.*", withBody(notAllowed)).Put(".*", withBody(notFound));
    http_->Patch("/game/.*", withBody(notAllowed)).Patch(".*", withBody(notFound));
    http_->Delete("/game/.*", withBody(notAllowed)).Delete(".*", withBody(notFound));
    http_->Options("/game/.*", notAllowed).Options(".*", notFound);
    // Methods without a handler table (CONNECT, TRACE, ...) and requests whose body has no certain end:
    // answered before their body is read, so the connection is closed after the answer.
    http_->set_pre_routing_handler([this](const Request& request, Response& response) {
        // This comes before the method check: with conflicting lengths the end of the request is
        // unknown whatever its method.
        if (!RequestFraming::LengthIsConsistent(request)) {
            AnswerAndClose(request, response, 400, "conflicting Content-Length");
            return httplib::Server::HandlerResponse::Handled;
        }
        static constexpr std::string_view kRouted[] = {"POST",  "GET",    "HEAD",   "PUT",
                                                       "PATCH", "DELETE", "OPTIONS"};
        // HEAD has no table of its own; httplib serves it from the GET handlers.
        for (auto method : kRouted) {
            if (request.method == method) {
                return httplib::Server::HandlerResponse::Unhandled;
            }
        }
        bool gamePath = IsGamePath(request);
        if (gamePath) {
            response.set_header("Allow", "POST");
        }
        AnswerAndClose(request, response, gamePath ? 405 : 404, gamePath ? "method not allowed" : "not found");
        return httplib::Server::HandlerResponse::Handled;
    });
    // Answers that httplib made itself (400 for a broken request, 414 for a long target) reach no
    // handler: log them here, and end the connection, whose next request cannot be found. Every answer of
    // a handler carries Cache-Control already.
    http_->set_post_routing_handler([this](const Request& request, Response& response) {
        if (response.has_header("Cache-Control")) {
            return;
        }
        HttpListener::CloseAfterReply();
        response.set_header("Cache-Control", "no-store");
        RequestLog::Request line;
        line.time = state_->clock.Now();
        line.method = Printable(request.method);
        line.path = Printable(RawPath(request));
        line.status = response.status;
        line.tokenTag = RequestLog::TokenTag(Header(request, "token").value_or(""));
        state_->log.Add(line);
    });

    // bind_to_any_port returns the port it got, but bind_to_port only tells success, so the
    // requested port is put in its place. A failure of either kind ends up as zero or less.
    int bound = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
    if (bound <= 0) {
        // A leftover listener would make the next Start report that the server is started already.
        http_.reset();
        throw StartupError(fmt::format("cannot listen on {} port {}", host, port));
    }
    http_->WidenBacklog();
    // Reset before the thread exists: a true left from an earlier run would end the wait below
    // before the accept loop is up.
    listenerDone_ = false;
    listener_ = std::thread([this] {
        http_->listen_after_bind();
        // Set when the accept loop returns, so that the wait below also ends if the loop fails at
        // once.
        listenerDone_ = true;
    });
    // The socket queues connections already; waiting for the accept loop makes Stop safe right away.
    while (!http_->is_running() && !listenerDone_) {
        std::this_thread::yield();
    }
    // The thread uses http_, so it is joined before the listener is destroyed.
    if (!http_->is_running()) {
        listener_.join();
        http_.reset();
        throw StartupError(fmt::format("cannot listen on {} port {}", host, bound));
    }
    // The game logs the digests of the same files, so a mismatch of client and server content shows.
    for (const auto& file : state_->content.Files()) {
        state_->log.Note(fmt::format("content \"{}\" {} sha256 {}", file.table, file.file, file.sha256));
    }
    state_->log.Note(fmt::format("listening on http://{}:{}/game/", host, bound));
    return bound;
}

// Does nothing when the server is not started, so the destructor may follow an explicit Stop.
// Resetting http_ last is what lets Start run again.
void Server::Stop() {
    if (!http_) {
        return;
    }
    // Hanging and delayed replies end first, or the listener would wait for them.
    state_->faults.Shutdown();
    http_->stop();
    if (listener_.joinable()) {
        listener_.join();
    }
    http_->Shutdown();
    http_.reset();
}

// An empty body comes back as an empty string inside the optional, so callers still go on with it;
// nullopt means that the response is already filled in and logged, and the caller must leave it
// alone.
std::optional<std::string> Server::ReadBody(const httplib::Request& request, httplib::Response& response,
                                            const httplib::ContentReader& reader) {
    std::string body;
    switch (RequestFraming::Read(request, reader, kMaxBody, body)) {
    case RequestFraming::Body::Read:
        return body;
    case RequestFraming::Body::TooLarge:
        AnswerAndClose(request, response, 413, "request body too large");
        return std::nullopt;
    case RequestFraming::Body::Broken:
        break;
    }
    AnswerAndClose(request, response, 400, "broken request body");
    return std::nullopt;
}

void Server::HandleGame(const httplib::Request& request, const std::string& body, httplib::Response& response) {
    // A steady clock measures the duration, since the state's clock may be set by hand. Injected
    // waits are included, reading the body is not.
    auto started = std::chrono::steady_clock::now();
    // httplib matches its patterns against the decoded path, so "/%67ame/player/login" gets here
    // although its raw path is none of the game's.
    if (!IsGamePath(request)) {
        AnswerPlain(request, response, 404, "not found");
        return;
    }
    // For "/game//player/login?x=1" the raw path loses the query, the cut leaves "//player/login",
    // and the route is looked up as "/player/login".
    std::string path = Router::Normalise(RawPath(request).substr(kGamePrefix.size()));
    const Route* route = Router::Find(path);
    if (route == nullptr) {
        AnswerPlain(request, response, 404, "not found");
        return;
    }
    auto token = Header(request, "token");
    auto pidHeader = Header(request, "pid");
    auto fault = state_->faults.Match(path, pidHeader ? Sessions::ParsePid(*pidHeader) : std::nullopt);

    // These values stand when a rule answers before the game is run: pid 0, and the tag of the
    // token that was sent.
    Dispatcher::Outcome outcome{Envelope::Done(), 0, RequestLog::TokenTag(token.value_or(""))};
    std::optional<std::string> reply;
    // The one place where the game's own logic runs. The fault phases below decide whether and
    // when it is called.
    auto run = [&] {
        outcome = Dispatcher::Dispatch(*state_, *route, token, pidHeader, body);
        reply = outcome.envelope.Text();
    };
    int status = 200;
    bool drop = false;
    std::string ruleText;
    if (!fault) {
        run();
    } else {
        const FaultRule& rule = fault->rule;
        const bool before = rule.phase == FaultRule::Phase::Before;
        ruleText = fmt::format("{} {} {}", fault->id, rule.ActionName(), before ? "before" : "after");
        // Counted before the journal shows the rule: a release seen there must end this wait.
        const std::uint64_t releasesSeen = state_->faults.Releases();
        state_->journal.Add(state_->clock.Now(), "fault", 0, path, "rule " + ruleText);
        // Waits happen outside the database lock, so other requests go on meanwhile.
        auto wait = [&] {
            state_->faults.Wait(rule.action == FaultRule::Action::Hang
                                    ? std::chrono::milliseconds(FaultRules::kLongestHang)
                                    : std::chrono::milliseconds(rule.number),
                                releasesSeen);
        };
        switch (rule.action) {
        case FaultRule::Action::DelayMs:
        case FaultRule::Action::Hang:
            if (before) {
                wait();
                run();
            } else {
                run();
                wait();
            }
            break;
        case FaultRule::Action::Mutate:
            // A mutation needs a real reply to change, so the game runs whatever the rule's phase
            // is. The ordered tree keeps the order of the fields.
            run();
            reply = engine::json::WriteText(rule.Mutated(nlohmann::ordered_json::parse(*reply)));
            break;
        case FaultRule::Action::Status:
        case FaultRule::Action::Drop:
        case FaultRule::Action::Body:
        case FaultRule::Action::Code:
            // With "before" the game's logic does not run, so it changes nothing. With "after" its
            // changes stay and only the reply is replaced, as when an answer is lost on its way
            // back.
            if (!before) {
                run();
            }
            if (rule.action == FaultRule::Action::Status) {
                status = static_cast<int>(rule.number);
                reply = fmt::format("injected status {}", status);
            } else if (rule.action == FaultRule::Action::Drop) {
                drop = true;
            } else if (rule.action == FaultRule::Action::Body) {
                reply = rule.text;
            } else {
                reply = Envelope::Code(static_cast<std::int32_t>(rule.number)).Text();
                // An injected expiry also involves the session of the pid and token that were
                // sent. If either header is missing or the pid does not parse, only the reply
                // changes.
                if (rule.number == ReplyCode::TokenExpired && pidHeader && token) {
                    if (auto pid = Sessions::ParsePid(*pidHeader)) {
                        Sessions::OpenWindowForInjectedExpiry(*state_, *pid, *token);
                    }
                }
            }
            break;
        }
    }

    response.status = status;
    response.set_header("Cache-Control", "no-store");
    std::string text = reply.value_or("");
    // The promised length is at least 16, because a drop before the game ran has an empty text,
    // and a length of 0 would be a complete reply.
    if (drop) {
        // The headers promise a body that never comes: the client's HTTP layer sees a transport error.
        response.set_content_provider(std::max<std::size_t>(text.size(), 16), kJson,
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    } else {
        response.set_content(text, status == 200 ? kJson : "text/plain");
    }

    // Requests are journalled with their bodies only for test control, which reads them.
    if (control_) {
        Journal::Entry entry;
        entry.time = state_->clock.Now();
        entry.pid = outcome.pid;
        entry.path = path;
        // A missing pid shows as "-", and the token appears only as its tag.
        entry.headers = fmt::format("pid={} {}", Printable(pidHeader.value_or("-")), outcome.tokenTag);
        entry.body = body;
        entry.rule = ruleText;
        // The code is read back from the text that is sent, since a rule may have changed it. That
        // text can be anything, so it may fail to parse or lack an integer code; the entry's code
        // is then left unset here.
        if (reply && status == 200 && !drop) {
            nlohmann::ordered_json tree;
            std::string error;
            if (engine::json::ParseText(text, tree, error) && tree.is_object() && tree.contains("code") &&
                tree["code"].is_number_integer()) {
                entry.code = tree["code"].get<std::int32_t>();
            }
        }
        // Status 0 marks a dropped reply in the journal and in the log line below.
        entry.status = drop ? 0 : status;
        entry.reply = drop ? "(dropped)" : text;
        state_->journal.AddRequest(std::move(entry));
    }

    RequestLog::Request line;
    line.time = state_->clock.Now();
    line.method = "POST";
    line.path = path;
    line.pid = outcome.pid;
    if (reply && status == 200 && !drop) {
        line.code = outcome.envelope.code();
    }
    line.status = drop ? 0 : status;
    line.duration =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    line.tokenTag = outcome.tokenTag;
    state_->log.Add(line);
}

void Server::HandleControl(const httplib::Request& request, const std::string& body,
                           httplib::Response& response) {
    // Without test control these paths answer like unknown ones.
    if (!control_) {
        AnswerPlain(request, response, 404, "not found");
        return;
    }
    auto answer = control_->Handle(RawPath(request), Header(request, "X-Test-Key"), body);
    // AnswerPlain writes its own log line, so this branch returns before the one below. A 404 gets
    // the same text as an unknown path; other failures keep the text from the control.
    if (answer.status != 200) {
        AnswerPlain(request, response, answer.status, answer.status == 404 ? "not found" : answer.body);
        return;
    }
    response.status = 200;
    response.set_header("Cache-Control", "no-store");
    response.set_content(answer.body, kJson);
    RequestLog::Request line;
    line.time = state_->clock.Now();
    line.method = "POST";
    line.path = Printable(RawPath(request));
    line.status = 200;
    line.tokenTag = RequestLog::TokenTag("");
    state_->log.Add(line);
}

void Server::AnswerAndClose(const httplib::Request& request, httplib::Response& response, int status,
                            std::string_view text) {
    // The rest of the request stays unread: the connection cannot carry another one.
    response.set_header("Connection", "close");
    HttpListener::CloseAfterReply();
    AnswerPlain(request, response, status, text);
}

// Fills in the response and writes its log line together, so a request must come through here at
// most once. Cache-Control is also the mark by which the post-routing handler knows that an answer
// is logged: without it the request would be logged twice and its connection closed.
void Server::AnswerPlain(const httplib::Request& request, httplib::Response& response, int status,
                         std::string_view text) {
    response.status = status;
    response.set_header("Cache-Control", "no-store");
    response.set_content(std::string(text), "text/plain");
    RequestLog::Request line;
    line.time = state_->clock.Now();
    // Method and path are the client's raw text here, unlike in HandleGame, where the logged path
    // has been found in the route table.
    line.method = Printable(request.method);
    line.path = Printable(RawPath(request));
    line.status = status;
    line.tokenTag = RequestLog::TokenTag(Header(request, "token").value_or(""));
    state_->log.Add(line);
}

} // namespace zereziv::server
