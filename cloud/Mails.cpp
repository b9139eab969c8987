// Players' messages, the marriages that the service sees made and ended in them, and the delivery of all mail.
#include "Platform/Device/Clock.h"
#include "cloud/Request.h"
#include "cloud/Visitors.h"

namespace cloud {
namespace {

constexpr int kMessageType = 20;
/// Ten years, so that even a player who stays away for long learns of his divorce.
constexpr int kMessageSeconds = 3650 * 86400;
constexpr int kMostWaiting = 100;

constexpr const char* kProposal = "jh";
constexpr const char* kConsent = "tyjh";
constexpr const char* kRefusal = "jjjh";
constexpr const char* kDivorce = "lh";

/// Uses up a proposal: each gets one answer.
void answerProposal(Transaction& db, const Json& suitor, const Json& courted) {
    const int answered = db.run(
        "DELETE FROM proposals WHERE rowid = (SELECT min(rowid) FROM proposals WHERE suitor = ? AND courted = ?)",
        {suitor, courted});
    require(answered > 0, "对方并没有向你求婚");
}

bool divorce(Transaction& db, const Json& one, const Json& other) {
    if (db.run("DELETE FROM spouses WHERE account IN (?1, ?2) AND spouse IN (?1, ?2)", {one, other}) == 0) return false;
    // A proposal left over from their courtship must not let one of them marry the other again unasked.
    db.run("DELETE FROM proposals WHERE suitor IN (?1, ?2) AND courted IN (?1, ?2)", {one, other});
    return true;
}

/// Keeps the record of who asked and who is married to whom, and refuses what does not follow from it. True for an
/// answer or a divorce, which must get through however full the receiver's box is.
bool noteMarriageWord(Transaction& db, const std::string& word, const Json& from, const Json& to) {
    const bool isAnswer = word == kConsent || word == kRefusal;
    if (isAnswer) answerProposal(db, to, from);
    if (word == kProposal) db.run("INSERT INTO proposals VALUES (?, ?)", {from, to});
    if (word == kConsent) db.run("INSERT OR IGNORE INTO spouses VALUES (?1, ?2), (?2, ?1)", {from, to});
    return isAnswer || (word == kDivorce && divorce(db, from, to));
}

bool hasRoom(Transaction& db, int account) {
    const Json waiting =
        db.row("SELECT count(*) AS n FROM mails WHERE account = ? AND type = ?", {account, kMessageType});
    return waiting["n"].toInt() < kMostWaiting;
}

}  // namespace

Json relayMessage(const Request& request) {
    const Json sender = request.account();
    const Request letter{request.db, request.fields["ext"], request.now};
    const int to = letter.number("to", 1);
    const std::string word = letter.text("msg", 1, 200, "消息");
    require(to != sender["id"].toInt(), "不能给自己发消息");
    require(request.db.exists("SELECT 1 FROM accounts WHERE id = ?", {to}), "找不到这位玩家");
    request.db.run("DELETE FROM mails WHERE expires <= ?", {request.now});
    require(noteMarriageWord(request.db, word, sender["id"], to) || hasRoom(request.db, to), "对方的信箱已经满了");

    // Who it is from is the service's to say, whatever the message claims.
    const Json message = Json::Object{{"from", std::to_string(sender["id"].toInt())},
                                      {"fname", sender["name"]},
                                      {"msg", word},
                                      {"sub", letter.text("sub", 0, 200, "主题")}};
    request.db.run("INSERT INTO mails (type, account, title, award, created, expires) VALUES (?, ?, '', ?, ?, ?)",
                   {kMessageType, to, message.write(), request.now, request.now + kMessageSeconds});
    return done();
}

Json fetchMails(const Request& request) {
    const std::string visitor = request.visitor();
    const Json account = request.db.row("SELECT id FROM accounts WHERE uid = ?", {visitor});
    // Games read dates as local time without daylight saving.
    Json mails = request.db.rows(R"(
        SELECT CAST(id AS TEXT) AS id, CAST(type AS TEXT) AS type, title, award,
               datetime(created + ?4, 'unixepoch') AS cttime, datetime(expires + ?4, 'unixepoch') AS eptime
        FROM mails WHERE expires > ?1 AND (uid = ?2 OR account = ?3 OR (uid IS NULL AND account IS NULL))
        ORDER BY mails.id)",
                                 {request.now, codeOfStored(visitor), account["id"], platform::standardZoneOffset()});
    // The game keeps each mail once by its id, but would act on a message every time.
    request.db.run("DELETE FROM mails WHERE type = ? AND account = ?", {kMessageType, account["id"]});
    return mails;
}

}  // namespace cloud
