#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Platform/Device/FatalMessage.h"

/// What the command line says about where the game lives. Empty means the default.
struct LaunchOptions {
    std::filesystem::path home;
    /// The address of a community service, or "off".
    std::string cloud;
};

/// Everything outside the process that a running game holds: its home folder, its store and its community service.
/// Open one before launching the application and destroy it after the application has ended.
class Environment {
public:
    /// Creates and locks the home, reads its settings and its store, and starts the built-in service unless another is
    /// named. Null, with a sentence for the user in `error`, when the game cannot run here.
    static std::unique_ptr<Environment> open(const LaunchOptions& options, platform::FatalMessage& error);

    /// Tells the player if the store was found damaged; for when there is a scene to tell him on.
    static void reportDamage();

    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    /// Lets the last requests out, stops the service and unlocks the home.
    ~Environment();

private:
    struct Holdings;

    Environment();

    std::unique_ptr<Holdings> m_holdings;
};
