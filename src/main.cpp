#include <CLI/CLI.hpp>
#include <iostream>

#include "Core/Shell/Environment.h"
#include "Core/Shell/GameApp.h"
#include "Core/Shell/GameCenter.h"
#include "Platform/Sdl/Window.h"

namespace {

/// Upright, unless the player chose the landscape layout in the settings.
platform::Size preferredWindow() {
    return GameCenter::OnlineGetInt("ha_inland", 0) != 0 ? platform::Size{1136, 640} : platform::Size{640, 960};
}

int fail(const std::string& reason) {
    std::cerr << "gooseridge: " << reason << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) try {
    LaunchOptions options;
    std::string window;
    CLI::App flags("GooseRidge (雁岭奇谈), a wuxia role-playing game.");
    flags.add_option("--home", options.home, "The folder of the save and the settings")->type_name("DIR");
    flags.add_option("--cloud", options.cloud, "A community service to use instead of the built-in one, or \"off\"")
        ->type_name("URL");
    flags.add_option("--window", window, "The window's size, such as 1136x640")->type_name("WxH");
    flags.set_version_flag("--version", "GooseRidge " GOOSERIDGE_VERSION);
    CLI11_PARSE(flags, argc, argv);

    const std::optional<platform::Size> size = platform::parseWindowSize(window);
    if (!window.empty() && !size) return fail("--window wants a size such as 1136x640, not \"" + window + '"');

    std::string error;
    const std::unique_ptr<Environment> environment = Environment::open(options, error);
    if (!environment) return fail(error);
    GameApp game;
    return platform::runInWindow(game, size.value_or(preferredWindow()), error) ? 0 : fail(error);
} catch (const std::exception& error) {
    return fail(error.what());
}
