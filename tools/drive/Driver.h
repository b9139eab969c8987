#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Scene/Geometry.h"

class Environment;
namespace platform {
class Application;
}

namespace drive {

class TemporaryFolder;
struct KeyedTable;

/// A check that did not hold, or a command that could not be carried out.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What follows a command's name on its line. Each reader throws a `Failure` when its word is missing or malformed.
class Arguments {
public:
    explicit Arguments(std::string text) : m_rest(std::move(text)) {}

    bool empty() const { return m_rest.empty(); }
    std::string word();
    std::int64_t integer();
    std::int64_t integerOr(std::int64_t fallback) { return empty() ? fallback : integer(); }
    /// An integer from 0 to below `count`.
    int id(int count);
    /// A row of the table, by its id or its key.
    int id(const KeyedTable& table);
    double number();
    /// The rest of the line, blanks included.
    std::string rest();

private:
    std::string m_rest;
};

struct Options {
    std::filesystem::path home;  ///< Empty for a temporary one.
    std::string cloud;           ///< An address, "off", or empty for the built-in service.
    std::uint32_t seed = 1;
    platform::Size window{640, 1136};
    std::int64_t now = 1767240000;  ///< 1 January 2026, noon at UTC+8.
};

/// The real game without a window, on a clock that moves only when told to. One to a process.
class Driver {
public:
    using Command = std::function<void(Arguments&)>;
    using Reading = std::function<std::string()>;
    /// A read-only field; its value is a row of `values` when that is given, so that a check may name it by key.
    struct AddedField {
        Reading read;
        const KeyedTable* values = nullptr;
    };

    /// Launches the game.
    explicit Driver(Options options = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Runs a script, a command a line. A `Failure` names the line and lists the visible text.
    void run(const std::string& script);

    void addCommand(const std::string& name, Command command);
    /// A read-only field for `get` and `is`, beside the hero's own.
    void addField(const std::string& name, Reading reading, const KeyedTable* values = nullptr);
    /// A field added with `addField`; null for any other name.
    const AddedField* findField(const std::string& name) const;

    /// Lets frames run for that long; pending replies of the service arrive first.
    void wait(double seconds);
    /// Runs one frame, so that what was just drawn is on the screen.
    void settle() { wait(0); }
    /// Goes to the background, moves the clock and returns.
    void away(double seconds);
    /// A finger goes down on a point of the scene, and up again.
    void press(platform::Vec2 point);
    void release(platform::Vec2 point);
    /// Both, and then 0.2 s pass.
    void touch(platform::Vec2 point);
    /// Touches the topmost label that contains the text.
    void tap(const std::string& text) { touch(locate(text)); }
    /// Where in the scene the topmost label that contains the text shows it.
    platform::Vec2 locate(const std::string& text) const;

    /// The lines of text that a player can see, from the bottommost to the topmost.
    std::vector<std::string> visibleLines() const;
    /// Those lines joined, without breaks.
    std::string visibleText() const;
    bool sees(const std::string& text) const { return visibleText().find(text) != std::string::npos; }

    const Options& options() const { return m_options; }
    Environment& environment() { return *m_environment; }

private:
    void runLine(const std::string& line);

    Options m_options;
    std::unique_ptr<TemporaryFolder> m_temporaryHome;
    std::unique_ptr<Environment> m_environment;
    std::unique_ptr<platform::Application> m_application;
    std::map<std::string, Command> m_commands;
    std::map<std::string, AddedField> m_fields;
    double m_owedSeconds = 0;  ///< Waited for, but too short for a frame so far.
};

}  // namespace drive
