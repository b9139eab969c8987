#include <algorithm>
#include <set>

#include "Core/Combat/Battle.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/NPC.h"
#include "Core/Res/RandName.h"
#include "Core/Res/Res.h"
#include "Core/Res/Skill.h"
#include "Core/Res/VeskData.h"
#include "Core/Screen/Video.h"
#include "Platform/Scene/Font.h"
#include "Platform/Strings.h"
#include "support/GameTest.h"

namespace {

using ContentTest = HeroTest;

std::set<int> range(int first, int last) {
    std::set<int> ids;
    for (int id = first; id <= last; ++id) ids.insert(id);
    return ids;
}

/// What shops sell and beaten NPCs drop.
std::set<int> obtainableItems() {
    std::set<int> items;
    for (int npc = 0; npc < NPC::kCount; ++npc) {
        items.insert(NPC::NPC_sell_list[npc].items.begin(), NPC::NPC_sell_list[npc].items.end());
        const bool dropsNothing = (npc >= 255 && npc <= 272) || npc == 291 || (npc >= 354 && npc <= 358);
        if (dropsNothing) continue;
        // Of two things for one place he wears, and so drops, the later.
        std::map<int, int> byPlace;
        for (const NpcItem& carried : NPCINFO::NPC_item[npc]) {
            const ITEMATTRIB& row = Items::item_attribs[carried.id];
            if (!row.isGemPriced()) byPlace[row.kind == ItemKind::kWeapon ? -1 : row.isWorn() ? row.slot() : 100 + carried.id] = carried.id;
        }
        for (const auto& [place, item] : byPlace) items.insert(item);
    }
    return items;
}

TEST_F(ContentTest, TheCatalogueHasItsKindsAndQualities) {
    std::vector<int> kinds(7);
    std::vector<int> qualities(5);
    for (const ITEMATTRIB& row : Items::item_attribs) {
        ++kinds.at(row.kind);
        ++qualities.at(row.quality);
    }
    EXPECT_EQ(kinds, (std::vector{22, 8, 49, 127, 15, 10, 99}));
    EXPECT_EQ(qualities, (std::vector{247, 13, 66, 2, 2}));
    EXPECT_EQ(std::ranges::count_if(Items::item_attribs, &ITEMATTRIB::isGemPriced), 28);
    EXPECT_EQ(std::ranges::count(Items::item_repeat, 1), 128);
    EXPECT_EQ(Items::GetWeaponLvprecent(100, WeaponType::kHidden, ItemKind::kWeapon), ItemId::kTangLotus);
    EXPECT_EQ(VeskData::GetKillTaskTable(0), 16);
}

TEST_F(ContentTest, EveryItemThatIsAskedForHasASource) {
    std::set<int> needed{128, 129, 131, 216, 226, 228};
    for (const std::set<int>& run : {range(1, 76), range(88, 108), range(146, 153)}) needed.insert(run.begin(), run.end());
    // These two are what the cook's and the maid's exchanges give.
    needed.erase(ItemId::kBladeManual);
    needed.erase(ItemId::kHandCopy);
    const std::set<int> obtainable = obtainableItems();
    for (const int item : needed) EXPECT_TRUE(obtainable.contains(item)) << Items::item_names[item];
}

TEST_F(ContentTest, TheBountyTableTellsHowStrongAnNpcIs) {
    for (int npc = 0; npc < VeskData::kKillTaskNpcCount; ++npc) {
        if (VeskData::kill_task_table[npc] == VeskData::kNeverKillTarget) continue;
        Battle battle(npc, 0, true, 1);
        battle.CopyNPCData(npc);
        const int expected = 5 * VeskData::kill_task_table[npc];
        EXPECT_NEAR(battle.CalcFighterLevel(Battle::kOpponent), expected, 5 + expected / 5) << NPC::NPC_names[npc];
    }
}

TEST_F(ContentTest, EachSectsLowerMastersTeachWhatTheHigherDemand) {
    constexpr int kAlone = -1;
    struct Demand { int teacher, skill, base, above; };
    constexpr Demand kDemands[] = {
        {38, 14, 0, 74}, {38, 11, 3, 74}, {43, 14, 0, 149}, {43, 11, 3, 149}, {56, 19, 1, 74}, {66, 19, 1, 89}, {30, 9, kAlone, 99},
        {73, 25, 0, 179}, {90, 27, 1, 89}, {87, 26, 0, 179}, {97, 32, 0, 179}, {97, 31, 1, 149}, {122, 36, 0, 59}, {127, 40, kAlone, 59},
        {126, 40, kAlone, 109}, {126, 45, 0, 164}, {126, 41, 3, 164}, {126, 43, 1, 164}, {135, 49, 9, 79}, {195, 57, kAlone, 99},
        {195, 59, kAlone, 79}, {377, 75, kAlone, 119}, {377, 72, kAlone, 149}, {6, 7, 8, 50}};
    for (const auto& [teacher, skill, base, above] : kDemands)
        EXPECT_GT(NPC::GetNPCSkillLevel(teacher, skill) + NPC::GetNPCSkillLevel(teacher, base) / 2, above) << NPC::NPC_names[teacher];
    for (const int npc : VeskData::bad_man_based_npc) EXPECT_LE(NPC::GetNPCSkill(npc).skills.size(), 12U) << NPC::NPC_names[npc];
    for (int skill = 0; skill < Skill::ct_skill; ++skill) {
        const auto teaches = [&](int npc) { return NPCINFO::NPC_attribute[npc].class_id == Skill::skill_classid[skill] && NPC::GetNPCSkillLevel(npc, skill) > 0; };
        EXPECT_TRUE(Skill::skill_classid[skill] < 0 || std::ranges::any_of(range(0, NPC::kCount - 1), teaches)) << Skill::skill_name[skill];
    }
}

TEST_F(ContentTest, TextsHoldOnlyTheirTablesPlaceholdersAndTheFontsHaveEveryCharacter) {
    const std::map<int, std::vector<std::string>> kPlaceholders{
        {TextTable::kItemDescriptions, {}}, {TextTable::kNpcDescriptions, {}}, {TextTable::kSkillPages, {}},
        {TextTable::kMoves, {"SB", "SP", "KT", "N"}}, {TextTable::kSpecialMoves, {"SB", "SP", "KT", "ST"}}, {TextTable::kHits, {"SB"}},
        {TextTable::kDialogs, {"$o", "$n", "KT", "CHAT"}}};
    std::string everything = platform::replaceAll(Res::si()->getFileString("xdj"), "\n", "");
    for (const auto& [table, placeholders] : kPlaceholders) {
        for (std::string text : Res::alltext[table]) {
            for (const std::string& known : placeholders) text = platform::replaceAll(text, known, "");
            for (const char* unknown : {"$", "SB", "SP", "SW", "KT", "ST"}) EXPECT_EQ(text.find(unknown), std::string::npos) << text;
            everything += platform::replaceAll(text, "\n", "");
        }
    }
    const auto add = [&](const auto&... lists) { (std::ranges::for_each(lists, [&](const auto& word) { everything += word; }), ...); };
    add(NPC::NPC_names, Items::item_names, Skill::skill_name, RandName::xing, RandName::ming, VeskData::level_name, VeskData::num_chars, VeskData::weapon_solts_name);
    const std::u32string characters = platform::toCodePoints(everything);
    for (const char32_t character : std::set(characters.begin(), characters.end())) EXPECT_TRUE(platform::hasGlyph(character)) << static_cast<int>(character);
}

TEST_F(ContentTest, NoTwoDescriptionsOrMovesAreAlikeAndEachFitsItsBox) {
    struct Box { int table, width, size; std::size_t lines; };
    for (const Box box : {Box{TextTable::kItemDescriptions, 142, 6, 2}, Box{TextTable::kNpcDescriptions, 142, 8, 3}, Box{TextTable::kMoves, 160, 9, 3}}) {
        std::set<std::string> seen;
        for (const std::string text : Res::alltext[box.table]) {
            EXPECT_TRUE(text.empty() || seen.insert(text).second) << text;
            EXPECT_LE(Video::SplitString(text, box.width, box.size).size(), box.lines) << text;
        }
    }
}

TEST_F(ContentTest, TheReaderOverridesAndBoundsItsRows) {
    Res::resReplace(TextTable::kDialogs, 11, "$o", "$o$o", "", "");
    Res::resReplace(TextTable::kDialogs, 11, "$o", "某$o", "", "");
    EXPECT_EQ(Res::readtext(TextTable::kDialogs, 11), "恭喜你成为某$o的弟子。");
    EXPECT_EQ(Res::readtext(TextTable::kDialogs, 318), "越界");
    EXPECT_EQ(Res::getInnerData(InnerData::kNpcSkills, 0), (std::vector{4, 8, 40, 1, 20, 7, 50, 0, 30}));
    EXPECT_EQ(NPC::NPC_attrib[NpcId::kContender].hp, 99999999);
    EXPECT_EQ(VeskData::levelWord(500), "返璞归真");
}

}  // namespace
