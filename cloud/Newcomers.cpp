#include "cloud/Newcomers.h"

#include "Platform/Strings.h"

namespace cloud {
namespace {

/// How long a newcomer counts against its address.
constexpr std::int64_t kCountedSeconds = 3600;

constexpr std::int64_t kSecondsPerMinute = 60;

/// As stored in `newcomers.kind`.
enum Kind { kAccount = 1, kGame = 2 };

struct Limit {
    Kind kind;
    int most;
    const char* words;
};

constexpr Limit kAccounts{kAccount, kAccountsAnHour, "这个网络新注册的账号太多了，%d分钟后再试"};
constexpr Limit kGames{kGame, kNewGamesAnHour, "这个网络新来的存档太多了，%d分钟后再试"};

/// Refuses while the address has brought the most newcomers of the kind. The wait is for the oldest of those to stop
/// counting.
void refuseCrowded(const Request& request, const Limit& limit) {
    if (request.address.empty()) return;
    const Json last = request.db.row(R"(
        SELECT at FROM newcomers WHERE kind = ? AND address = ? AND at > ? ORDER BY at DESC LIMIT 1 OFFSET ?)",
                                     {limit.kind, request.address, request.now - kCountedSeconds, limit.most - 1});
    if (last.isNull()) return;
    const std::int64_t wait = last["at"].toInt64() + kCountedSeconds - request.now;
    throw Refusal{platform::format(limit.words, (wait + kSecondsPerMinute - 1) / kSecondsPerMinute)};
}

void count(const Request& request, const Limit& limit) {
    refuseCrowded(request, limit);
    if (request.address.empty()) return;
    request.db.run("DELETE FROM newcomers WHERE at <= ?", {request.now - kCountedSeconds});
    request.db.run("INSERT INTO newcomers (kind, address, at) VALUES (?, ?, ?)",
                   {limit.kind, request.address, request.now});
}

}  // namespace

void refuseCrowdedRegistration(const Request& request) {
    refuseCrowded(request, kAccounts);
}

void countRegistration(const Request& request) {
    count(request, kAccounts);
}

Json storeSaveOfNewcomer(const Request& request) {
    if (!request.db.exists("SELECT 1 FROM visitor_saves WHERE uid = ?", {request.visitor()})) {
        requireRoomForNew(request, "保存新来的存档");
        count(request, kGames);
    }
    return storeSave(request);
}

}  // namespace cloud
