/*
 * Answers the challenge and activity hooks with neutral results. The void ones do nothing, and the
 * others say false or 0, except that the dead may revive, escape is allowed and a leader's
 * strength is the caller's fallback. A false from the fight hooks tells the caller that the
 * opponent is not theirs.
 */
#include "Online/Daily/ComExt.h"
#include "Online/Daily/NetTaskExt.h"

bool ComExt::AutoAlive_isNpc_can_alive(int) {
    return true;
}
void ComExt::LoadMap_preProcess(int) {}
void ComExt::Battle_After_CopyData() {}
bool ComExt::Battle_Can_bEscape() {
    return true;
}
bool ComExt::Battle_Npc_Xiqi(int) {
    return {};
}
bool ComExt::Battle_reason_round_end() {
    return {};
}
void NetTaskExt::Show_Daliy_Sign() {}
void NetTaskExt::Show_Daliy_MTTD() {}
void NetTaskExt::Show_MTTD_Rank(int, const std::string&, int, int, bool) {}
bool NetTaskExt::Daliy_MTTD_End(int) {
    return {};
}
void NetTaskExt::Show_OnlineBiwuMenu() {}
void NetTaskExt::onMenu_Chuzheng() {}
void NetTaskExt::Jinlonggang_kuli_talk() {}
bool NetTaskExt::Jinlonggang_npc_EnterBattle(int, bool) {
    return {};
}
bool NetTaskExt::Jinlonggang_npc_killend(int, const std::function<void(int)>&) {
    return {};
}
int NetTaskExt::Jinlonggang_boss_magicAdd(int) {
    return {};
}
// The caller's flag is left untouched, so it must be set before the call.
float NetTaskExt::ZhangmenStrengthIfneed(int, bool*, float fallback) {
    return fallback;
}
bool NetTaskExt::ZhangmenBattleCheckIfneed(int, bool) {
    return {};
}
void NetTaskExt::ZhangmenKilledItemSet() {}
void NetTaskExt::Show_RewardAd() {}
void NetTaskExt::Ad_DidloadCallback(int) {}
void NetTaskExt::Ad_GetRewardCallback(int) {}
void NetTaskExt::Show_Mails() {}
void NetTaskExt::Pull_Mails() {}
