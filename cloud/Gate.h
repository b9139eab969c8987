#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace cloud {

using Deadline = std::chrono::steady_clock::time_point;

/// A connection whose request has come, as far as the gate waits for it.
struct Arrival {
    int socket = -1;
    std::string received;
    /// By when the rest of the request, if any, must have come.
    Deadline deadline;
};

/// Closes a connection at once.
void hangUp(int socket);

/// How many bytes make the whole of a request that begins with `received`; 0 while its head has not all come. A body
/// longer than `longestBody`, or one sent in chunks, is not counted: whoever reads it does so under the deadline.
std::size_t wholeRequestLength(std::string_view received, std::size_t longestBody);

/// Holds accepted connections on one thread until their requests have come whole, so that a client who sends slowly
/// holds no thread of the service's. A connection that has not sent its request by the deadline is closed.
class Gate {
public:
    using Pass = std::function<void(Arrival)>;

    Gate(std::chrono::milliseconds patience, std::size_t longestBody, Pass pass);
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;
    /// Closes the connections that are still waiting.
    ~Gate();

    /// Takes over an accepted socket; safe on any thread.
    void admit(int socket);

private:
    void run(const std::stop_token& stopping);
    void wake() const;
    void takeAdmitted();
    /// Reads what has come; false when the connection is to be closed.
    bool receive(Arrival& arrival) const;

    std::chrono::milliseconds m_patience;
    std::size_t m_longestBody;
    Pass m_pass;
    int m_bell;
    std::mutex m_lock;
    std::vector<int> m_admitted;
    std::vector<Arrival> m_waiting;
    std::jthread m_thread;
};

}  // namespace cloud
