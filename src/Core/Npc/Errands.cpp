/*
 * Runs three repeatable errands, to visit someone, fetch an item or kill someone, and pays for
 * them. FindPeople, FindItem and KillPeople each hand out an errand, remind the hero of it, or
 * finish it; GetAward then pays and clears it. The progress lives in the shared temporary task
 * state, five slots to an errand, which Errand exposes as references. An errand that is finished
 * but unpaid blocks all three givers until the reward is collected.
 */
#include <algorithm>
#include <cstdint>

#include "Core/Combat/SuitExt.h"
#include "Core/Npc/Quests.h"
#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/NPC.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Prompts.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"

namespace {

using platform::randomBelow;
using quests::state;

// In these texts o is replaced by the name of a person or an item and m by the map where the
// person is found.
constexpr const char* talk_start = "请速去m拜见o";
constexpr const char* talk_wait = "老夫不是说过请去m拜见o吗！";
constexpr const char* item_start = "今天妾身正准备请人去找o,能否帮个忙？";
constexpr const char* item_wait = "妾身还盼着您的o呢！";
constexpr const char* kill_start = "老夫夜观天象，mo阳寿已尽，你去解决他!";
constexpr const char* kill_wait = "老夫不是让你去m解决o吗？";
constexpr const char* task_finish = "你完成了任务，去石书翁处领赏吧！";
constexpr const char* exist_award = "看你红光满面，还是先去石书翁处领赏吧！";
constexpr const char* no_award = "努力吧，干活去吧！";

/// What a beginner is asked to fetch.
constexpr int item_to_find[] = {
    ItemId::kDrumstick,   ItemId::kBun,       ItemId::kButterTea,      ItemId::kJadeTofu,     ItemId::kPork,
    ItemId::kCandiedHaws, ItemId::kWhiteTofu, ItemId::kWoundSalve,     ItemId::kFleshBalm,    ItemId::kSteelBlade,
    ItemId::kCleaver,     ItemId::kDagger,    ItemId::kButcherKnife,   ItemId::kLongSword,    ItemId::kSewingNeedle,
    ItemId::kHempRope,    ItemId::kIronSword, ItemId::kReadingGlasses, ItemId::kClothRobe,    ItemId::kFineClothRobe,
    ItemId::kRedAzalea,   ItemId::kWhiteRose, ItemId::kCamellia,       ItemId::kWritingBrush, ItemId::kFishingRod,
    ItemId::kCarp,        ItemId::kFishBasket};

// The values are used in arithmetic: each times kErrandSlots is where the errand's slots begin.
// Their order must therefore match the layout in TempTask.
enum Kind : int { kVisit, kFetch, kKill };

/// The five slots of one errand.
struct Errand {
    // Creating an Errand changes nothing; it binds to the slots of its kind, so temporaries such
    // as Errand(kFetch) all work on the same state.
    explicit Errand(int kind) : offset(kind * TempTask::kErrandSlots) {}

    void begin(int newTarget, int newReward) const {
        // Clears first, so that done and finished from an earlier errand do not make the new one
        // count as complete.
        clear();
        target = newTarget;
        active = 1;
        reward = newReward;
    }
    // The reward stays as it was; begin overwrites it.
    void clear() const { target = active = done = finished = 0; }
    void finish() const {
        // done says that the task was carried out, finished that its reward is waiting.
        // check_award looks at finished alone.
        done = finished = 1;
        UI::Say(task_finish);
    }

