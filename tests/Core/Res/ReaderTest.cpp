/*
 * Checks how the raw tables are read: overridden texts, rows of numbers, image ids and shop lists,
 * above all at the edges where input is malformed or out of range. Most tests override a row or
 * set a parameter and then read it back through the accessor that the game uses.
 */
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/NPC.h"
#include "Core/Res/Res.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/VeskTemp.h"
#include "support/GameTest.h"

namespace {

using ReaderTest = HeroTest;

TEST_F(ReaderTest, AnOverrideStartsFromTheCompiledRowAndRowsAreBounded) {
    Res::resReplace(TextTable::kDialogs, 11, "$o", "$o$o", "", "");
    // Were this applied to the override before it, the doubled "$o" would bring 某 in twice; the
    // single one expected shows that the compiled row is the start each time.
    Res::resReplace(TextTable::kDialogs, 11, "$o", "某$o", "", "");
    EXPECT_EQ(Res::readtext(TextTable::kDialogs, 11), "恭喜你成为某$o的弟子。");
    // `kCount` is one past the last row, so the override must not take hold and reading there
    // gives the out-of-bounds text.
    Res::resReplace(TextTable::kDialogs, DialogId::kCount, "无");
    EXPECT_EQ(Res::readtext(TextTable::kDialogs, DialogId::kCount), "越界");
    EXPECT_EQ(Res::readtext(TextTable::kCount, 0), "");
    EXPECT_EQ(VeskData::levelWord(500), "返璞归真");
    EXPECT_EQ(VeskData::GetSkillLvDesc(500), "不堪一击「二周天」");
    EXPECT_EQ(VeskData::GetSkillLvDesc(1200), "傲视群雄「三周天」");
}

TEST_F(ReaderTest, OnlyTheClosedPairsOfASkillRowCount) {
    // The leading 4 is the number of pairs; after it come skill and level in turn, so skill 8 at
    // level 40 is the first.
    EXPECT_EQ(Res::getInnerData(InnerData::kNpcSkills, 0), (std::vector{4, 8, 40, 1, 20, 7, 50, 0, 30}));
    // A closing comma costs the row all its skills, while a last field that is no number leaves
    // one pair standing.
    for (const auto& [row, pairs] : {std::pair{"x", 0U}, {"1,20,7,x", 1U}, {"1,20,7,30,", 0U}}) {
        Res::resReplace(TextTable::kNpcSkills, NpcId::kUrchin, row);
        EXPECT_EQ(NPC::GetNPCSkill(NpcId::kUrchin).skills.size(), pairs) << row;
    }
}

TEST_F(ReaderTest, EachRangeOfImageIdsHasItsFolder) {
    // The ids on both sides of a boundary are listed. Two folders count from their own start:
    // 21001 - 21000 gives mini/1, and 21301 - 21300 gives 108/1. Ids outside the ranges get the
    // fallback's name.
    const std::pair<int, const char*> kFiles[] = {
        {-1, "editbox.png"},          {1999, "png/1999.png"}, {2010, "png/r.png"},   {2011, "editbox.png"},
        {20999, "mutinpc/20999.png"}, {21000, "mini/0.png"},  {21001, "mini/1.png"}, {21300, "108/0.png"},
        {21301, "108/1.png"},         {30001, "editbox.png"}};
    for (const auto& [id, file] : kFiles) EXPECT_EQ(Res::imageFile(id), file);
    EXPECT_EQ(Res::loadimage(1999), Res::loadimage(-1)) << "a missing file gives the fallback";
}

TEST_F(ReaderTest, AnNpcStartsAsHisTemplateAndTheSkinShopHasASeason) {
    EXPECT_EQ(NPC::NPC_attrib[NpcId::kContender].hp, 99999999);
    EXPECT_EQ(NPC::CopyItemList(NpcId::kGrandet), 0);
    EXPECT_EQ(NPC::CopyItemList(NpcId::kMarcoLopo), 12) << "out of season until the service says otherwise";
    run("param skin_chris 0");
    EXPECT_EQ(NPC::CopyItemList(NpcId::kMarcoLopo), 12);
    run("param skin_chris 1");
    EXPECT_EQ(NPC::CopyItemList(NpcId::kMarcoLopo), 15);
    // The temporary array holds the list copied last, so these lines must follow the call that
    // returned 15; its last item stands at index 14.
    EXPECT_EQ(VeskTemp::temp_array_ta_2[0].id, ItemId::kStrawHatSkin);
    EXPECT_EQ(VeskTemp::temp_array_ta_2[14].id, ItemId::kChristmas2021Skin);
}

}  // namespace
