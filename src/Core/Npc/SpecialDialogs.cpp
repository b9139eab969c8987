#include <algorithm>

#include "Core/Map/Map.h"
#include "Core/Npc/Incantations.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Npc/Quests.h"
#include "Core/Player/Player.h"
#include "Core/Player/SkillGift.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Res.h"
#include "Core/Toolkit/Prompts.h"
#include "Ext/Town/Qixiazhen.h"
#include "Ext/Underworld/YwdExt.h"
#include "Online/Daily/NetTaskExt.h"
#include "Online/Online.h"
#include "Platform/Device/Random.h"

namespace {

void sayOneOf(int firstRow, int count) {
    UI::Say(firstRow + platform::randomBelow(count));
}

void learnThiefsHand() {
    if (giveSkill(*Player::si(), SkillId::kCloudThiefHand)) UI::Announce("获得武功 探云手Lv.1");
}

void thankForRevenge() {
    UI::Say("啊哈哈，如今大仇得报！",
            [] { UI::Say("我就将这探云手绝技传授于你，行走江湖一定用得上。", learnThiefsHand); });
}

void talkOfRevenge() {
    constexpr int kExperienceToAvenge = 60000;
    const Player& hero = *Player::si();
    int& stage = task::temp_skill61_task_state;
    const bool worthy = hero.exp > kExperienceToAvenge && hero.GetSkillLevel(SkillId::kCloudThiefHand) < 1;
    if (worthy && stage == Revenge::kNotOffered) stage = Revenge::kOffered;
    UI::Say("当年老夫凭借一技探云手聚金无数，唉，如今变得废人一个...",
            worthy && stage == Revenge::kAvenged ? thankForRevenge : UI::Step{});
}

void collectAlms() {
    constexpr int kAlms = 500000;
    constexpr int kFullBliss = 90;
    Player& hero = *Player::si();
    if (hero.bliss >= kFullBliss) return UI::Say("你已经功德圆满。");
    if (hero.money < kAlms) return UI::Say(DialogId::kDonationAsk);
    hero.money -= kAlms;
    ++hero.bliss;
    UI::Say(DialogId::kDonationThanks);
}

void talkOfMarriage() {
    const Player& hero = *Player::si();
    if (hero.class_id == SectId::kMaoshan) return UI::Say(Res::message(Message::kTaoistCannotMarry));
    if (hero.age() < hero.adult_age) return UI::Say(Res::message(Message::kTooYoungToMarry));
    if (hero.lasting_tasks[Lasting::kOwnsVilla] == 0) return UI::Say(Res::message(Message::kNoHouseToMarry));
    if (!Online::autoLogin()) return UI::Say("请先登录到社区。");
    if (!Online::canSendMessage()) return UI::Say("消息系统未连接，请尝试大退游戏或者退出再登录到社区。");
    UI::NPCMarrirMenu();
}

void fightWineMonk() {
    task::task_in_get_skill62 = true;
    UI::EnterBattle(NpcId::kWineMonk);
}

void talkOfWine() {
    static constexpr int kWines[] = {ItemId::kDaughtersRedWine, ItemId::kMulberryWine, ItemId::kDogwoodWine,
                                     ItemId::kTenMileWine};
    const auto owned = [](int wine) { return Player::si()->HasItem(wine, ItemPlace::kBagOrBox); };
    if (!std::ranges::all_of(kWines, owned)) return task::CommonDialog();
    const auto pour = [] {
        for (const int wine : kWines) Player::si()->LoseItem(wine, 1);
    };
    const auto refuse = [] { UI::Say("哼，敬酒不吃吃罚酒。", fightWineMonk); };
    UI::Ask("嗝，这么多好酒，让我尝尝吧？", pour, refuse, {.centreV = true});
}

void talkOfRace() {
    constexpr int kRaceSeconds = 600;
    if (Player::si()->ud[Ud::kRaceClock] < kRaceSeconds) return Qixiazhen::Duma();
    Qixiazhen::Duma_award();
}

void talkInSevenHeroesTown(int npc) {
    switch (npc) {
        case NpcId::kCourier: return Qixiazhen::Letter_talk();
        case NpcId::kPostmaster: return Qixiazhen::Letter_award();
        case NpcId::kLuSanjin: return Qixiazhen::Biaoju(Qixiazhen::kAgencyTalk);
        case NpcId::kTaoJingde: return Qixiazhen::WG_talk();
        case NpcId::kYoungChef: return Qixiazhen::XDJ_talk_xiaodangjia();
        case NpcId::kSilang: return Qixiazhen::XDJ_talk_silang(0);
        case NpcId::kWineMonk: return talkOfWine();
        case NpcId::kTongXiangyu: return Qixiazhen::XY_txy_talk();
        case NpcId::kMaKongqun: return talkOfRace();
        case NpcId::kQianWantong: return Qixiazhen::Duchang(0);
        case NpcId::kWangSteward: return Qixiazhen::YW_gj_a_talk();
        case NpcId::kZhangSteward: return Qixiazhen::YW_gj_b_talk();
        case NpcId::kLiSteward: return Qixiazhen::YW_gj_c_talk();
        case NpcId::kZhaoSteward: return Qixiazhen::YW_gj_d_talk();
        case NpcId::kWangJincai: return Qixiazhen::YW_a_talk(0);
        case NpcId::kZhangXianzu: return Qixiazhen::YW_b_talk(0);
        case NpcId::kLiShoulu: return Qixiazhen::YW_c_talk(0);
        case NpcId::kZhaoGuangxian: return Qixiazhen::YW_d_talk(0);
        case NpcId::kMagistrateLou: return Qixiazhen::XY_zx_talk(0);
        case NpcId::kBlackWindSentry:
        case NpcId::kBlackWindWarden: return Qixiazhen::HFZ_xunshao_talk();
        case NpcId::kZhangLinger: return Qixiazhen::HFZ_zhanglinger_talk();
        case NpcId::kBlackWindMinion1:
        case NpcId::kBlackWindMinion2:
        case NpcId::kBlackWindMinion3:
        case NpcId::kBlackWindMinion4: return Qixiazhen::HFZ_wine_talk(npc - NpcId::kBlackWindMinion1);
        case NpcId::kCaptainXing: return Qixiazhen::XY_bt_talk();
        case NpcId::kMoXiaobei: return Qixiazhen::KZ_mxb_talk();
        case NpcId::kMadamZhang: return Qixiazhen::YW_b_wife_talk();
        default: return;
    }
}

}  // namespace

