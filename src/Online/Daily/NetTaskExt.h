#pragma once

#include <functional>
#include <string>

/// The daily online activities.
class NetTaskExt {
public:
    static bool p_checkLocalTime();
    static bool p_checkNetwork();
    static bool p_checkLocalTimeAndNetwork(const std::string& name, const std::function<void(int)>& done);
    static int p_getFactDateDaysInYear();
    static int p_getBMResetDaysInYear();
    static void p_setBMResetDaysInYear(int day);
    static int p_getBMSuitBuyCount(int item);
    static void p_setBMSuitBuyCount(int item, int count);
    static void Show_Daliy_Sign();
    static void Show_Daliy_MTTD();
    static void Show_MTTD_Rank(int dungeon, const std::string& title, int rowHeight, int rows, bool redrawMap);
    static bool Daliy_MTTD_End(int npc);
    static void Show_OnlineBiwuMenu();
    static void onMenu_Chuzheng();
    static void Jinlonggang_kuli_talk();
    static bool Jinlonggang_npc_EnterBattle(int npc, bool spar);
    static bool Jinlonggang_npc_killend(int npc, const std::function<void(int)>& done);
    static int Jinlonggang_boss_magicAdd(int count);
    static float ZhangmenStrengthIfneed(int npc, bool* isLeader, float fallback);
    static bool ZhangmenBattleCheckIfneed(int npc, bool spar);
    static void ZhangmenKilledItemSet();
    static void Show_RewardAd();
    static void Ad_DidloadCallback(int loaded);
    static void Ad_GetRewardCallback(int watched);
    static void Show_Mails();
    static void Pull_Mails();
};
