#include "cloud/Guessing.h"

#include <array>

namespace cloud {
namespace {

/// How long a failed login counts.
constexpr std::int64_t kCountedSeconds = 600;

/// One limit on the failed logins that are still counted. Its query finds the newest of them that would be one too
/// many, from the parameters (each query uses those it needs): ?1 the name, ?2 the address or network (null where it
/// is not counted), ?3 the earliest time that counts, ?4 the limit less one.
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

/// For each place in `networksOf`, narrowest first, the query that finds the newest failure that reaches its ceiling.
constexpr std::array kNewestOfANetwork{
    "SELECT at FROM login_failures WHERE address = ?2 AND at > ?3 ORDER BY at DESC LIMIT 1 OFFSET ?4",
    "SELECT at FROM login_failures WHERE wider = ?2 AND at > ?3 ORDER BY at DESC LIMIT 1 OFFSET ?4",
    "SELECT at FROM login_failures WHERE widest = ?2 AND at > ?3 ORDER BY at DESC LIMIT 1 OFFSET ?4",
};
constexpr const char* kNetworkWords = "这个网络登录失败太多次，%d分钟后再试";

/// Refuses while the failures that `newestFailures` counts have reached `failures`. The wait is for the oldest of
/// those that reach it to stop counting.
void refuseWhileFailed(const Request& request, const char* newestFailures, const Json& name, const Json& network,
                       int failures, const char* words) {
    const Json newest = request.db.row(newestFailures, {name, network, request.now - kCountedSeconds, failures - 1});
    refuseWhileCounted(request, newest, kCountedSeconds, words);
}

void refuseWhileFailed(const Request& request, const Limit& limit, const Json& name, const Json& address) {
    refuseWhileFailed(request, limit.newestFailures, name, address, limit.failures, limit.words);
}

/// The narrowest network of the request's address, by which a name's failures and an account's known addresses are
/// kept; null where addresses are not counted.
Json addressOf(const Request& request) {
    return request.address.empty() ? Json() : Json(crowdOf(request.address));
}

}  // namespace

void refuseLogin(const Request& request, const std::string& foldedName, const std::string& name) {
    const Json address = addressOf(request);
    refuseWhileFailed(request, kOfANameFromAnAddress, foldedName, address);
    const std::vector<Network> networks = networksOf(request.address);
    for (std::size_t place = 0; place < networks.size(); ++place) {
        refuseWhileFailed(request, kNewestOfANetwork.at(place), foldedName, networks[place].name,
                          kFailuresOfANetwork.of(networks[place].span), kNetworkWords);
    }
    // Guessers elsewhere are not to shut the owner out at home.
    const bool known = request.db.exists(
        "SELECT 1 FROM known_addresses k JOIN accounts a ON a.id = k.account WHERE a.name = ? AND k.address = ?",
        {name, address});
    if (!known) refuseWhileFailed(request, kOfANameInAll, foldedName, address);
}

void admitLogin(const Request& request, const std::string& foldedName, const std::string& name) {
    refuseLogin(request, foldedName, name);
    const std::vector<Network> networks = networksOf(request.address);
    const auto nameAt = [&networks](std::size_t place) {
        return place < networks.size() ? Json(networks[place].name) : Json();
    };
    request.db.run("DELETE FROM login_failures WHERE at <= ?", {request.now - kCountedSeconds});
    request.db.run("INSERT INTO login_failures (name, address, wider, widest, at) VALUES (?, ?, ?, ?, ?)",
                   {foldedName, nameAt(0), nameAt(1), nameAt(2), request.now});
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
        {accountId, addressOf(request), request.now});
    request.db.run(R"(
        DELETE FROM known_addresses WHERE account = ?1 AND address NOT IN
            (SELECT address FROM known_addresses WHERE account = ?1 ORDER BY at DESC LIMIT ?2))",
                   {accountId, kMostKnown});
}

}  // namespace cloud
