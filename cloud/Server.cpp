#include "cloud/Server.h"

#include <httplib.h>

#include "Platform/Device/Clock.h"
#include "Platform/Device/Log.h"
#include "Platform/Storage/Files.h"
#include "Platform/Strings.h"
#include "cloud/ArrivalStream.h"

namespace cloud {
namespace {

constexpr const char* kJson = "application/json; charset=utf-8";

constexpr const char* kForwardedFor = "X-Forwarded-For";

constexpr int kOk = 200;
constexpr int kNotFound = 404;

/// The body, or just enough of an oversized one to show that it is: the gate has seen only its length, and a
/// compressed body may grow to any size. The rest is read and dropped.
std::string readBody(const httplib::Request& request, const httplib::ContentReader& read) {
    constexpr std::size_t kMostDropped = 64 * Service::kLargestRequest;
    std::string body;
    std::size_t seen = 0;
    const auto take = [&](const char* bytes, std::size_t count) {
        if (body.size() <= Service::kLargestRequest) body.append(bytes, count);
        seen += count;
        return seen < kMostDropped;
    };
    if (!request.is_multipart_form_data()) read(take);
    return body;
}

/// The address by which a request is counted, for failed logins and for newcomers: the peer's own, or the one that a
/// named proxy adds last to `X-Forwarded-For`, as its `crowdOf`. A game's own service hears its player from loopback,
/// who is at home and not counted.
std::string countedAddress(const httplib::Request& request, const std::vector<std::string>& proxies) {
    const std::string& peer = request.remote_addr;
    if (std::ranges::find(proxies, peer) != proxies.end()) {
        // The proxy adds to the last of the headers; the client may have sent others.
        const std::size_t headers = request.get_header_value_count(kForwardedFor);
        const std::vector<std::string> hops =
            platform::split(request.get_header_value(kForwardedFor, std::max<std::size_t>(headers, 1) - 1), ",");
        if (const auto client = numericAddress(platform::trim(hops.back()))) return crowdOf(*client);
    }
    const bool loopback = peer.starts_with("127.") || peer == "::1";
    return proxies.empty() && loopback ? std::string() : crowdOf(peer);
}

std::string answerPost(Service& service, const httplib::Request& request, const std::string& body,
                       const std::vector<std::string>& proxies) {
    const std::string& path = request.path;
    if (body.size() > Service::kLargestRequest) return Service::refusal("请求过大");
    if (path == "/saveback.php") return service.answerCommand(body, countedAddress(request, proxies));
    return path == "/veskupck.php" ? service.answerUpdateCheck() : Service::refusal("未知的请求");
}

void servePage(const std::string& path, httplib::Response& response) {
    static const std::regex kHelpPage(R"(/help/[a-z-]{1,40}\.html)");
    if (path == "/time") return response.set_content(platform::format("%d UTC\n", platform::unixTime()), "text/plain");
    const auto page = std::regex_match(path, kHelpPage) ? platform::readFile("res" + path) : std::nullopt;
    if (page) return response.set_content(*page, "text/html; charset=utf-8");
    response.status = kNotFound;
    response.set_content(Service::refusal("未知的请求"), kJson);
}

/// Runs each task at once. On the listening thread a task only hands a connection to the gate.
class AtOnce : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

/// Threads that finish what has been given them before they go.
class Workers : public httplib::ThreadPool {
public:
    using ThreadPool::ThreadPool;
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    ~Workers() override { shutdown(); }
};

/// The HTTP layer. A connection reaches a thread only once its request has come whole, and carries one request, since
/// an idle connection would hold the thread.
class GatedHttp : public httplib::Server {
public:
    GatedHttp(const ServerOptions& options, std::vector<std::string> proxies)
        : m_workers(options.threads),
          m_gate({options.patience, Service::kLargestRequest, raiseOpenFileLimit(), std::move(proxies)},
                 [this](Arrival arrival) {
                     // A task is copied, and a connection is not.
                     m_workers.enqueue([this, arrival = std::make_shared<Arrival>(std::move(arrival))] {
                         serve(std::move(*arrival));
                     });
                 }) {
        new_task_queue = [] { return new AtOnce; };
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        m_gate.admit(socket);
        return true;
    }

