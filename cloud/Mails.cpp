// Players' messages, the marriages that the service sees made and ended in them, and the delivery of all mail.
#include "Platform/Device/Clock.h"
#include "Platform/Strings.h"
#include "cloud/Request.h"
#include "cloud/Visitors.h"

namespace cloud {
namespace {

constexpr int kMessageType = 20;
/// Ten years, so that even a player who stays away for long learns of his divorce.
constexpr int kMessageSeconds = 3650 * 86400;
constexpr int kMostWaiting = 100;
/// A game sends nothing but the words of marriage, and waits for the answer to a proposal: nobody who means it has ten
/// unread with one player, or sends one twenty in an hour.
constexpr int kMostWaitingFromOne = 10;
constexpr int kMostAnHour = 20;
constexpr std::int64_t kCountedSeconds = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;
/// As many as a game keeps; any more would only make it drop the oldest of them again.
constexpr int kMostMailsSent = 2000;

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

/// Refuses a message beyond its sender's share of the receiver's mailbox, or beyond what he may send there in an hour;
/// the wait is for the oldest of that hour's messages to stop counting.
void refuseBeyondShare(Transaction& db, const Json& from, int to, std::int64_t now) {
    db.run("DELETE FROM messages_sent WHERE at <= ?", {now - kCountedSeconds});
    const Json last =
        db.row("SELECT at FROM messages_sent WHERE receiver = ? AND sender = ? ORDER BY at DESC LIMIT 1 OFFSET ?",
               {to, from, kMostAnHour - 1});
    if (!last.isNull()) {
        const std::int64_t wait = last["at"].toInt64() + kCountedSeconds - now;
        throw Refusal{platform::format("你给对方的消息太多了，%d分钟后再试",
                                       static_cast<int>((wait + kSecondsPerMinute - 1) / kSecondsPerMinute))};
    }
    const Json waiting = db.row("SELECT count(*) AS n FROM mails WHERE account = ? AND sender = ?", {to, from});
    require(waiting["n"].toInt() < kMostWaitingFromOne, "对方还没有收到你先前的消息，请稍后再试");
}

/// Makes room in a full mailbox for one more message from `from`. What goes is the oldest message of the sender who has
/// the most waiting, counting the new one, and on a tie the newcomer's own; answers and divorces never go. A proposal
/// that goes was never relayed, and so is not left to be answered.
void makeRoom(Transaction& db, const Json& from, int to) {
    const Json waiting = db.row("SELECT count(*) AS n FROM mails WHERE account = ? AND type = ?", {to, kMessageType});
    if (waiting["n"].toInt() < kMostWaiting) return;
    const Json gone = db.row(R"(
        DELETE FROM mails WHERE id = (
            SELECT min(id) FROM mails WHERE account = ?1 AND sender IS NOT NULL
            GROUP BY sender ORDER BY count(*) + (sender = ?2) DESC, sender = ?2 DESC, min(id) LIMIT 1)
        RETURNING sender, award)",
                             {to, from});
    require(!gone.isNull(), "对方的信箱已经满了");
    if (Json::parse(gone["award"].toText()).value_or(Json())["msg"].toText() == kProposal)
        db.run(
            "DELETE FROM proposals WHERE rowid = (SELECT min(rowid) FROM proposals WHERE suitor = ? AND courted = ?)",
            {gone["sender"], to});
}

/// Lets a message in that takes its sender's share of the mailbox, and counts it.
void admitShared(const Request& request, const Json& from, int to) {
    refuseBeyondShare(request.db, from, to, request.now);
    makeRoom(request.db, from, to);
    request.db.run("INSERT INTO messages_sent VALUES (?, ?, ?)", {from, to, request.now});
}

}  // namespace

Json relayMessage(const Request& request) {
    requireRoomForNew(request, "发送消息");
    const Json sender = request.account();
    const Request letter{request.db, request.fields["ext"], request.now};
    const int to = letter.number("to", 1);
    const std::string word = letter.text("msg", 1, 200, "消息");
    require(to != sender["id"].toInt(), "不能给自己发消息");
    require(request.db.exists("SELECT 1 FROM accounts WHERE id = ?", {to}), "找不到这位玩家");
    request.db.run("DELETE FROM mails WHERE expires <= ?", {request.now});
    const bool alwaysThrough = noteMarriageWord(request.db, word, sender["id"], to);
    if (!alwaysThrough) admitShared(request, sender["id"], to);

    // Who it is from is the service's to say, whatever the message claims.
    const Json message = Json::Object{{"from", std::to_string(sender["id"].toInt())},
                                      {"fname", sender["name"]},
                                      {"msg", word},
                                      {"sub", letter.text("sub", 0, 200, "主题")}};
    request.db.run(
        "INSERT INTO mails (type, account, sender, title, award, created, expires) VALUES (?, ?, ?, '', ?, ?, ?)",
        {kMessageType, to, alwaysThrough ? Json() : sender["id"], message.write(), request.now,
         request.now + kMessageSeconds});
    return done();
}

Json fetchMails(const Request& request) {
    const std::string visitor = request.visitor();
    const Json account = request.db.row("SELECT id FROM accounts WHERE uid = ?", {visitor});
    // Games read dates as local time without daylight saving. All the messages go, and the newest of the mails, but
    // oldest first: a game keeps them in the order they come, and drops the first kept when it has too many.
    Json mails = request.db.rows(
        R"(
        WITH own AS (
            SELECT * FROM mails WHERE expires > ?1 AND (uid = ?2 OR account = ?3 OR (uid IS NULL AND account IS NULL))),
        newest AS (SELECT id FROM own WHERE type <> ?5 ORDER BY id DESC LIMIT ?6)
        SELECT CAST(id AS TEXT) AS id, CAST(type AS TEXT) AS type, title, award,
               datetime(created + ?4, 'unixepoch') AS cttime, datetime(expires + ?4, 'unixepoch') AS eptime
        FROM own WHERE type = ?5 OR id IN newest ORDER BY own.id)",
        {request.now, codeOfStored(visitor), account["id"], platform::standardZoneOffset(), kMessageType,
         kMostMailsSent});
    // The game keeps each mail once by its id, but would act on a message every time.
    request.db.run("DELETE FROM mails WHERE type = ? AND account = ?", {kMessageType, account["id"]});
    return mails;
}

}  // namespace cloud
