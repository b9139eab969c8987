#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cloud/Service.h"

namespace httplib {
class Server;
struct Request;
}  // namespace httplib

namespace cloud {

struct ServerOptions {
    std::filesystem::path database;
    platform::EnvelopeKeys keys;
    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 takes a free one.
    int threads = 16;
    /// How long a client has to send the whole of its request after connecting; its head has at most 10 s of it.
    std::chrono::milliseconds patience = std::chrono::seconds(30);
    /// The addresses of proxies whose `X-Forwarded-For` names the client. Without any, loopback is not counted by
    /// address: there a game talks to its own service.
    std::vector<std::string> proxies;
    /// The free space below which the service takes nothing new, and then writes nothing; none by default.
    Reserve reserve;
};

/// The service behind HTTP, on threads of its own for as long as this object lives.
class Server {
public:
    /// Null, with a sentence in `error`, when the database or the port cannot be had, or a proxy is no IP address.
    static std::unique_ptr<Server> start(const ServerOptions& options, std::string& error);

    explicit Server(const ServerOptions& options);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server();

    /// The base address, ending in "/".
    const std::string& address() const { return m_address; }
    Service& service() { return m_service; }

private:
    void addRoutes();
    /// Warns once that requests come through a proxy that is not named.
    void noticeUnnamedProxy(const httplib::Request& request);
    bool listen(const ServerOptions& options);

    Service m_service;
    std::vector<std::string> m_proxies;
    std::once_flag m_proxyNoticed;
    std::unique_ptr<httplib::Server> m_http;
    std::string m_address;
    std::jthread m_listener;
};

}  // namespace cloud
