#include <limits>

#include "cloud/Request.h"

namespace cloud {
namespace {

constexpr int kMessageDays = 30;
constexpr int kMostWaiting = 100;

/// Keeps the record of who asked and who is married to whom, and refuses what does not follow from it.
void noteMarriageWord(Database& db, const std::string& word, const Json& from, const Json& to) {
    if (word == "jh") {
        db.run("INSERT OR IGNORE INTO proposals VALUES (?, ?)", {from, to});
    } else if (word == "tyjh" || word == "jjjh") {
        require(!db.row("DELETE FROM proposals WHERE suitor = ? AND courted = ? RETURNING 1", {to, from}).isNull(),
                "对方并没有向你求婚");
        if (word == "tyjh") db.run("INSERT OR IGNORE INTO spouses VALUES (?1, ?2), (?2, ?1)", {from, to});
    } else if (word == "lh") {
        db.run("DELETE FROM spouses WHERE account IN (?1, ?2) AND spouse IN (?1, ?2)", {from, to});
    }
}

}  // namespace

Json relayMessage(const Request& request) {
    const Json sender = request.account();
    const Request letter{request.db, request.fields["ext"], request.now};
    const int to = letter.number("to", 1, std::numeric_limits<int>::max());
    const std::string word = letter.text("msg", 1, 200, "消息");
    require(to != sender["id"].toInt(), "不能给自己发消息");
    require(!request.db.row("SELECT 1 FROM accounts WHERE id = ?", {to}).isNull(), "找不到这位玩家");
    request.db.run("DELETE FROM mails WHERE expires <= ?", {request.now});
    require(request.db.row("SELECT count(*) AS n FROM mails WHERE account = ?", {to})["n"].toInt() < kMostWaiting,
            "对方的信箱已经满了");
    noteMarriageWord(request.db, word, sender["id"], to);

    const Json message = Json::Object{{"from", std::to_string(sender["id"].toInt())},
                                      {"fname", sender["name"]},
                                      {"msg", word},
                                      {"sub", letter.text("sub", 0, 200, "主题")}};
    request.db.run(
        "INSERT INTO mails (type, account, title, award, created, expires) VALUES (20, ?1, '', ?2, ?3, ?3 + ?4 * "
        "86400)",
        {to, message.write(), request.now, kMessageDays});
    return done();
}

Json fetchMails(const Request& request) {
    const Json account = request.db.row("SELECT id FROM accounts WHERE uid = ?", {request.visitor()});
    Json mails = request.db.rows(R"(
        SELECT CAST(id AS TEXT) AS id, CAST(type AS TEXT) AS type, title, award,
               datetime(created, 'unixepoch', 'localtime') AS cttime, datetime(expires, 'unixepoch', 'localtime') AS eptime
        FROM mails WHERE expires > ?1 AND (uid = ?2 OR account = ?3 OR (uid IS NULL AND account IS NULL))
        ORDER BY mails.id)",
                                 {request.now, request.visitor(), account["id"]});
    // The game keeps each mail once by its id, but would act on a message every time.
    request.db.run("DELETE FROM mails WHERE type = 20 AND account = ?", {account["id"]});
    return mails;
}

}  // namespace cloud
