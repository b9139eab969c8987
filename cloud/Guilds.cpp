// Guilds and their members.
#include "cloud/NewName.h"

namespace cloud {
namespace {

constexpr int kFounderRank = 9;
constexpr int kMostMembers = 50;

/// Guilds whose names look alike by either look, which an older service let be founded, keep those names.
constexpr NameKind kGuildNames{
    .label = "公会名称",
    .longest = 16,
    .sameName = "SELECT 1 FROM guilds WHERE name = ?",
    .lookAlike = "SELECT 1 FROM guilds WHERE look IN (?1, ?2) OR written_look IN (?1, ?2)",
};

void writeMemberValues(const Request& request, const Json& accountId) {
    request.db.run(
        "UPDATE members SET age = ?, sex = ?, level = ? WHERE account = ?",
        {request.number("age", 0, 999), request.number("sex", 0, 99), request.number("level", 0, 9999), accountId});
}

void addMember(const Request& request, const Json& guildId, int rank) {
    const Json account = request.account();
    require(!request.db.exists("SELECT 1 FROM members WHERE account = ?", {account["id"]}),
            "你已经在一个公会中了，请重新登录");
    request.db.run("INSERT INTO members (account, guild, rank) VALUES (?, ?, ?)", {account["id"], guildId, rank});
    writeMemberValues(request, account["id"]);
}

}  // namespace

Json listGuilds(const Request& request) {
    const auto [size, skipped] = request.page();
    const Json& fields = request.fields;
    if (!fields.has("groupid")) {
        // Walks the index of sizes down to the end of the page, and no further. A guild without members, which an older
        // service may have left, is not listed.
        return request.db.rows(R"(
            SELECT id, name, brief AS bref, hasin FROM guilds WHERE hasin >= max(?, 1)
            ORDER BY hasin DESC, id LIMIT ? OFFSET ?)",
                               {fields["hasinmin"].toInt(), size, skipped});
    }
    // A code 10 higher says that the member had no home on joining. No game reports one that is won later.
    return request.db.rows(
        R"(
        SELECT a.id AS userid, a.name, m.age, m.sex, m.rank * 10000 + m.level AS level
        FROM members m JOIN accounts a ON a.id = m.account
        WHERE m.guild = ?1 AND (?2 < 0 OR m.sex IN (?2, ?2 + 10)) AND m.age >= ?3
        ORDER BY m.rank DESC, m.level DESC, a.id LIMIT ?4 OFFSET ?5)",
        {fields["groupid"].toInt(), fields["sex"].toInt(-1), fields["agemin"].toInt(), size, skipped});
}

Json foundGuild(const Request& request) {
    requireRoomForNew(request, "创建公会");
    const NewName name = newName(request, kGuildNames);
    requireUnused(request, kGuildNames, name);
    Json guild =
        request.db.row("INSERT INTO guilds (name, brief, look, written_look) VALUES (?, ?, ?, ?) RETURNING id",
                       {name.name, request.text("bref", 0, 128, "公会简介"), name.looks.folded, name.looks.written});
    addMember(request, guild["id"], kFounderRank);
    return guild;
}

Json joinGuild(const Request& request) {
    const int guild = request.number("groupid", 1);
    const int members = request.db.row("SELECT hasin FROM guilds WHERE id = ?", {guild})["hasin"].toInt();
    require(members > 0, "这个公会已经解散了");
    require(members < kMostMembers, "这个公会已经满员了");
    addMember(request, guild, 0);
    return Json::Object{{"groupid", guild}, {"confim", 0}};
}

Json quitGuild(const Request& request) {
    const Json account = request.account();
    // A game forgets the guild of its last account when it logs in to one without it.
    require(request.db.exists("SELECT 1 FROM members WHERE account = ? AND guild = ?",
                              {account["id"], request.number("groupid", 1)}),
            "您并不在这个公会中");
    removeMember(request.db, account["id"]);
    return done();
}

Json updateMember(const Request& request) {
    writeMemberValues(request, request.account()["id"]);
    return done();
}

void removeMember(Transaction& db, const Json& accountId) {
    const Json gone = db.row("DELETE FROM members WHERE account = ? RETURNING guild, rank", {accountId});
    if (gone["rank"].toInt() != kFounderRank) return;
    const Json heir =
        db.row("SELECT account FROM members WHERE guild = ? ORDER BY level DESC, account", {gone["guild"]});
    if (heir.isNull()) {
        db.run("DELETE FROM guilds WHERE id = ?", {gone["guild"]});
    } else {
        db.run("UPDATE members SET rank = ? WHERE account = ?", {kFounderRank, heir["account"]});
    }
}

}  // namespace cloud