    // Must stay above the references: members are initialised in the order of declaration, and
    // each reference needs the offset.
    int offset;
    int& target = state(TempTask::kFindPeopleTarget + offset);
    int& active = state(TempTask::kFindPeopleActive + offset);
    int& done = state(TempTask::kFindPeopleDone + offset);
    int& finished = state(TempTask::kFindPeopleFinished + offset);
    int& reward = state(TempTask::kFindPeopleReward + offset);
};

bool sendForReward() {
    if (task::check_award() < 0) return false;
    UI::Say(exist_award);
    return true;
}

void sayOfPerson(const char* text, int npc) {
    UI::Say(quests::fillIn(text, NPC::NPC_names.at(npc), NPC::NPC_in_map.at(npc)));
}

void sayOfItem(const char* text, int item) {
    UI::Say(quests::fillIn(text, Items::item_names.at(item)));
}

int rollErrandReward(const Player& hero) {
    constexpr int kLeast = 50;
    // With a savvy of 20 this gives 50 to 109.
    return kLeast + randomBelow(3 * hero.GetSavvy());
}

int rollKillReward(const Player& hero) {
    constexpr int kLeast = 20;
    // With face level 10 and savvy 20 this gives 20 to 119.
    return kLeast + randomBelow(2 * hero.SetFaceLevel() + 4 * hero.GetSavvy());
}

bool giveAltarMap(Player& hero) {
    constexpr int kExperienceForAltars = 80000;
    const int stage = hero.lasting_tasks[Lasting::kAltarStage];
    // The stage is checked against boss_map_id before it is added to the item number, so the altar
    // maps must have consecutive numbers in the order of the stages.
    if (stage < 0 || stage >= std::ssize(VeskData::boss_map_id) || hero.exp <= kExperienceForAltars) return false;
    const int map = ItemId::kAzureDragonMap + stage;
    // With the map already in the bag the hero gets an ordinary errand instead.
    if (hero.HasItem(map, ItemPlace::kBag)) return false;
    hero.GainOneItem(map) ? UI::Say(DialogId::kAltarMapGiven) : UI::Say(Player::kBagFull);
    // True even when the bag was full, so FindPeople gives no errand on that visit.
    return true;
}

int pickWantedItem(int level) {
    constexpr int kCommonItems = ItemId::kFishBasket;
    constexpr int kRareItems = ItemId::kNightDemonRing - ItemId::kSnakeGall + 1;
    constexpr int kLevelForCommon = 80;
    constexpr int kLevelForRare = 160;
    if (level < kLevelForCommon) return item_to_find[randomBelow(std::ssize(item_to_find))];
    // Below level 160 the roll covers the common items, from there on the rare ones as well.
    const int roll = randomBelow(level < kLevelForRare ? kCommonItems : kCommonItems + kRareItems);
    // Item numbers start at 1, so rolls from 0 to kCommonItems - 1 become 1 to kFishBasket.
    if (roll < kCommonItems) return roll + 1;
    // The first roll past the common items gives kSnakeGall and the last one kNightDemonRing. The
    // headscarf in that range is never asked for; straw sandals take its place.
    const int item = ItemId::kSnakeGall + roll - kCommonItems;
    return item == ItemId::kRibbedHeadscarf ? ItemId::kStrawSandals : item;
}

/// Why the hero might want to keep what is in a slot; null when nothing speaks for it.
const char* reasonToKeep(const BagSlot& slot) {
    // The first reason that applies is the one named, so an item both worn and enriched is called
    // equipped.
    if (slot.equipped()) return "已装备";
    if (slot.locked()) return "已锁定";
    return slot.enrichLevel() > 0 ? "已强化" : nullptr;
}

void collectItem(Player& hero) {
    const int item = Errand(kFetch).target;
    // Spoken both when the item is missing and when the player declines to part with it; the
    // errand stays active.
    const auto remind = [item] { sayOfItem(item_wait, item); };
    const int index = hero.ExistItem(item, 1);
    if (index < 0) return remind();

    const auto handIn = [&hero, index] {
        hero.LosePackage(index, 1);
        Errand(kFetch).finish();
    };
    const BagSlot& slot = hero.bag()[index];
    const char* reason = reasonToKeep(slot);
    // An ordinary item is handed in without a question. One that is equipped, locked or enriched
    // needs the player's consent.
    if (reason == nullptr) return handIn();
    const std::string grade = slot.quality() > 0 ? SuitExt::itemEnrichDesc(slot.enrichLevel(), item) : "";
    const std::string name = (grade.empty() ? "" : grade + "的") + Items::item_names[item];
    UI::Ask(platform::format("%s×%d %s，确定用于此任务？", name, slot.count, reason), handIn, remind);
}

/// Pays for an errand and answers what was paid.
std::string payReward(Player& hero, int kind) {
    constexpr int kGemsPerMille = 80;
    constexpr int kPotentialFromRoll = 750;
    static constexpr std::int64_t kLargestBase = 3500;
    const float factor = task::countReward();
    const auto scaled = [factor](std::int64_t value) {
        // The cap comes before the factor: a value of 4800 is cut to 3500, and with a factor of
        // 1.5 it pays 5250.
        return saturate(factor * static_cast<float>(std::min(value, kLargestBase)));
    };

    const std::int64_t luck = randomBelow(hero.bliss);
    // A visit and a fetch are both paid from the sum of their two stored rewards, whichever of
    // them was finished: 70 and 90 make 160. A kill has its own reward plus twice the luck.
    const std::int64_t base =
        kind == kKill ? Errand(kKill).reward + 2 * luck : Errand(kVisit).reward + Errand(kFetch).reward;
    const int roll = randomBelow(1000);
    // One roll decides the form of payment. For a kill, 0 to 79 gives a gem, 80 to 749 experience
    // and 750 to 999 potential; the other errands pay experience for everything below 750.
    if (kind == kKill && roll < kGemsPerMille) {
        addSaturating(hero.bs, 1);
        return "1个宝石";
    }
    const bool inPotential = roll >= kPotentialFromRoll;
    const int amount = scaled(inPotential ? hero.potential_rate * base : base + randomBelow(hero.bliss / 2));
    addSaturating(inPotential ? hero.potential : hero.exp, amount);
    return std::to_string(amount) + (inPotential ? task::award_potential : task::award_exp);
}

}  // namespace

