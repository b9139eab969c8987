/*
 * Tests how the game starts and how it refuses to. Launches with a broken home, settings file or
 * flag must end with status 1 and a single message, and leave the home's files as they were. The
 * other tests check the size and place of the first window, with figures worked out beforehand.
 * Faults are injected into file calls and teller hooks are global, so launchRefused puts both back
 * before it returns.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>

#include "App/Environment.h"
#include "App/Launch.h"
#include "Platform/Device/Fatal.h"
#include "Platform/Scene/Director.h"
#include "Platform/Sdl/Window.h"
#include "Platform/Storage/Files.h"
#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"
#include "support/FailingCalls.h"

namespace platform {

// The test library finds this by the argument's namespace, so it has to stand in platform beside
// Rect.
void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << 'x' << rect.height << " at " << rect.x << ',' << rect.y;
}

void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}

}  // namespace platform

namespace fs = std::filesystem;
using platform::Rect;
using platform::Size;

namespace {

/// Every file under a folder, with its bytes.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // Folders themselves are not recorded, and a file that cannot be read counts as empty.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = platform::readFile(entry.path().string()).value_or("");
    return files;
}

/// Runs the game's command line, which is to fail, and answers the messages that it asked a box for.
std::vector<std::string> launchRefused(const std::vector<std::string>& flags) {
    std::vector<std::string> shown;
    platform::setFatalTeller(
        [&shown](const platform::FatalMessage& message) { shown.push_back(message.in(platform::Language::kEnglish)); });
    // The first entry stands for the program's name. The others point into the flags, which
    // outlive the call.
    std::vector<const char*> arguments{"gooseridge"};
    for (const std::string& flag : flags) arguments.push_back(flag.c_str());
    EXPECT_EQ(runGame(static_cast<int>(arguments.size()), arguments.data()), 1);
    // The teller holds a reference to a local list, so it must be taken out before this returns.
    platform::setFatalTeller({});
    // Ends the injected fault, so that the caller can read the home again.
    failing::heal();
    return shown;
}

TEST(LaunchTest, AMessageThatEndsTheGameIsShownInABoxAndTheHomeIsLeftAsItWas) {
    const drive::TemporaryFolder home;
    const fs::path settings = home.path() / "settings.json";
    // Leaves a store with an account and a mail in the home, so that there is something to lose.
    // The last step of the test looks for that mail again.
    drive::Driver({.home = home.path()})
        .run(
            "hero\nset money 100000\naccount 令狐雁\nmail 见面礼\nvisit Mailbox\nkey confirm 2\nexpect 见面礼\nleave\n"
            "away 0");
    const std::vector<std::string> inHome{"--home", home.path().string()};
    struct Case {
        const char* settings;
        std::function<void()> fault;
        std::vector<std::string> flags;
        const char* named;
    };
    // Holds the home open for the case of a game already running. It lives outside the table so
    // that it lasts from the fault until after the launch.
    std::unique_ptr<Environment> running;
    // Each row gives the text of settings.json, or null for none, a fault to set up, the flags and
    // words that the message must contain.
    const Case kCases[] = {
        {nullptr, [&] { failing::inject(failing::Call::kRead, home.path() / "store", EIO); }, inHome,
         "store: Input/output error"},
        {R"({"storeKey": "abcdefgh"})", {}, inHome, "\"storeKey\""},
        {R"({"configKey": "Zq9wX"})", {}, inHome, "\"configKey\""},
        {"{", {}, inHome, "settings.json"},
        {nullptr, [&] { failing::inject(failing::Call::kOpenForWriting, home.path() / "lock", EACCES); }, inHome,
         "needs to write in its home folder"},
        {nullptr,
         [&] {
             platform::FatalMessage error;
             running = Environment::open({home.path()}, error);
         },
         inHome, "already running"},
        {nullptr, [&] { failing::inject(failing::Call::kLock, home.path() / "lock", ENOLCK); }, inHome,
         "cannot lock files (No locks available)"},
        {nullptr, [&] { failing::inject(failing::Call::kLock, home.path() / "lock", EINVAL); }, inHome,
         "cannot lock files (Invalid argument)"},
        // As root the folder's mode would not stop it, so the refusal is injected.
        {nullptr, [&] { failing::inject(failing::Call::kOpenForWriting, home.path() / ".write-test", EACCES); }, inHome,
         "cannot write in its home folder"},
        {nullptr, [&] { fs::create_directory(settings); }, inHome, "settings.json: it cannot be read: Is a directory"},
        // A service that it names must not give way to the built-in one unseen.
        {R"({"cloud": "http://127.0.0.1:9/"})", [&] { failing::inject(failing::Call::kOpen, settings, EACCES); },
         inHome, "settings.json: it cannot be read: Permission denied"},
        {nullptr, {}, {"--home", home.path().string(), "--window", "200x100"}, "160"},
    };
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.named);
        if (each.settings != nullptr) std::ofstream(settings) << each.settings;
        // Taken after the settings are written but before the fault, so the comparison below
        // covers what the fault and the launch do. A folder put in place of settings.json does not
        // show, as filesIn lists regular files.
        const std::map<std::string, std::string> before = filesIn(home.path());
        if (each.fault) each.fault();
        const std::vector<std::string> shown = launchRefused(each.flags);
        // Gives the home up again, or the next case would be refused for the wrong reason.
        running.reset();
        // Stops the test here if it fails, because shown[0] is read next.
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_NE(shown[0].find(each.named), std::string::npos) << shown[0];
        EXPECT_EQ(filesIn(home.path()), before);
        // Removes a file or an empty folder alike, so the next case starts without settings.
        fs::remove(settings);
    }

    // With the key that wrote them, the account settings and the mails kept with them are all there.
    drive::Driver({.home = home.path()}).run("tap 知道了\nvisit Mailbox\nkey confirm 2\nexpect 见面礼");
}

TEST(LaunchTest, TheSmallestWindowsCanBeReadAsTheyAreLaidOutButNoSmallerOnes) {
    for (const Size smallest : {kSmallestUprightWindow, kSmallestWindowOnItsSide}) {
        SCOPED_TRACE(testing::Message() << smallest.width << 'x' << smallest.height);
        // The smallest window itself must do, and one 10 less on both sides must not.
        for (const float shrink : {0.0F, 10.0F}) {
            const Size frame{smallest.width - shrink, smallest.height - shrink};
            // Made for its effect on the Director, which is asked about this window in the next
            // line.
            const drive::Driver driver({.window = frame});
            const Size legible = platform::Director::instance().smallestWindow();
            EXPECT_EQ(legible.width <= frame.width && legible.height <= frame.height, shrink == 0);
        }
    }
}

TEST(WindowPlacementTest, TheFirstWindowIsCentredInsideTheDisplayInTheOrientationAskedForAndNeverTooSmall) {
    const platform::SmallestWindows smallest{kSmallestUprightWindow, kSmallestWindowOnItsSide};
    const Rect fullHd{0, 0, 1920, 1080};
    // 1136x640 in 1920x1080 leaves 784 and 440 over, and half of each gives the place 392, 220.
    // Under a panel of 32 the room is 1048 high, so y is 204 + 32 = 236.
    const struct {
        Rect room;
        Size wanted;
        Rect placed;
    } kCases[] = {
        {fullHd, {500, 200}, {579, 325, 761, 429}},
        {fullHd, {300, 300}, {693, 140, 534, 800}},
        {fullHd, {300, 600}, {693, 140, 534, 800}},
        {fullHd, {200, 100}, {579, 325, 761, 429}},
        {fullHd, {1136, 640}, {392, 220, 1136, 640}},
        // Too large for the display: shrunk, but no narrower than the smallest, and on its side no wider than the
        // layout takes whole.
        {fullHd, {640, 2000}, {693, 43, 534, 993}},
        {fullHd, {4000, 300}, {77, 119, 1766, 841}},
        // Under a panel.
        {{0, 32, 1920, 1048}, {1136, 640}, {392, 236, 1136, 640}},
        // A display smaller than the smallest window: as large a window of its shape as fits.
        {{0, 0, 1024, 600}, {300, 600}, {312, 0, 400, 600}},
        {{0, 0, 700, 400}, {500, 200}, {0, 3, 700, 394}},
    };
    for (const auto& [room, wanted, placed] : kCases) {
        SCOPED_TRACE(testing::Message() << wanted.width << 'x' << wanted.height << " in " << room.width << 'x'
                                        << room.height);
        // The wanted shape picks the smallest window that applies: 500x200 is raised to 761x429 on
        // its side, while the square 300x300 counts as upright and becomes 534x800.
        const Rect window = platform::placeWindow(room, wanted, smallest);
        EXPECT_EQ(window, placed);
        EXPECT_TRUE(room.contains(window));
    }
}

TEST(WindowPlacementTest, TheFirstWindowTakesAShareOfTheDisplayThatGrowsWithItInWholeQuarters) {
    const platform::SmallestWindows smallest{kSmallestUprightWindow, kSmallestWindowOnItsSide};
    // The quarters show against the usual 1136x640 and 640x960: a 1920x1080 display gives
    // 1420x800, which is 1.25 times the first, and 3840x2160 gives 2840x1600, 2.5 times.
    const struct {
        Size display;
        Size onItsSide;
        Size upright;
    } kCases[] = {
        // Smaller than the smallest windows: as large as their shapes fit.
        {{640, 480}, {640, 360}, {320, 480}},
        {{800, 600}, {761, 429}, {400, 600}},
        // The usual window, shrunk where it does not fit with a little to spare.
        {{1024, 768}, {942, 530}, {512, 768}},
        {{1366, 768}, {1136, 640}, {512, 768}},
        {{1920, 1080}, {1420, 800}, {640, 960}},
        {{1080, 1920}, {993, 559}, {800, 1200}},
        {{2560, 1440}, {1704, 960}, {640, 960}},
        {{3840, 2160}, {2840, 1600}, {960, 1440}},
        {{2160, 3840}, {1420, 800}, {1600, 2400}},
        {{7680, 4320}, {5680, 3200}, {2080, 3120}},
        {{4320, 7680}, {3124, 1760}, {3200, 4800}},
    };
    for (const auto& [display, onItsSide, upright] : kCases) {
        for (const bool side : {true, false}) {
            SCOPED_TRACE(testing::Message() << display.width << 'x' << display.height << (side ? " on its side" : ""));
            const Rect room{0, 0, display.width, display.height};
            // Takes the size from firstWindow through placeWindow, as the expected figures include
            // the shrinking that the latter does.
            const Rect window = platform::placeWindow(room, firstWindow(display, side), smallest);
            EXPECT_EQ(window.size(), side ? onItsSide : upright);
            EXPECT_TRUE(room.contains(window));
            // Zero when centred exactly. An odd remainder cannot be halved in whole pixels: 761 in
            // 800 leaves 39, so one side gets 19 and the sum is off by 1.
            EXPECT_LE(std::abs(2 * window.x + window.width - room.width), 1);
            EXPECT_LE(std::abs(2 * window.y + window.height - room.height), 1);
        }
    }
}

TEST(WindowPlacementTest, ASizeThatNoWindowCouldHaveIsRefusedWithTheSmallest) {
    // The first two are one past the limits on either side; the rest lack a number, have one too
    // many or are negative.
    for (const char* text : {"159x640", "640x8193", "640", "x", "640x960x2", "-640x960"})
        EXPECT_FALSE(platform::parseWindowSize(text)) << text;
    // Both limits belong to the sizes allowed.
    EXPECT_EQ(platform::parseWindowSize("160x8192"), (Size{160, 8192}));
    EXPECT_NE(platform::windowSizeRule().in(platform::Language::kEnglish).find("160"), std::string::npos);
}

}  // namespace
