// The C library's own declarations would come with inline wrappers that stand in the way of replacing these calls.
#undef _FORTIFY_SOURCE
#include "support/FailingCalls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <mutex>
#include <string>

namespace failing {
namespace {

// The one fault in force, which a new inject() replaces. A positive count runs down to 0, where
// the fault stops striking; a negative one never runs down.
struct Fault {
    Call call = Call::kOpen;
    std::string file;
    int error = 0;
    int times = 0;
};

// Guards g_fault, as calls may come from other threads while a test changes it.
std::mutex g_turn;
Fault g_fault;
// Read without the lock, so that calls pass straight through while no fault is set. It is
// initialised at compile time, so calls made before g_fault is constructed leave that alone.
std::atomic<bool> g_armed = false;

/// Whether this call is to fail; then errno tells how.
bool strikes(Call call, const std::string& file) {
    if (!g_armed) return false;
    const std::scoped_lock turn(g_turn);
    if (g_fault.times == 0 || file != g_fault.file) return false;
    // A fault on kOpen also strikes opens for writing, but one on kOpenForWriting spares opens for
    // reading.
    if (call != g_fault.call && !(call == Call::kOpenForWriting && g_fault.call == Call::kOpen)) return false;
    if (g_fault.times > 0) --g_fault.times;
    errno = g_fault.error;
    return true;
}

// Finds the file behind a descriptor through its link in /proc. When readlink() fails, its -1
// becomes an empty path, which matches no injected file.
std::string pathOf(int number) {
    std::string path(PATH_MAX, '\0');
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(number)).c_str(), path.data(), path.size());
    path.resize(std::max<ssize_t>(length, 0));
    return path;
}

// Looks up the next definition after this program's own; calling the function by its plain name
// would come back to the replacement.
template <typename Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

int openFile(const char* path, int flags, va_list rest) {
    // The caller passes a mode only with these flags, and va_arg must not read one that is not
    // there. O_TMPFILE has several bits, so all of them are compared.
    const bool hasMode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    const mode_t mode = hasMode ? va_arg(rest, mode_t) : 0;
    const Call call = (flags & O_ACCMODE) == O_RDONLY ? Call::kOpen : Call::kOpenForWriting;
    // The path is compared as the caller wrote it, so it must be the absolute path that inject()
    // keeps.
    if (strikes(call, path)) return -1;
    return real<int(const char*, int, ...)>("open")(path, flags, mode);
}

}  // namespace

void inject(Call call, const std::filesystem::path& file, int error, int times) {
    const std::scoped_lock turn(g_turn);
    g_fault = {call, std::filesystem::absolute(file).string(), error, times};
    g_armed = true;
}

void heal() {
    const std::scoped_lock turn(g_turn);
    g_fault = {};
    g_armed = false;
}

}  // namespace failing

extern "C" {

int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int number = failing::openFile(path, flags, rest);
    va_end(rest);
    return number;
}

// The same on a 64-bit system; programs built for large files call it by this name.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));

ssize_t read(int number, void* bytes, size_t count) {
    // Testing g_armed first spares each ordinary call the readlink() in pathOf().
    if (failing::g_armed && failing::strikes(failing::Call::kRead, failing::pathOf(number))) return -1;
    return failing::real<ssize_t(int, void*, size_t)>("read")(number, bytes, count);
}

ssize_t write(int number, const void* bytes, size_t count) {
    if (failing::g_armed && failing::strikes(failing::Call::kWrite, failing::pathOf(number))) return -1;
    return failing::real<ssize_t(int, const void*, size_t)>("write")(number, bytes, count);
}

ssize_t pwrite64(int number, const void* bytes, size_t count, off64_t offset) {
    if (failing::g_armed && failing::strikes(failing::Call::kWrite, failing::pathOf(number))) return -1;
    return failing::real<ssize_t(int, const void*, size_t, off64_t)>("pwrite64")(number, bytes, count, offset);
}

int flock(int number, int operation) {
    if (failing::g_armed && failing::strikes(failing::Call::kLock, failing::pathOf(number))) return -1;
    return failing::real<int(int, int)>("flock")(number, operation);
}

// The same on a 64-bit system.
ssize_t pwrite(int number, const void* bytes, size_t count, off_t offset) __attribute__((alias("pwrite64")));
}
