#include "cloud/Newcomers.h"

#include <array>

namespace cloud {
namespace {

/// How long a newcomer counts against its networks.
constexpr std::int64_t kCountedSeconds = 3600;

/// As stored in `newcomers.kind`.
enum Kind { kAccount = 1, kGame = 2 };

struct Limit {
    Kind kind;
    Ceilings ceilings;
    /// For the networks of an address, and for all together.
    const char* words;
    const char* wordsForAll;
};

constexpr Limit kAccounts{kAccount, kAccountsAnHour, "这个网络新注册的账号太多了，%d分钟后再试",
                          "最近新注册的账号太多了，%d分钟后再试"};
constexpr Limit kGames{kGame, kNewGamesAnHour, "这个网络新来的存档太多了，%d分钟后再试",
                       "最近新来的存档太多了，%d分钟后再试"};

/// For each place in `networksOf`, narrowest first, the statement that finds the newest of the newcomers that reach
/// the ceiling: ?1 the network, ?2 the earliest time that counts, ?3 the ceiling less one, ?4 the kind.
constexpr std::array kNewestOfANetwork{
    "SELECT at FROM newcomers WHERE kind = ?4 AND address = ?1 AND at > ?2 ORDER BY at DESC LIMIT 1 OFFSET ?3",
    "SELECT at FROM newcomers WHERE kind = ?4 AND wider = ?1 AND at > ?2 ORDER BY at DESC LIMIT 1 OFFSET ?3",
    "SELECT at FROM newcomers WHERE kind = ?4 AND widest = ?1 AND at > ?2 ORDER BY at DESC LIMIT 1 OFFSET ?3",
};
constexpr const char* kNewestOfAll =
    "SELECT at FROM newcomers WHERE kind = ?4 AND at > ?2 ORDER BY at DESC LIMIT 1 OFFSET ?3";

/// Refuses while a network of the address, or all networks, have brought the most newcomers of the kind; otherwise
/// counts one. The wait is for the oldest of those that reach the ceiling to stop counting. Nothing is counted while
/// a ceiling is reached, so no flood makes the table longer than the ceiling of all networks.
void count(const Request& request, const Limit& limit) {
    const std::vector<Network> networks = networksOf(request.address);
    if (networks.empty()) return;
    const std::int64_t earliest = request.now - kCountedSeconds;
    for (std::size_t place = 0; place < networks.size(); ++place) {
        const Json newest =
            request.db.row(kNewestOfANetwork.at(place),
                           {networks[place].name, earliest, limit.ceilings.of(networks[place].span) - 1, limit.kind});
        refuseWhileCounted(request, newest, kCountedSeconds, limit.words);
    }
    const Json newest = request.db.row(kNewestOfAll, {Json(), earliest, request.newcomersAnHour - 1, limit.kind});
    refuseWhileCounted(request, newest, kCountedSeconds, limit.wordsForAll);

    const auto nameAt = [&networks](std::size_t place) {
        return place < networks.size() ? Json(networks[place].name) : Json();
    };
    request.db.run("DELETE FROM newcomers WHERE at <= ?", {earliest});
    request.db.run("INSERT INTO newcomers (kind, address, wider, widest, at) VALUES (?, ?, ?, ?, ?)",
                   {limit.kind, nameAt(0), nameAt(1), nameAt(2), request.now});
}

/// Counts the request's visitor id as a new game unless the service has seen it in a save or a ranking.
void countNewGame(const Request& request) {
    const std::string visitor = request.visitor();
    if (!request.db.exists("SELECT 1 FROM visitor_saves WHERE uid = ?1 UNION ALL SELECT 1 FROM damage WHERE uid = ?1",
                           {visitor}))
        count(request, kGames);
}

}  // namespace

void countRegistration(const Request& request) {
    count(request, kAccounts);
}

Json storeSaveOfNewcomer(const Request& request) {
    if (!request.db.exists("SELECT 1 FROM visitor_saves WHERE uid = ?", {request.visitor()}))
        requireRoomForNew(request, "保存新来的存档");
    countNewGame(request);
    return storeSave(request);
}

Json storeDamageOfNewcomer(const Request& request) {
    countNewGame(request);
    return storeDamage(request);
}

}  // namespace cloud
