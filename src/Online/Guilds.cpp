// Guilds: the list of them or of one's own members, and the player's membership.
#include <array>

#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Res/Ids.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Screen.h"
#include "Online/Command.h"
#include "Platform/Strings.h"

using platform::Json;

namespace {

// Used for display only, as the second number in "12/50" beside a guild.
constexpr int kMostMembers = 50;
constexpr int kFounderRank = 9;
constexpr int kLowestAdminRank = 99;
/// A member's listed level holds his rank in units of this.
constexpr int kRankFactor = 10000;

// What a member's sex code has in its tens: the two things that keep a single person from marrying.
constexpr int kHomelessMark = 10;
constexpr int kMaoshanMark = 20;

UserConfig& user() {
    return UserConfig::getInstance();
}

int guildNumber() {
    return platform::leadingInteger(user()._groupId);
}

// Answers a copy, and an empty unit for a row outside the list, so the getters built on it need no
// range check of their own.
GHUnit rowAt(int row) {
    return row >= 0 && row < Online::getLoadGroupCount() ? Online::loadGroups[row] : GHUnit{};
}

GHUnit guildRow(const Json& guild) {
    return {.name = guild["name"].toText("无名"), .bref = guild["bref"].toText(), .count = guild["hasin"].toInt(1)};
}

// `count` holds the age here, but the number of members in a guild's row. `getGroupRightTitle`
// tells the two apart by `hasGroup`, which is why the list must be emptied when the membership
// changes.
GHUnit memberRow(const Json& member) {
    return {.name = member["name"].toText("无名"),
            .count = member["age"].toInt(),
            .level = member["level"].toInt(),
            .sex = member["sex"].toInt()};
}

void takePage(const Json::Array& rows, bool members) {
    constexpr std::size_t kFullPage = 50;
    // A page with fewer than 50 rows is taken for the last. The rows are counted as they came,
    // before those without a usable id are skipped.
    if (rows.size() < kFullPage) Online::nomore = true;
    for (const Json& row : rows) {
        const int id = row[members ? "userid" : "id"].toInt();
        if (id < 1) continue;
        Online::loadGroups.emplace_back(members ? memberRow(row) : guildRow(row)).id = std::to_string(id);
    }
    UI::Refresh();
}

// Outside a guild the request is for guilds, and the filters for sex and age are ignored. Inside
// one, a negative sex means either, and an age of 14 or less sets no limit.
ValueMap listFields(int page, int pageSize, int sex, int minimumAge) {
    constexpr int kYoungest = 14;
    ValueMap fields{{"page", page}, {"pagesize", pageSize}};
    if (!Online::hasGroup()) {
        fields.emplace_back("hasinmin", DataSync::online_getInt("ghhasinmin", 0));
        return fields;
    }
    if (sex >= 0) fields.emplace_back("sex", sex);
    if (minimumAge > kYoungest) fields.emplace_back("agemin", minimumAge);
    fields.emplace_back("groupid", guildNumber());
    return fields;
}

const char* badgeOf(int rank) {
    if (rank == kFounderRank) return "㊣";
    return rank > 0 ? "ψ" : "";
}

/// The fields, and what the guild's list is to show of the hero.
ValueMap withMemberValues(ValueMap fields) {
    const Player& hero = *Player::si();
    // A plain code of 1 with no villa becomes 11, and 31 if the hero also belongs to Maoshan.
    // `sexTitle` takes this apart again.
    int sex = command::sexCode();
    if (hero.lasting_tasks[Lasting::kOwnsVilla] == 0) sex += kHomelessMark;
    if (hero.class_id == SectId::kMaoshan) sex += kMaoshanMark;
    fields.emplace_back("userid", command::accountNumber());
    fields.emplace_back("age", hero.age());
    fields.emplace_back("sex", sex);
    fields.emplace_back("level", hero.GetPlayerLevel());
    return fields;
}

/// The loaded rows go, since they are of the other kind from now on.
void changeMembership(const std::string& guildId, int rank) {
    // The save below writes the whole user record, so a guild name or description that belongs to
    // the change must be set before this function is called, as `joinGroup` does.
    user()._groupId = guildId;
    user()._groupConfim = rank;
    user()._lastJoinGroupTime = SafeStore::secondsOfNow();
    user().saveToFile();
    Online::clearLoadList();
}

}  // namespace

