/*
 * Launches the game on a stepped clock and plays scripts against it. A script is split into lines,
 * the first word of a line selects a command from a table that the subject files fill, and a frame
 * runs after the command so that the next line sees its result. Game time passes only in wait,
 * frame by frame, and in away, in one jump.
 */
#include "drive/Driver.h"

#include <ranges>

#include "App/Environment.h"
#include "App/GameApp.h"
#include "Platform/Device/Clock.h"
#include "Platform/Device/Random.h"
#include "Platform/Net/Http.h"
#include "Platform/Scene/Director.h"
#include "Platform/Scene/InputRouter.h"
#include "Platform/Strings.h"
#include "drive/Commands.h"
#include "drive/ScreenReader.h"
#include "drive/TemporaryFolder.h"

namespace drive {
namespace {

constexpr double kSecondsAfterTouch = 0.2;

platform::Director& director() {
    return platform::Director::instance();
}

}  // namespace

// The clock and the random seed are set before the environment opens and the game launches, so
// that both start from the chosen time and seed. The added commands may keep a reference to this
// object, which is one reason why it cannot be copied.
Driver::Driver(Options options) : m_options(std::move(options)) {
    if (m_options.home.empty()) {
        m_temporaryHome = std::make_unique<TemporaryFolder>();
        m_options.home = m_temporaryHome->path();
    }
    platform::useSteppedClock(m_options.now);
    platform::seedRandom(m_options.seed);
    platform::FatalMessage error;
    m_environment = Environment::open({m_options.home, m_options.cloud}, error);
    if (!m_environment) throw Failure(error.in(platform::Language::kEnglish));

    for (const auto addCommands : {addScreenCommands, addShellCommands, addContentCommands, addHeroCommands,
                                   addWorldCommands, addCombatCommands, addCloudCommands, addMonkeyCommands})
        addCommands(*this);

    director().setFrameSize(m_options.window);
    m_application = std::make_unique<GameApp>();
    if (!m_application->applicationDidFinishLaunching()) throw Failure("the game did not start");
    settle();
}

// Defaulted here because the header only declares the types that the unique pointers own. Members
// go in reverse order: the application first, then the environment, and the temporary folder last.
Driver::~Driver() = default;

void Driver::addCommand(const std::string& name, Command command) {
    m_commands[name] = std::move(command);
}

void Driver::addField(const std::string& name, Reading reading, const KeyedTable* values) {
    m_fields[name] = {std::move(reading), values};
}

const Driver::AddedField* Driver::findField(const std::string& name) const {
    const auto found = m_fields.find(name);
    // Adding other fields leaves this pointer valid, since a std::map does not move its entries.
    return found != m_fields.end() ? &found->second : nullptr;
}

void Driver::run(const std::string& script) {
    for (const std::string& line : platform::split(script, "\n")) {
        try {
            runLine(std::string(platform::trim(line)));
        } catch (const Failure& failure) {
            // A command may itself call run, as the one that finishes a fight does; its report
            // then becomes the message inside this one.
            std::string report = line + "\n  " + failure.what() + "\n  The screen shows:";
            for (const std::string& shown : visibleLines()) report += "\n    " + shown;
            throw Failure(report);
        }
    }
}

void Driver::runLine(const std::string& line) {
    if (line.empty() || line.front() == '#') return;
    Arguments arguments(line);
    const auto command = m_commands.find(arguments.word());
    if (command == m_commands.end()) throw Failure("there is no such command");
    command->second(arguments);
    // Leftover words are noticed only after the command has run, so its effects remain despite the
    // Failure.
    if (!arguments.empty()) throw Failure("too many arguments");
    settle();
}

void Driver::wait(double seconds) {
    // Absorbs rounding in the sum of owed time. With frames of 1/60 s, 0.2 s should give twelve,
    // but a remainder a hair too short would otherwise put the twelfth off until the next wait.
    constexpr double kSlack = 1e-4;
    platform::waitForReplies();
    // This frame takes no time and runs even for wait(0), which is all that settle needs.
    director().runFrame(0);
    m_owedSeconds += seconds;
    while (m_owedSeconds + kSlack >= director().frameInterval()) {
        const float frame = director().frameInterval();
        m_owedSeconds -= frame;
        platform::advanceClock(frame);
        platform::waitForReplies();
        director().runFrame(frame);
    }
}

void Driver::away(double seconds) {
    // Fingers are lifted before the game leaves the screen, so that no touch is held across the
    // pause.
    director().input().releaseAll();
    m_application->applicationDidEnterBackground();
    platform::waitForReplies();
    platform::advanceClock(seconds);
    m_application->applicationWillEnterForeground();
    settle();
}

void Driver::press(platform::Vec2 point) {
    director().input().touchBegan({0, point});
}

void Driver::release(platform::Vec2 point) {
    director().input().touchEnded({0, point});
}

void Driver::touch(platform::Vec2 point) {
    press(point);
    release(point);
    wait(kSecondsAfterTouch);
}

platform::Vec2 Driver::locate(const std::string& text) const {
    const std::u32string wanted = platform::toCodePoints(text);
    const std::vector<ShownLine> lines = readScreen();
    for (const ShownLine& line : lines | std::views::reverse) {
        const std::size_t start = line.text.find(wanted);
        // An empty text would match at 0 and make the end index wrap around. Otherwise the point
        // lies midway between the first and last matched characters: "game" in "Save game" starts
        // at 5, so centres 5 and 8 are averaged.
        if (start != std::u32string::npos && !wanted.empty())
            return (line.centres[start] + line.centres[start + wanted.size() - 1]) * 0.5F;
    }
    throw Failure("no label holds that text");
}

std::vector<std::string> Driver::visibleLines() const {
    std::vector<std::string> lines;
    for (const ShownLine& line : readScreen()) lines.push_back(platform::fromCodePoints(line.text));
    return lines;
}

std::string Driver::visibleText() const {
    std::string text;
    for (const std::string& line : visibleLines()) text += line;
    return text;
}

}  // namespace drive
