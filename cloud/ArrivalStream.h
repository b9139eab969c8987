#pragma once

#include <httplib.h>

#include "cloud/Gate.h"

namespace cloud {

/// A connection that the gate has passed on: its whole request to read, and its socket to answer on.
class ArrivalStream : public httplib::Stream {
public:
    /// How long the client has to take each piece of the reply.
    static constexpr std::chrono::seconds kWriteTime{5};

    explicit ArrivalStream(Arrival arrival) : m_arrival(std::move(arrival)) {}
    ArrivalStream(const ArrivalStream&) = delete;
    ArrivalStream& operator=(const ArrivalStream&) = delete;
    /// Hangs up.
    ~ArrivalStream() override;

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* into, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return m_arrival.socket; }

private:
    Arrival m_arrival;
    std::size_t m_consumed = 0;
};

}  // namespace cloud
