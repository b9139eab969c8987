/*
 * Parses the command line, opens the environment, then builds the game and runs it in a window,
 * each stage starting only if the one before succeeded. Failures end in `fail`, whose result
 * becomes the exit status.
 */
#include "Core/Shell/Launch.h"

#include <CLI/CLI.hpp>

#include "Core/Player/DataSync.h"
#include "Core/Shell/Environment.h"
#include "Core/Shell/GameApp.h"
#include "Platform/Device/Fatal.h"
#include "Platform/Sdl/Window.h"

namespace {

/// In the layout that the player chose in the settings; until he has, in the display's own orientation.
platform::Size preferredWindow(platform::Size display) {
    // A stored choice wins over the display's shape. Without one, 1920x1080 gives 1136x640, while
    // a square display counts as upright.
    const bool landscape = DataSync::landscapeChoice().value_or(display.width > display.height);
    return landscape ? platform::Size{1136, 640} : platform::Size{640, 960};
}

int fail(const platform::FatalMessage& reason) {
    return platform::tellFatal("gooseridge", reason);
}

}  // namespace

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
        flags.parse(argc, argv);
    } catch (const CLI::Success& done) {
        // `Success` derives from `ParseError`, so it must be caught first; requests for help or
        // the version arrive here and are no failure.
        return flags.exit(done);
    } catch (const CLI::ParseError& refused) {
        return fail({platform::FatalText::kBadCommandLine, {refused.what()}});
    }

    const std::optional<platform::Size> size = platform::parseWindowSize(window);
    // An empty text counts as no size asked for, and `preferredWindow` decides later.
    if (!window.empty() && !size)
        return fail({platform::FatalText::kBadWindowSize, {platform::windowSizeRule(), window}});

    platform::FatalMessage error;
    const std::unique_ptr<Environment> environment = Environment::open(options, error);
    if (!environment) return fail(error);
    GameApp game;
    const auto place = [&size](platform::Rect room) {
        return platform::placeWindow(room, size.value_or(preferredWindow(room.size())),
                                     {kSmallestUprightWindow, kSmallestWindowOnItsSide});
    };
    return platform::runInWindow(game, place, error) ? 0 : fail(error);
} catch (const std::exception& error) {
    // The game and the environment are already destroyed when this handler runs, so it can use
    // nothing but the exception.
    return fail({platform::FatalText::kUnexpectedError, {error.what()}});
}