    void serve(Arrival arrival) {
        ArrivalStream stream(std::move(arrival));
        bool closed = false;
        process_request(stream, true, closed, {});
    }

    // The gate goes first, since it hands connections to the workers.
    Workers m_workers;
    Gate m_gate;
};

std::vector<std::string> proxiesOf(const ServerOptions& options) {
    std::vector<std::string> proxies;
    for (const std::string& proxy : options.proxies) proxies.push_back(numericAddress(proxy).value_or(proxy));
    return proxies;
}

}  // namespace

Server::Server(const ServerOptions& options)
    : m_service(options.database, options.keys, options.reserve),
      m_proxies(proxiesOf(options)),
      m_http(std::make_unique<GatedHttp>(options, m_proxies)) {
    m_http->set_tcp_nodelay(true);
    addRoutes();
}

Server::~Server() {
    m_http->stop();
}

std::unique_ptr<Server> Server::start(const ServerOptions& options, std::string& error) {
    for (const std::string& proxy : options.proxies) {
        if (numericAddress(proxy)) continue;
        error = platform::format("The proxy %s is no IP address.", proxy);
        return nullptr;
    }
    try {
        auto server = std::make_unique<Server>(options);
        if (server->listen(options)) return server;
        error = platform::format("The community service cannot listen on %s:%d.", options.host, options.port);
    } catch (const DatabaseError& fault) {
        error = platform::format("The community service cannot use %s: %s.", options.database.string(), fault.what());
    } catch (const std::runtime_error& fault) {
        error = platform::format("The community service cannot start: %s.", fault.what());
    }
    return nullptr;
}

void Server::addRoutes() {
    using httplib::Request;
    using httplib::Response;
    using Outcome = httplib::Server::HandlerResponse;
    // Everything but a post is settled here, before the library would read a body of any size into memory.
    m_http->set_pre_routing_handler([](const Request& request, Response& response) {
        if (request.method == "POST") return Outcome::Unhandled;
        servePage(request.path, response);
        return Outcome::Handled;
    });
    m_http->Post("[^]*", [this](const Request& request, Response& response, const httplib::ContentReader& read) {
        noticeUnnamedProxy(request);
        response.set_content(answerPost(m_service, request, readBody(request, read), m_proxies), kJson);
        // A game reads a refusal's words only from a reply that HTTP calls a success.
        response.status = kOk;
    });
}

void Server::noticeUnnamedProxy(const httplib::Request& request) {
    const std::string& peer = request.remote_addr;
    if (!request.has_header(kForwardedFor) || std::ranges::find(m_proxies, peer) != m_proxies.end()) return;
    std::call_once(m_proxyNoticed, [&peer] {
        platform::logWarning(
            "community service: requests from %s carry X-Forwarded-For, so a proxy seems to be in front of the "
            "service; until it is named, all its players count as one address, and a few of them who mistype their "
            "passwords shut out all the others. If %s is your proxy, start the service with --proxy %s.",
            peer, peer, peer);
    });
}

bool Server::listen(const ServerOptions& options) {
    constexpr int kBacklog = 512;
    socket_t listening = -1;
    m_http->set_socket_options([&listening](socket_t socket) {
        const int yes = 1;
        setsockopt(listening = socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const int port = options.port == 0                                  ? m_http->bind_to_any_port(options.host)
                     : m_http->bind_to_port(options.host, options.port) ? options.port
                                                                        : -1;
    if (port < 0) return false;
    // The library's own queue holds five connections, too few for players who come together.
    ::listen(listening, kBacklog);
    const bool bracketed = options.host.find(':') != std::string::npos;
    m_address = platform::format(bracketed ? "http://[%s]:%d/" : "http://%s:%d/", options.host, port);
    m_listener = std::jthread([this] { m_http->listen_after_bind(); });
    // It can only be stopped once it runs.
    while (!m_http->is_running()) std::this_thread::yield();
    return true;
}

}  // namespace cloud
