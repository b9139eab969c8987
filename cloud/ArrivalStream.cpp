#include "cloud/ArrivalStream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace cloud {
namespace {

/// Whether the socket gets ready for `events` before the deadline.
bool readyBy(int socket, short events, Deadline deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd watched{socket, events, 0};
    return poll(&watched, 1, static_cast<int>(left.count())) > 0;
}

using NameOf = int (*)(int, sockaddr*, socklen_t*);

void describe(int socket, NameOf nameOf, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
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
    return m_consumed < m_arrival.received.size() || readyBy(m_arrival.socket, POLLIN, m_arrival.deadline);
}

bool ArrivalStream::is_writable() const {
    return readyBy(m_arrival.socket, POLLOUT, std::chrono::steady_clock::now() + kWriteTime);
}

ssize_t ArrivalStream::read(char* into, size_t size) {
    if (m_consumed < m_arrival.received.size()) {
        const std::size_t count = std::min(size, m_arrival.received.size() - m_consumed);
        std::memcpy(into, m_arrival.received.data() + m_consumed, count);
        m_consumed += count;
        return static_cast<ssize_t>(count);
    }
    if (!is_readable()) return -1;
    return recv(m_arrival.socket, into, size, MSG_DONTWAIT);
}

ssize_t ArrivalStream::write(const char* bytes, size_t size) {
    if (!is_writable()) return -1;
    return send(m_arrival.socket, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
}

void ArrivalStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    describe(m_arrival.socket, getpeername, ip, port);
}

void ArrivalStream::get_local_ip_and_port(std::string& ip, int& port) const {
    describe(m_arrival.socket, getsockname, ip, port);
}

}  // namespace cloud
