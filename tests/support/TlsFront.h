#pragma once

#include "engine/testing/TempFolder.h"

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
struct Request;
struct Response;
} // namespace httplib

namespace zereziv::testing {

// An https front on a free loopback port for a game server that speaks plain http on loopback: every
// POST under /game/ goes on to the server with its path, headers and body, and its reply comes back as it
// was. The front's certificate names IP 127.0.0.1 and is signed by a CA made fresh for this front, so a
// client trusts it only when given CaFile().
//
//   LocalGameServer server;
//   TlsFront front(server.port());
//   options.application.serverUrl = front.BaseUrl();    // and the web requests' CA file = front.CaFile()
class TlsFront {
public:
    explicit TlsFront(int targetPort);
    ~TlsFront();
    TlsFront(const TlsFront&) = delete;
    TlsFront& operator=(const TlsFront&) = delete;

    // "https://127.0.0.1:<port>/game/"
    std::string BaseUrl() const;
    int port() const { return port_; }
    // The PEM file of the CA that signed the front's certificate.
    const std::filesystem::path& CaFile() const { return caFile_; }
    // Requests that came through the TLS handshake and were passed on.
    std::size_t ForwardedCount() const { return forwarded_.load(); }

private:
    void Forward(const httplib::Request& request, httplib::Response& response) const;

    engine::testing::TempFolder folder_{"zereziv-tls"};
    std::filesystem::path caFile_;
    int targetPort_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread listener_;
    std::atomic<bool> listenerDone_{false};
    mutable std::atomic<std::size_t> forwarded_{0};
    int port_ = 0;
};

} // namespace zereziv::testing
