#include <algorithm>
#include <cmath>

#include "Core/Combat/Battle.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/VeskTemp.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Ext/Tournament/Wulin.h"
#include "Ext/Town/Town.h"
#include "Platform/Strings.h"

using namespace town;
using platform::randomBelow;

namespace {

constexpr const char* biaoju_start = "最近镖局缺人手，这有一趟去往o的镖，可否劳烦大侠陪着走一趟。";
constexpr const char* biaoju_wait = "o的雇主在等着呢，赶紧去帮我押送啊！";
constexpr const char* biaoju_award =
    "刚到o的地界，就有人远远地向你们迎来，原来是接镖的主雇。\n“大侠们一路辛苦了，这是给你的奖励！”\n获得奖励：";

/// Added to a region in the temporaries, so that 0 can mean none.
constexpr int kRegionBias = 10;

std::string naming(const char* text, int region) {
    return platform::replaceAll(text, "o", VeskData::map_name.at(region));
}

void report(const std::string& text) {
    UI::DialogBx(text, 14, 12);
}

void endEscort() {
    temp(TownTemp::kEscortGoal) = 0;
    temp(TownTemp::kEscortEndedAt) = VeskTemp::once_game_time;
}

void setOut() {
    temp(TownTemp::kEscortGoal) = std::exchange(temp(TownTemp::kEscortOffer), 0);
    temp(TownTemp::kRobberiesLeft) = randomBelow(4);
    temp(TownTemp::kEscortLevel) = hero().GetPlayerLevel();
    temp(TownTemp::kRobbersBeaten) = 0;
    report("事成之后必有重谢！");
}

void talkAtAgency(int goal) {
    constexpr int kSecondsBetweenEscorts = 240;
    constexpr int kRegionsServed = 10;
    if (goal >= 0) return UI::Say(naming(biaoju_wait, goal));
    if (VeskTemp::once_game_time - temp(TownTemp::kEscortEndedAt) < kSecondsBetweenEscorts)
        return UI::Say("暂没有走镖任务");
    int& offer = temp(TownTemp::kEscortOffer);
    if (offer == 0) offer = kRegionBias + randomBelow(kRegionsServed);
    UI::Ask(naming(biaoju_start, offer - kRegionBias), setOut, [] { report("我还是问问别人吧！"); });
}

void deliver(int goal) {
    constexpr int kLeastPay = 3000;
    int& dangers = temp(TownTemp::kRobbersBeaten);
    if (dangers <= 0 || dangers >= 5) dangers = 1;
    const double worth = 40.0 * temp(TownTemp::kEscortLevel) + 10.0 * hero().bliss;
    const int money = std::max(saturate(std::sqrt(dangers) * worth), kLeastPay);
    const int exp = money / (12 + randomBelow(5));
    // This runs inside a draw of the map: the escort must be over before the map is drawn again.
    endEscort();
    addSaturating(hero().money, money);
    addSaturating(hero().exp, exp);
    UI::RepaintMap();
    report(naming(biaoju_award, goal) + platform::format("%d金钱，%d经验", money, exp));
}

void afterRobbery(int result, const Continuation& leaveBattle) {
    if (leaveBattle) leaveBattle(0);
    if (result >= Wulin::kWon) {
        --temp(TownTemp::kRobberiesLeft);
        ++temp(TownTemp::kRobbersBeaten);
        return report("为首的劫匪一见不是你的对手，大喊一声：“风紧，扯呼！”带着几个手下狼狈逃窜。");
    }
    temp(TownTemp::kRobberiesLeft) = 0;
    endEscort();
    UI::RepaintMap();
    report("你被劫匪一觉踢倒在地，半天爬不起来，再看趟子手门全都是躺在，伤得不轻。\n劫匪们带着镖车扬长而去...");
}

void ambush() {
    constexpr int kNoviceRobberLevel = 40;
    const bool novice = hero().GetPlayerLevel() < kVeteranLevel;
    const int level = novice ? kNoviceRobberLevel : rollStrength(75 + 10 * temp(TownTemp::kRobbersBeaten));
    Wulin::GenLurenNpcToBattle(level, "蒙面劫匪", ImageId::kMaskedMan, Wulin::kAnySect, afterRobbery);
    UI::DrawLikeDead({"只见路旁身影闪动，“蹭！蹭！”跳出数个蒙面大汉，“不好，有人劫镖！”",
                      "你向手下几个趟子手一使眼色，让他们处理后面的几个喽啰，你闪身近前，和为首的劫匪战在一起。"},
                     [](int) { Battle::start(Wulin::wl_npc_id, ImageId::kMaskedMan); });
}

void stepAside(int pixels) {
    world().SetPlayerLocation(std::clamp(world().playerX + pixels, 0, KTLR::Map::kMaxPlayerX), Posture::kWalkingRight);
    UI::RepaintMap();
}

void askToll(int* passEvent) {
    constexpr int kToll = 3000;
    constexpr int kStride = 20;
    const auto pay = [passEvent] {
        if (hero().money < kToll) {
            *passEvent = -1;
            return UI::Announce("你连买路钱都没有，别想过去！");
        }
        hero().money -= kToll;
        stepAside(kStride);
    };
    const auto refuse = [passEvent] {
        *passEvent = -1;
        stepAside(-kStride);
    };
    UI::Ask(UI::readDialogText(DialogId::kTollDemand) + "\n是否交3000金钱过路费？", pay, refuse);
}

}  // namespace

void Qixiazhen::Biaoju(int where) {
    constexpr int kRobberyChance = 20;
    if (where == MapId::kWangMansion) saved(Ud::kThiefWatchSeconds) = 0;
    const int goal = val_Biaoju(0);
    if (where < 0) return talkAtAgency(goal);
    if (goal < 0) return;
    if (where == VeskData::fly_dest_map.at(goal)) return deliver(goal);
    if (temp(TownTemp::kRobberiesLeft) >= 1 && chance(kRobberyChance)) ambush();
}

int Qixiazhen::val_Biaoju(int /*which*/) {
    return temp(TownTemp::kEscortGoal) - kRegionBias;
}

bool Qixiazhen::PassLigui(int* passEvent) {
    if (hero().lasting_tasks[Lasting::kTollGateOpen] != 0) return false;
    // With the keys on, a held arrow would carry the hero past before he is asked.
    UI::PauseKeys(0.1F, [passEvent](int) { askToll(passEvent); });
    return true;
}