int quests::pickHost() {
    constexpr int kWellTravelled = 4000;
    constexpr int kAllHosts = 178;
    constexpr int kAltarFolk = NpcId::kCoachman - NpcId::kMountainKing;
    static constexpr int kNoHosts[] = {NpcId::kVillageHead, NpcId::kHousewife, NpcId::kShiShuweng, NpcId::kNakelulu,
                                       NpcId::kMaoShuai,    NpcId::kMaoYing,   NpcId::kSkyLadder,  NpcId::kDracula,
                                       NpcId::kSatan,       NpcId::kCharlotte, NpcId::kCarmilla};
    const std::int64_t experience = Player::si()->exp;
    // A beginner's choice widens with experience: 1000 gives 18 candidates and 4000 gives 74,
    // beyond which it is all 178. The lower limit of 1 keeps the range from being empty at 0.
    int npc = randomBelow(experience > kWellTravelled ? kAllHosts : std::max<std::int64_t>(experience * 37 / 2000, 1));
    // Skips the numbers from kMountainKing up to the one before kCoachman, so a roll of
    // kMountainKing yields the coachman.
    if (npc >= NpcId::kMountainKing) npc += kAltarFolk;
    // A person unfit to be visited is replaced by the one numbered just below, and that one is not
    // tested again.
    return std::ranges::count(kNoHosts, npc) > 0 ? npc - 1 : npc;
}

void task::FindPeople() {
    Player& hero = *Player::si();
    if (giveAltarMap(hero) || sendForReward()) return;
    const Errand visit(kVisit);
    // An active errand whose target is no longer valid falls through and is replaced by a new one.
    if (visit.active && NPC::isValid(visit.target))
        return visit.done ? visit.finish() : sayOfPerson(talk_wait, visit.target);
    const int host = quests::pickHost();
    visit.begin(host, rollErrandReward(hero));
    sayOfPerson(talk_start, host);
}

void task::FindItem() {
    if (sendForReward()) return;
    Player& hero = *Player::si();
    const Errand fetch(kFetch);
    if (fetch.active) return collectItem(hero);
    const int item = pickWantedItem(hero.GetPlayerLevel());
    fetch.begin(item, rollErrandReward(hero));
    sayOfItem(item_start, item);
}

void task::KillPeople() {
    if (sendForReward()) return;
    const Errand kill(kKill);
    if (kill.active) return kill.done ? kill.finish() : sayOfPerson(kill_wait, kill.target);
    const Player& hero = *Player::si();
    // Fills the shared kill_task_temp_table and returns how many entries count, so the victim must
    // be picked before it is filled again. An average level of 52 asks for table 11.
    const int candidates = VeskData::GetKillTaskTable((hero.GetSkillAverageLevel() + 5) / 5);
    // With nobody suitable no errand begins and nothing is said; the roll below needs at least one
    // candidate.
    if (candidates == 0) return;
    const int victim = VeskData::kill_task_temp_table[randomBelow(candidates)];
    kill.begin(victim, rollKillReward(hero));
    sayOfPerson(kill_start, victim);
}

int task::check_award() {
    for (const int kind : {kVisit, kFetch, kKill})
        if (Errand(kind).finished == 1) return kind;
    // Kinds start at 0, so callers must test for a negative answer and not for zero.
    return -1;
}

float task::countReward() {
    constexpr int kRound = 50;
    // Each call moves the counter on, so call this once per payment and not for display. The
    // factor climbs from 1.02 to 2.0 in steps of 0.02, then drops to 1.0 and starts over.
    t_gywReWardsTimes = t_gywReWardsTimes >= kRound ? 0 : t_gywReWardsTimes + 1;
    return static_cast<float>(t_gywReWardsTimes + kRound) / kRound;
}

void task::GetAward() {
    const int kind = check_award();
    if (kind < 0) return UI::Say(no_award);
    const std::string paid = payReward(*Player::si(), kind);
    // Clearing takes away the finished mark, so the reward is paid once and the three givers have
    // work again.
    Errand(kind).clear();
    UI::Say(award + paid);
}
