// Settles a fight: the loot of a win, the price of a loss, and what is written back.
#include <algorithm>
#include <cmath>

#include "Core/Combat/Battle.h"
#include "Core/Combat/Catalogue.h"
#include "Core/Combat/FightPoints.h"
#include "Core/Combat/SuitExt.h"
#include "Core/Map/Map.h"
#include "Core/Npc/Quests.h"
#include "Core/Npc/Task.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Strings.h"

using combat::itemRow;

namespace {

// An ordinary win reaches the continuation as kOver, because settleWin has already paid it out.
// kWon goes only to the region that settles an arranged fight.
constexpr int kWon = 1;
constexpr int kOver = 0;
constexpr int kLost = -1;

/// Whether a fighter still holds or wears a weapon or a piece of armour that he came with.
bool stillHas(const Fighter& fighter, int item) {
    // Weapons share one fixed slot, and other pieces name theirs through item_getItemSub. A slot
    // outside the equipment range answers false instead of indexing the fighter with it.
    const int slot = itemRow(item).kind == ItemKind::kWeapon ? Bat::kWeaponSlot : Player::item_getItemSub(item);
    return slot >= 0 && slot < Bat::kEquipmentSlots && fighter[Bat::equipment(slot)] == item;
}

/// The item that this opponent does not part with this time; 0 for none.
int keepsake(Player& hero, int npc) {
    // Asking changes the state: the first win over him sets the flag and holds the uniform back,
    // and later wins fall through to 0. Ask once for each win.
    if (npc == NpcId::kLiGui && hero.lasting_tasks[Lasting::kTollGateOpen] == 0) {
        hero.lasting_tasks[Lasting::kTollGateOpen] = 1;
        return ItemId::kBlackWindUniform;
    }
    // A hero who already has the box does not get a second. Otherwise the box may drop, and a
    // loaded count outside 0 to 10 is first reset to 0; a count of 7 stays as it is.
    if (npc == NpcId::kTangWuxun) {
        if (hero.HasItem(ItemId::kThousandDeviceBox, ItemPlace::kBagOrBox)) return ItemId::kThousandDeviceBox;
        int& loaded = hero.ud[Ud::kBoxWeaponsLoaded];
        if (loaded < 0 || loaded > 10) loaded = 0;
    }
    return npc == NpcId::kTangJian ? ItemId::kThousandDeviceBox : 0;
}

// A spared loser skips PlayerDeadProcess: BattleEnd writes the fight back and reports kLost. The
// id is checked before it indexes the table of flags.
bool sparesLoser(int npc) {
    return points::fights::regions.harmless(npc) || points::fights::community.challengeEnded(npc) ||
           (NPC::isValid(npc) && (NPC::NPC_try_info[npc] & NPC::kSparesLoser) != 0);
}

void answerRevivalOffer(int key) {
    if ((key & Key::kConfirm) == 0) return UI::DrawDead();
    Player::si()->PlayerDeadUseHuanhundan();
    if (!points::fights::regions.enterUnderworld()) KTLR::Map::si()->arriveAt(MapId::kPeaceTown);
}

}  // namespace

// Arranged fights branch off first and touch no loot. Of the rest, a decided fight ends in
// settleWin or PlayerDeadProcess, while spars, escapes and spared losses share the tail, which
// writes back before it calls onEnd.
void Battle::BattleEnd(const EndCallback& onEnd) {
    const auto self = shared_from_this();
    task::task_in_get_skill62 = false;
    if (opponentId == GeneratedNpc::wl_npc_id || points::fights::regions.arranged()) return endArrangedFight(onEnd);

    collectLoot();
    const bool decided = !isSpar && !escaped;
    // Only the hero's health is asked, so if both sides are down at once the hero has lost.
    if (decided && getHp(kHero) > 0) return settleWin(onEnd);
    if (decided && !sparesLoser(opponentId)) return PlayerDeadProcess();
    // A spar of the menu tells who yielded once the map is back; a region's spar has its own ending.
    const std::string outcome = isSpar && !escaped && !endContinuation ? sparOutcome() : "";
    RollBackData();
    onEnd(decided ? kLost : kOver);
    if (!outcome.empty()) UI::Say(outcome);
}

// Yielding means strictly less than half: with a maximum of 200, 99 has yielded and 100 has not.
// The hero is tested first, so he loses the spar when both are below half.
std::string Battle::sparOutcome() const {
    const auto yielded = [this](int side) { return getHp(side) < getHp(side, Bat::kHpMax) / 2; };
    if (yielded(kHero)) return "你的气血先掉到了一半以下，这场切磋你输了。";
    if (yielded(kOpponent)) return "对方的气血先掉到了一半以下，这场切磋你赢了。";
    return "这场切磋不分胜负。";
}

