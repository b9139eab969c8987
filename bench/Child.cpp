/*
 * Starts a sibling program with its stderr on a pipe, and learns of its progress from the frame
 * marks it prints there. Waiting for a frame and counting frames both consume that one pipe, so a
 * mark taken by either is gone for the other. CPU time and memory come from the system instead.
 */
#include "Child.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "Platform/Strings.h"

namespace {

constexpr std::string_view kFrameMark = "frame drawn";

std::string readSome(int file) {
    std::array<char, 4096> bytes{};
    return {bytes.data(), static_cast<std::size_t>(std::max<ssize_t>(read(file, bytes.data(), bytes.size()), 0))};
}

}  // namespace

Child::Child(std::vector<std::string> command) {
    // A bare name becomes a path in this executable's own folder. This comes before the pointers
    // below are taken, as they point into these strings.
    command.front() = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command.front());
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("GOOSERIDGE_DEBUG", "1", 1);
    posix_spawn(&m_id, arguments.front(), &actions, nullptr, arguments.data(), environ);
    // The child got its copy of the environment at the spawn, so later children set this anew and
    // this process runs without it.
    unsetenv("GOOSERIDGE_DEBUG");
    posix_spawn_file_actions_destroy(&actions);
    // With this end left open here, the pipe would never report its end, and awaitFrame would hang
    // on a child that died early.
    close(ends[1]);
    m_log = ends[0];
}

Child::~Child() {
    // An id of 0 means that nothing was started, and kill would take it for this whole process
    // group. The wait reaps the child.
    if (m_id > 0 && kill(m_id, SIGKILL) == 0) waitpid(m_id, nullptr, 0);
    close(m_log);
}

bool Child::awaitFrame() const {
    for (std::string said = readSome(m_log); !said.empty(); said = readSome(m_log))
        if (said.find(kFrameMark) != std::string::npos) return true;
    return false;
}

int Child::framesDrawn() const {
    pollfd waiting{m_log, POLLIN, 0};
    // The poll returns at once, so a silent child counts 0 instead of blocking the read. Two marks
    // cut the text into three pieces, hence the one taken off.
    return poll(&waiting, 1, 0) > 0 ? static_cast<int>(platform::split(readSome(m_log), kFrameMark).size()) - 1 : 0;
}

double Child::cpuSeconds() const {
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(m_id, &clock) == 0) clock_gettime(clock, &used);
    return used.tv_sec + used.tv_nsec * 1e-9;
}

double residentMegabytes(pid_t process) {
    double total = 0;
    double resident = 0;
    std::ifstream(platform::format("/proc/%d/statm", process)) >> total >> resident;
    // The second figure of statm is in pages: 25600 pages of 4096 bytes make 100 MB.
    return resident * getpagesize() / (1 << 20);
}
