#include "cloud/Guessing.h"

#include "Platform/Strings.h"

namespace cloud {
namespace {

/// How long a failed login counts.
constexpr std::int64_t kCountedSeconds = 600;
constexpr std::int64_t kSecondsPerMinute = 60;

/// One limit on the failed logins that are still counted. Its query finds the newest of them that would be one too
/// many, from the parameters (each query uses those it needs): ?1 the name, ?2 the address (null where it is not
/// counted), ?3 the earliest time that counts, ?4 the limit less one.
struct Limit {
    const char* newestFailures;
    int failures;
    const char* words;
};

/// A guesser at one address shuts out only that address; the owner, elsewhere, still logs in. Where addresses are not
/// counted, all logins share the null address, and the name's limit works as it does for one address.
constexpr Limit kOfANameFromAnAddress{
    "SELECT at FROM login_failures WHERE name = ?1 AND address IS ?2 AND at > ?3 ORDER BY at DESC LIMIT 1 OFFSET ?4", 5,
    "密码错了太多次，%d分钟后再试"};
/// Holds back guessers who spread themselves over many addresses.
constexpr Limit kOfANameInAll{
    "SELECT at FROM login_failures WHERE name = ?1 AND at > ?3 ORDER BY at DESC LIMIT 1 OFFSET ?4", 100,
    "这个用户名登录失败太多次，%d分钟后再试"};
/// A null address finds nothing.
constexpr Limit kFromAnAddress{
    "SELECT at FROM login_failures WHERE address = ?2 AND at > ?3 ORDER BY at DESC LIMIT 1 OFFSET ?4", 20,
    "这个网络登录失败太多次，%d分钟后再试"};

/// Refuses while the limit's count is reached. The wait is for the oldest of the failures that reach it to stop
/// counting.
void refuseWhileCounted(const Request& request, const Json& name, const Json& address, const Limit& limit) {
    const Json last =
        request.db.row(limit.newestFailures, {name, address, request.now - kCountedSeconds, limit.failures - 1});
    if (last.isNull()) return;
    const std::int64_t wait = last["at"].toInt64() + kCountedSeconds - request.now;
    throw Refusal{platform::format(limit.words, (wait + kSecondsPerMinute - 1) / kSecondsPerMinute)};
}

Json addressOf(const Request& request) {
    return request.address.empty() ? Json() : Json(request.address);
}

}  // namespace

void admitLogin(const Request& request, const std::string& foldedName, const std::string& name) {
    const Json address = addressOf(request);
    refuseWhileCounted(request, foldedName, address, kOfANameFromAnAddress);
    refuseWhileCounted(request, foldedName, address, kFromAnAddress);
    // Guessers elsewhere are not to shut the owner out at home.
    const bool known = request.db.exists(
        "SELECT 1 FROM known_addresses k JOIN accounts a ON a.id = k.account WHERE a.name = ? AND k.address = ?",
        {name, address});
    if (!known) refuseWhileCounted(request, foldedName, address, kOfANameInAll);
    request.db.run("DELETE FROM login_failures WHERE at <= ?", {request.now - kCountedSeconds});
    request.db.run("INSERT INTO login_failures (name, address, at) VALUES (?, ?, ?)",
                   {foldedName, address, request.now});
}

void forgiveFailures(const Request& request, const std::string& foldedName) {
    request.db.run("DELETE FROM login_failures WHERE name = ? AND address IS ?", {foldedName, addressOf(request)});
}

void rememberAddress(const Request& request, const Json& accountId) {
    // Enough for a player's home, work, phone and travels; one who moves about more is known where he was lately.
    constexpr int kMostKnown = 16;
    if (request.address.empty()) return;
    request.db.run(
        "INSERT INTO known_addresses VALUES (?, ?, ?) ON CONFLICT (account, address) DO UPDATE SET at = excluded.at",
        {accountId, request.address, request.now});
    request.db.run(R"(
        DELETE FROM known_addresses WHERE account = ?1 AND address NOT IN
            (SELECT address FROM known_addresses WHERE account = ?1 ORDER BY at DESC LIMIT ?2))",
                   {accountId, kMostKnown});
}

}  // namespace cloud