// A stored continuation takes over completely, and neither the battle nor the map is touched here.
// Without one, the battle is deleted and the map redrawn, unless another battle has become the
// current one.
void Battle::leave(int result) {
    const auto self = shared_from_this();
    // A copy, because the continuation may start this battle anew with another.
    if (const EndCallback onEnd = endContinuation) return onEnd(result);
    if (sBattle && !isCurrent()) return;
    DeleteBattle();
    KTLR::Map::si()->DrawMap(-1);
}

/// Nobody dies in a fight that a region has arranged, and the region settles it.
void Battle::endArrangedFight(const EndCallback& onEnd) {
    // Whether he stands is noted before his health is raised to 1; asked afterwards, a beaten hero
    // would count as the winner. An escape outranks both and gives kOver.
    const bool standing = getHp(kHero) > 0;
    if (!standing) fighters[kHero][Bat::kHp] = 1;
    const int result = escaped ? kOver : standing ? kWon : kLost;
    RollBackData();
    LREventListener::setEnable(true);
    points::fights::regions.settleArranged(opponentId, result, onEnd);
}

// Fills loot with copies of the opponent's rows, so the later trimming of counts leaves NPC_item
// alone. An invalid opponent leaves it empty.
void Battle::collectLoot() {
    loot.clear();
    if (!NPC::isValid(opponentId)) return;
    for (const NpcItem& item : NPC::NPC_item[opponentId]) {
        const ITEMATTRIB& row = itemRow(item.id);
        const bool isEquipment = row.isWorn() || row.kind == ItemKind::kWeapon;
        // Empty rows, suit pieces and equipment no longer in its slot are left out. Other kinds of
        // goods pass without the slot test.
        if (item.id == 0 || (isEquipment && (row.isSuitPiece() || !stillHas(fighters[kOpponent], item.id)))) continue;
        loot.push_back(item);
    }
}

// Trims the collected loot before it is measured against the hero's room. Harmless opponents give
// nothing, and keepsake is not even asked for them.
void Battle::npc_give_item_process() {
    constexpr int kMostHiddenWeapons = 50;
    if (points::fights::regions.harmless(opponentId)) {
        loot.clear();
    } else {
        // The keepsake is worked out once, when the lambda is made, so its side effects do not
        // repeat for each item. An answer of 0 removes nothing, since collectLoot admits no id 0.
        std::erase_if(loot, [kept = keepsake(*Player::si(), opponentId)](NpcItem item) { return item.id == kept; });
    }
    const bool threwThem = Items::isAnqiWeapon(fighters[kOpponent][Bat::kWeapon]);
    for (NpcItem& item : loot) {
        if (!Items::isAnqiWeapon(item.id)) continue;
        // A tenth of the hidden weapons is dropped, up to 50. If he was throwing them, the count
        // still in hand sets a ceiling: 600 in the row and 230 left give 23, while 600 unthrown
        // give 60, cut to 50. Fewer than ten give 0.
        const int left = threwThem ? std::min(item.count, getEquipCountWithType(kOpponent)) : item.count;
        item.count = std::min(left / 10, kMostHiddenWeapons);
    }
    points::fights::community.leaderDrop();
}

void Battle::settleWin(const EndCallback& onEnd) {
    npc_give_item_process();
    // An ended challenge is reported as kLost although the hero is standing, and the path leaves
    // before payOut, so no loot or money changes hands.
    if (points::fights::community.challengeEnded(opponentId)) {
        RollBackData();
        return onEnd(kLost);
    }
    LREventListener::setEnable(true);
    // The rest waits for TaskEnd, and the captured self keeps the battle alive until the last
    // callback has run. The bag is measured only then, and payOut runs when the spoils screen
    // closes, before onEnd.
    TaskEnd(opponentId, [self = shared_from_this(), onEnd](int) {
        const int money = NPC::isValid(self->opponentId) ? NPC::NPC_attrib[self->opponentId].money : 0;
        const bool allFit = self->keepWhatFits();
        std::vector<UI::Spoil> spoils;
        for (const NpcItem& item : self->loot)
            if (item.count > 0) spoils.push_back({item.id, item.count});
        Video::VideoClear();
        UI::BattleWin(money, spoils, !allFit, [self, onEnd, money](int) {
            self->payOut(money);
            onEnd(kOver);
        });
    });
}

// Cuts each count to what the hero can carry and answers whether nothing had to be left behind.
// Pieces of all kinds gather in one trial list, so they compete for the same room and earlier rows
// go first. If three of five fit, the count becomes 3 and the answer is false.
bool Battle::keepWhatFits() {
    const Player& hero = *Player::si();
    std::vector<ItemGain> pieces;
    bool allFit = true;
    for (NpcItem& item : loot) {
        if (item.id < 1 || itemRow(item.id).isGemPriced()) continue;
        int fitting = 0;
        for (; fitting < item.count; ++fitting) {
            pieces.push_back({item.id});
            // An answer of 0 means that the whole list fits. The piece that does not fit is taken
            // off again, so the next kind is tested only against accepted pieces.
            if (hero.canGainItems(pieces) == 0) continue;
            pieces.pop_back();
            break;
        }
        allFit = allFit && fitting == item.count;
        item.count = fitting;
    }
    return allFit;
}

