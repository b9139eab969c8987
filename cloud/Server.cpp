#include "cloud/Server.h"

#include <httplib.h>

#include "Platform/Device/Clock.h"
#include "Platform/Storage/Files.h"
#include "Platform/Strings.h"

namespace cloud {
namespace {

constexpr const char* kJson = "application/json; charset=utf-8";

void serveHelpPage(const httplib::Request& request, httplib::Response& response) {
    const std::optional<std::string> page = platform::readFile("res/help/" + request.matches[1].str());
    response.status = page ? 200 : 404;
    if (page) response.set_content(*page, "text/html; charset=utf-8");
}

}  // namespace

Server::Server(const ServerOptions& options)
    : m_service(options.database, options.keys), m_http(std::make_unique<httplib::Server>()) {
    m_http->new_task_queue = [threads = options.threads] { return new httplib::ThreadPool(threads); };
    m_http->set_payload_max_length(Service::kLargestRequest);
    m_http->set_keep_alive_max_count(1);
    m_http->set_tcp_nodelay(true);
    addRoutes();
}

Server::~Server() {
    m_http->stop();
}

std::unique_ptr<Server> Server::start(const ServerOptions& options, std::string& error) {
    try {
        auto server = std::make_unique<Server>(options);
        if (server->listen(options)) return server;
        error = platform::format("The community service cannot listen on %s:%d.", options.host, options.port);
    } catch (const DatabaseError& fault) {
        error = platform::format("The community service cannot use %s: %s.", options.database.string(), fault.what());
    }
    return nullptr;
}

void Server::addRoutes() {
    using httplib::Request;
    using httplib::Response;
    m_http->Post("/saveback.php", [this](const Request& request, Response& response) {
        response.set_content(m_service.answerCommand(request.body), kJson);
    });
    m_http->Post("/veskupck.php", [this](const Request&, Response& response) {
        response.set_content(m_service.answerUpdateCheck(), kJson);
    });
    m_http->Get("/time", [](const Request&, Response& response) {
        response.set_content(platform::format("%d UTC\n", platform::unixTime()), "text/plain");
    });
    m_http->Get(R"(/help/([a-z-]{1,40}\.html))", serveHelpPage);
    m_http->set_error_handler([](const Request&, Response& response) {
        response.set_content(Service::refusal(response.status == 413 ? "请求过大" : "未知的请求"), kJson);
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
    m_address = platform::format("http://%s:%d/", options.host, port);
    m_listener = std::jthread([this] { m_http->listen_after_bind(); });
    // It can only be stopped once it runs.
    while (!m_http->is_running()) std::this_thread::yield();
    return true;
}

}  // namespace cloud
