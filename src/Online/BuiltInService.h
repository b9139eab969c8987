#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace cloud {
class Server;
class Service;
}  // namespace cloud

/// The community service that runs inside the game's process when the settings name no other, for as long as this
/// object lives.
class BuiltInService {
public:
    /// Starts it on `database`, sealed with the keys of the settings, and sends the game's requests to it. Null, with a
    /// sentence for the user in `error`, when the database or a port cannot be had.
    static std::unique_ptr<BuiltInService> start(const std::filesystem::path& database, std::string& error);
    /// The service running inside this process; null when the game uses another, or none.
    static cloud::Service* running();

    BuiltInService(const BuiltInService&) = delete;
    BuiltInService& operator=(const BuiltInService&) = delete;
    ~BuiltInService();

private:
    explicit BuiltInService(std::unique_ptr<cloud::Server> server);

    std::unique_ptr<cloud::Server> m_server;
};
