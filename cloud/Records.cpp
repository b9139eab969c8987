// What the service keeps of a hero's play: the copy of his save and his best damage.
#include "cloud/Request.h"

namespace cloud {
namespace {

constexpr int kChallenges = 4;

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
    request.db.run(R"(
        INSERT INTO damage VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE
        SET name = excluded.name, ulv = excluded.ulv, bud = excluded.bud, hurt = excluded.hurt, sexcl = excluded.sexcl,
            dealt = excluded.dealt
        WHERE excluded.hurt > hurt)",
                   {request.number("fbh", 1, kChallenges), request.visitor(), request.text("name", 0, 32, "姓名"),
                    request.number("ulv", 0, 10000), request.number("bud", 0), request.number("hurt", 0),
                    request.number("sexcl", 0, 119), request.now});
    return done();
}

Json fetchRanking(const Request& request) {
    const int challenge = request.number("fbh", 1, kChallenges);
    const auto [size, skipped] = request.page();
    const Json own = request.db.row(R"(
        SELECT place FROM (SELECT uid, row_number() OVER (ORDER BY hurt DESC, dealt, rowid) AS place FROM damage WHERE fbh = ?)
        WHERE uid = ?)",
                                    {challenge, request.visitor()});
    Json list = request.db.rows(R"(
        SELECT iif(uid = ?, uid, '') AS uid, name, ulv, bud, hurt, sexcl, fbh FROM damage WHERE fbh = ?
        ORDER BY hurt DESC, dealt, rowid LIMIT ? OFFSET ?)",
                                {request.visitor(), challenge, size, skipped});
    return Json::Object{{"rank", own["place"].toInt()}, {"list", std::move(list)}};
}

}  // namespace cloud
