// Beating a sect's leader may win a piece of its suit, and makes him stronger for the next time.
#include <algorithm>
#include <optional>

#include "Core/Combat/Battle.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/Saturate.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/UI.h"
#include "Online/Daily/NetTaskExt.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"

namespace {

/// `Puren::kLeaderFightsToday` holds the fights in units of this, and below it their day number.
constexpr int kOneFight = 10000;
// This text serves as the gate's message, and the two tips put it after their own reason.
constexpr const char* kDoesNotCount = "本次无法获得套装奖励，对手死亡不计难度增加。";

// A sect's number is the position of its leader in `class_leader_id`. The kill counters and
// `class_suit_itemOffset` are indexed with the same number, so the three have to keep one order.
std::optional<int> sectLedBy(int npc) {
    const auto* leader = std::ranges::find(VeskData::class_leader_id, npc);
    if (leader == VeskData::class_leader_id.end()) return std::nullopt;
    return static_cast<int>(leader - VeskData::class_leader_id.begin());
}

// The answer is a reference into the hero's record, so callers can raise the count through it. The
// sect must come from `sectLedBy`, as the index is not checked here.
int& killsOfLeader(int sect) {
    return Player::si()->puren[Puren::kFirstLeaderKills + sect];
}

// The record is fights * 10000 + day number. On day 3100 after two fights it holds 23100: 23100 %
// 10000 is 3100, and 23100 / 10000 is 2. On any other day it is overwritten with the bare day
// number, which brings the count back to 0.
int fightsToday() {
    int& record = Player::si()->puren[Puren::kLeaderFightsToday];
    if (record % kOneFight != NetTaskExt::p_getFactDaysForm2017()) record = NetTaskExt::p_getFactDaysForm2017();
    return record / kOneFight;
}

/// The item that a leader drops; 0 for none.
int rollDrop(int sect) {
    constexpr int kSuitPieces = 5;
    // Chances in a thousand. The commoners have no badge, and their leader is freer with his suit.
    constexpr int kMilitiaPieceChance = 150;
    constexpr int kPieceChance = 20;
    constexpr int kBadgeChance = 380;
    const bool isMilitia = sect == SectId::kNone;
    const int roll = platform::randomBelow(1000);
    // A single roll from 0 to 999 decides everything. For a sect, 0-19 is a suit piece, 20-399 a
    // badge and 400-999 nothing; for the commoners, 0-149 is a piece and the rest nothing.
    if (roll < (isMilitia ? kMilitiaPieceChance : kPieceChance))
        return VeskData::class_suit_itemOffset[sect] + platform::randomBelow(kSuitPieces);
    return !isMilitia && roll < kPieceChance + kBadgeChance ? ItemId::kSectBadge : 0;
}

// Empty entries are removed first so that they take up none of the 16 places. When all the places
// hold real items the new one is left out without notice.
void addToLoot(std::vector<NpcItem>& loot, int item) {
    constexpr std::size_t kMostKinds = 16;
    std::erase_if(loot, [](const NpcItem& entry) { return entry.id == 0; });
    if (loot.size() < kMostKinds) loot.push_back({item, 1});
}

}  // namespace

// The factor grows by 1 for every `killsPerStep` kills: with 50, a leader killed 125 times gets 1
// + 125 / 50 = 3.5. `isLeader` may be null, and it is written even when the fallback is returned.
float NetTaskExt::ZhangmenStrengthIfneed(int npc, bool* isLeader, float fallback) {
    constexpr int kUsualKillsPerStep = 50;
    constexpr int kMostKills = 10000;
    const std::optional<int> sect = sectLedBy(npc);
    if (isLeader != nullptr) *isLeader = sect.has_value();
    if (!sect) return fallback;
    // The ratio is a divisor, so a configured value below 1 gives way to the usual 50 further
    // down.
    const int killsPerStep = DataSync::online_getInt("nr_ratio", kUsualKillsPerStep);
    return 1 + static_cast<float>(std::clamp(killsOfLeader(*sect), 0, kMostKills)) /
                   static_cast<float>(killsPerStep < 1 ? kUsualKillsPerStep : killsPerStep);
}

// Answers false only for someone who leads no sect. Each branch sets the reason before it goes on
// to the fight, because `ZhangmenKilledItemSet` reads it afterwards to decide whether the victory
// counts.
bool NetTaskExt::ZhangmenBattleCheckIfneed(int npc, bool /*spar*/) {
    if (!sectLedBy(npc)) return false;
    const Continuation fight = [npc](int) { Battle::start(npc, UI::npc_image_id); };
    const int dailyLimit = DataSync::online_getInt("leader_dt", 10);
    if (!p_checkLocalTimeAndNetwork(kDoesNotCount, fight)) {
        ZhangmenCannotRewardReason = NoRewardReason::kGate;
    } else if (dailyLimit < 1) {
        ZhangmenCannotRewardReason = NoRewardReason::kSwitchedOff;
        UI::DrawTip(platform::format("服务暂时关闭，%s", kDoesNotCount), fight);
    } else if (const int fights = fightsToday(); fights >= dailyLimit) {
        // The count rises in `ZhangmenKilledItemSet`, not when a fight starts, so it is the
        // rewarded victories that use up the limit.
        ZhangmenCannotRewardReason = NoRewardReason::kDailyLimit;
        UI::DrawTip(platform::format("今日已攻打%d次，明日重置次数，%s", fights, kDoesNotCount), fight);
    } else {
        ZhangmenCannotRewardReason = NoRewardReason::kNone;
        fight(0);
    }
    return true;
}

bool NetTaskExt::ZhangmenKilledItemSet() {
    // Without a running battle there is no opponent to look up, and the later uses of `sBattle`
    // are reached only when a sect was found.
    const std::optional<int> sect = Battle::sBattle ? sectLedBy(Battle::sBattle->opponentId) : std::nullopt;
    if (!sect || ZhangmenCannotRewardReason != NoRewardReason::kNone) return false;
    if (const int item = rollDrop(*sect); item != 0) addToLoot(Battle::sBattle->loot, item);
    // The kill counts whether or not anything dropped, so the leader grows stronger either way.
    addSaturating(killsOfLeader(*sect), 1);
    // Adding a whole unit leaves the day number below it as it is: 3100 becomes 13100.
    addSaturating(Player::si()->puren[Puren::kLeaderFightsToday], kOneFight);
    Vesk::WriteSave();
    return true;
}
