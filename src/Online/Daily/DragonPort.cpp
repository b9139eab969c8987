// The dragon port's day: who is still to be beaten, what the coolie has told, and what a kill pays.
#include "Online/Daily/DragonPort.h"

#include <algorithm>
#include <array>

#include "Core/Combat/Battle.h"
#include "Core/Map/Map.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Npc/Task.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Toolkit/UI.h"
#include "Online/Daily/Activity.h"
#include "Online/Daily/Counter.h"
#include "Online/Daily/NetTaskExt.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"

namespace {

// The slot is shared with the duel's last-run day, which takes the lower four digits; the port's
// day stands above them.
constexpr daily::Counter kPortDay{Ud::kPortAndDuelDay, 10000};

/// The bits of `Ud::kPortHints`: the coolie's three topics, once told, and how the first two turned out.
enum Hint {
    kToldOfPowder = 1,
    kToldOfWeapons = 2,
    kToldOfGift = 4,
    kAllTopics = kToldOfPowder | kToldOfWeapons | kToldOfGift,
    kPowderVariant = 8,
    kWeaponsVariant = 16,
};
// Topic n is told when bit 1 << n is set. Topics 0 and 1 are also indexes into kRumours, and topic
// 2 is the gift, so the bits and the array must keep the same order.
constexpr int kTopicCount = 3;

struct Rumour {
    int variantBit;
    std::array<const char*, 2> variants;
};
constexpr std::array<Rumour, 2> kRumours{{
    {kPowderVariant, {"最近金龙帮主夜夜笙歌，内功大不如前了。", "最近连日暴雨，金龙帮的仓库受潮，炸药都不能用了。"}},
    {kWeaponsVariant,
     {"听说金龙帮主最近有伤在身，拳法只能发挥出五成功力。",
      "闻听金龙帮主惯用一对双刀，不过前阵打赌输给了黑风寨主一把。"}},
}};

int& hints() {
    return Player::si()->ud[Ud::kPortHints];
}

int& kills() {
    return Player::si()->ud[Ud::kPortKills];
}

// Places run from 0 for the first dock hand to 4 for the chief. The place is both the bit in
// kills() and the index of the bounty list.
int placeOf(int npc) {
    return npc - NpcId::kDockMinion1;
}

void tell(const Rumour& rumour) {
    const int variant = platform::randomBelow(2);
    // Clears the old variant bit before setting the new one: variant 0 leaves it clear, and
    // variant 1 sets it.
    hints() = (hints() & ~rumour.variantBit) | (variant * rumour.variantBit);
    UI::DrawDialog(rumour.variants[variant]);
}

std::string grant(const daily::ItemCounts& items) {
    return daily::grantItems(items, NetTaskExt::Jinlonggang_npc_strength);
}

// The setting holds one list for each place, divided by semicolons. By default the coolie, at
// place 3, pays 286:2, and the chief, at place 4, pays 288:3|289:3. A place beyond the last list
// pays nothing.
daily::ItemCounts bountyOn(int npc) {
    constexpr int kUnaidedBonus = 3;
    const std::vector<std::string> lists =
        platform::split(DataSync::online_getString("jlg_rwd", "286:3;286:5;286:8|287:2;286:2;288:3|289:3"), ";");
    if (placeOf(npc) >= std::ssize(lists)) return {};
    daily::ItemCounts items = daily::parseItemCounts(lists[placeOf(npc)]);
    // The extra stones are for beating the chief without having heard a single topic from the
    // coolie that day.
    if (npc == NpcId::kGoldenDragonChief && !(hints() & kAllTopics))
        items.emplace(ItemId::kScarletStone, kUnaidedBonus);
    return items;
}

}  // namespace

void NetTaskExt::Jinlonggang_map_load() {
    constexpr int kLevelsPerStep = 200;
    constexpr int kMostSteps = 20;
    // The new day must be settled before the loop below reads kills(), or yesterday's dead would
    // stay dead.
    if (kPortDay.read() != p_getFactDaysForm2017()) {
        kPortDay.write(p_getFactDaysForm2017());
        kills() = hints() = 0;
    }
    // A set bit means beaten today: with kills() at 5, the first and third dock hands are dead and
    // the other three alive.
    for (int npc = NpcId::kDockMinion1; daily::isOfDragonPort(npc); ++npc)
        KTLR::Map::si()->setNpcAlive(npc, !(kills() & 1 << placeOf(npc)));
    // Whole steps of 200 levels: level 150 gives 1, level 950 gives 4, and from level 4000 on it
    // stays at 20.
    Jinlonggang_npc_strength =
        static_cast<float>(std::clamp(Player::si()->GetPlayerLevel() / kLevelsPerStep, 1, kMostSteps));
}

void NetTaskExt::Jinlonggang_kuli_talk() {
    constexpr int kGiftPercent = 50;
    // Besides ending the talk, this guarantees an untold topic for the search below, which would
    // otherwise never stop.
    if ((hints() & kAllTopics) == kAllTopics) return task::CommonDialog();
    // Starts at a random topic and steps on, wrapping round, to the first one untold. With only
    // topic 0 told, a roll of 0 moves on to 1.
    int topic = platform::randomBelow(kTopicCount);
    while (hints() & 1 << topic) topic = (topic + 1) % kTopicCount;
    hints() |= 1 << topic;
    if (topic < std::ssize(kRumours)) return tell(kRumours[topic]);
    // On a failed roll the gift is spent for the day, as its bit is already set, and the coolie
    // turns to another topic. Each round sets one more bit, so the recursion ends at the ordinary
    // dialogue.
    if (platform::randomBelow(100) >= kGiftPercent) return Jinlonggang_kuli_talk();
    UI::DrawDialog(grant(daily::parseItemCounts(DataSync::online_getString("jlg_talk_rwd", "288:2|289:2"))));
}

bool NetTaskExt::Jinlonggang_npc_EnterBattle(int npc, bool spar) {
    if (!daily::isOfDragonPort(npc)) return false;
    Battle::start(npc, UI::npc_image_id, spar, Jinlonggang_npc_strength);
    return true;
}

void NetTaskExt::Jinlonggang_boss_magicAdd(int count) {
    std::vector<int>& moves = Battle::sBattle->fighters[Battle::kOpponent].usableMoves;
    // Cuts off what an earlier call may have added after the first `count` moves.
    moves.resize(count);
    if (hints() & kPowderVariant) moves.push_back(MoveId::kPowderKeg);
    moves.push_back(hints() & kWeaponsVariant ? MoveId::kWeaponCombo : MoveId::kFistCombo);
    if (!(hints() & kToldOfPowder)) moves.insert(moves.end(), {MoveId::kWeaponCombo, MoveId::kPowderKeg});
}

bool NetTaskExt::Jinlonggang_npc_killend(int npc, const Continuation& done) {
    if (!daily::isOfDragonPort(npc)) return false;
    Battle::sBattle->loot.clear();
    // The map's next loading reads this bit and keeps the opponent dead until the day number
    // changes.
    kills() |= 1 << placeOf(npc);
    UI::DialogBx("你被奖励了：\n" + grant(bountyOn(npc)), 14, 12, done);
    return true;
}
