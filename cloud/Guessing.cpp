#include "cloud/Guessing.h"

#include "Platform/Strings.h"

namespace cloud {
namespace {

/// How long a failed login counts.
constexpr std::int64_t kCountedSeconds = 600;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr int kFailuresOfAName = 5;
constexpr int kFailuresFromAnAddress = 20;

/// Refuses while `failures` of the failed logins that the query finds are still counted. The wait is for the
/// oldest of them to stop counting.
void refuseWhileCounted(const Request& request, const char* newestFailures, const Json& key, int failures,
                        const char* words) {
    const Json last = request.db.row(newestFailures, {key, request.now - kCountedSeconds, failures - 1});
    if (last.isNull()) return;
    const std::int64_t wait = last["at"].toInt64() + kCountedSeconds - request.now;
    throw Refusal{platform::format(words, (wait + kSecondsPerMinute - 1) / kSecondsPerMinute)};
}

}  // namespace

void admitLogin(const Request& request, const std::string& foldedName) {
    refuseWhileCounted(request,
                       "SELECT at FROM login_failures WHERE name = ? AND at > ? ORDER BY at DESC LIMIT 1 OFFSET ?",
                       foldedName, kFailuresOfAName, "密码错了太多次，%d分钟后再试");
    const Json address = request.address.empty() ? Json() : Json(request.address);
    if (!request.address.empty())
        refuseWhileCounted(
            request, "SELECT at FROM login_failures WHERE address = ? AND at > ? ORDER BY at DESC LIMIT 1 OFFSET ?",
            address, kFailuresFromAnAddress, "这个网络登录失败太多次，%d分钟后再试");
    request.db.run("DELETE FROM login_failures WHERE at <= ?", {request.now - kCountedSeconds});
    request.db.run("INSERT INTO login_failures (name, address, at) VALUES (?, ?, ?)",
                   {foldedName, address, request.now});
}

void forgiveFailures(Transaction& db, const std::string& foldedName) {
    db.run("DELETE FROM login_failures WHERE name = ?", {foldedName});
}

}  // namespace cloud
