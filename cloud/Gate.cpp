#include "cloud/Gate.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

#include "Platform/Strings.h"

namespace cloud {
namespace {

using Clock = std::chrono::steady_clock;

/// Past this a head is handed on as it is, for the HTTP layer to refuse.
constexpr std::size_t kLongestHead = 16 << 10;
constexpr std::size_t kReadSize = 16 << 10;
/// In milliseconds; the gate looks again after it in any case.
constexpr std::int64_t kLongestWait = 60000;

bool startsWithName(std::string_view line, std::string_view name) {
    return line.size() > name.size() && line[name.size()] == ':' &&
           std::ranges::equal(line.substr(0, name.size()), name, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

/// The length that the head's lines announce for the body; nothing when it comes in chunks or is not announced.
std::optional<std::size_t> announcedLength(std::string_view head) {
    constexpr std::string_view kLength = "content-length";
    constexpr std::string_view kChunks = "transfer-encoding";
    std::optional<std::size_t> length = 0;
    for (const std::string& line : platform::split(head, "\n")) {
        if (startsWithName(line, kChunks)) return std::nullopt;
        if (!startsWithName(line, kLength)) continue;
        const auto value = platform::parseInteger(platform::trim(std::string_view(line).substr(kLength.size() + 1)));
        if (!value || *value < 0) return std::nullopt;
        length = static_cast<std::size_t>(*value);
    }
    return length;
}

}  // namespace

void hangUp(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

std::size_t wholeRequestLength(std::string_view received, std::size_t longestBody) {
    constexpr std::size_t kNone = std::string_view::npos;
    const std::size_t blankLine = received.find("\r\n\r\n");
    const std::size_t bareBlankLine = received.find("\n\n");
    const std::size_t headEnd =
        std::min(blankLine == kNone ? kNone : blankLine + 4, bareBlankLine == kNone ? kNone : bareBlankLine + 2);
    if (headEnd == kNone) return received.size() > kLongestHead ? received.size() : 0;
    const std::optional<std::size_t> body = announcedLength(received.substr(0, headEnd));
    return headEnd + (body && *body <= longestBody ? *body : 0);
}

Gate::Gate(std::chrono::milliseconds patience, std::size_t longestBody, Pass pass)
    : m_patience(patience),
      m_longestBody(longestBody),
      m_pass(std::move(pass)),
      m_bell(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      m_thread([this](const std::stop_token& stopping) { run(stopping); }) {}

Gate::~Gate() {
    m_thread.request_stop();
    wake();
    m_thread.join();
    for (const Arrival& arrival : m_waiting) hangUp(arrival.socket);
    for (const int socket : m_admitted) hangUp(socket);
    close(m_bell);
}

void Gate::admit(int socket) {
    {
        const std::scoped_lock locked(m_lock);
        m_admitted.push_back(socket);
    }
    wake();
}

void Gate::wake() const {
    const std::uint64_t once = 1;
    [[maybe_unused]] const ssize_t written = write(m_bell, &once, sizeof once);
}

void Gate::takeAdmitted() {
    std::uint64_t rung = 0;
    [[maybe_unused]] const ssize_t read = ::read(m_bell, &rung, sizeof rung);
    const std::scoped_lock locked(m_lock);
    for (const int socket : m_admitted) m_waiting.push_back({socket, {}, Clock::now() + m_patience});
    m_admitted.clear();
}

bool Gate::receive(Arrival& arrival) const {
    const std::size_t had = arrival.received.size();
    arrival.received.resize(had + kReadSize);
    const ssize_t count = recv(arrival.socket, arrival.received.data() + had, kReadSize, MSG_DONTWAIT);
    arrival.received.resize(had + std::max<ssize_t>(count, 0));
    return count > 0 || (count < 0 && (errno == EAGAIN || errno == EINTR));
}

void Gate::run(const std::stop_token& stopping) {
    std::vector<pollfd> watched;
    while (!stopping.stop_requested()) {
        watched.assign(1, {m_bell, POLLIN, 0});
        Deadline soonest = Deadline::max();
        for (const Arrival& arrival : m_waiting) {
            watched.push_back({arrival.socket, POLLIN, 0});
            soonest = std::min(soonest, arrival.deadline);
        }
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now()).count();
        const int timeout =
            soonest == Deadline::max() ? -1 : static_cast<int>(std::clamp<std::int64_t>(wait, 0, kLongestWait));
        if (poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR) continue;

        // Sockets admitted meanwhile are watched from the next round on, so the indices below stay those of m_waiting.
        std::vector<Arrival> staying;
        const Deadline now = Clock::now();
        for (std::size_t at = 0; at < m_waiting.size(); ++at) {
            Arrival& arrival = m_waiting[at];
            const bool heard = watched[at + 1].revents != 0;
            const bool open = !heard || receive(arrival);
            const std::size_t whole = heard ? wholeRequestLength(arrival.received, m_longestBody) : 0;
            // A client may well stop sending once its request is whole.
            if (whole != 0 && arrival.received.size() >= whole) {
                m_pass(std::move(arrival));
            } else if (!open || now >= arrival.deadline) {
                hangUp(arrival.socket);
            } else {
                staying.push_back(std::move(arrival));
            }
        }
        m_waiting = std::move(staying);
        if (watched[0].revents != 0) takeAdmitted();
    }
}

}  // namespace cloud
