// Each launch of the game is a child process, so that `relaunch` starts from nothing but the home, as a real one does.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <csignal>
#include <iostream>
#include <optional>

#include "Platform/Device/Clock.h"
#include "Platform/Sdl/Window.h"
#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"

namespace {

constexpr std::string_view kRelaunch = "relaunch";

/// What one launch hands on to the next, in memory that the processes share.
struct Baton {
    int lineNumber = 0;
    std::int64_t now = 0;
    bool relaunch = false;
    std::array<char, 512> relaunchArguments{};
};

/// Unbuffered, so that the next launch finds the script just where this one left it.
std::optional<std::string> readLine(int script) {
    std::string line;
    char byte = 0;
    while (read(script, &byte, 1) == 1) {
        if (byte == '\n') return line;
        line += byte;
    }
    return line.empty() ? std::nullopt : std::optional(line);
}

/// Ends the process as a crash would: nothing is saved and nothing is closed.
[[noreturn]] void dropDead(int status) {
    std::cout.flush();
    _exit(status);
}

[[noreturn]] void runOneLaunch(const drive::Options& options, int script, Baton& baton) try {
    drive::Driver driver(options);
    while (const std::optional<std::string> line = readLine(script)) {
        ++baton.lineNumber;
        if ((*line + ' ').starts_with(std::string(kRelaunch) + ' ')) {
            baton = {.lineNumber = baton.lineNumber, .now = platform::unixTime(), .relaunch = true};
            line->copy(baton.relaunchArguments.data(), baton.relaunchArguments.size() - 1, kRelaunch.size());
            break;
        }
        driver.run(*line);
        std::cout.flush();
    }
    dropDead(0);
} catch (const drive::Failure& failure) {
    std::cerr << "line " << baton.lineNumber << ": " << failure.what() << '\n';
    dropDead(1);
}

int launch(const drive::Options& options, int script, Baton& baton) {
    baton.relaunch = false;
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that was killed before that call sends no signal.
        if (getppid() != parent) dropDead(1);
        runOneLaunch(options, script, baton);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) return 1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    std::cerr << "line " << baton.lineNumber << ": the game died of signal " << WTERMSIG(status) << '\n';
    return 1;
}

/// The flags that both the command line and `relaunch` take.
void addLaunchFlags(CLI::App& flags, drive::Options& options) {
    const auto setWindow = [&options](const std::string& text) {
        const std::optional<platform::Size> size = platform::parseWindowSize(text);
        if (!size)
            throw CLI::ValidationError("--window",
                                       "wants " + platform::windowSizeRule().in(platform::Language::kEnglish));
        options.window = *size;
    };
    flags.add_option("--seed", options.seed, "The seed of all chance")->type_name("N");
    flags.add_option_function<std::string>("--window", setWindow, "The window's size")->type_name("WxH");
    flags.add_option("--cloud", options.cloud, "A community service to use instead of the built-in one, or \"off\"")
        ->type_name("URL");
    // The clock counts microseconds in 64 bits; the end of the year 9999 leaves it room to run for ages.
    constexpr std::int64_t kLatestStart = 253402300799;
    flags.add_option("--now", options.now, "The time at which the clock starts")
        ->type_name("UNIXTIME")
        ->check(CLI::Range(-kLatestStart, kLatestStart));
}

void prepareRelaunch(drive::Options& options, const Baton& baton) {
    std::uint32_t secondsClosed = 0;
    options.now = baton.now;
    CLI::App flags;
    addLaunchFlags(flags, options);
    flags.add_flag_callback("--built-in", [&options] { options.cloud.clear(); });
    flags.add_option("seconds", secondsClosed);
    flags.parse(std::string(baton.relaunchArguments.data()));
    options.now += secondsClosed;
}

int runScript(drive::Options options, int script) {
    std::optional<drive::TemporaryFolder> temporaryHome;
    if (options.home.empty()) options.home = temporaryHome.emplace().path();
    void* shared = mmap(nullptr, sizeof(Baton), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw drive::Failure("out of memory");
    Baton& baton = *new (shared) Baton;
    while (true) {
        const int status = launch(options, script, baton);
        if (status != 0 || !baton.relaunch) return status;
        prepareRelaunch(options, baton);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    drive::Options options;
    std::string file;
    CLI::App flags("Plays GooseRidge by a script, with no window and on a stepped clock. See docs/driver.md.");
    flags.add_option("--home", options.home, "The folder of the save; a temporary one by default")->type_name("DIR");
    addLaunchFlags(flags, options);
    flags.add_option("script", file, "The script; standard input by default")->type_name("FILE");
    CLI11_PARSE(flags, argc, argv);

    const int script = file.empty() ? STDIN_FILENO : open(file.c_str(), O_RDONLY);
    if (script < 0) throw drive::Failure("cannot read " + file);
    return runScript(options, script);
} catch (const std::runtime_error& error) {
    std::cerr << "gooseridge-drive: " << error.what() << '\n';
    return 1;
}
