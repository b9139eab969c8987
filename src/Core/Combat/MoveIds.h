#pragma once

/// The special moves; kFlashBolt to kBlizzard are the spells, which cost mana.
namespace MoveId {

enum : int {
    kNone = -1,
    kMeteorThrow,      // 流星飞掷
    kRollingThunder,   // 雷动九天
    kRedLotus,         // 红莲出世
    kIceHeart,         // 冰心诀
    kSixSnowflakes,    // 雪花六出
    kGodsTumble,       // 神倒鬼跌
    kThreeFlowers,     // 三花聚顶
    kFallingPetals,    // 落英缤纷
    kWillowOrioles,    // 柳浪闻莺
    kBearForm,         // 变熊术
    kTigerRoar,        // 恶虎啸
    kFlashBolt,        // 闪光弹
    kThunderBolt,      // 雷火弹
    kPalmThunder,      // 掌心雷
    kChainLightning,   // 连珠雷
    kFireBolt,         // 火焰弹
    kFireball,         // 烈焰球
    kTrueFire,         // 三昧火
    kFirestorm,        // 火风暴
    kIceBolt,          // 寒冰弹
    kMistDart,         // 雾棱镖
    kIceSwords,        // 冰凌剑
    kBlizzard,         // 暴风雪
    kPalmBlade,        // 化掌为刀
    kTrigramBlades,    // 八卦刀影掌
    kSmokeScreen,      // 忍法烟幕术
    kShadowDouble,     // 忍法影分身
    kWhirlwindCuts,    // 旋风三连斩
    kWindCleaver,      // 迎风一刀斩
    kShock,            // 震字诀
    kPress,            // 挤字诀
    kTangledRings,     // 乱环诀
    kYinYang,          // 阴阳诀
    kEntwine,          // 缠字诀
    kUnbrokenCircles,  // 连字诀
    kMoonRings,        // 三环套月
    kFormationBlades,  // 八阵刀影掌
    kSummonEagle,      // 飞鹰召唤
    kEagleForm,        // 变鹰术
    kCrossWaltz,       // 十字华尔兹
    kCrossShudder,     // 十字战栗曲
    kTorment,          // 折磨
    kDeath,            // 死亡
    kMightySwing,      // 巨力挥舞
    kImprison,         // 禁锢
    kPickpocket,       // 妙手空空
    kEightImmortals,   // 八仙过海
    kJudgesBrush,      // 判官挥笔
    kSamsara,          // 地藏轮回
    kUndyingKing,      // 不死冥王
    kWeaponCombo,      // 武器连击
    kFistCombo,        // 拳脚连击
    kPowderKeg,        // 引爆炸药桶
    kDragonVolley,     // 擒龙控鹤
    kPearBlossomRain,  // 暴雨梨花
    kTrickBox,         // 匣藏千机
    kSpiderCord,       // 软红蜘索
    kSpiderFangs,      // 蛛牙毒手
    kVenomWorms,       // 毒蛊化脉
    kPoisonSurge,      // 毒流激荡
    kCount,
};

}  // namespace MoveId
