/*
 * Makes and checks scrypt hashes, and limits how many threads do so at once. Hashing and checking
 * share `derive`, so a password matches when the stored cost and salt yield the whole stored
 * string again. Neither takes a `HashingTurn` itself; the caller holds one around the call. The
 * turns share two counts under one lock.
 */
#include "cloud/Passwords.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "Platform/Device/Random.h"
#include "Platform/Strings.h"

namespace cloud {
namespace {

#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
// A fuzzer would otherwise do little but wait for hashes.
constexpr int kCost = 1;
#else
/// Every hash names its own cost, so this can be raised without locking anybody out.
constexpr int kCost = 14;
#endif
// scrypt needs about 128 * kBlockSize * 2^cost bytes: 16 MiB at cost 14 and 128 MiB at 17. Cost 18
// would go past `kMemoryLimit` and make `derive` throw.
constexpr int kHighestCost = 17;
constexpr int kBlockSize = 8;
constexpr std::uint64_t kMemoryLimit = 256 << 20;
constexpr std::size_t kSaltLength = 22;

// Atomic because several threads may hash at once, outside the lock of the turns.
std::atomic<std::uint64_t> g_hashesMade = 0;

/// The turns to hash: those had, and those had or waited for.
struct Turns {
    std::mutex lock;
    std::condition_variable freed;
    // Never above `kAtOnce`, while `held`, which includes the waiting, never exceeds `kMostHeld`.
    int had = 0;
    int held = 0;
};

Turns& turns() {
    static Turns all;
    return all;
}

std::string derive(const std::string& password, int cost, const std::string& salt) {
    ++g_hashesMade;
    std::array<unsigned char, 32> hash{};
    if (EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                       salt.size(), std::uint64_t{1} << cost, kBlockSize, 1, kMemoryLimit, hash.data(),
                       hash.size()) != 1)
        throw std::runtime_error("scrypt failed");
    return platform::format("scrypt$%d$%s$%s", cost, salt,
                            platform::encodeBase64(std::string(hash.begin(), hash.end())));
}

}  // namespace

std::string hashPassword(const std::string& password) {
    return derive(password, kCost, platform::secureToken(kSaltLength));
}

bool matchesHash(const std::string& password, const std::string& stored) {
    const std::vector<std::string> fields = platform::split(stored, "$");
    const int cost = fields.size() == 4 ? platform::leadingInteger(fields[1]) : 0;
    // Checked before deriving, so a malformed or too costly entry is a mismatch and not an
    // exception.
    if (cost < 1 || cost > kHighestCost) return false;
    const std::string tried = derive(password, cost, fields[2]);
    // The sizes are compared first because `CRYPTO_memcmp` reads equally many bytes of both; its
    // time does not tell where they differ.
    return tried.size() == stored.size() && CRYPTO_memcmp(tried.data(), stored.data(), stored.size()) == 0;
}

std::uint64_t hashesMade() {
    return g_hashesMade;
}

// `hardware_concurrency` may return 0, hence the lower bound: 0 gives 1, 6 gives 3, 16 gives 4.
const int HashingTurn::kAtOnce = std::clamp(static_cast<int>(std::thread::hardware_concurrency() / 2), 1, 4);

HashingTurn::HashingTurn() {
    Turns& all = turns();
    std::unique_lock locked(all.lock);
    // Leaves both counts alone and `m_had` false, so the destructor gives nothing back.
    if (all.held >= kMostHeld) return;
    ++all.held;
    // The lock is released while waiting. The condition is tested again on waking, since a
    // newcomer may have had the freed turn first.
    all.freed.wait(locked, [&all] { return all.had < kAtOnce; });
    ++all.had;
    m_had = true;
}

int HashingTurn::held() {
    Turns& all = turns();
    const std::scoped_lock locked(all.lock);
    return all.held;
}

HashingTurn::~HashingTurn() {
    if (!m_had) return;
    Turns& all = turns();
    {
        const std::scoped_lock locked(all.lock);
        --all.had;
        --all.held;
    }
    // One turn was freed, so one waiter is enough; it is woken after the lock is released.
    all.freed.notify_one();
}

}  // namespace cloud
