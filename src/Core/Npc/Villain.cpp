/*
 * Posts wanted villains who grow along with the hero. KillWanted decides between a reminder, a
 * quiet spell and a new villain; postVillain then builds him by filling the shared kVillain
 * entries of the NPC tables, task::bad_man_skill and the kVillain slots of the quest state. A
 * Rank, drawn once per villain, drives his attributes, skills and bounty. There is one set of
 * these entries, so a new villain overwrites the last.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "Core/Combat/Battle.h"
#include "Core/Map/Map.h"
#include "Core/Npc/Quests.h"
#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/NPC.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Prompts.h"
#include "Platform/Device/Random.h"

namespace {

using platform::randomBelow;
using quests::state;

// quests::fillIn puts the villain's name for "o" and the region for "m".
constexpr const char* bad_man_start = "近有恶人『o』在m为非作歹，请速去为民除害！";
constexpr const char* bad_man_wait = "在下不是叫你去m收服o了吗？";
constexpr const char* bad_man_family_name[] = {"赵", "钱", "孙", "李", "周", "吴", "郑", "王"};
constexpr const char* bad_man_name[] = {"一", "二", "三", "四", "五", "六", "七", "八"};

/// What makes one villain stronger than the last.
struct Rank {
    std::int64_t earlier;  ///< Villains posted before him.
    std::int64_t step;     ///< Goes round from 0 to 9.
    bool easy;             ///< The hero could not cope with the one before.

    std::int64_t number() const { return earlier + 1; }
};

/// The hero as a fight would see him.
struct Prowess {
    int hit;
    int avoid;
    int level;
};

// Sets up a battle just to use its formulas on the hero. The results are copied out before
// DeleteBattle, after which the battle must not be used.
Prowess measureHero() {
    const auto battle = Battle::NewIfNeedDeleteBattle(0, 0, true, 1);
    battle->CopyPlayerData();
    const Prowess prowess{battle->CalcHit(Battle::kHero), battle->CalcAvoid(Battle::kHero),
                          battle->CalcFighterLevel(Battle::kHero)};
    Battle::DeleteBattle();
    return prowess;
}

Rank nextRank() {
    constexpr int kSteps = 10;
    constexpr int kEasyFromSeconds = 20 * 60;
    constexpr int kEasyUntilSeconds = 40 * 60;
    const int seconds = state(TempTask::kVillainSeconds);
    // Easy means the last villain is still at large 20 to 40 minutes after posting, both ends
    // included. After 15 or 45 minutes the next one is of normal strength.
    const bool easy =
        state(TempTask::kVillainActive) == 1 && seconds >= kEasyFromSeconds && seconds <= kEasyUntilSeconds;
    int& step = state(TempTask::kVillainStrength);
    // Advanced before use, so counting from 0 the first villain has step 1, the ninth step 9 and
    // the tenth step 0.
    step = (step + 1) % kSteps;
    return {state(TempTask::kVillainsIssued)++, step, easy};
}

void rollName() {
    const std::string family = bad_man_family_name[randomBelow(std::ssize(bad_man_family_name))];
    NPC::NPC_names[NpcId::kVillain] = family + bad_man_name[randomBelow(std::ssize(bad_man_name))];
}

/// Gives him the gear and the row of one of the templates, and answers that character.
int rollTemplate() {
    constexpr int kCopiedColumns = 18;
    // One draw indexes both tables, so bad_man_weapon must stay parallel to bad_man_based_npc.
    const int pick = randomBelow(std::ssize(VeskData::bad_man_based_npc));
    const int model = VeskData::bad_man_based_npc[pick];
    NPC::NPC_item[NpcId::kVillain] = {{{ItemId::kClothRobe, 1}, {VeskData::bad_man_weapon[pick], 1}}};
    for (int column = 0; column < kCopiedColumns; ++column)
        NPC::NPC_attrib[NpcId::kVillain][column] = NPCINFO::NPC_attribute[model][column];
    return model;
}

/// The first villain is a little weaker than the hero, and each later one gains on him.
void matchHero(const Player& hero, const Prowess& prowess, const Rank& rank) {
    NPCATTRIB& villain = NPC::NPC_attrib[NpcId::kVillain];
    const std::int64_t n = rank.earlier;
    // Grows in waves: the first villain gets 0 + 0 - 5 = -5, the ninth 8 + 8 * 9 - 5 = 75, and the
    // tenth, with step 0, only 9 + 0 - 5 = 4.
    const std::int64_t lead = n + n * rank.step - 5;
    villain.talk = DialogId::kMountainTooSteep;
    villain.class_id = SectId::kNone;
    villain.force = saturate(hero.GetForce() + lead);
    villain.agility = saturate(hero.GetAgility() + n / 2 + n * rank.step / 2 - 5);
    villain.savvy = saturate(hero.GetSavvy() + lead);
    villain.aptitude = saturate(hero.GetAptitude() + lead);
    villain.hit = prowess.hit;
    villain.avoid = prowess.avoid;
    villain.fp = villain.fp_level = saturate(hero.fp_level * n / 5 + hero.fp_level / 2);
    villain.fp_plus = hero.fp_level >= 1 ? saturate(rank.number() * (rank.step + 1)) : 0;
    // The second villain (n = 1, step 2) carries 90 plus a draw below 700. When n is a multiple of
    // 40 the bound is 0, so this relies on randomBelow accepting 0.
    villain.money = 90 + randomBelow((rank.step * 200 + 300) * (n % 40));
    villain.exp = saturate(rank.number() * saturate(hero.exp / 10) + 100);
    // For a hero with 1000 HP the first villain has 250 + 500 = 750, the second 1000 and the third
    // 1250. All three fields are set, so he starts unhurt.
    villain.hp = villain.hp_max = villain.hp_full = saturate(hero.GetHPMax() * rank.number() / 4 + hero.GetHPMax() / 2);
}

int rollSkillLevel(const Player& hero, const Prowess& prowess, const Rank& rank) {
    if (rank.easy) return randomBelow(prowess.level / 2);
    const int base = hero.GetMaxSkillLevel() - (prowess.level > 20 ? 10 : 0);
    // The first villain gets base + 3 + 0 - 3, exactly the base. The larger deduction from the
    // eighth on softens the climb: the seventh is at base + 42, the eighth at base + 48.
    const std::int64_t level = base + 3 * rank.number() + rank.number() * rank.step / 2 - (rank.number() > 7 ? 8 : 3);
    return std::max(std::min(saturate(level), VeskData::level_max), 0);
}

void copySkills(int model, int level) {
    auto& list = task::bad_man_skill;
    const std::vector<NpcSkill> skills = NPC::GetNPCSkill(model).skills;
    // Entry 0 holds the count, so 50 entries have room for 24 pairs and further skills are
    // dropped. Entries past the count keep old values, so readers must go by the count.
    list[0] = static_cast<int>(std::min(skills.size(), (list.size() - 1) / 2));
    for (int i = 0; i < list[0]; ++i) {
        list[1 + 2 * i] = skills[i].id;
        list[2 + 2 * i] = level;
    }
}

void rollBounty(const Player& hero, const Rank& rank) {
    constexpr std::int64_t kHighestGrade = 40;
    // An easy villain's bounty has these bits set, not added.
    constexpr int kEasyExpBits = 1566;
    constexpr int kEasyPotentialBits = 783;
    const std::int64_t grade = std::min(rank.number(), kHighestGrade);
    const std::int64_t spread = std::int64_t{3} * hero.bliss + 20 * grade + hero.GetSavvy() + 2 * hero.SetFaceLevel();
    // With the bits set, 1600 becomes 1630 and not 3166, and an easy villain never brings less
    // than 1566.
    state(TempTask::kVillainExp) = saturate(100 * grade + randomBelow(2 * spread)) | (rank.easy ? kEasyExpBits : 0);
    state(TempTask::kVillainPotential) =
        saturate(50 * grade + randomBelow(spread)) | (rank.easy ? kEasyPotentialBits : 0);
}

// The order matters: nextRank reads the old villain's time and active flag before they are reset
// here, and rollTemplate must precede matchHero, whose values its copied row would otherwise
// overwrite.
void postVillain(const Player& hero) {
    const Rank rank = nextRank();
    task::bad_man_mapid = task::genBadmanLoc(&state(TempTask::kVillainRegion));
    rollName();
    const int model = rollTemplate();
    const Prowess prowess = measureHero();
    matchHero(hero, prowess, rank);
    copySkills(model, rollSkillLevel(hero, prowess, rank));
    rollBounty(hero, rank);
    state(TempTask::kVillainSeconds) = 0;
    state(TempTask::kVillainActive) = 1;
    KTLR::Map::SetNPCDead(NpcId::kVillain, 0);
}

void sayOfVillain(const char* text) {
    UI::Say(quests::fillIn(text, NPC::NPC_names[NpcId::kVillain], state(TempTask::kVillainRegion)));
}

}  // namespace

void task::KillWanted() {
    constexpr int kSecondsToCatch = 600;
    constexpr int kSecondsOfPeace = 300;
    const int seconds = state(TempTask::kVillainSeconds);
    if (state(TempTask::kVillainActive) != 0 && seconds < kSecondsToCatch) return sayOfVillain(bad_man_wait);
    // Time runs from the posting, not from the capture: a villain caught after 100 seconds leaves
    // 200 of quiet. One still active gets here only after 600 seconds and is replaced at once.
    if (state(TempTask::kVillainsIssued) > 0 && seconds < kSecondsOfPeace) return UI::Say(bad_man_nothing);
    postVillain(*Player::si());
    sayOfVillain(bad_man_start);
}

int task::genBadmanLoc(int* region) {
    *region = randomBelow(std::ssize(VeskData::bad_man_map));
    const auto& row = VeskData::bad_man_map[*region];
    // The first 0 ends a row, so map id 0 cannot be used, and each row needs at least one map
    // before it for the modulo and front() below.
    std::vector<int> maps(row.begin(), std::ranges::find(row, 0));
    // A random start makes the search below begin anywhere. The draw covers the whole row, so the
    // modulo brings it back into range: 9 with 4 maps starts at 1.
    std::ranges::rotate(maps, maps.begin() + randomBelow(std::ssize(row)) % std::ssize(maps));

    const auto vacant =
        std::ranges::find_if(maps, [](int map) { return std::ranges::count(bad_man_map_flag, map) == 0; });
    // With every map of the region taken, the first in the rotated order is used again.
    const int map = vacant != maps.end() ? *vacant : maps.front();
    if (auto* entry = std::ranges::find(bad_man_map_flag, 0); entry != bad_man_map_flag.end()) *entry = map;
    return map;
}
