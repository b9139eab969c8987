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
    if (partner.hp < partner.hp_full / 2 || hero.hp < hero.hp_full / 2) {
        RepaintMap();
        return DrawDialog("对方看起来并不想你和切磋");
    }
    if (!regionTakesOver(npc, true)) Battle::start(npc, npc_image_id, true);
}
