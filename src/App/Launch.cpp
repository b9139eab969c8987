/*
 * Takes the game from its command line to a running window. `runGame` parses the flags, opens the
 * environment and hands a `GameApp` to the window loop, with a size from `--window` or else from
 * `firstWindow`. `environment` is declared before `game` and so destroyed after it, as
 * `Environment` demands. Failures go through `fail`, whose result is the exit status.
 */
#include "App/Launch.h"

#include <CLI/CLI.hpp>

#include <algorithm>

#include "App/Environment.h"
#include "App/GameApp.h"
#include "Core/Player/DataSync.h"
#include "Platform/Device/Fatal.h"
#include "Platform/Sdl/Window.h"

namespace {

/// In the layout that the player chose in the settings; until he has, in the display's own orientation.
platform::Size preferredWindow(platform::Size display) {
    return firstWindow(display, DataSync::landscapeChoice().value_or(display.width > display.height));
}

int fail(const platform::FatalMessage& reason) {
    return platform::tellFatal("gooseridge", reason);
}

}  // namespace

platform::Size firstWindow(platform::Size room, bool onItsSide) {
    constexpr float kShareOfRoom = 0.75F;
    constexpr int kQuartersOfTheUsual = 4;
    const platform::Size usual = onItsSide ? platform::Size{1136, 640} : platform::Size{640, 960};
    const platform::Size quarter{usual.width / kQuartersOfTheUsual, usual.height / kQuartersOfTheUsual};
    // Counted in whole quarters of the usual size. On its side in a room of 1920x1080, 1440 / 284
    // and 810 / 160 both give a little over 5, so the window is 1420x800. Fewer than four quarters
    // are raised to four, the usual size, even where the room is smaller.
    const int quarters = static_cast<int>(
        std::min(kShareOfRoom * room.width / quarter.width, kShareOfRoom * room.height / quarter.height));
    const auto times = static_cast<float>(std::max(quarters, kQuartersOfTheUsual));
    return {quarter.width * times, quarter.height * times};
}

int runGame(int argc, const char* const* argv) try {
    LaunchOptions options;
    std::string window;
    CLI::App flags("GooseRidge (雁岭奇谈), a wuxia role-playing game.");
    flags.add_option("--home", options.home, "The folder of the save and the settings")->type_name("DIR");
    flags.add_option("--cloud", options.cloud, "A community service to use instead of the built-in one, or \"off\"")
        ->type_name("URL");
    flags.add_option("--window", window, "The window's size, such as 1136x640")->type_name("WxH");
    flags.set_version_flag("--version", "GooseRidge " GOOSERIDGE_VERSION);
    try {
        // `--help` and `--version` also arrive as exceptions. `CLI::Success` derives from
        // `CLI::ParseError`, so it has to be caught first, or both would be told as bad command
        // lines.
        flags.parse(argc, argv);
    } catch (const CLI::Success& done) {
        return flags.exit(done);
    } catch (const CLI::ParseError& refused) {
        return fail({platform::FatalText::kBadCommandLine, {refused.what()}});
    }

    // Judged before the environment opens, so a bad size ends the run without creating or locking
    // a home.
    const std::optional<platform::Size> size = platform::parseWindowSize(window);
    if (!window.empty() && !size)
        return fail({platform::FatalText::kBadWindowSize, {platform::windowSizeRule(), window}});

    platform::FatalMessage error;
    const std::unique_ptr<Environment> environment = Environment::open(options, error);
    if (!environment) return fail(error);
    GameApp game;
    // Chosen for the whole display; a frame that the window manager puts round it later only makes it fit.
    std::optional<platform::Size> wanted = size;
    const auto place = [&wanted](platform::Rect room) {
        if (!wanted) wanted = preferredWindow(room.size());
        return platform::placeWindow(room, *wanted, {kSmallestUprightWindow, kSmallestWindowOnItsSide});
    };
    return platform::runInWindow(game, place, error) ? 0 : fail(error);
} catch (const std::exception& error) {
    return fail({platform::FatalText::kUnexpectedError, {error.what()}});
}
