// The damage rankings of the daily challenges.
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Shell/GameCenter.h"
#include "Online/Command.h"

using platform::Json;

namespace {

// The time shares a map with the places: challenge 3 has its place under 3 and its time under
// 1003, so challenge numbers must not lie 1000 apart. A missing entry is created as 0, which
// counts as long expired.
int& fetchTimeOf(int challenge) {
    constexpr int kFetchTimeKeys = 1000;
    return Online::m_playerRankNos[kFetchTimeKeys + challenge];
}

bool isFresh(int challenge) {
    constexpr int kFreshSeconds = 3600;
    // An age of 3599 seconds still passes, 3600 does not. A ranking without rows is never fresh,
    // so it is asked for again even within the hour.
    return SafeStore::secondsOfNow() - fetchTimeOf(challenge) < kFreshSeconds && !Online::m_ranksMap[challenge].empty();
}

RankUnit rowOf(const Json& row) {
    return {.uid = row["uid"].toText(),
            .name = row["name"].toText(),
            .ulv = row["ulv"].toInt(),
            .bud = row["bud"].toInt(),
            .hurt = row["hurt"].toInt(),
            .sexcl = row["sexcl"].toInt(),
            .fbh = row["fbh"].toInt()};
}

void takeRanking(int challenge, const Json& ranking) {
    // Without a rank the -1 fails the test and the earlier place stays; a place of 0 is stored.
    if (const int place = ranking["rank"].toInt(-1); place >= 0) Online::m_playerRankNos[challenge] = place;
    fetchTimeOf(challenge) = SafeStore::secondsOfNow();
    std::vector<RankUnit>& rows = Online::m_ranksMap[challenge];
    // The new page replaces the old rows instead of being added to them.
    rows.clear();
    for (const Json& row : ranking["list"].elements()) rows.push_back(rowOf(row));
}

}  // namespace

void Online::setMTTDHurt(int challenge, int damage, Completion done) {
    const ValueMap fields{{"sexcl", command::rankingClass()},
                          {"bud", GameCenter::getIntBuild()},
                          {"uid", DataSync::local_visiterId()},
                          {"name", Player::si()->player_name},
                          {"fbh", challenge},
                          {"hurt", damage},
                          {"ulv", Player::si()->GetPlayerLevel()}};
    // This reply need not have data.
    auto onReply = [challenge, done = std::move(done)](const Json&, const VskCloud::Failure& failure) {
        // With the time at 0 isFresh() fails, so the next getMTTDRank() asks the service; the old
        // rows stay until takeRanking() replaces them.
        if (!failure) fetchTimeOf(challenge) = 0;
        command::report(done, failure);
    };
    VskCloud::sendCommand("setmttd", fields, std::move(onReply));
}

void Online::getMTTDRank(int challenge, int page, Completion done) {
    constexpr int kPageSize = 50;
    if (isFresh(challenge)) return command::report(done);
    ValueMap fields{{"page", page}, {"pagesize", kPageSize}, {"fbh", challenge}, {"bud", GameCenter::getIntBuild()}};
    // Binding the challenge here files the reply's rows under the number that was asked for.
    command::send("getmttd", std::move(fields), std::move(done), std::bind_front(takeRanking, challenge));
}
