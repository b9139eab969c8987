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
constexpr int kBadRequest = 400;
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

/// Where a request comes from, as the service counts it.
struct Origin {
    /// The client's numeric address; empty where addresses are not counted.
    std::string address;
    /// The hop of `X-Forwarded-For` that stood where the client's address should, when it is no address.
    std::optional<std::string> unreadable;
};

/// The client of a request: the peer, or, behind a named proxy, the one that `forwardedClient` reads. A named proxy
/// that sends no `X-Forwarded-For` speaks for itself. A game's own service hears its player from loopback, who is at
/// home and not counted.
Origin originOf(const httplib::Request& request, const std::vector<std::string>& proxies) {
    const std::string& peer = request.remote_addr;
    if (std::ranges::find(proxies, peer) == proxies.end()) {
        const bool loopback = peer.starts_with("127.") || peer == "::1";
        return {proxies.empty() && loopback ? std::string() : peer};
    }
    std::vector<std::string> headers;
    for (std::size_t header = 0; header < request.get_header_value_count(kForwardedFor); ++header)
        headers.push_back(request.get_header_value(kForwardedFor, header));
    if (headers.empty()) return {peer};
    Forwarded forwarded = forwardedClient(headers, proxies);
    if (forwarded.client.empty()) return {.unreadable = std::move(forwarded.unreadable)};
    return {std::move(forwarded.client)};
}

std::string answerPost(Service& service, const httplib::Request& request, const std::string& body,
                       const std::string& address) {
    const std::string& path = request.path;
    if (body.size() > Service::kLargestRequest) return Service::refusal("请求过大");
    if (path == "/saveback.php") return service.answerCommand(body, address);
    return path == "/veskupck.php" ? service.answerUpdateCheck() : Service::refusal("未知的请求");
}

/// A text from a request, fit to be quoted in the log: printable ASCII, not too long.
std::string shownInLog(std::string_view text) {
    constexpr std::size_t kLongest = 64;
    std::string shown;
    for (const char letter : text.substr(0, kLongest)) shown += letter >= ' ' && letter <= '~' ? letter : '?';
    return '"' + shown + (text.size() > kLongest ? "...\"" : "\"");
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
    : m_service(options.database, options.keys, options.reserve, options.newcomersAnHour),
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
        const Origin origin = originOf(request, m_proxies);
        if (origin.unreadable) {
            noticeUnreadableHop(request, *origin.unreadable);
            response.status = kBadRequest;
            return response.set_content(Service::refusal("请求格式有误"), kJson);
        }
        response.set_content(answerPost(m_service, request, readBody(request, read), origin.address), kJson);
        // A game reads a refusal's words only from a reply that HTTP calls a success.
        response.status = kOk;
    });
}

void Server::noticeUnnamedProxy(const httplib::Request& request) {
    const std::string& peer = request.remote_addr;
    if (!request.has_header(kForwardedFor) || std::ranges::find(m_proxies, peer) != m_proxies.end()) return;
    if (!m_unnamedProxies.isNew(peer)) return;
    platform::logWarning(
        "community service: requests from %s carry X-Forwarded-For, so a proxy seems to be in front of the "
        "service; until it is named, all its players count as one address, and a few of them who mistype their "
        "passwords shut out all the others. If %s is your proxy, start the service with --proxy %s.",
        peer, peer, peer);
}

void Server::noticeUnreadableHop(const httplib::Request& request, const std::string& hop) {
    const std::string& proxy = request.remote_addr;
    if (!m_unreadableHops.isNew(proxy + " " + hop)) return;
    platform::logWarning(
        "community service: the proxy %s passed on a request whose X-Forwarded-For has %s where the client's address "
        "should be, which is no IP address; such requests are refused with 400. The proxy must add its peer's address "
        "alone, without a port.",
        proxy, shownInLog(hop));
}

bool Notices::isNew(const std::string& named) {
    const std::scoped_lock locked(m_lock);
    if (m_named.contains(named)) return false;
    if (m_named.size() < kMostNamed) return m_named.insert(named).second;
    if (!std::exchange(m_toldOfMore, true)) platform::logWarning("community service: %s", m_more);
    return false;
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
