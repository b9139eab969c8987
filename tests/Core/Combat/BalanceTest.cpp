// Holds the road table of docs/content.md: the hero whom the game has made by each step wins it, and the hero of the
// gate before it seldom does.
#include <map>
#include <ranges>
#include <string>
#include <vector>

#include "support/GameTest.h"
#include "support/Road.h"

namespace {

/// The steps that the table holds, by sect; the cells still marked in docs/content.md are to be tuned.
const std::map<std::string, std::vector<std::string>> kHeldSteps = {
    {"八卦门",
     {"流氓",         "头一个杀人差事", "头一个恶人",   "好对付的恶人", "青龙坛主",     "地罡坛的喽啰", "地罡坛主",
      "朱雀坛的喽啰", "朱雀坛主",       "山岚坛的喽啰", "山岚坛主",     "玄武坛的喽啰", "玄武坛主",     "紫煞坛的喽啰",
      "紫煞坛主",     "天微坛的喽啰",   "天微坛主",     "总舵的喽啰",   "总瓢把子",     "铸剑谷四场",   "劫镖的蒙面人",
      "李鬼",         "黑风寨的喽啰",   "秦广王",       "擂台第一级",   "金龙港码头"}},
    {"太极门",
     {"流氓",         "头一个杀人差事", "头一个恶人",   "好对付的恶人", "青龙坛主",     "地罡坛的喽啰", "地罡坛主",
      "朱雀坛的喽啰", "朱雀坛主",       "山岚坛的喽啰", "山岚坛主",     "玄武坛的喽啰", "玄武坛主",     "紫煞坛的喽啰",
      "紫煞坛主",     "天微坛的喽啰",   "天微坛主",     "总舵的喽啰",   "铸剑谷四场",   "劫镖的蒙面人", "李鬼",
      "黑风寨的喽啰", "本门掌门",       "秦广王",       "擂台第一级",   "金龙港码头"}},
    {"红莲教",
     {"流氓",         "头一个杀人差事", "头一个恶人",   "好对付的恶人", "青龙坛主",     "地罡坛的喽啰", "地罡坛主",
      "朱雀坛的喽啰", "朱雀坛主",       "山岚坛的喽啰", "山岚坛主",     "玄武坛的喽啰", "玄武坛主",     "紫煞坛的喽啰",
      "紫煞坛主",     "天微坛的喽啰",   "天微坛主",     "总瓢把子",     "铸剑谷四场",   "劫镖的蒙面人", "李鬼",
      "黑风寨的喽啰", "本门掌门",       "秦广王",       "擂台第一级",   "金龙港码头"}},
    {"尹贺谷",
     {"流氓",         "头一个杀人差事", "头一个恶人",   "好对付的恶人", "青龙坛主",     "地罡坛的喽啰", "地罡坛主",
      "朱雀坛的喽啰", "朱雀坛主",       "山岚坛的喽啰", "山岚坛主",     "玄武坛的喽啰", "玄武坛主",     "紫煞坛的喽啰",
      "紫煞坛主",     "天微坛的喽啰",   "天微坛主",     "总舵的喽啰",   "总瓢把子",     "铸剑谷四场",   "劫镖的蒙面人",
      "李鬼",         "黑风寨的喽啰",   "本门掌门",     "秦广王",       "擂台第一级",   "金龙港码头"}},
    {"花间派",
     {"流氓",         "头一个杀人差事", "头一个恶人",   "好对付的恶人", "青龙坛主",     "地罡坛的喽啰", "地罡坛主",
      "朱雀坛的喽啰", "朱雀坛主",       "山岚坛的喽啰", "山岚坛主",     "玄武坛的喽啰", "玄武坛主",     "紫煞坛的喽啰",
      "紫煞坛主",     "天微坛的喽啰",   "天微坛主",     "总舵的喽啰",   "总瓢把子",     "铸剑谷四场",   "劫镖的蒙面人",
      "李鬼",         "黑风寨的喽啰",   "本门掌门",     "秦广王",       "擂台第一级",   "金龙港码头"}},
};

using BalanceTest = HeroTest;

/// The unoptimised build that checks memory walks one sect's road; the release build walks them all.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t kSectsWalked = 1;
#else
constexpr std::size_t kSectsWalked = 5;
#endif

TEST_F(BalanceTest, EveryStepIsWonInTimeAndNotBefore) {
    ASSERT_EQ(road::sects().size(), kHeldSteps.size());
    for (const road::Sect& sect : road::sects() | std::views::take(kSectsWalked)) {
        const std::vector<std::string>& held = kHeldSteps.at(sect.name);
        const std::vector<road::Row> rows = road::walk(driver, sect, held);
        ASSERT_EQ(rows.size(), held.size()) << sect.name;
        for (const road::Row& row : rows) {
            EXPECT_TRUE(row.reached) << sect.name << " " << row.step;
            EXPECT_GE(row.wins, road::kEnough) << sect.name << " " << row.step << " at level " << row.level;
            EXPECT_LT(row.earlierWins, road::kTooMany)
                << sect.name << " " << row.step << " by the earlier hero of level " << row.earlierLevel;
        }
    }
}

}  // namespace
