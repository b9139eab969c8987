// The moves that no sect teaches: the thief's, the drunkard's, the underworld's and the bosses'.
#include <algorithm>

#include "Core/Combat/FightPoints.h"
#include "Core/Combat/Magic.h"
#include "Core/Combat/MoveUse.h"
#include "Core/Player/Player.h"
#include "Core/Res/VeskData.h"

using namespace combat;
using platform::randomBelow;

namespace {

// Implements the moves outside the sects, together with two Battle methods for theft and drink.
// Pickpocketing goes through doMagic45Check, which rolls, lists what the opponent hides and takes
// either an item or money. Drinking builds up the battle's drunkenness, which the immortals' move
// later turns into a wound and marks as spent. The remaining moves act directly through MoveUse,
// and the passive ones answer an attempt to use them with a refusal.
constexpr int kDrunkennessSpent = -1;

/// What an NPC keeps hidden and still has.
std::vector<HiddenDrop::Loot> hiddenItemsOf(int npc) {
    std::vector<HiddenDrop::Loot> items;
    const auto drop = std::ranges::find(NPC::NPC_drop_hidden_item, npc, &HiddenDrop::npc);
    // The iterator is read only after this test, and the same test guards the index into NPC_item.
    if (!NPC::isValid(npc) || drop == NPC::NPC_drop_hidden_item.end()) return items;
    for (const HiddenDrop::Loot& hidden : drop->loot) {
        const auto isCarried = [&hidden](NpcItem item) { return item.id == hidden.item && item.count > 0; };
        if (hidden.item != 0 && std::ranges::any_of(NPC::NPC_item[npc], isCarried)) items.push_back(hidden);
    }
    return items;
}

/// 0 when the hero is not lucky enough for any of them.
int stealItem(int npc, std::vector<HiddenDrop::Loot> items) {
    Player& hero = *Player::si();
    // Drawn from the full list, before the items beyond the hero's luck are removed; the list must
    // not be empty. A place past the shortened list falls on its last item: with 2 of 3 left,
    // places 1 and 2 both take the second.
    const std::size_t place = randomBelow(std::ssize(items));
    std::erase_if(items, [&hero](HiddenDrop::Loot hidden) { return hidden.luck > hero.bliss; });
    if (items.empty()) return 0;

    const int item = items[std::min(place, items.size() - 1)].item;
    // The NPC gives up the item only after the hero has received it, so a failed gain leaves the
    // NPC's goods as they were.
    if (!hero.GainOneItem(item)) return 0;
    for (NpcItem& carried : NPC::NPC_item[npc]) {
        // The id is compared first, so only a matching slot is counted down; one that reaches 0 is
        // reset to an empty slot.
        if (carried.id == item && --carried.count <= 0) carried = {};
    }
    return item;
}

int stealMoney(int npc, int percent) {
    constexpr int kLargestHaul = 30000;
    const bool generated = npc == GeneratedNpc::wl_npc_id;
    if (!generated && !NPC::isValid(npc)) return 0;
    int& purse = (generated ? GeneratedNpc::npc_attr : NPC::NPC_attrib[npc]).money;
    // Multiplied in 64 bits so that a large purse cannot overflow; a negative purse yields 0.
    const int amount = std::max(saturate(std::int64_t{percent} * purse / 100), 0);
    if (generated) purse -= amount;
    const int haul = std::min(amount, kLargestHaul);
    addSaturating(Player::si()->money, haul);
    return haul;
}

void mightySwing(MoveUse& use) {
    use.open(MoveLine::kMightySwing);
    use.wound(use.hp(use.target) / 2);
    use.result(MoveLine::kHalved);
}

void imprison(MoveUse& use) {
    use.open(MoveLine::kImprison);
    use.stun(use.target, 6, MoveLine::kHeldByVines);
    use.result(MoveLine::kCaughtByVines);
}

void pickpocket(MoveUse& use) {
    use.open(MoveLine::kPickpocket);
    // Any nonzero answer is a success: an item id is positive, money is negative.
    use.result(use.battle.doMagic45Check(use.self) != 0 ? MoveLine::kStolen : MoveLine::kNothingStolen);
}

void eightImmortals(MoveUse& use) {
    int& drunkenness = use.battle.drunkenness;
    // Must come before the test for soberness, since the spent mark of -1 is also below 1.
    if (drunkenness == kDrunkennessSpent) {
        use.announce(MoveLine::kReeling);
        return use.endNarration();
    }
    if (drunkenness < 1) return use.refuse(Magic::GetMagicDesc(MoveLine::kSober));
    use.open(MoveLine::kEightImmortals);
    use.battle.GetDamageDesc(WeaponType::kNone, drunkenness, use.target, SkillId::kBasicFist);
    use.wound(drunkenness);
    // The name is a reference into the battle, so this outlasts the move. It has to follow the two
    // calls above, which still need the old value.
    drunkenness = kDrunkennessSpent;
}

void strikeOutRandomSkill(MoveUse& use) {
    std::vector<int> slots;
    // Gathers slot numbers rather than skill ids, because strikeOutSkill is given a slot.
    for (int slot = 0; slot < Bat::kSkillSlots; ++slot) {
        const int skill = use.foe[Bat::selectedSkill(slot)];
        if (skill > 0 && skill != Bat::kNoSkill) slots.push_back(slot);
    }
    // Draws of 0 and 1 both count as the first filled slot, and larger ones wrap round: 4 with two
    // filled slots gives 3 % 2, the second.
    const std::size_t counted = std::max(randomBelow(Bat::kSkillSlots), 1);
    if (!slots.empty()) use.battle.strikeOutSkill(use.target, slots[(counted - 1) % slots.size()]);
}

void judgesBrush(MoveUse& use) {
    const int damage = use.battle.PhyAttack(false, false, 2.5F);
    use.battle.GetDamageDesc(WeaponType::kStaff, damage, use.target, SkillId::kPrisonStaff);
    use.cooldown(0, 6);
    use.announce(MoveLine::kJudgesBrush);
    use.endNarration();

    const int chance = std::min(quotient(use.strength(SkillId::kPrisonStaff) * 100LL, VeskData::level_max), 90);
    // A target that already has a skill removed is spared before any roll is made.
    if (use.foe.removedSkill != 0 || !roll(chance)) return;
    // The stroke is first offered to the fight points; a random skill is struck out only when they
    // answer false.
    if (!points::fights::regions.brushStroke(use.target, use.battle.opponentId)) strikeOutRandomSkill(use);
}

void samsara(MoveUse& use) {
    // Mastery sets the length of the mirror, 10 turns at mastery 1.
    if (use.grantOrRefuse({buff(BfType::kMirror, 0, scaled(10, use.mastery(SkillId::kDemonForce)))}))
        use.open(MoveLine::kSamsara);
}

void passive(MoveUse& use) {
    use.refuse(Magic::WordsSkillIsPassivity());
}

// Acts only for a user whose revive state is not kNone, and then merely refuses as a passive
// skill.
void undyingKing(MoveUse& use) {
    if (use.me.revive != Fighter::Revive::kNone) passive(use);
}

void powderKeg(MoveUse& use) {
    use.cooldown(0, 6);
    use.open(MoveLine::kPowderKeg);
    use.battle.lose(use.self, Bat::kHp, 2000);
    use.damage(4000);
    use.result(MoveLine::kKegExplodes);
}

}  // namespace

