/*
 * Defines hooks of `Qixiazhen` whose bodies do nothing but return a fixed answer. They read no
 * argument, touch no state and start no dialog, so the order and number of calls make no
 * difference. Where a body says `return {}`, the result is false for a `bool` and 0 for an `int`;
 * three hooks answer with something else.
 */
#include "Ext/Town/Qixiazhen.h"

void Qixiazhen::init() {}
bool Qixiazhen::talk(int) {
    return {};
}
void Qixiazhen::Qianzhuang_calc_lixiin(int) {}
bool Qixiazhen::Qianzhuang_Trade(int) {
    return {};
}
void Qixiazhen::Duchang(int) {}
void Qixiazhen::Duma() {}
void Qixiazhen::Duma_award() {}
void Qixiazhen::Duma_look() {}
void Qixiazhen::Duma_add_time(int) {}
void Qixiazhen::Biaoju(int) {}
int Qixiazhen::val_Biaoju(int) {
    // Negative, which the declaration defines as no escort under way; 0 would read as a region.
    return -10;
}
bool Qixiazhen::PassLigui(int*) {
    // The event behind the pointer keeps its value, and false means that the hero is not stopped.
    return {};
}
void Qixiazhen::Letter_talk() {}
void Qixiazhen::Letter_award() {}
void Qixiazhen::KZ_yugang_talk() {}
void Qixiazhen::KZ_mxb_talk() {}
int Qixiazhen::XDJ_get_cardcount(int, int) {
    return {};
}
void Qixiazhen::XDJ_show_cardbook() {}
void Qixiazhen::XDJ_use_package(int) {}
void Qixiazhen::XDJ_talk_xiaodangjia() {}
void Qixiazhen::XDJ_talk_silang(int) {}
void Qixiazhen::HFZ_map_process(int) {}
bool Qixiazhen::HFZ_get_npcshow(int) {
    // True counts the character as present, whoever is asked about.
    return true;
}
bool Qixiazhen::HFZ_can_do_event(int) {
    // True lets the event go ahead; false would refuse ordinary doors too.
    return true;
}
bool Qixiazhen::HFZ_Pass_xunshi(int*) {
    return {};
}
bool Qixiazhen::HFZ_f4_onEnter(int) {
    return {};
}
bool Qixiazhen::HFZ_fight_process(int, bool) {
    return {};
}
bool Qixiazhen::HFZ_is_fight_cannotdead(int) {
    return {};
}
void Qixiazhen::HFZ_xunshao_talk() {}
void Qixiazhen::HFZ_zhanglinger_talk() {}
void Qixiazhen::HFZ_wine_talk(int) {}
bool Qixiazhen::XY_bt_loadMap(int) {
    return {};
}
bool Qixiazhen::XY_bt_killend(int, const std::function<void(int)>&) {
    return {};
}
void Qixiazhen::XY_bt_talk() {}
void Qixiazhen::XY_zx_talk(int) {}
void Qixiazhen::XY_txy_talk() {}
void Qixiazhen::YW_a_time(int) {}
bool Qixiazhen::YW_a_must_in_room() {
    return {};
}
void Qixiazhen::YW_gj_a_talk() {}
void Qixiazhen::YW_gj_b_talk() {}
void Qixiazhen::YW_gj_c_talk() {}
void Qixiazhen::YW_gj_d_talk() {}
void Qixiazhen::YW_a_talk(int) {}
void Qixiazhen::YW_b_talk(int) {}
void Qixiazhen::YW_c_talk(int) {}
void Qixiazhen::YW_d_talk(int) {}
void Qixiazhen::YW_b_wife_talk() {}
void Qixiazhen::Boss_use_package(int) {}
bool Qixiazhen::Boss_zhangmen_talk(int) {
    return {};
}
bool Qixiazhen::Boss_killend(int, const std::function<void(int)>&) {
    return {};
}
void Qixiazhen::WG_time_step(int) {}
void Qixiazhen::WG_open_talk() {}
void Qixiazhen::WG_talk() {}
void Qixiazhen::WG_onenter_student(int) {}
