/*
 * Starts fights and spars with NPCs, first asking `regionTakesOver`, and for a fight the Zhangmen
 * check too, whether another system runs them; `Battle::start` is reached only when each of them
 * answers false.
 */
#include "Core/Npc/NpcFight.h"

#include "Core/Combat/Battle.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Player/Player.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Ext/Town/Qixiazhen.h"
#include "Online/Daily/NetTaskExt.h"

namespace {

bool regionTakesOver(int npc, bool spar) {
    return Qixiazhen::HFZ_fight_process(npc, spar) || NetTaskExt::Jinlonggang_npc_EnterBattle(npc, spar);
}

}  // namespace

void UI::EnterBattle(int npc) {
    if (regionTakesOver(npc, false) || NetTaskExt::ZhangmenBattleCheckIfneed(npc, false)) return;
    Battle::start(npc, npc_image_id);
}

void UI::EnterTryBattle(int npc) {
    const Player& hero = *Player::si();
    const NPCATTRIB& partner = NPC::NPC_attrib[npc];
    // Either side below half its health would yield at once, so the spar is refused with the reason.
    if (hero.hp < hero.hp_full / 2) {
        RepaintMap();
        return DrawDialog("你的气血不到一半，对方不想和你切磋。吃饱喝足歇一阵，气血自会回来，或用伤药补上再来。");
    }
    // The halves are whole numbers: with hp_full 101 the bound is 50, so a partner at 50 still
    // agrees.
    if (partner.hp < partner.hp_full / 2) {
        RepaintMap();
        return DrawDialog("对方的气血不到一半，这会儿不想和你切磋，过一阵再来吧。");
    }
    if (!regionTakesOver(npc, true)) Battle::start(npc, npc_image_id, true);
}
