// Every special move keeps the id, name, cost, kind and switch that the game's rules give it: saves, the online
// switches and the move lists hold moves by these ids.
#include <gtest/gtest.h>

#include <set>

#include "Core/Combat/Magic.h"

using namespace MoveId;

namespace {

enum Kind { kMove, kSpell, kPassive };
enum Switch : bool { kOff = false, kOn = true };

struct MoveRow {
    int move;
    const char* name;
    int cost;
    Kind kind;
    Switch atStart;
};

// clang-format off
/// By id, from 0 up.
const MoveRow kRows[] = {
    {kMeteorThrow, "流星飞掷", 300, kMove, kOn},
    {kRollingThunder, "雷动九天", 100, kMove, kOn},
    {kRedLotus, "红莲出世", 100, kMove, kOn},
    {kIceHeart, "冰心诀", 100, kMove, kOn},
    {kSixSnowflakes, "雪花六出", 200, kMove, kOn},
    {kGodsTumble, "神倒鬼跌", 200, kMove, kOn},
    {kThreeFlowers, "三花聚顶", 100, kMove, kOn},
    {kFallingPetals, "落英缤纷", 200, kMove, kOn},
    {kWillowOrioles, "柳浪闻莺", 200, kMove, kOn},
    {kBearForm, "变熊术", 100, kMove, kOn},
    {kTigerRoar, "恶虎啸", 150, kMove, kOn},
    {kFlashBolt, "闪光弹", 100, kSpell, kOn},
    {kThunderBolt, "雷火弹", 150, kSpell, kOn},
    {kPalmThunder, "掌心雷", 200, kSpell, kOn},
    {kChainLightning, "连珠雷", 200, kSpell, kOn},
    {kFireBolt, "火焰弹", 100, kSpell, kOn},
    {kFireball, "烈焰球", 150, kSpell, kOn},
    {kTrueFire, "三昧火", 500, kSpell, kOn},
    {kFirestorm, "火风暴", 800, kSpell, kOn},
    {kIceBolt, "寒冰弹", 100, kSpell, kOn},
    {kMistDart, "雾棱镖", 200, kSpell, kOn},
    {kIceSwords, "冰凌剑", 800, kSpell, kOn},
    {kBlizzard, "暴风雪", 400, kSpell, kOn},
    {kPalmBlade, "化掌为刀", 200, kMove, kOn},
    {kTrigramBlades, "八卦刀影掌", 300, kMove, kOn},
    {kSmokeScreen, "忍法烟幕术", 150, kMove, kOn},
    {kShadowDouble, "忍法影分身", 250, kMove, kOn},
    {kWhirlwindCuts, "旋风三连斩", 300, kMove, kOn},
    {kWindCleaver, "迎风一刀斩", 350, kMove, kOn},
    {kShock, "震字诀", 150, kMove, kOn},
    {kPress, "挤字诀", 150, kMove, kOn},
    {kTangledRings, "乱环诀", 150, kMove, kOn},
    {kYinYang, "阴阳诀", 200, kMove, kOn},
    {kEntwine, "缠字诀", 100, kMove, kOn},
    {kUnbrokenCircles, "连字诀", 110, kMove, kOn},
    {kMoonRings, "三环套月", 300, kMove, kOn},
    {kFormationBlades, "八阵刀影掌", 200, kMove, kOn},
    {kSummonEagle, "飞鹰召唤", 250, kMove, kOn},
    {kEagleForm, "变鹰术", 200, kMove, kOn},
    {kCrossWaltz, "十字华尔兹", 100, kMove, kOn},
    {kCrossShudder, "十字战栗曲", 200, kMove, kOn},
    {kTorment, "折磨", 300, kMove, kOn},
    {kDeath, "死亡", 500, kMove, kOn},
    {kMightySwing, "巨力挥舞", 500, kMove, kOn},
    {kImprison, "禁锢", 500, kMove, kOn},
    {kPickpocket, "妙手空空", 200, kMove, kOff},
    {kEightImmortals, "八仙过海", 200, kMove, kOff},
    {kJudgesBrush, "判官挥笔", 500, kMove, kOff},
    {kSamsara, "地藏轮回", 400, kMove, kOff},
    {kUndyingKing, "不死冥王", 500, kMove, kOff},
    {kWeaponCombo, "武器连击", 0, kPassive, kOff},
    {kFistCombo, "拳脚连击", 0, kPassive, kOff},
    {kPowderKeg, "引爆炸药桶", 500, kMove, kOff},
    {kDragonVolley, "擒龙控鹤", 200, kMove, kOn},
    {kPearBlossomRain, "暴雨梨花", 500, kMove, kOn},
    {kTrickBox, "匣藏千机", 100, kMove, kOn},
    {kSpiderCord, "软红蜘索", 200, kMove, kOn},
    {kSpiderFangs, "蛛牙毒手", 200, kMove, kOn},
    {kVenomWorms, "毒蛊化脉", 300, kMove, kOn},
    {kPoisonSurge, "毒流激荡", 500, kMove, kOn},
};
// clang-format on

}  // namespace

TEST(MoveTable, EachMoveHasItsIdNameCostKindAndSwitch) {
    std::set<int> covered;
    for (int id = 0; const MoveRow& row : kRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.move, id++);
        covered.insert(row.move);
        EXPECT_EQ(Magic::MAGIC_NAME[row.move], row.name);
        EXPECT_EQ(Magic::MAGIC_COST[row.move], row.cost);
        EXPECT_EQ(Magic::MAGIC_SPELL[row.move], row.kind == kSpell);
        EXPECT_EQ(Magic::MAGIC_BEIDONG[row.move], row.kind == kPassive);
        EXPECT_EQ(Magic::MAGIC_ENABLE[row.move], row.atStart);
    }
    EXPECT_EQ(std::ssize(covered), kCount);
}
