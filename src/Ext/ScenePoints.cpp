#include "Core/Menus/MenuPoints.h"
#include "Core/Npc/NpcPoints.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Shell/ShellPoints.h"
#include "Ext/Castle/Tangmen.h"
#include "Ext/Points.h"
#include "Ext/Tournament/Wulin.h"
#include "Ext/Town/Qixiazhen.h"
#include "Ext/Underworld/YwdExt.h"
#include "Ext/Villa/Taohuayuan.h"

namespace {

/// The people of 七侠镇 whose talk the town runs.
void registerTownTalks() {
    const auto talk = [](int npc, void (*answer)()) { people::talks.add(npc, [answer](int) { answer(); }); };
    talk(NpcId::kCourier, Qixiazhen::Letter_talk);
    talk(NpcId::kPostmaster, Qixiazhen::Letter_award);
    talk(NpcId::kLuSanjin, [] { Qixiazhen::Biaoju(Qixiazhen::kAgencyTalk); });
    talk(NpcId::kTaoJingde, Qixiazhen::WG_talk);
    talk(NpcId::kOldSteward, Qixiazhen::WG_open_talk);
    talk(NpcId::kYoungChef, Qixiazhen::XDJ_talk_xiaodangjia);
    talk(NpcId::kSilang, [] { Qixiazhen::XDJ_talk_silang(0); });
    talk(NpcId::kTongXiangyu, Qixiazhen::XY_txy_talk);
    talk(NpcId::kMaKongqun, [] {
        constexpr int kRaceSeconds = 600;
        if (Player::si()->ud[Ud::kRaceClock] < kRaceSeconds) return Qixiazhen::Duma();
        Qixiazhen::Duma_award();
    });
    talk(NpcId::kQianWantong, [] { Qixiazhen::Duchang(0); });
    talk(NpcId::kWangSteward, Qixiazhen::YW_gj_a_talk);
    talk(NpcId::kZhangSteward, Qixiazhen::YW_gj_b_talk);
    talk(NpcId::kLiSteward, Qixiazhen::YW_gj_c_talk);
    talk(NpcId::kZhaoSteward, Qixiazhen::YW_gj_d_talk);
    talk(NpcId::kWangJincai, [] { Qixiazhen::YW_a_talk(0); });
    talk(NpcId::kZhangXianzu, [] { Qixiazhen::YW_b_talk(0); });
    talk(NpcId::kLiShoulu, [] { Qixiazhen::YW_c_talk(0); });
    talk(NpcId::kZhaoGuangxian, [] { Qixiazhen::YW_d_talk(0); });
    talk(NpcId::kMagistrateLou, [] { Qixiazhen::XY_zx_talk(0); });
    talk(NpcId::kBlackWindSentry, Qixiazhen::HFZ_xunshao_talk);
    talk(NpcId::kBlackWindWarden, Qixiazhen::HFZ_xunshao_talk);
    talk(NpcId::kZhangLinger, Qixiazhen::HFZ_zhanglinger_talk);
    for (const int thug :
         {NpcId::kBlackWindMinion1, NpcId::kBlackWindMinion2, NpcId::kBlackWindMinion3, NpcId::kBlackWindMinion4})
        people::talks.add(thug, [](int npc) { Qixiazhen::HFZ_wine_talk(npc - NpcId::kBlackWindMinion1); });
    talk(NpcId::kCaptainXing, Qixiazhen::XY_bt_talk);
    talk(NpcId::kMoXiaobei, Qixiazhen::KZ_mxb_talk);
    talk(NpcId::kMadamZhang, Qixiazhen::YW_b_wife_talk);
}

}  // namespace

void ext::registerScenePoints() {
    people::regionTalk.fill([](int npc) { return Qixiazhen::talk(npc) || Tangmen::talk(npc); });
    people::specialTalkClaim.fill(
        [](int npc) { return Qixiazhen::Boss_zhangmen_talk(npc) || YwdExt::SpecialDialig(npc); });
    registerTownTalks();
    people::regionFight.fill(Qixiazhen::HFZ_fight_process);
    people::regionTrade.fill(Qixiazhen::Qianzhuang_Trade);
    people::serviceWords.add(NpcId::kBaiXiaosheng, [] { return std::string(Wulin::hasAward() ? "领奖" : ""); });
    people::services.add(NpcId::kBaiXiaosheng, Wulin::OnGetAwardMenu);
    people::menuEntries.add(MenuType::kHouse, Taohuayuan::OnGuanjiaMenu);
    people::menuEntries.add(MenuType::kTournamentView, Wulin::OnViewMenu);
    people::tournamentSignUp.fill(Wulin::p_tryResetNotJoin);

    menus::meditationBegins.fill(Tangmen::beginRecoverFP);
    menus::meditationStep.fill(Tangmen::addRecoverStep);
    menus::lockerChoice.fill(Taohuayuan::ItemMenu);

    shell::minute.fill(Qixiazhen::Qianzhuang_calc_lixiin);
    shell::tick.fill([](int seconds) {
        Qixiazhen::Duma_add_time(seconds);
        Qixiazhen::YW_a_time(seconds);
        Qixiazhen::WG_time_step(seconds);
        YwdExt::TimeAdd(seconds);
    });
    shell::worldReset.fill(Qixiazhen::init);
    shell::placeHero.fill(YwdExt::InitEnterYwd);
}
