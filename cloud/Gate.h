#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cloud/Networks.h"

namespace cloud {

/// Holds one of the places for connections that the gate lets be open at once, until it goes.
class Place {
public:
    Place() = default;
    explicit Place(std::shared_ptr<std::atomic<std::size_t>> open) : m_open(std::move(open)) { ++*m_open; }
    Place(Place&&) noexcept = default;
    /// The place that this one held goes with `other`.
    Place& operator=(Place&& other) noexcept {
        std::swap(m_open, other.m_open);
        return *this;
    }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place() {
        if (m_open) --*m_open;
    }

private:
    std::shared_ptr<std::atomic<std::size_t>> m_open;
};

/// A connection whose request has come whole.
struct Arrival {
    int socket = -1;
    std::string received;
    /// The peer's address, as `numericAddress` writes it.
    std::string address;
    Place place;
};

/// Closes a connection at once.
void hangUp(int socket);

/// What a connection has sent so far makes of its request.
struct Verdict {
    /// The bytes of the whole request; 0 while they have not all been announced.
    std::size_t length = 0;
    /// The HTTP status that refuses it at once; 0 for none.
    int refusal = 0;
};

/// Judges what has come of a request by its head: a body longer than `longestBody`, a length that is no plain number
/// or is given twice over, a body sent in chunks and a head over `Gate::kLongestHead` are refused.
Verdict judgeRequest(std::string_view received, std::size_t longestBody);

/// Raises the limit of open files to what the system allows, and answers it.
std::size_t raiseOpenFileLimit();

/// Holds accepted connections on one thread until their requests have come whole, so that a client who sends slowly
/// holds no thread of the service's, and refuses at once what it will not pass on. A connection that has not sent its
/// head in time, or its body, is closed; so are the longest-waiting connections of an address that keeps too many
/// waiting, and of the address that keeps the most when the service has no more places for connections.
class Gate {
public:
    static constexpr std::size_t kLongestHead = 16 << 10;
    /// Connections that one address may keep waiting, beyond those that came in the last `kGrace`: a crowd of
    /// players behind one address may well connect together.
    static constexpr std::size_t kWaitingPerAddress = 32;
    static constexpr std::chrono::seconds kGrace{1};
    /// Connections open at once, waiting here or being answered; fewer when the open-file limit is low.
    static constexpr std::size_t kMostOpen = 4096;
    static constexpr std::chrono::seconds kHeadPatience{10};
    using Pass = std::function<void(Arrival)>;

    struct Rules {
        /// How long a client has to send its whole request; its head has at most `kHeadPatience` of it.
        std::chrono::milliseconds patience;
        std::size_t longestBody;
        /// The process's limit of open files, of which the gate keeps some for answering.
        std::size_t openFiles;
        /// Addresses that may keep any number of connections waiting, since they speak for many clients.
        std::vector<std::string> proxies;
    };

    Gate(Rules rules, Pass pass);
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;
    /// Closes the connections that are still waiting.
    ~Gate();

    /// Takes over an accepted socket; safe on any thread.
    void admit(int socket);

private:
    struct Waiting {
        Arrival arrival;
        /// Under which its address is counted: its `crowdOf`, or a named proxy's own address.
        std::string crowd;
        std::chrono::steady_clock::time_point admitted;
        std::chrono::steady_clock::time_point deadline;
        /// Of the whole request, once its head has come.
        std::size_t length = 0;
        /// Answered with a refusal, and read only to be dropped until the client has taken the answer.
        bool refused = false;
    };

    void run(const std::stop_token& stopping);
    void wake() const;
    void takeAdmitted();
    /// Makes room for one more connection, closing the longest-waiting of the address that keeps the most waiting;
    /// false when there is none.
    bool makeRoom();
    /// Closes the longest-waiting connections of each address that keeps too many waiting, once they have had their
    /// grace; true while one still keeps too many.
    bool thinOut(std::chrono::steady_clock::time_point now);
    void close(Waiting& waiting);
    /// No longer counts it as waiting.
    void leave(const Waiting& waiting);
    void refuse(Waiting& waiting, int status);
    /// Reads what has come and judges it.
    void hear(Waiting& waiting);

    Rules m_rules;
    Pass m_pass;
    std::size_t m_mostOpen;
    std::shared_ptr<std::atomic<std::size_t>> m_open = std::make_shared<std::atomic<std::size_t>>(0);
    int m_bell;
    std::mutex m_lock;
    std::condition_variable m_taken;
    bool m_stopping = false;
    std::vector<Arrival> m_admitted;
    /// Oldest first.
    std::vector<Waiting> m_waiting;
    /// By crowd.
    std::unordered_map<std::string, std::size_t> m_waitingFrom;
    std::jthread m_thread;
};

}  // namespace cloud