// Returns a positive item id, a negative sum of money, or 0 for nothing. The result is kept in
// stolen, which blocks further thefts once it is nonzero; a failed try leaves it at 0 and may be
// repeated.
int Battle::doMagic45Check(int side) {
    const Fighter& thief = fighters[side];
    // What is stolen goes from the opponent to the hero, so only the hero can be the thief.
    if (side != kHero || stolen != 0 || thief[Bat::kFistSkill] != SkillId::kCloudThiefHand) return 0;
    // Fist level 150 gives 40, and 300 or more gives 80. The number is both the chance of success
    // and the percentage taken from a purse.
    const int skill = std::min(scaled(80, static_cast<float>(thief[Bat::kFistLevel]) / 300), 80);
    if (!roll(skill)) return 0;

    const std::vector<HiddenDrop::Loot> items = hiddenItemsOf(opponentId);
    // The purse is the only choice when no items are left, which also keeps an empty list away
    // from stealItem. Otherwise it is taken on a roll of 40, but not from kTangHuaiyi.
    const bool findsPurse = items.empty() || (opponentId != NpcId::kTangHuaiyi && roll(40));
    return stolen = findsPurse ? -stealMoney(opponentId, skill) : stealItem(opponentId, items);
}

int Battle::doMagic46Drinkwine(int side) {
    const Fighter& drinker = fighters[side];
    if (drinker[Bat::kFistSkill] != SkillId::kDrunkenFist) return 0;
    const int draught = std::clamp(quotient(drinker[Bat::kFistLevel] * 500LL, VeskData::level_max), 0, 1000);
    // Drink adds up to at most twice the maximum HP, set bonus included. After a spent use it
    // starts from -1, so a draught of 250 leaves 249.
    return drunkenness = std::clamp(sum(drunkenness, draught), 0, saturate(2LL * getHp(side, Bat::kHpMax)));
}

std::vector<MoveRule> moves::wanderers() {
    return {
        {MoveId::kMightySwing, mightySwing},
        {MoveId::kImprison, imprison},
        {MoveId::kPickpocket, pickpocket},
        {MoveId::kEightImmortals, eightImmortals},
        {MoveId::kJudgesBrush, judgesBrush},
        {MoveId::kSamsara, samsara, {{SkillId::kDemonForce, 225}}},
        {MoveId::kUndyingKing, undyingKing, {{SkillId::kDemonForce, 255}}},
        {MoveId::kWeaponCombo, passive},
        {MoveId::kFistCombo, passive},
        {MoveId::kPowderKeg, powderKeg},
    };
}
