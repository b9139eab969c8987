/*
 * Wraps the POSIX calls on one descriptor so that a caller sees true or false, with errno telling
 * why. A failed open is only remembered; each operation goes through `usable`, which puts that
 * errno back before it fails.
 */
#include "Platform/Storage/FileDescriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace platform {

// The header declares `m_number` before `m_openError`, so the open has run when errno is read
// here.
FileDescriptor::FileDescriptor(const std::filesystem::path& path, int flags)
    : m_number(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)), m_openError(isOpen() ? 0 : errno) {}

FileDescriptor::~FileDescriptor() {
    if (isOpen()) close(m_number);
}

bool FileDescriptor::usable() const {
    if (!isOpen()) errno = m_openError;
    return isOpen();
}

bool FileDescriptor::write(std::string_view bytes) const {
    if (!usable()) return false;
    // A write may take fewer bytes than it was given, so the rest goes round again, as does a call
    // that a signal interrupted.
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_number, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

bool FileDescriptor::readAll(std::string& bytes) const {
    constexpr std::size_t kChunk = 64 << 10;
    bytes.clear();
    if (!usable()) return false;
    while (true) {
        const std::size_t start = bytes.size();
        bytes.resize(start + kChunk);
        const ssize_t count = ::read(m_number, bytes.data() + start, kChunk);
        // Cuts off what the read did not fill: 10 bytes read into a new 64 KiB leave 10.
        bytes.resize(start + std::max<ssize_t>(count, 0));
        if (count == 0) return true;
        if (count < 0 && errno != EINTR) return false;
    }
}

bool FileDescriptor::sync() const {
    return usable() && fsync(m_number) == 0;
}

bool FileDescriptor::lock() const {
    return usable() && flock(m_number, LOCK_EX | LOCK_NB) == 0;
}

}  // namespace platform
