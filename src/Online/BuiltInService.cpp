/*
 * Runs the community service inside the game's process and points the game's requests at it.
 * `start` launches the server, redirects `VskCloud` and wraps the server in an object whose
 * lifetime bounds what `running` answers.
 */
#include "Online/BuiltInService.h"

#include "Core/Shell/AppConfig.h"
#include "Online/VskCloud.h"
#include "cloud/Server.h"

namespace {

/// Enough for one player's requests and the update check beside them.
constexpr int kThreads = 2;

// Borrowed from the live object's server; it owns nothing.
cloud::Service* g_running = nullptr;

}  // namespace

BuiltInService::BuiltInService(std::unique_ptr<cloud::Server> server) : m_server(std::move(server)) {
    g_running = &m_server->service();
}

BuiltInService::~BuiltInService() {
    // Cleared before `m_server` is destroyed, which happens after this body, so `running` does not
    // hand out a dying service.
    g_running = nullptr;
}

cloud::Service* BuiltInService::running() {
    return g_running;
}

std::unique_ptr<BuiltInService> BuiltInService::start(const std::filesystem::path& database, std::string& error) {
    const AppConfig& config = AppConfig::current();
    auto server = cloud::Server::start(
        {.database = database, .keys = {config.requestKey, config.replyKey}, .threads = kThreads}, error);
    if (!server) return nullptr;
    // Changed after the server is up, so a failed start leaves the former address in place.
    VskCloud::baseUrl = server->address();
    return std::unique_ptr<BuiltInService>(new BuiltInService(std::move(server)));
}
