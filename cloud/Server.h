#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <set>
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
    /// The most new accounts, and as many new games, that all networks together may bring within an hour.
    int newcomersAnHour = kNewcomersAnHour;
};

/// Warnings that each name something once, a few dozen things at most, after which one more says that further ones
/// are not named.
class Notices {
public:
    static constexpr std::size_t kMostNamed = 32;

    /// `more` is what the last warning says.
    explicit Notices(std::string more) : m_more(std::move(more)) {}

    /// Whether `named` is to be warned of now: not when it has been, nor after the most have been.
    bool isNew(const std::string& named);

private:
    std::string m_more;
    std::mutex m_lock;
    std::set<std::string, std::less<>> m_named;
    bool m_toldOfMore = false;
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
    /// Warns that requests come through a proxy that is not named, once for each peer that sends them.
    void noticeUnnamedProxy(const httplib::Request& request);
    /// Warns that a named proxy passed on a hop that is no address, once for each proxy and hop.
    void noticeUnreadableHop(const httplib::Request& request, const std::string& hop);
    bool listen(const ServerOptions& options);

    Service m_service;
    std::vector<std::string> m_proxies;
    Notices m_unnamedProxies{"requests from further peers carry X-Forwarded-For as well; they are not named."};
    Notices m_unreadableHops{"named proxies passed on further hops that are no addresses; they are not named."};
    std::unique_ptr<httplib::Server> m_http;
    std::string m_address;
    std::jthread m_listener;
};

}  // namespace cloud
