#include "cloud/Service.h"

#include <functional>

#include "Platform/Device/Clock.h"
#include "Platform/Device/Log.h"
#include "cloud/Request.h"

namespace cloud {
namespace {

constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, email TEXT NOT NULL,
        salt TEXT NOT NULL, hash TEXT NOT NULL, uid TEXT UNIQUE);
    CREATE TABLE IF NOT EXISTS guilds (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, brief TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS members (
        account INTEGER PRIMARY KEY REFERENCES accounts, guild INTEGER NOT NULL REFERENCES guilds,
        rank INTEGER NOT NULL, age INTEGER, sex INTEGER, level INTEGER);
    CREATE INDEX IF NOT EXISTS members_by_guild ON members (guild);
    CREATE TABLE IF NOT EXISTS proposals (
        suitor INTEGER REFERENCES accounts ON DELETE CASCADE, courted INTEGER REFERENCES accounts ON DELETE CASCADE,
        PRIMARY KEY (suitor, courted));
    CREATE TABLE IF NOT EXISTS spouses (
        account INTEGER REFERENCES accounts ON DELETE CASCADE, spouse INTEGER REFERENCES accounts ON DELETE CASCADE,
        PRIMARY KEY (account, spouse));
    CREATE TABLE IF NOT EXISTS mails (
        id INTEGER PRIMARY KEY AUTOINCREMENT, type INTEGER NOT NULL, uid TEXT,
        account INTEGER REFERENCES accounts ON DELETE CASCADE,
        title TEXT NOT NULL, award TEXT NOT NULL, created INTEGER NOT NULL, expires INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS saves (
        uid TEXT PRIMARY KEY, account INTEGER UNIQUE REFERENCES accounts ON DELETE CASCADE,
        cun TEXT NOT NULL, bud INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS damage (
        fbh INTEGER, uid TEXT, name TEXT, ulv INTEGER, bud INTEGER, hurt INTEGER, sexcl INTEGER, dealt INTEGER,
        UNIQUE (fbh, uid));
    CREATE TABLE IF NOT EXISTS parameters (name TEXT PRIMARY KEY, value TEXT NOT NULL);
    -- A game never fetches the save of a spouse whose id has fewer than four digits.
    INSERT INTO sqlite_sequence SELECT 'accounts', 999 WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'accounts');
    COMMIT;
    PRAGMA foreign_keys = ON;)";

/// Much of the game is closed until a service opens it.
const Json::TextMap kDefaultParameters{{"qianzhuang", "1"},  {"closeduchang", "0"}, {"xxdj", "0"},
                                       {"randclsmax", "16"}, {"qxzboss", "2"},      {"qxzwg", "2"},
                                       {"openywd", "1"}};

const std::map<std::string, Json (*)(const Request&)> kCommands{
    {"regist", registerAccount},   {"login", logIn},
    {"dropuser", dropAccount},     {"gonghui_list", listGuilds},
    {"gonghui_new", foundGuild},   {"gonghui_join", joinGuild},
    {"gonghui_quit", quitGuild},   {"gonghui_upuser", updateMember},
    {"vsk_message", relayMessage}, {"getmail", fetchMails},
    {"setsave", storeSave},        {"getsave", fetchSave},
    {"setmttd", storeDamage},      {"getmttd", fetchRanking}};

std::string success(Json data) {
    return Json(Json::Object{{"err", 0}, {"desc", "ok"}, {"data", std::move(data)}}).write();
}

/// The reply that `work` makes, or the refusal that stopped it.
std::string guarded(const std::function<std::string()>& work) {
    try {
        return work();
    } catch (const Refusal& refused) {
        return Service::refusal(refused.desc);
    } catch (const DatabaseError& error) {
        platform::logError("database: %s", error.what());
        return Service::refusal("服务器繁忙，请稍后再试");
    }
}

}  // namespace

Service::Service(const std::filesystem::path& database, platform::EnvelopeKeys keys)
    : m_database(database), m_keys(std::move(keys)) {
    m_database.runScript(kSchema);
}

std::string Service::refusal(const std::string& desc) {
    return Json(Json::Object{{"err", 1}, {"desc", desc}}).write();
}

std::string Service::answerCommand(std::string_view form) {
    return guarded([&] {
        require(form.size() <= kLargestRequest, "请求过大");
        const std::string text = platform::openEnvelope(platform::parseForm(form)["v"], m_keys.request).value_or("");
        const Json fields = Json::parse(text).value_or(Json());
        require(fields.isObject(), "请求格式有误");
        const auto command = kCommands.find(fields["c"].toText());
        require(command != kCommands.end(), "未知的请求");

        const std::lock_guard lock(m_mutex);
        Transaction transaction(m_database);
        Json data = command->second({m_database, fields, platform::unixTime()});
        transaction.commit();
        return platform::sealEnvelope(success(std::move(data)), m_keys.reply);
    });
}

std::string Service::answerUpdateCheck() {
    return guarded([&] {
        const std::lock_guard lock(m_mutex);
        Json::TextMap parameters = kDefaultParameters;
        for (const Json& row : m_database.rows("SELECT name, value FROM parameters"))
            parameters[row["name"].toText()] = row["value"].toText();
        const std::string lowestVersion = parameters.contains("mv") ? parameters["mv"] : "0";
        return success(
            Json::Object{{"ut", platform::unixTime()}, {"mv", lowestVersion}, {"param", Json::fromTexts(parameters)}});
    });
}

void Service::setParameter(const std::string& name, const std::string& value) {
    const std::lock_guard lock(m_mutex);
    if (value.empty()) return m_database.run("DELETE FROM parameters WHERE name = ?", {name});
    m_database.run("INSERT OR REPLACE INTO parameters VALUES (?, ?)", {name, value});
}

void Service::sendMail(const Mail& mail) {
    constexpr int kWithAttachments = 1;
    constexpr int kNotice = 9;
    constexpr std::size_t kLongestAccountId = 10;
    Json::Array attachments;
    for (const auto& [id, count] : mail.attachments) attachments.emplace_back(Json::Object{{"id", id}, {"num", count}});
    const bool toVisitor = mail.to.size() > kLongestAccountId;
    const std::lock_guard lock(m_mutex);
    m_database.run(
        "INSERT INTO mails (type, uid, account, title, award, created, expires) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6 + "
        "?7 * 86400)",
        {attachments.empty() ? kNotice : kWithAttachments, toVisitor ? Json(mail.to) : Json(),
         toVisitor || mail.to.empty() ? Json() : Json(platform::leadingInteger(mail.to)), mail.title,
         Json(attachments).write(), platform::unixTime(), mail.days});
}

}  // namespace cloud
