#pragma once

#include <cstdint>
#include <string>

// Both take tens of milliseconds and megabytes of memory, on purpose: call them outside a transaction, in a
// `HashingTurn`.
namespace cloud {

/// What is stored in a password's place: "scrypt$log2(N)$salt$hash", with a fresh salt.
std::string hashPassword(const std::string& password);

/// Whether `stored` was made from this password.
bool matchesHash(const std::string& password, const std::string& stored);

/// How many hashes have been made since the process began.
std::uint64_t hashesMade();

/// One of the few turns to hash that are had at once, so that however many ask to log in or register, the hashes
/// leave most cores to the saves, and most of the service's threads. While every turn is taken a few more wait for
/// one; beyond those, none is had.
class HashingTurn {
public:
    /// Half the cores, and no more than four.
    static const int kAtOnce;
    /// Turns had and waited for at once, half the service's threads.
    static constexpr int kMostHeld = 8;

    /// Waits for a turn, unless too many wait already.
    HashingTurn();
    HashingTurn(const HashingTurn&) = delete;
    HashingTurn& operator=(const HashingTurn&) = delete;
    ~HashingTurn();

    /// Whether it is had.
    explicit operator bool() const { return m_had; }

    /// How many turns are had or waited for now.
    static int held();

private:
    bool m_had = false;
};

}  // namespace cloud