void task::SpecialDialog(int npc) {
    if (Qixiazhen::Boss_zhangmen_talk(npc) || YwdExt::SpecialDialig(npc) || quests::talkOfBarter(npc)) return;
    switch (npc) {
        case NpcId::kAuntAqing: return sayOneOf(DialogId::kTofuSellerGreeting, 2);
        case NpcId::kConstable: return KillWanted();
        case NpcId::kVillageHead: return FindPeople();
        case NpcId::kLoneHero:
        case NpcId::kLittleGirl: return CommonDialog();
        case NpcId::kOneLeggedBandit: return talkOfRevenge();
        case NpcId::kHousewife: return FindItem();
        case NpcId::kQuarryForeman: return quests::talkAtQuarry();
        case NpcId::kSiteForeman: return quests::talkAtBuildingSite();
        case NpcId::kOldWoman: return OldWoman();
        case NpcId::kPingYizhi: return KillPeople();
        case NpcId::kPageBoy: return sayOneOf(DialogId::kPageBoyOnTime, 3);
        case NpcId::kShiShuweng: return GetAward();
        case NpcId::kHuaYue: return collectAlms();
        case NpcId::kMaoShuai: return quests::teachIncantation(Incantation::kThunder);
        case NpcId::kMaoGu: return quests::teachIncantation(Incantation::kIce);
        case NpcId::kGanJiang: return quests::talkAtForgeGate();
        case NpcId::kMatchmaker: return talkOfMarriage();
        case NpcId::kOldSteward:
            return KTLR::Map::si()->mapId == MapId::kVillaHouse ? MyPuren() : Qixiazhen::WG_open_talk();
        case NpcId::kDockCoolie: return NetTaskExt::Jinlonggang_kuli_talk();
        case NpcId::kCentipedeEnvoy: return sayOneOf(DialogId::kCentipedeEnvoyOnSpiders, 2);
        default: return talkInSevenHeroesTown(npc);
    }
}

void task::MyPuren() {
    UI::NPCPuRenMenu();
}