// Relies on keepWhatFits having run, since it hands over the full counts without testing for room.
// The rows skipped there are skipped here too.
void Battle::payOut(int money) {
    points::fights::regions.won(opponentId);
    quests::noteStepWin(opponentId);

    Player& hero = *Player::si();
    for (const NpcItem& item : loot) {
        if (item.id < 1 || itemRow(item.id).isGemPriced()) continue;
        for (int piece = 0; piece < item.count; ++piece) hero.GainOneItem(item.id);
    }
    int& revenge = task::temp_skill61_task_state;
    // The revenge advances only from the offered state, so beating a soldier at another stage
    // changes nothing.
    if (revenge == Revenge::kOffered && opponentId == NpcId::kSoldier) revenge = Revenge::kAvenged;
    addSaturating(hero.money, money);
    KTLR::Map::SetNPCDead(opponentId, 1);
    RollBackData();
}

// A death does not go through RollBackData or call onEnd; it ends on the death screen or with the
// offer of a pill.
void Battle::PlayerDeadProcess() {
    // Keeps this object alive through DeleteBattle below, which may drop the last other reference.
    const auto self = shared_from_this();
    Player& hero = *Player::si();
    hero.PlayerDead();
    const bool inUnderworld = opponentId >= NpcId::kKingQinguang && opponentId <= NpcId::kWellGhost;
    // Raises exp to dead_exp at least: 800 against 1000 becomes 1000, and 1200 stays. It comes
    // before Save so that the saved hero has it.
    if (inUnderworld) hero.exp = std::max(hero.exp, hero.dead_exp);
    hero.Save();
    // This switches the keys on, so it must come before the narration that switches them off.
    DeleteBattle();

    const int pills = hero.GetItemCount(ItemId::kRevivalPill);
    if (pills < 1) return UI::DrawDead();
    Video::VideoClear();
    UI::DialogBxExt(platform::format("你有%d颗还魂丹，使用还魂丹保护自己不受损失，确定使用吗？", pills),
                    BoxKind::kConfirm, false, 8, 8, answerRevivalOffer, Key::kConfirmOrCancel, true);
}

// Writes the fight back to the hero and, where allowed, to the opponent. It takes items away, so
// each ending runs it once.
void Battle::RollBackData() {
    Player& hero = *Player::si();
    const Fighter& me = fighters[kHero];
    for (int slot = 0; slot < Bat::kEquipmentSlots; ++slot) {
        const int item = me[Bat::equipment(slot)];
        // One piece is taken for each slot where the fighter wears something other than the hero's
        // own equipment. Empty slots and hidden weapons cost nothing here.
        if (item != 0 && item != hero.equips[slot].id && !Items::isAnqiWeapon(item)) hero.LoseOneItem(item);
    }
    // The floor is the suit's bonus turned negative: with a bonus of 50, a health of -80 is stored
    // as -50, which adds up to 0 with the suit. The maximum follows, so that it cannot end below
    // the health.
    hero.hp = std::max(me[Bat::kHp], -SuitExt::get_suit_attr(kHero, SuitAttriType::kHp));
    hero.hp_max = std::max(hero.hp, me[Bat::kHpLimit]);
    hero.fp = me[Bat::kFp];
    hero.mp = me[Bat::kMp];
    if (NPC::isValid(opponentId) && !points::fights::regions.arranged()) rollBackOpponent();
}

void Battle::rollBackOpponent() {
    constexpr int kLeastAfterSpar = 20;
    const Fighter& foe = fighters[kOpponent];
    for (NpcItem& item : NPC::NPC_item[opponentId]) {
        // Lost equipment is blanked in the shared table itself, so collectLoot passes over it in a
        // later fight.
        const int kind = itemRow(item.id).kind;
        if ((kind == ItemKind::kArmour || kind == ItemKind::kWeapon) && !stillHas(foe, item.id)) item.id = 0;
    }
    // Such a sparring partner keeps his old figures, but the equipment blanked above stays gone.
    if (isSpar && (NPC::NPC_try_info[opponentId] & NPC::kSparsFresh) != 0) return;

    // Undoes the scaling by strengthFactor and rounds up: 101 at a factor of 2 gives 51, and 1 at
    // a factor of 3 still gives 1, not 0.
    const auto unscaled = [&](BatDataType type) {
        return saturate(std::ceil(static_cast<float>(foe[type]) / strengthFactor));
    };
    NPCATTRIB& row = NPC::NPC_attrib[opponentId];
    row.hp = unscaled(Bat::kHp);
    // A spar leaves its loser with 20 health. This precedes the maximum, so a limit of 12 is
    // raised to 20 as well.
    if (isSpar && row.hp <= 0) row.hp = kLeastAfterSpar;
    row.hp_max = std::max(unscaled(Bat::kHpLimit), row.hp);
    row.fp = unscaled(Bat::kFp);
}
