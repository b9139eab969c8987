#pragma once

#include <functional>

/// The town of 七侠镇 with its stronghold, as the rest of the game sees it.
class Qixiazhen {
public:
    static void init();
    static bool talk(int npc);
    static void Qianzhuang_calc_lixiin(int seconds);
    static bool Qianzhuang_Trade(int npc);
    static void Duchang(int stage);
    static void Duma();
    static void Duma_award();
    static void Duma_look();
    static void Duma_add_time(int seconds);
    static void Biaoju(int mapId);
    static int val_Biaoju(int change);
    static bool PassLigui(int* passEvent);
    static void Letter_talk();
    static void Letter_award();
    static void KZ_yugang_talk();
    static void KZ_mxb_talk();
    static int XDJ_get_cardcount(int card, int grade);
    static void XDJ_show_cardbook();
    static void XDJ_use_package(int bagSlot);
    static void XDJ_talk_xiaodangjia();
    static void XDJ_talk_silang(int stage);
    static void HFZ_map_process(int mapId);
    static bool HFZ_get_npcshow(int npc);
    static bool HFZ_can_do_event(int code);
    static bool HFZ_Pass_xunshi(int* passEvent);
    static bool HFZ_f4_onEnter(int npc);
    static bool HFZ_fight_process(int npc, bool spar);
    static bool HFZ_is_fight_cannotdead(int npc);
    static void HFZ_xunshao_talk();
    static void HFZ_zhanglinger_talk();
    static void HFZ_wine_talk(int guard);
    static bool XY_bt_loadMap(int mapId);
    static bool XY_bt_killend(int npc, const std::function<void(int)>& done);
    static void XY_bt_talk();
    static void XY_zx_talk(int stage);
    static void XY_txy_talk();
    static void YW_a_time(int seconds);
    static bool YW_a_must_in_room();
    static void YW_gj_a_talk();
    static void YW_gj_b_talk();
    static void YW_gj_c_talk();
    static void YW_gj_d_talk();
    static void YW_a_talk(int stage);
    static void YW_b_talk(int stage);
    static void YW_c_talk(int stage);
    static void YW_d_talk(int stage);
    static void YW_b_wife_talk();
    static void Boss_use_package(int bagSlot);
    static bool Boss_zhangmen_talk(int npc);
    static bool Boss_killend(int npc, const std::function<void(int)>& done);
    static void WG_time_step(int seconds);
    static void WG_open_talk();
    static void WG_talk();
    static void WG_onenter_student(int event);
};
