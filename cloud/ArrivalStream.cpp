/*
 * Lets a request that has already been received be read from memory, while the reply goes out
 * through the arrival's socket. Reads advance m_consumed and never touch the socket; each write
 * first waits up to kWriteTime for room. Destroying the stream hangs the socket up.
 */
#include "cloud/ArrivalStream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace cloud {
namespace {

/// Whether the socket gets ready for `events` within the time.
bool readyWithin(int socket, short events, std::chrono::milliseconds time) {
    pollfd watched{socket, events, 0};
    return poll(&watched, 1, static_cast<int>(time.count())) > 0;
}

using NameOf = int (*)(int, sockaddr*, socklen_t*);

void describe(int socket, NameOf nameOf, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    // The numeric flags avoid name lookups, which could stall. On failure the caller's ip and port
    // stay as they were.
    if (nameOf(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        getnameinfo(reinterpret_cast<sockaddr*>(&address), size, host.data(), host.size(), service.data(),
                    service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    ip = host.data();
    port = std::atoi(service.data());
}

}  // namespace

ArrivalStream::~ArrivalStream() {
    hangUp(m_arrival.socket);
}

bool ArrivalStream::is_readable() const {
    return m_consumed < m_arrival.received.size();
}

bool ArrivalStream::is_writable() const {
    return readyWithin(m_arrival.socket, POLLOUT, kWriteTime);
}

ssize_t ArrivalStream::read(char* into, size_t size) {
    // The gate has passed on the whole request; whoever wants more than it has reached the end.
    const std::size_t count = std::min(size, m_arrival.received.size() - m_consumed);
    std::memcpy(into, m_arrival.received.data() + m_consumed, count);
    // With 10 bytes received and 8 consumed, a read of 4 gets 2 and the next gets 0. The count
    // never passes the size, so the subtraction above cannot wrap.
    m_consumed += count;
    return static_cast<ssize_t>(count);
}

ssize_t ArrivalStream::write(const char* bytes, size_t size) {
    if (!is_writable()) return -1;
    // A peer that has gone gives an error here instead of a SIGPIPE that would end the process.
    // Since the send does not block, it may take only part of the bytes, and the result says how
    // many.
    return send(m_arrival.socket, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
}

void ArrivalStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    describe(m_arrival.socket, getpeername, ip, port);
    // The arrival's address replaces the socket's, even when the lookup failed; only the port is
    // kept from the socket.
    ip = m_arrival.address;
}

void ArrivalStream::get_local_ip_and_port(std::string& ip, int& port) const {
    describe(m_arrival.socket, getsockname, ip, port);
}

}  // namespace cloud
