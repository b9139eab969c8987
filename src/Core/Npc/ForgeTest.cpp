/*
 * Runs the trial at the forge valley's gate, four bouts each fought with a lent weapon.
 * `talkAtForgeGate` leads to `task::PKMoxie`, which makes one battle and keeps it for all the
 * bouts. `_PKMoxieAtIndex` lends the weapon and starts a fight, and `judgeBout` takes it back and
 * either calls `_PKMoxieAtIndex` for the next bout or ends the trial. `passTest` or the failure
 * continuation then deletes the battle.
 */
#include "Core/Combat/Battle.h"
#include "Core/Map/Map.h"
#include "Core/Npc/Quests.h"
#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/NPC.h"
#include "Core/Shell/Input.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Strings.h"

namespace {

constexpr int kBouts = 4;
// Both tables are indexed by bout, so an id and its word must keep the same place.
constexpr int PK_MOXIE_WEAPON_ID[kBouts] = {ItemId::kSteelBlade, ItemId::kLongSword, ItemId::kSteelStaff,
                                            ItemId::kLongWhip};
constexpr const char* PK_MOXIE_WEAPON_NAME[kBouts] = {"刀", "剑", "杖", "鞭"};
constexpr const char* PK_MOXIE_FAILED = "莫邪哼了一声：我们考的是KT，你这算什么";

void enterValley() {
    KTLR::Map::si()->arriveAt(MapId::kForgeValley);
}

void passTest() {
    Player::si()->lasting_tasks[Lasting::kForgeTestPassed] = 1;
    enterValley();
    Battle::DeleteBattle();
}

/// `slot` holds the lent weapon; the hero may carry one of his own of the same kind.
void judgeBout(int bout, int slot, const Continuation& onFailure) {
    Input::inputstatus = 0;
    UI::RepaintMap();
    LREventListener::setEnable(true);

    Player& hero = *Player::si();
    const int lent = PK_MOXIE_WEAPON_ID[bout];
    // This must be read before the weapon is taken off, for a win counts only if the lent kind was
    // still in hand at the end.
    const bool heldOn = hero.equips[Equip::kWeapon].id == lent;
    hero.UnEquipWeapon();
    if (hero.package_getItemId(slot) == lent) hero.LosePackage(slot, 1);

    // Less than half the maximum is a win: with hp_max 1001 the bound is 500, so 499 passes and
    // 500 fails.
    const bool won = NPC::NPC_attrib[NpcId::kMoXie].hp < NPCINFO::NPC_attribute[NpcId::kMoXie].hp_max / 2;
    if (!won) return UI::ShowDialog(DialogId::kForgeTestFailed, onFailure);
    if (!heldOn)
        return UI::DrawDialog(platform::replaceAll(PK_MOXIE_FAILED, "KT", PK_MOXIE_WEAPON_NAME[bout]), onFailure);
    if (bout == kBouts - 1) return UI::Say(DialogId::kForgeTestPassed, passTest);
    UI::Say(DialogId::kForgeTestNext, [bout, onFailure] { task::_PKMoxieAtIndex(bout + 1, onFailure); });
}

}  // namespace

void quests::talkAtForgeGate() {
    constexpr int kExperienceForTest = 100000;
    const Player& hero = *Player::si();
    if (hero.lasting_tasks[Lasting::kForgeTestPassed] != 0) return UI::Say(DialogId::kForgeValleyOpen, enterValley);
    if (hero.exp < kExperienceForTest) return UI::Say(DialogId::kForgeValleyWelcome);
    UI::SayInTurn({DialogId::kForgeValleyTerms, DialogId::kForgeTestInvite}, task::PKMoxie);
}

void task::PKMoxie() {
    Battle::NewIfNeedDeleteBattle(NpcId::kMoXie, ImageId::kYoungLady, true, 1);
    Player* hero = Player::si();
    // The continuation keeps a copy of the hero's own weapon entry, taken before the first loan
    // replaces it, and wears it again only if its bag slot still holds that id.
    _PKMoxieAtIndex(0, [hero, own = hero->equips[Equip::kWeapon]](int) {
        if (own.id != 0 && hero->package_getItemId(own.bagIndex) == own.id) hero->EquipWeapon(own.bagIndex);
        Battle::DeleteBattle();
        UI::RepaintMap();
    });
}

void task::_PKMoxieAtIndex(int bout, const Continuation& onFailure) {
    const int slot = Player::si()->indexWithGainOneItem(PK_MOXIE_WEAPON_ID[bout], 0);
    if (slot < 0) return UI::ShowDialog(DialogId::kForgeTestBagFull, onFailure);
    UI::Say(DialogId::kForgeTestBlade + bout, [=] {
        Player::si()->EquipWeapon(slot);
        NPC::ResetData(NpcId::kMoXie);
        Battle::sBattle->BattleMain([=](int) { judgeBout(bout, slot, onFailure); });
    });
}
