#include <array>

#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Res/Ids.h"
#include "Core/Toolkit/Screen.h"
#include "Online/Command.h"
#include "Platform/Strings.h"

using platform::Json;

namespace {

constexpr int kFounderRank = 9;
constexpr int kRankFactor = 10000;
constexpr int kMaoshanMark = 20;

UserConfig& user() {
    return UserConfig::getInstance();
}
int guildNumber() {
    return platform::leadingInteger(user()._groupId);
}

GHUnit rowAt(int row) {
    return row >= 0 && row < Online::getLoadGroupCount() ? Online::loadGroups[row] : GHUnit{};
}

ValueMap withMemberValues(ValueMap fields) {
    const Player& hero = *Player::si();
    const int sex = hero.sex + (hero.married != 0 ? 2 : 0) + (hero.lasting_tasks[Lasting::kOwnsVilla] == 0 ? 10 : 0) +
                    (hero.class_id == SectId::kMaoshan ? kMaoshanMark : 0);
    fields.insert(fields.end(),
                  {{"userid", accountNumber()}, {"age", hero.age()}, {"sex", sex}, {"level", hero.GetPlayerLevel()}});
    return fields;
}

void changeMembership(const std::string& guildId, int rank) {
    user()._groupId = guildId;
    user()._groupConfim = rank;
    user()._lastJoinGroupTime = SafeStore::secondsOfNow();
    user().saveToFile();
    Online::clearLoadList();
}

void takeRows(const Json::Array& rows, bool members) {
    constexpr std::size_t kFullPage = 50;
    if (rows.size() < kFullPage) Online::nomore = true;
    for (const Json& row : rows) {
        const int id = row[members ? "userid" : "id"].toInt();
        if (id > 0)
            Online::loadGroups.push_back({std::to_string(id), row["name"].toText("无名"), row["bref"].toText(),
                                          members ? row["age"].toInt() : row["hasin"].toInt(1), row["level"].toInt(),
                                          row["sex"].toInt()});
    }
    UI::Refresh();
}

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

}  // namespace

void Online::getGroups(int page, int pageSize, int sex, int minimumAge, GroupsCallback done) {
    constexpr int kFreshSeconds = 300;
    if (sex != lastReqMerbSex || (page == 0 && SafeStore::secondsOfNow() - lastReqTime > kFreshSeconds))
        clearLoadList();
    if (page * pageSize < getLoadGroupCount()) return UI::Refresh();
    lastReqTime = SafeStore::secondsOfNow();
    lastReqMerbSex = sex;
    VskCloud::sendCommand(
        "gonghui_list", listFields(page, pageSize, sex, minimumAge),
        [=, members = hasGroup(), done = std::move(done)](const Json& reply, const VskCloud::Failure& failure) {
            if (members && lastReqMerbSex != sex) return;
            if (!failure && page == 0) clearLoadList();
            if (!failure && reply.has("data")) takeRows(reply["data"].elements(), members);
            if (done) done(loadGroups, failure.value_or(""));
        });
}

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
bool Online::isSelfId(int row) {
    return hasAccout() && rowAt(row).id == user()._userId;
}
bool Online::hasGroup() {
    return guildNumber() > 0;
}
std::string Online::myGroupName() {
    return user()._groupName;
}
bool Online::isGroupAdmin() {
    return user()._groupConfim > 98;
}

std::string Online::getGroupRightTitle(int row) {
    const GHUnit unit = rowAt(row);
    if (unit.id.empty()) return {};
    if (!hasGroup()) return platform::format("%d/50", unit.count);
    const int rank = unit.level / kRankFactor;
    return platform::format("%sLv%d %s %d岁",
                            rank == kFounderRank ? "㊣"
                            : rank > 0           ? "ψ"
                                                 : "",
                            unit.level % kRankFactor, sexTitle(unit.sex), unit.count);
}

std::string Online::sexTitle(int code) {
    constexpr std::array kWords{"单身男", "单身女", "已婚男", "已婚女"};
    const int kind = code % 10;
    if (code >= kMaoshanMark && kind < 2) return kind == 0 ? "茅山男" : "茅山女";
    return kind >= 0 && kind < std::ssize(kWords) ? kWords[kind] : "未知";
}

void Online::createGroup(const std::string& name, const std::string& brief, bool /*flag*/, Completion done) {
    sendCommunityCommand("gonghui_new", withMemberValues({{"name", name}, {"bref", brief}, {"confim", 1}}),
                         std::move(done), [](const Json& guild) {
                             Player::si()->money -= kFoundingFee;
                             changeMembership(std::to_string(guild["id"].toInt()), kFounderRank);
                         });
}

void Online::joinGroup(const std::string& groupId, Completion done) {
    sendCommunityCommand(
        "gonghui_join",
        withMemberValues({{"username", user()._userName}, {"groupid", platform::leadingInteger(groupId)}}),
        std::move(done), [chosen = rowAt(perpareJoinIndex)](const Json& member) {
            user()._groupName = chosen.name;
            user()._groupBref = chosen.bref;
            changeMembership(std::to_string(member["groupid"].toInt()), member["confim"].toInt());
        });
}

void Online::quitGroup(Completion done) {
    if (!hasGroup()) return done ? done(false, "您并不在公会中") : void();
    sendCommunityCommand("gonghui_quit", {{"groupid", guildNumber()}, {"userid", accountNumber()}}, std::move(done),
                         [](const Json&) {
                             data_quitGroup();
                             changeMembership("", 0);
                         });
}

void Online::data_quitGroup() {
    user()._groupId = user()._groupName = user()._groupBref = "";
}

void Online::uploadSelfInGroupDetail() {
    if (hasGroup())
        sendCommunityCommand("gonghui_upuser",
                             withMemberValues({{"groupid", guildNumber()}, {"name", user()._userName}}), {});
}
