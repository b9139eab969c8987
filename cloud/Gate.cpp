/*
 * Collects HTTP requests from accepted sockets on one polling thread and hands each over once its
 * bytes are complete. Other threads only queue a socket under m_lock and ring an eventfd; the
 * polling thread moves it to m_waiting, which it alone touches until it is joined. What arrives is
 * judged until the head yields a total length, and the connection is then passed on, refused with
 * a short JSON answer, or closed. m_waitingFrom counts the live entries of m_waiting by crowd; an
 * entry whose socket is -1 is finished and goes at the end of the round.
 */
#include "cloud/Gate.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

#include "Platform/Strings.h"
#include "cloud/Service.h"

namespace cloud {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kReadSize = 16 << 10;
/// In milliseconds; the gate looks again after it in any case.
constexpr std::int64_t kLongestWait = 60000;
/// In milliseconds, while an address keeps more connections waiting than it may.
constexpr std::int64_t kCrowdedWait = 100;
/// Connections admitted that the gate has not yet taken up; the listener waits beyond them.
constexpr std::size_t kMostUntaken = 16;
/// How long a refused client has to take its answer, while what it still sends is dropped.
constexpr std::chrono::seconds kLingering{2};

// A status added here needs an entry in kAnswers too: answerFor relies on its lookup finding one.
constexpr int kBadRequest = 400;
constexpr int kLengthRequired = 411;
constexpr int kTooLarge = 413;
constexpr int kHeadTooLarge = 431;
constexpr int kUnavailable = 503;

bool isName(std::string_view name, std::string_view wanted) {
    return std::ranges::equal(name, wanted, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

/// A length of plain decimal digits; nothing for anything else, or for one too large to hold.
std::optional<std::size_t> lengthOf(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::size_t length = 0;
    for (const char digit : text) {
        const auto value = static_cast<std::size_t>(digit - '0');
        // Tests before multiplying, so that the sum cannot wrap. With a 64-bit size,
        // 1844674407370955161 may still take a final 5, which gives the maximum, but not a 6. For
        // a character below '0' the value has wrapped, but the digit test comes first.
        if (digit < '0' || digit > '9' || length > (std::numeric_limits<std::size_t>::max() - value) / 10)
            return std::nullopt;
        length = length * 10 + value;
    }
    return length;
}

/// Where the head ends, just past its blank line; npos while it has not come.
std::size_t headEnd(std::string_view received) {
    constexpr std::size_t kNone = std::string_view::npos;
    const std::size_t blankLine = received.find("\r\n\r\n");
    const std::size_t bareBlankLine = received.find("\n\n");
    // npos is the largest size, so the minimum picks whichever ending was found, or the earlier of
    // two. "GET / HTTP/1.1\r\n\r\n" has its blank line at 14 and so ends at 18.
    return std::min(blankLine == kNone ? kNone : blankLine + 4, bareBlankLine == kNone ? kNone : bareBlankLine + 2);
}

std::string answerFor(int status) {
    struct Answer {
        int status;
        const char* reason;
        const char* desc;
    };
    static constexpr std::array kAnswers{
        Answer{kBadRequest, "Bad Request", "请求格式有误"},
        Answer{kLengthRequired, "Length Required", "请求格式有误"},
        Answer{kTooLarge, "Payload Too Large", "请求过大"},
        Answer{kHeadTooLarge, "Request Header Fields Too Large", "请求过大"},
        Answer{kUnavailable, "Service Unavailable", "服务器繁忙，请稍后再试"},
    };
    const Answer& answer = *std::ranges::find(kAnswers, status, &Answer::status);
    const std::string body = Service::refusal(answer.desc);
    return platform::format(
        "HTTP/1.1 %d %s\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: %d\r\n"
        "Connection: close\r\n\r\n%s",
        status, answer.reason, body.size(), body);
}

/// Sends a refusal that fits in the socket's buffer, and says no more.
void sendRefusal(int socket, int status) {
    const std::string answer = answerFor(status);
    // Must not block, as the gate's thread serves every waiting connection, nor raise SIGPIPE when
    // the client has gone. Only the sending side is shut afterwards, so that what the client still
    // sends can be read and dropped.
    [[maybe_unused]] const ssize_t sent = send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(socket, SHUT_WR);
}

/// Drops what has come; false once the client has gone.
bool drop(int socket) {
    std::array<char, kReadSize> bytes{};
    const ssize_t count = recv(socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
    // A count of 0 is the client's orderly end; having nothing to read just now is not.
    return count > 0 || (count < 0 && (errno == EAGAIN || errno == EINTR));
}

std::string peerAddress(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return {};
    if (address.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text.data(), text.size());
    } else if (address.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text.data(), text.size());
    }
    return numericAddress(text.data()).value_or("");
}

/// Of an open-file limit, the connections that may be open at once; the rest is kept for answering them.
std::size_t placesWithin(std::size_t openFiles) {
    constexpr std::size_t kMostKept = 256;
    // Keeps back a quarter of the limit, at most 256: a limit of 400 gives 300 places, 1024 gives
    // 768, and 65536 gives kMostOpen.
    return std::min(Gate::kMostOpen, openFiles - std::min(kMostKept, openFiles / 4));
}

}  // namespace

void hangUp(int socket) {
    shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

Verdict judgeRequest(std::string_view received, std::size_t longestBody) {
    const std::size_t end = headEnd(received);
    // An empty verdict means "wait for more"; the caller judges again from the first byte when
    // more has come.
    if (end == std::string_view::npos) return {.refusal = received.size() > Gate::kLongestHead ? kHeadTooLarge : 0};
    if (end > Gate::kLongestHead) return {.refusal = kHeadTooLarge};
    std::optional<std::size_t> length;
    const std::vector<std::string> lines = platform::split(received.substr(0, end), "\n");
    for (auto line = std::next(lines.begin()); line != lines.end(); ++line) {
        // A line of nothing but '\r' makes find_last_not_of answer npos, and npos + 1 is 0, so the
        // field comes out empty.
        const std::string_view field = std::string_view(*line).substr(0, line->find_last_not_of('\r') + 1);
        if (field.empty()) continue;
        const std::size_t colon = field.find(':');
        const std::string_view name = field.substr(0, colon);
        // A name that ends in a blank, or a line that goes on the one before, would be read otherwise further on.
        if (colon == std::string_view::npos || name.empty() || std::isspace(static_cast<unsigned char>(name.front())) ||
            std::isspace(static_cast<unsigned char>(name.back())))
            return {.refusal = kBadRequest};
        // Refused whatever its value, because the end of a body is found here by Content-Length
        // alone.
        if (isName(name, "transfer-encoding")) return {.refusal = kLengthRequired};
        if (!isName(name, "content-length")) continue;
        const std::optional<std::size_t> given = lengthOf(platform::trim(field.substr(colon + 1)));
        // A repeated length passes if its value agrees with the first; 5 and then 6 is refused,
        // and so is "5, 5", which is not plain digits.
        if (!given || (length && *length != *given)) return {.refusal = kBadRequest};
        length = given;
    }
    if (length.value_or(0) > longestBody) return {.refusal = kTooLarge};
    // Without a Content-Length the request ends with its head; a head of 60 bytes that announces
    // 40 gives 100.
    return {.length = end + length.value_or(0)};
}

std::size_t raiseOpenFileLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < limit.rlim_max) {
        const rlimit raised{limit.rlim_max, limit.rlim_max};
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    return limit.rlim_cur == RLIM_INFINITY ? std::numeric_limits<std::size_t>::max() : limit.rlim_cur;
}

// m_thread is declared last in the class, so the members that run() uses are built before it
// starts. m_mostOpen likewise relies on m_rules standing before it.
Gate::Gate(Rules rules, Pass pass)
    : m_rules(std::move(rules)),
      m_pass(std::move(pass)),
      m_mostOpen(placesWithin(m_rules.openFiles)),
      m_bell(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      m_thread([this](const std::stop_token& stopping) { run(stopping); }) {}

// The stop is requested before the bell rings, or the thread could wake, see no stop and sleep
// again. The waiting connections are touched only after the join.
Gate::~Gate() {
    {
        const std::scoped_lock locked(m_lock);
        m_stopping = true;
    }
    m_taken.notify_all();
    m_thread.request_stop();
    wake();
    m_thread.join();
    for (const Waiting& waiting : m_waiting)
        if (waiting.arrival.socket >= 0) hangUp(waiting.arrival.socket);
    for (const Arrival& arrival : m_admitted) hangUp(arrival.socket);
    ::close(m_bell);
}

void Gate::admit(int socket) {
    {
        std::unique_lock locked(m_lock);
        m_taken.wait(locked, [this] { return m_stopping || m_admitted.size() < kMostUntaken; });
        // The place is counted from here on, before the gate's thread has seen the socket.
        m_admitted.push_back({.socket = socket, .place = Place(m_open)});
    }
    wake();
}

void Gate::wake() const {
    const std::uint64_t once = 1;
    [[maybe_unused]] const ssize_t written = write(m_bell, &once, sizeof once);
}

void Gate::takeAdmitted() {
    std::uint64_t rung = 0;
    // The bell is cleared before the queue is emptied: a socket queued after the swap rings anew.
    // The other way round, its ring could be swallowed and the socket left lying until something
    // else woke the thread.
    [[maybe_unused]] const ssize_t read = ::read(m_bell, &rung, sizeof rung);
    std::vector<Arrival> admitted;
    {
        const std::scoped_lock locked(m_lock);
        admitted.swap(m_admitted);
    }
    m_taken.notify_all();
    const auto now = Clock::now();
    for (Arrival& arrival : admitted) {
        arrival.address = peerAddress(arrival.socket);
        if (!makeRoom()) {
            // Every place is taken by a connection being answered: this one hears so at once.
            sendRefusal(arrival.socket, kUnavailable);
            // Closing a socket with unread bytes can reset the connection and cost the client its
            // answer.
            drop(arrival.socket);
            hangUp(arrival.socket);
            // Gives the place back now rather than after the loop, so that the next arrival in the
            // batch can have it.
            arrival = {};
            continue;
        }
        const bool proxy = std::ranges::find(m_rules.proxies, arrival.address) != m_rules.proxies.end();
        std::string crowd = proxy ? arrival.address : crowdOf(arrival.address);
        ++m_waitingFrom[crowd];
        const auto headDeadline = now + std::min<std::chrono::milliseconds>(kHeadPatience, m_rules.patience);
        m_waiting.push_back(
            {.arrival = std::move(arrival), .crowd = std::move(crowd), .admitted = now, .deadline = headDeadline});
    }
}

bool Gate::makeRoom() {
    // The newcomer is already counted in m_open, hence "more than": with 768 places, the 769th
    // connection starts the closing. Named proxies are not exempt here.
    while (*m_open > m_mostOpen) {
        if (m_waitingFrom.empty()) return false;
        const std::string& busiest =
            std::ranges::max_element(m_waitingFrom, {}, [](const auto& from) { return from.second; })->first;
        close(*std::ranges::find_if(m_waiting, [&busiest](const Waiting& waiting) {
            return waiting.arrival.socket >= 0 && waiting.crowd == busiest;
        }));
    }
    return true;
}

bool Gate::thinOut(std::chrono::steady_clock::time_point now) {
    bool crowded = false;
    for (const auto& [crowd, count] : m_waitingFrom) {
        if (count <= kWaitingPerAddress || std::ranges::find(m_rules.proxies, crowd) != m_rules.proxies.end()) continue;
        // A copy, because close() lowers the count that this loop refers to. Stopping at
        // kWaitingPerAddress also keeps leave() from erasing the map entry being visited.
        std::size_t left = count;
        for (Waiting& waiting : m_waiting) {
            // Entries stand oldest first, so the first one still in its grace ends the search. Of
            // 40 old ones 8 are closed; if just 5 are old, 35 stay and the address remains
            // crowded.
            if (left <= kWaitingPerAddress || waiting.admitted + kGrace > now) break;
            if (waiting.arrival.socket < 0 || waiting.crowd != crowd) continue;
            close(waiting);
            --left;
        }
        crowded = crowded || left > kWaitingPerAddress;
    }
    return crowded;
}

void Gate::close(Waiting& waiting) {
    hangUp(waiting.arrival.socket);
    leave(waiting);
    waiting.arrival = {};
}

// Runs once for each connection, when it is closed or passed on. Erasing at zero lets makeRoom
// take an empty map to mean that nothing is waiting.
void Gate::leave(const Waiting& waiting) {
    const auto from = m_waitingFrom.find(waiting.crowd);
    if (--from->second == 0) m_waitingFrom.erase(from);
}

void Gate::refuse(Waiting& waiting, int status) {
    sendRefusal(waiting.arrival.socket, status);
    // It still counts as waiting and holds its place until the client hangs up or kLingering is
    // over.
    waiting.refused = true;
    waiting.deadline = Clock::now() + kLingering;
    std::string().swap(waiting.arrival.received);
}

void Gate::hear(Waiting& waiting) {
    Arrival& arrival = waiting.arrival;
    if (waiting.refused) {
        if (!drop(arrival.socket)) close(waiting);
        return;
    }
    const std::size_t had = arrival.received.size();
    arrival.received.resize(had + kReadSize);
    // One read a round, so that no client holds up the others; poll reports again whatever is
    // left.
    const ssize_t count = recv(arrival.socket, arrival.received.data() + had, kReadSize, MSG_DONTWAIT);
    arrival.received.resize(had + std::max<ssize_t>(count, 0));
    const bool open = count > 0 || (count < 0 && (errno == EAGAIN || errno == EINTR));

    if (waiting.length == 0) {
        const Verdict verdict = judgeRequest(arrival.received, m_rules.longestBody);
        if (verdict.refusal != 0) return refuse(waiting, verdict.refusal);
        // Counted from admission, not from the end of the head, so a slow head leaves less time
        // for the body.
        if (verdict.length != 0) waiting.deadline = waiting.admitted + m_rules.patience;
        waiting.length = verdict.length;
    }
    // A client may well stop sending once its request is whole.
    if (waiting.length != 0 && arrival.received.size() >= waiting.length) {
        leave(waiting);
        // Leaves -1 behind, so the socket is not closed here and now belongs to the receiver. The
        // callback runs on the gate's thread and delays the other connections until it returns.
        m_pass(std::exchange(arrival, {}));
    } else if (!open) {
        close(waiting);
    }
}

void Gate::run(const std::stop_token& stopping) {
    std::vector<pollfd> watched;
    bool crowded = false;
    while (!stopping.stop_requested()) {
        // The bell takes index 0, so m_waiting[at] is watched[at + 1].
        watched.assign(1, {m_bell, POLLIN, 0});
        auto soonest = Clock::time_point::max();
        for (const Waiting& waiting : m_waiting) {
            watched.push_back({waiting.arrival.socket, POLLIN, 0});
            soonest = std::min(soonest, waiting.deadline);
        }
        // Rounded up, since rounding down would wake the thread just before the deadline and have
        // it spin with a timeout of 0.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now()).count();
        const int timeout =
            soonest == Clock::time_point::max()
                ? -1
                : static_cast<int>(std::clamp<std::int64_t>(wait, 0, crowded ? kCrowdedWait : kLongestWait));
        if (poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR) continue;

        // Sockets admitted meanwhile are watched from the next round on, so the indices below stay those of m_waiting.
        const auto now = Clock::now();
        for (std::size_t at = 0; at < m_waiting.size(); ++at) {
            Waiting& waiting = m_waiting[at];
            if (watched[at + 1].revents != 0) hear(waiting);
            if (waiting.arrival.socket >= 0 && now >= waiting.deadline) close(waiting);
        }
        if (watched[0].revents != 0) takeAdmitted();
        crowded = thinOut(now);
        // Finished entries go only now, as erasing earlier would shift the indices and references
        // used during the round.
        std::erase_if(m_waiting, [](const Waiting& waiting) { return waiting.arrival.socket < 0; });
    }
}

}  // namespace cloud
