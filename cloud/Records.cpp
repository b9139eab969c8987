// What the service keeps of a hero's play: the copy of his save and his best damage.
#include "cloud/NewName.h"
#include "cloud/Request.h"

namespace cloud {
namespace {

constexpr int kChallenges = 4;
/// The damages are counted in a tree over 2^31 - damage, from 1 for the greatest to 2^31 for a damage of 0, so that the
/// rows above a damage are those of the lower nodes.
constexpr std::int64_t kCountedNodes = std::int64_t{1} << 31;

/// A hero's name on a ranking follows the rules of an account's.
constexpr NameKind kHeroNames{
    .label = "姓名",
    .longest = 32,
    .sameName = kSameAccountName,
    .lookAlike = kLookAlikeAccountName,
};

/// The name that the visitor's row of a ranking bears: that of the account that he is logged in to, whatever name his
/// game sends; else the one sent, which may not look like an account's, so that nobody passes for a member of the
/// community there.
std::string heroNameOf(const Request& request, const std::string& visitor) {
    const Json account = request.db.row("SELECT name FROM accounts WHERE uid = ?", {visitor});
    if (!account.isNull()) return account["name"].toText();
    const NewName name = newName(request, kHeroNames);
    require(!request.db.exists(kHeroNames.lookAlike, {name.looks.folded, name.looks.written}),
            "这个姓名和别人的用户名太像了，登录后才能上榜");
    return name.name;
}

/// Adds `change` rows of `hurt` to the challenge's counts: to the node of that damage and each node above it in the
/// tree, 31 at most.
void countDamage(Transaction& db, int challenge, int hurt, int change) {
    db.run(R"(
        WITH RECURSIVE nodes (node) AS (
            SELECT ?2 UNION ALL SELECT node + (node & -node) FROM nodes WHERE node + (node & -node) <= ?3)
        INSERT INTO damage_counts SELECT ?1, node, ?4 FROM nodes WHERE true
        ON CONFLICT DO UPDATE SET rows = rows + excluded.rows)",
           {challenge, kCountedNodes - hurt, kCountedNodes, change});
}

/// The place of the visitor's row in its challenge's ranking, 0 when he has none: one more than the rows of greater
/// damage, summed over 31 nodes at most, and those of equal damage that come first, dealt earlier or stored first.
int placeOf(Transaction& db, int challenge, const std::string& visitor) {
    const Json own =
        db.row("SELECT rowid AS id, hurt, dealt FROM damage WHERE fbh = ? AND uid = ?", {challenge, visitor});
    if (own.isNull()) return 0;
    const Json above = db.row(R"(
        WITH RECURSIVE nodes (node) AS (
            SELECT ?2 UNION ALL SELECT node - (node & -node) FROM nodes WHERE node - (node & -node) > 0)
        SELECT ifnull(sum(rows), 0) AS n FROM damage_counts WHERE fbh = ?1 AND node IN nodes)",
                              {challenge, kCountedNodes - own["hurt"].toInt64() - 1});
    const Json level = db.row("SELECT count(*) AS n FROM damage WHERE fbh = ? AND hurt = ? AND (dealt, rowid) < (?, ?)",
                              {challenge, own["hurt"], own["dealt"], own["id"]});
    return static_cast<int>(above["n"].toInt64() + level["n"].toInt64()) + 1;
}

}  // namespace

Json storeSave(const Request& request) {
    const std::string copy = request.text("cun", 1, 200000, "存档");
    const int build = request.number("bud", 0);
    request.db.run("REPLACE INTO visitor_saves VALUES (?, ?, ?)", {request.visitor(), copy, build});
    if (request.fields["userid"].toInt() != 0)
        request.db.run("REPLACE INTO account_saves VALUES (?, ?, ?)", {request.account()["id"], copy, build});
    return done();
}

Json fetchSave(const Request& request) {
    Json save;
    if (request.fields.has("userid")) {
        const int owner = request.number("userid", 1);
        const Json asker = request.db.row(R"(
            SELECT 1 FROM accounts WHERE uid = ?1 AND (id = ?2 OR id IN (SELECT spouse FROM spouses WHERE account = ?2)))",
                                          {request.visitor("asker"), owner});
        require(!asker.isNull(), "只能读取自己或配偶的存档");
        save = request.db.row("SELECT cun, bud FROM account_saves WHERE account = ?", {owner});
    } else {
        save = request.db.row("SELECT cun, bud FROM visitor_saves WHERE uid = ?", {request.visitor()});
    }
    require(!save.isNull(), "云端没有这份存档");
    return save;
}

Json storeDamage(const Request& request) {
    const int challenge = request.number("fbh", 1, kChallenges);
    const std::string visitor = request.visitor();
    const std::string name = heroNameOf(request, visitor);
    const int level = request.number("ulv", 0, 10000);
    const int build = request.number("bud", 0);
    const int hurt = request.number("hurt", 0);
    const int sexClass = request.number("sexcl", 0, 119);
    // Only a game's best damage is kept.
    const Json best = request.db.row("SELECT hurt FROM damage WHERE fbh = ? AND uid = ?", {challenge, visitor});
    if (!best.isNull() && best["hurt"].toInt() >= hurt) return done();
    if (!request.db.exists("SELECT 1 FROM damage WHERE fbh IN (1, 2, 3, 4) AND uid = ?", {visitor}))
        requireRoomForNew(request, "记录新来的成绩");
    request.db.run(R"(
        INSERT INTO damage VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE
        SET name = excluded.name, ulv = excluded.ulv, bud = excluded.bud, hurt = excluded.hurt, sexcl = excluded.sexcl,
            dealt = excluded.dealt)",
                   {challenge, visitor, name, level, build, hurt, sexClass, request.now});
    if (!best.isNull()) countDamage(request.db, challenge, best["hurt"].toInt(), -1);
    countDamage(request.db, challenge, hurt, 1);
    return done();
}

Json fetchRanking(const Request& request) {
    const int challenge = request.number("fbh", 1, kChallenges);
    const auto [size, skipped] = request.page();
    const int place = placeOf(request.db, challenge, request.visitor());
    Json list = request.db.rows(R"(
        SELECT iif(uid = ?1, ?2, '') AS uid, name, ulv, bud, hurt, sexcl, fbh FROM damage WHERE fbh = ?3
        ORDER BY hurt DESC, dealt, rowid LIMIT ?4 OFFSET ?5)",
                                {request.visitor(), request.visitorAsSent(), challenge, size, skipped});
    return Json::Object{{"rank", place}, {"list", std::move(list)}};
}

}  // namespace cloud