// Fetches one page into `loadGroups`, unless it is there already. The time and the sex filter of
// the last request are kept so that later calls and late replies can be judged against them.
void Online::getGroups(int page, int pageSize, int sex, int minimumAge, GroupsCallback done) {
    constexpr int kFreshSeconds = 300;
    // Only a request for the first page can find the list stale; reading on to further pages never
    // throws away the rows before them.
    const bool stale = page == 0 && SafeStore::secondsOfNow() - lastReqTime > kFreshSeconds;
    // Rows fetched with another sex filter must not mix with the new ones.
    if (stale || sex != lastReqMerbSex) clearLoadList();
    // With 100 rows loaded and pages of 50, page 1 starts at 50 and is present, while page 2
    // starts at 100 and must be fetched. A page that is present brings a refresh but no call of
    // `done`.
    if (page * pageSize < getLoadGroupCount()) return UI::Refresh();

    lastReqTime = SafeStore::secondsOfNow();
    lastReqMerbSex = sex;
    // `members` is fixed when the request leaves, because the reply has the kind of rows asked for
    // then, even if the hero has joined or left a guild since.
    auto onReply = [page, sex, members = hasGroup(), done = std::move(done)](const Json& reply,
                                                                             const VskCloud::Failure& failure) {
        // A reply for a filter that has since been changed is dropped, without calling `done`.
        if (members && lastReqMerbSex != sex) return;
        if (!failure && reply.has("data")) {
            // A list that was left and opened again before its reply came has asked for its first page twice.
            if (page == 0) clearLoadList();
            takePage(reply["data"].elements(), members);
        }
        if (done) done(loadGroups, failure.value_or(""));
    };
    VskCloud::sendCommand("gonghui_list", listFields(page, pageSize, sex, minimumAge), std::move(onReply));
}

// `nomore` goes back together with the rows; otherwise an emptied list would still count as
// complete.
void Online::clearLoadList() {
    loadGroups.clear();
    nomore = false;
}

int Online::getLoadGroupCount() {
    return static_cast<int>(loadGroups.size());
}

std::string Online::getGroupId(int row) {
    return rowAt(row).id;
}

std::string Online::getGroupTitle(int row) {
    return rowAt(row).name;
}

std::string Online::getGroupRightTitle(int row) {
    const GHUnit unit = rowAt(row);
    if (unit.id.empty()) return {};
    if (!hasGroup()) return platform::format("%d/%d", unit.count, kMostMembers);
    // A listed level of 90035 splits into rank 90035 / 10000 = 9, which shows the founder's badge,
    // and level 90035 % 10000 = 35.
    return platform::format("%sLv%d %s %d岁", badgeOf(unit.level / kRankFactor), unit.level % kRankFactor,
                            sexTitle(unit.sex), unit.count);
}

bool Online::isSelfId(int row) {
    return hasAccout() && rowAt(row).id == user()._userId;
}

std::string Online::sexTitle(int code) {
    constexpr std::array kWords{"单身男", "单身女", "已婚男", "已婚女"};
    constexpr std::array kMaoshanWords{"茅山男", "茅山女"};
    // The last digit chooses the word, so 31 gives 1. The mark for having no home is not shown: 11
    // reads the same as 1.
    const int kind = code % kHomelessMark;
    if (kind < 0 || kind >= std::ssize(kWords)) return "未知";
    // The Maoshan words exist for the unmarried only, so a married member keeps the ordinary word.
    return code >= kMaoshanMark && kind < command::kMarriedMark ? kMaoshanWords[kind] : kWords[kind];
}

bool Online::hasGroup() {
    return guildNumber() > 0;
}

std::string Online::myGroupName() {
    return user()._groupName;
}

bool Online::isGroupAdmin() {
    return user()._groupConfim >= kLowestAdminRank;
}

void Online::createGroup(const std::string& name, const std::string& brief, bool /*flag*/, Completion done) {
    ValueMap fields = withMemberValues({{"name", name}, {"bref", brief}, {"confim", 1}});
    // The fee is taken in the reply's handler, not when the request is sent, and the guild's id
    // comes from that reply.
    command::send("gonghui_new", std::move(fields), std::move(done), [](const Json& guild) {
        addSaturating(Player::si()->money, -kFoundingFee);
        changeMembership(std::to_string(guild["id"].toInt()), kFounderRank);
    });
}

void Online::joinGroup(const std::string& groupId, Completion done) {
    ValueMap fields =
        withMemberValues({{"username", user()._userName}, {"groupid", platform::leadingInteger(groupId)}});
    // The row is copied now because the list may be emptied or reloaded before the reply comes.
    // `perpareJoinIndex` must already point at the guild that `groupId` names.
    const GHUnit chosen = rowAt(perpareJoinIndex);
    command::send("gonghui_join", std::move(fields), std::move(done), [chosen](const Json& member) {
        user()._groupName = chosen.name;
        user()._groupBref = chosen.bref;
        // The guild and the rank are taken from the reply, not from what was asked for.
        changeMembership(std::to_string(member["groupid"].toInt()), member["confim"].toInt());
    });
}

void Online::quitGroup(Completion done) {
    if (!hasGroup()) return command::report(done, "您并不在公会中");
    ValueMap fields{{"groupid", guildNumber()}, {"userid", command::accountNumber()}};
    command::send("gonghui_quit", std::move(fields), std::move(done), [](const Json&) {
        // This clears the name and description too, and `changeMembership` then saves the result
        // along with the rank of 0.
        data_quitGroup();
        changeMembership("", 0);
    });
}

// Changes the record in memory only; saving it is left to the caller.
void Online::data_quitGroup() {
    user()._groupId = user()._groupName = user()._groupBref = "";
}

// Sends the hero's values as they are at this moment, so any change to them has to be made first.
// Marrying and divorcing both end up here.
void Online::uploadSelfInGroupDetail() {
    if (!hasGroup()) return;
    command::send("gonghui_upuser", withMemberValues({{"groupid", guildNumber()}, {"name", user()._userName}}), {});
}
