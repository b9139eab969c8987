#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Player/Setting.h"
#include "Core/Shell/GameCenter.h"
#include "Online/Command.h"
#include "Platform/Strings.h"

using platform::Json;

void Online::backsaveToCloudIfneed() {
    constexpr int kLowestLevel = 30;
    const Player& hero = *Player::si();
    const std::string save = Setting::get(Setting::kCurrentSlot);
    if (hero.GetPlayerLevel() < kLowestLevel || save.empty()) return;
    VskCloud::addBacksave({{"name", hero.player_name},
                           {"cun", DataSync::encode_backsave(save)},
                           {"sex", rankingClass()},
                           {"uid", DataSync::local_visiterId()},
                           {"bud", GameCenter::getIntBuild()},
                           {"ulv", hero.GetPlayerLevel()},
                           {"userid", accountNumber()},
                           {"email", UserConfig::getInstance()._email}},
                          {});
}

void Online::getBacksave(const std::string& id, Completion done) {
    constexpr std::size_t kLongestAccountId = 10;
    constexpr std::size_t kShortestSave = 11;
    constexpr int kOldestBuild = 7;
    if (!done) return;
    const ValueMap fields = id.size() > kLongestAccountId ? ValueMap{{"uid", id}}
                                                          : ValueMap{{"userid", platform::leadingInteger(id)},
                                                                     {"asker", DataSync::local_visiterId()}};
    VskCloud::sendCommand(
        "getsave", fields, [done = std::move(done)](const Json& reply, const VskCloud::Failure& failure) {
            if (failure || !reply.has("data")) return done(false, failure.value_or(reply["desc"].toText("未知错误")));
            const std::string save =
                DataSync::decode_backsave(platform::replaceAll(reply["data"]["cun"].toText(), " ", "+"));
            const bool usable =
                save.size() >= kShortestSave && reply["data"]["bud"].toInt(kOldestBuild) <= GameCenter::getIntBuild();
            done(usable, usable ? save : "cun null or to short");
        });
}

void Online::downloadConsortSaveAppend() {
    constexpr std::size_t kShortestId = 4;
    const std::string& spouse = Player::si()->consort_name;
    if (spouse.size() < kShortestId) return;
    getBacksave(spouse, [](bool ok, const std::string& save) {
        if (ok) Setting::save(save, Setting::kSpouseSlot);
    });
}
