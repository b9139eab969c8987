/*
 * Turns request bodies into reply bodies over one database. `answerCommand` deciphers a form,
 * finds its command in a table and runs that handler inside one transaction, while
 * `answerUpdateCheck`, `setParameter` and `sendMail` run fixed statements of their own. These four
 * call `prepare` before they use the database, since the schema may still be missing after a disk
 * failure at construction. Writers go through `roomFor`, which takes the turn to write before it
 * measures the disk. The two answering methods turn refusals and runtime errors into plain
 * replies; the operator's two let them reach the caller.
 */
#include "cloud/Service.h"

#include <algorithm>
#include <functional>
#include <set>

#include "Platform/Device/Clock.h"
#include "Platform/Device/Log.h"
#include "cloud/Names.h"
#include "cloud/Newcomers.h"
#include "cloud/Request.h"
#include "cloud/Schema.h"
#include "cloud/Visitors.h"

namespace cloud {
namespace {

/// Much of the game is closed until a service opens it.
const Json::TextMap kDefaultParameters{{"qianzhuang", "1"},  {"closeduchang", "0"}, {"xxdj", "0"},
                                       {"randclsmax", "16"}, {"qxzboss", "2"},      {"qxzwg", "2"},
                                       {"openywd", "1"}};

// The field `c` of a request picks its handler here. A command counts as a writer unless
// `kReadings` names it too.
const std::map<std::string, Json (*)(const Request&)> kCommands{
    {"regist", registerAccount},        {"login", logIn},
    {"dropuser", dropAccount},          {"gonghui_list", listGuilds},
    {"gonghui_new", foundGuild},        {"gonghui_join", joinGuild},
    {"gonghui_quit", quitGuild},        {"gonghui_upuser", updateMember},
    {"vsk_message", relayMessage},      {"getmail", fetchMails},
    {"setsave", storeSaveOfNewcomer},   {"getsave", fetchSave},
    {"setmttd", storeDamageOfNewcomer}, {"getmttd", fetchRanking}};

/// Commands that only read, and so neither wait for the saves of others nor hold them up.
const std::set<std::string, std::less<>> kReadings{"getmttd", "gonghui_list", "getsave"};

std::string success(Json data) {
    return Json(Json::Object{{"err", 0}, {"desc", "ok"}, {"data", std::move(data)}}).write();
}

/// The reply that `work` makes, or the refusal that stopped it.
std::string guarded(const std::function<std::string()>& work) {
    // A refusal's own text goes to the client; a runtime error is logged and answered with one
    // general sentence, so its details stay in the log.
    try {
        return work();
    } catch (const Refusal& refused) {
        return Service::refusal(refused.desc);
    } catch (const std::runtime_error& error) {
        platform::logError("community service: %s", error.what());
        return Service::refusal("服务器繁忙，请稍后再试");
    }
}

}  // namespace

Service::Service(const std::filesystem::path& database, platform::EnvelopeKeys keys, const Reserve& reserve,
                 int newcomersAnHour)
    : Service(database, std::move(keys), Room::of(database, reserve), newcomersAnHour) {}

Service::Service(const std::filesystem::path& database, platform::EnvelopeKeys keys, Room room, int newcomersAnHour)
    : m_database(database), m_room(std::move(room)), m_keys(std::move(keys)), m_newcomersAnHour(newcomersAnHour) {
    // Stands outside the `try`, so whatever it throws leaves the constructor. Only a
    // `DatabaseError` from `prepare` is held back, and only while the database is not open.
    loadNameFolding();
    try {
        prepare();
    } catch (const DatabaseError& fault) {
        // A disk that failed once may not fail again; but a database of a later version stays what it is.
        if (m_database.isOpen()) throw;
        platform::logError("community service: %s: %s; trying again at the next request", database.string(),
                           fault.what());
    }
}

void Service::prepare() {
    if (m_prepared) return;
    // The flag follows the installation, so a throw here leaves it false and the next call tries
    // again.
    installSchema(m_database);
    m_prepared = true;
}

Allowance Service::roomFor(Transaction& db) const {
    // Measured in the turn to write, so that no other writer fills what was measured before this one writes.
    db.begin();
    return m_room.allowance();
}

std::string Service::refusal(const std::string& desc) {
    return Json(Json::Object{{"err", 1}, {"desc", desc}}).write();
}

std::string Service::answerCommand(std::string_view form, const std::string& address) {
    return guarded([&] {
        // Measured before any parsing or deciphering is paid for. The limit is 512 << 10 = 524288
        // bytes, and a form of exactly that size passes.
        require(form.size() <= kLargestRequest, "请求过大");
        const std::string text = platform::openEnvelope(platform::parseForm(form)["v"], m_keys.request).value_or("");
        const Json fields = Json::parse(text).value_or(Json());
        require(fields.isObject(), "请求格式有误");
        const auto command = kCommands.find(fields["c"].toText());
        require(command != kCommands.end(), "未知的请求");

        prepare();
        const bool reading = kReadings.contains(command->first);
        // A reader skips the room check, so `getsave` is still answered on a full disk. A writer
        // is stopped here only at `kReadingOnly`; any other allowance goes on to the handler in
        // `room`, which can refuse by it.
        Transaction db(m_database, reading ? Access::kRead : Access::kWrite);
        const Allowance room = reading ? Allowance::kAnything : roomFor(db);
        require(room != Allowance::kReadingOnly, kNoRoomToWrite);
        Json data = command->second({db, fields, platform::unixTime(), address, room, m_newcomersAnHour});
        // Committed before the reply is made, so a commit that throws ends in `guarded` as a
        // refusal and not as "ok". Only a success is sealed; refusals go out as plain JSON.
        db.commit();
        return platform::sealEnvelope(success(std::move(data)), m_keys.reply);
    });
}

std::string Service::answerUpdateCheck() {
    return guarded([&] {
        prepare();
        // Stored rows are laid over the defaults: a stored `randclsmax` of 20 replaces the 16, and
        // without a row the 16 stands. `mv` has no default in the table, hence the "0" below.
        Json::TextMap parameters = kDefaultParameters;
        for (const Json& row : Transaction(m_database).rows("SELECT name, value FROM parameters"))
            parameters[row["name"].toText()] = row["value"].toText();
        const std::string lowestVersion = parameters.contains("mv") ? parameters["mv"] : "0";
        return success(
            Json::Object{{"ut", platform::unixTime()}, {"mv", lowestVersion}, {"param", Json::fromTexts(parameters)}});
    });
}

void Service::setParameter(const std::string& name, const std::string& value) {
    prepare();
    Transaction db(m_database);
    if (roomFor(db) == Allowance::kReadingOnly)
        throw std::runtime_error("the disk has less room than the last reserve, so nothing is written");
    // Both statements share one transaction, so a failed insert does not cost the old value. For
    // an empty value the deletion is the whole work, as it uncovers the default.
    db.run("DELETE FROM parameters WHERE name = ?", {name});
    if (!value.empty()) db.run("INSERT INTO parameters VALUES (?, ?)", {name, value});
    db.commit();
}

void Service::sendMail(const Mail& mail) {
    constexpr int kWithAttachments = 1;
    constexpr int kNotice = 9;
    constexpr std::size_t kLongestAccountId = 10;
    constexpr std::int64_t kSecondsPerDay = 86400;
    Json::Array attachments;
    for (const auto& [id, count] : mail.attachments) attachments.emplace_back(Json::Object{{"id", id}, {"num", count}});
    // A game's code, or else an account id; a visitor id is neither, and nobody is to be asked for one.
    const std::optional<std::string> code = readCode(mail.to);
    // Three cases follow: a code fills `uid`, an account id fills `account`, and an empty `to`
    // leaves both null. A code has twelve symbols and an id at most ten digits, so no text can be
    // read as both.
    const bool toAccount = !code && !mail.to.empty();
    const bool isAccountId = mail.to.size() <= kLongestAccountId && std::ranges::all_of(mail.to, [](char character) {
                                 return character >= '0' && character <= '9';
                             });
    if (toAccount && !isAccountId) throw std::runtime_error(mail.to + " is neither an account id nor a game's code");
    const Json account = toAccount ? Json(platform::leadingInteger(mail.to)) : Json();
    prepare();
    Transaction db(m_database);
    if (roomFor(db) != Allowance::kAnything)
        throw std::runtime_error("the disk has less room than the reserve, so no mail is made");
    // Asked after `roomFor` has taken the turn to write, so no other writer can drop the account
    // between this check and the insert.
    if (toAccount && !db.exists("SELECT 1 FROM accounts WHERE id = ?", {account}))
        throw std::runtime_error("no account has the id " + mail.to);
    const std::int64_t now = platform::unixTime();
    db.run("INSERT INTO mails (type, uid, account, title, award, created, expires) VALUES (?, ?, ?, ?, ?, ?, ?)",
           {attachments.empty() ? kNotice : kWithAttachments, code ? Json(*code) : Json(), account, mail.title,
            Json(attachments).write(), now, now + mail.days * kSecondsPerDay});
    db.commit();
}

}  // namespace cloud
