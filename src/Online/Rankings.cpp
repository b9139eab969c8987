#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Shell/GameCenter.h"
#include "Online/Command.h"

using platform::Json;

namespace {

int& fetchTimeOf(int challenge) {
    return Online::m_playerRankNos[challenge + 1000];
}

}  // namespace

void Online::setMTTDHurt(int challenge, int damage, Completion done) {
    const ValueMap fields{{"sexcl", rankingClass()},
                          {"bud", GameCenter::getIntBuild()},
                          {"uid", DataSync::local_visiterId()},
                          {"name", Player::si()->player_name},
                          {"fbh", challenge},
                          {"hurt", damage},
                          {"ulv", Player::si()->GetPlayerLevel()}};
    VskCloud::sendCommand("setmttd", fields,
                          [challenge, done = std::move(done)](const Json&, const VskCloud::Failure& failure) {
                              if (!failure) fetchTimeOf(challenge) = 0;
                              if (done) done(!failure, failure.value_or(""));
                          });
}

void Online::getMTTDRank(int challenge, int page, Completion done) {
    constexpr int kFreshSeconds = 3600;
    if (SafeStore::secondsOfNow() - fetchTimeOf(challenge) < kFreshSeconds && !m_ranksMap[challenge].empty())
        return done ? done(true, "") : void();
    sendCommunityCommand(
        "getmttd", {{"page", page}, {"pagesize", 50}, {"fbh", challenge}, {"bud", GameCenter::getIntBuild()}},
        std::move(done), [challenge](const Json& ranking) {
            if (const int place = ranking["rank"].toInt(-1); place >= 0) m_playerRankNos[challenge] = place;
            fetchTimeOf(challenge) = SafeStore::secondsOfNow();
            std::vector<RankUnit>& rows = m_ranksMap[challenge] = {};
            for (const Json& row : ranking["list"].elements())
                rows.push_back({row["uid"].toText(), row["name"].toText(), row["ulv"].toInt(), row["bud"].toInt(),
                                row["hurt"].toInt(), row["sexcl"].toInt(), row["fbh"].toInt()});
        });
}
