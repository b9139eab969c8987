// The cloud copy of the hero's save, and the fetching of the spouse's.
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Player/Setting.h"
#include "Core/Shell/GameCenter.h"
#include "Online/Command.h"
#include "Platform/Strings.h"

using platform::Json;

namespace {

/// Whose save is wanted. An account's is given only to its owner and his spouse, so the request says who asks.
ValueMap ownerFields(const std::string& id) {
    if (id.size() > Online::kLongestAccountId) return {{"uid", id}};
    return {{"userid", platform::leadingInteger(id)}, {"asker", DataSync::local_visiterId()}};
}

/// The save string of a cloud copy; empty when it is too short to be one, or a newer build has written it.
std::string readCopy(const Json& copy) {
    constexpr std::size_t kShortestSave = 11;
    constexpr int kOldestBuild = 7;
    if (copy["bud"].toInt(kOldestBuild) > GameCenter::getIntBuild()) return {};
    // A service that reads it as part of a form has turned its plus signs into blanks.
    std::string save = DataSync::decode_backsave(platform::replaceAll(copy["cun"].toText(), " ", "+"));
    if (save.size() < kShortestSave) save.clear();
    return save;
}

}  // namespace

void Online::backsaveToCloudIfneed() {
    constexpr int kLowestLevel = 30;
    const Player& hero = *Player::si();
    const std::string save = Setting::get(Setting::kCurrentSlot);
    if (hero.GetPlayerLevel() < kLowestLevel || save.empty()) return;
    const ValueMap fields{{"name", hero.player_name},           {"cun", DataSync::encode_backsave(save)},
                          {"sex", command::rankingClass()},     {"uid", DataSync::local_visiterId()},
                          {"bud", GameCenter::getIntBuild()},   {"ulv", hero.GetPlayerLevel()},
                          {"userid", command::accountNumber()}, {"email", UserConfig::getInstance()._email}};
    VskCloud::addBacksave(fields, {});
}

void Online::getBacksave(const std::string& id, Completion done) {
    if (!done) return;
    auto onReply = [done = std::move(done)](const Json& reply, const VskCloud::Failure& reported) {
        if (const VskCloud::Failure failure = command::failureOf(reply, reported)) return done(false, *failure);
        const std::string save = readCopy(reply["data"]);
        done(!save.empty(), save.empty() ? "cun null or to short" : save);
    };
    VskCloud::sendCommand("getsave", ownerFields(id), std::move(onReply));
}

void Online::downloadConsortSaveAppend() {
    constexpr std::size_t kShortestId = 4;
    const std::string& spouse = Player::si()->consort_name;
    if (spouse.size() < kShortestId) return;
    getBacksave(spouse, [](bool ok, const std::string& save) {
        if (ok) Setting::save(save, Setting::kSpouseSlot);
    });
}
