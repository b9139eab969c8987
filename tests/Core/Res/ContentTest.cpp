/*
 * Checks the game's tables against one another rather than against fixed copies: items against the
 * shops and drops that yield them, masters against their leaders, opponents against their
 * experience, and texts against the font and the boxes that show them. The helpers turn the tables
 * into sets and levels, and the tests compare these row by row. Most checks use EXPECT, so that
 * one run names every row that is out of line. Runs of ids are taken from the order of the
 * enumerations, so an id put into the middle of a run joins the checks on it.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <span>

#include "Content/TextSources.h"
#include "Core/Combat/Battle.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/NPC.h"
#include "Core/Res/RandName.h"
#include "Core/Res/Res.h"
#include "Core/Res/Skill.h"
#include "Core/Res/VeskData.h"
#include "Core/Screen/Video.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Scene/Font.h"
#include "Platform/Strings.h"
#include "support/GameTest.h"

namespace {

using ContentTest = HeroTest;

// Both ends are included, so `range(5, 5)` holds just 5; a last below the first gives an empty
// set.
std::set<int> range(int first, int last) {
    std::set<int> ids;
    for (int id = first; id <= last; ++id) ids.insert(id);
    return ids;
}

// The level as a fight works it out, not a column of a table. Each call builds its own `Battle`,
// so nothing carries over from the NPC before.
int fightingLevel(int npc) {
    Battle battle(npc, 0, true, 1);
    battle.CopyNPCData(npc);
    return battle.CalcFighterLevel(Battle::kOpponent);
}

/// His highest level in a skill of a sect.
int bestArt(int npc) {
    // Stays 0 for one who knows no sect's skill, which never exceeds a leader's best.
    int best = 0;
    for (const NpcSkill& skill : NPC::GetNPCSkill(npc).skills)
        if (Skill::skill_classid[skill.id] > 0) best = std::max(best, skill.level);
    return best;
}

/// What shops sell and beaten NPCs drop.
std::set<int> obtainableItems() {
    std::set<int> items;
    for (int npc = 0; npc < NPC::kCount; ++npc) {
        items.insert(NPC::NPC_sell_list[npc].items.begin(), NPC::NPC_sell_list[npc].items.end());
        using namespace NpcId;
        // These NPCs' belongings do not count as a source, but what they sell does, since their
        // shop was added before this check.
        const bool dropsNothing = (npc >= kBlackWindMinion1 && npc <= kHuHeifeng) || npc == kJinShanzhao ||
                                  (npc >= kDockMinion1 && npc <= kGoldenDragonChief);
        if (dropsNothing) continue;
        // What is priced in gems counts only if a shop sells it, not if an NPC merely carries it.
        for (const NpcItem& carried : NPCINFO::NPC_item[npc])
            if (!Items::item_attribs[carried.id].isGemPriced()) items.insert(carried.id);
    }
    return items;
}

TEST_F(ContentTest, TheCatalogueHasItsKindsAndQualities) {
    // The items that the catalogue began with. Saves hold their ids, so their rows keep their kinds; an item added
    // after them may be of any kind and quality the game knows.
    constexpr int kFirstCatalogue = 330;
    // Asserted, not expected: the spans below take the first 330 rows and would reach past the end
    // of a shorter table.
    ASSERT_GE(Items::kCount, kFirstCatalogue);
    // One counter for each kind from 0 to 6, and below for each quality from 0 to 4. The
    // assertions in the loop keep a row with another value from counting outside them.
    std::vector<int> kinds(7);
    std::vector<int> qualities(5);
    std::map<int, int> weapons;
    for (int item = 0; item < Items::kCount; ++item) {
        const ITEMATTRIB& row = Items::item_attribs[item];
        ASSERT_TRUE(row.kind >= 0 && row.kind < std::ssize(kinds)) << Items::item_names[item];
        ASSERT_TRUE(row.quality >= 0 && row.quality < std::ssize(qualities)) << Items::item_names[item];
        // Placed after the two assertions, so that added items are still checked for a known kind
        // and quality but do not shift the counts.
        if (item >= kFirstCatalogue) continue;
        ++kinds[row.kind];
        ++qualities[row.quality];
        if (row.kind == ItemKind::kWeapon) ++weapons[row.subtype];
    }
    // The kinds add up to 330, and so do the qualities; the weapon subtypes add up to 49, the
    // weapons' own count here. A row that changes its kind therefore upsets two numbers at once.
    EXPECT_EQ(kinds, (std::vector{22, 8, 49, 127, 15, 10, 99}));
    EXPECT_EQ(weapons, (std::map<int, int>{{1, 11}, {6, 16}, {7, 8}, {9, 6}, {10, 8}}));
    EXPECT_EQ(qualities, (std::vector{247, 13, 66, 2, 2}));
    const auto first = std::span(Items::item_attribs).first(kFirstCatalogue);
    EXPECT_EQ(std::ranges::count_if(first, &ITEMATTRIB::isGemPriced), 28);
    EXPECT_EQ(std::ranges::count(std::span(Items::item_repeat).first(kFirstCatalogue), 1), 128);
    EXPECT_EQ(Items::GetWeaponLvprecent(100, WeaponType::kHidden, ItemKind::kWeapon), ItemId::kTangLotus);
    EXPECT_EQ(VeskData::GetKillTaskTable(0), 16);
}

TEST_F(ContentTest, EveryItemThatIsAskedForHasASource) {
    using namespace ItemId;
    // An item that a quest or a recipe newly asks for has to be added here by hand; only the runs
    // below grow with their ids.
    std::set<int> needed{kEmerald,       kRuby,        kSapphire,      kFireRune,          kThunderRune,
                         kIceRune,       kRevivalPill, kCrispyNoodles, kDaughtersRedWine,  kBlackWindUniform,
                         kSearchWarrant, kJudgeBrush,  kBookOfLife,    kMengPoSoup,        kScarletStone,
                         kStarStone,     kDarkIron,    kSatin,         kThousandDeviceBox, kArmouryKey};
    // The errands' common and rare wants, and the wines and dishes.
    for (const std::set<int>& run :
         {range(kDrumstick, kFishBasket), range(kSnakeGall, kNightDemonRing), range(kMulberryWine, kBeggarsChicken)})
        needed.insert(run.begin(), run.end());
    // These two are what the cook's and the maid's exchanges give.
    needed.erase(ItemId::kBladeManual);
    // The erasures come after the runs are inserted, which could otherwise put the same ids back.
    needed.erase(ItemId::kHandCopy);
    needed.erase(ItemId::kCarp);  // fished
    const std::set<int> obtainable = obtainableItems();
    for (const int item : needed) EXPECT_TRUE(obtainable.contains(item)) << Items::item_names[item];
}

TEST_F(ContentTest, NoShopUndercutsATournamentPrizeOrWhatTheRichManBuysInBulk) {
    // Every id from the first prize to the last belongs to the run, whatever it is.
    std::set<int> earned = range(ItemId::kCloudPatternBoots, ItemId::kLabaPorridge);
    earned.insert({ItemId::kLeopardSkin, ItemId::kCarp, ItemId::kFirewood});
    for (const NpcShop& shop : NPC::NPC_sell_list)
        for (const int item : shop.items) EXPECT_FALSE(earned.contains(item)) << Items::item_names[item];
}

TEST_F(ContentTest, EachMasterStandsBelowHisLeaderAndEveryOpponentNearHisExperience) {
    for (int npc = 0; npc < NPC::kCount; ++npc) {
        const NPCATTRIB& row = NPCINFO::NPC_attribute[npc];
        // Only sects from 1 to `ct_class` are looked up in the table of leaders. A leader is
        // compared with himself, which passes.
        if (row.class_id >= 1 && row.class_id <= VeskData::ct_class) {
            EXPECT_LE(bestArt(npc), bestArt(VeskData::class_leader_id[row.class_id])) << NPC::NPC_names[npc];
        }
        // The inverse of experience = 44 × level²: 440000 points give level 100, which allows a
        // fighting level from 72 to 128. Above 255 the expected level stays at 255 while the
        // margin still grows with the uncapped one, so that level 300 allows 68 either way.
        const double level = std::sqrt(row.exp / 44.0);
        // Without skills there is no fighter to measure; the villain is left out by name.
        if (!NPC::GetNPCSkill(npc).skills.empty() && npc != NpcId::kVillain) {
            EXPECT_NEAR(fightingLevel(npc), std::min(level, 255.0), 8 + level / 5) << NPC::NPC_names[npc];
        }
    }
}

TEST_F(ContentTest, TheBountyTableTellsHowStrongAnNpcIs) {
    for (int npc = 0; npc < VeskData::kKillTaskNpcCount; ++npc) {
        // The mark for one who is never a target is no measure of strength, so it must not reach
        // the multiplication.
        if (VeskData::kill_task_table[npc] == VeskData::kNeverKillTarget) continue;
        // An entry of 10 stands for level 50. The margin is 5 plus a fifth of that, so 35 to 65
        // passes.
        const int expected = 5 * VeskData::kill_task_table[npc];
        EXPECT_NEAR(fightingLevel(npc), expected, 5 + expected / 5) << NPC::NPC_names[npc];
    }
}

TEST_F(ContentTest, EachSectsLowerMastersTeachWhatTheHigherDemand) {
    // Used as the base of a demand on the skill alone. It is passed on as a skill id like the
    // others, so the sum relies on -1 adding nothing.
    constexpr int kAlone = -1;
    struct Demand {
        int teacher, skill, base, above;
    };
    // Each row asks that the teacher's level in the skill plus half his level in the base lie
    // above the last number. For a row ending in 74, levels of 50 and 50 give 75 and pass, while
    // 50 and 48 give 74 and fail.
    constexpr Demand kDemands[] = {
        {38, 14, 0, 74},
        {38, 11, 3, 74},
        {43, 14, 0, 149},
        {43, 11, 3, 149},
        {56, 19, 1, 74},
        {66, 19, 1, 89},
        {30, 9, kAlone, 99},
        {73, 25, 0, 179},
        {90, 27, 1, 89},
        {87, 26, 0, 179},
        {97, 32, 0, 179},
        {97, 31, 1, 149},
        {122, 36, 0, 59},
        {127, 40, kAlone, 59},
        {126, 40, kAlone, 109},
        {126, 45, 0, 164},
        {126, 41, 3, 164},
        {126, 43, 1, 164},
        {135, 49, 9, 79},
        {195, 57, kAlone, 99},
        {195, 59, kAlone, 79},
        {377, 75, kAlone, 119},
        {377, 72, kAlone, 149},
        {6, 7, 8, 50},
        // What lifts a hero of middling gifts to the strength, the aptitude and the health that three leaders ask for.
        {73, 1, kAlone, 99},
        {118, 0, kAlone, 119},
        {209, 57, 0, 245}};
    for (const auto& [teacher, skill, base, above] : kDemands)
        EXPECT_GT(NPC::GetNPCSkillLevel(teacher, skill) + NPC::GetNPCSkillLevel(teacher, base) / 2, above)
            << NPC::NPC_names[teacher];
    // Holds the NPCs that villains are modelled on to twelve skills at most.
    for (const int npc : VeskData::bad_man_based_npc)
        EXPECT_LE(NPC::GetNPCSkill(npc).skills.size(), 12U) << NPC::NPC_names[npc];
    for (int skill = 0; skill < Skill::ct_skill; ++skill) {
        // A teacher must belong to the skill's own class; an outsider who happens to know it does
        // not count.
        const auto teaches = [&](int npc) {
            return NPCINFO::NPC_attribute[npc].class_id == Skill::skill_classid[skill] &&
                   NPC::GetNPCSkillLevel(npc, skill) > 0;
        };
        // A negative class exempts a skill from needing a teacher. Class 0 is not exempt.
        EXPECT_TRUE(Skill::skill_classid[skill] < 0 || std::ranges::any_of(range(0, NPC::kCount - 1), teaches))
            << Skill::skill_name[skill];
    }
}

TEST_F(ContentTest, TextsHoldOnlyTheirTablesPlaceholdersAndTheFontsHaveEveryCharacter) {
    // What each table's texts may hold. An empty list means that any of the tokens searched for
    // below is a mistake there.
    const std::map<int, std::vector<std::string>> kPlaceholders{{TextTable::kItemDescriptions, {}},
                                                                {TextTable::kNpcDescriptions, {}},
                                                                {TextTable::kSkillPages, {}},
                                                                {TextTable::kMoves, {"SB", "SP", "KT", "N"}},
                                                                {TextTable::kSpecialMoves, {"SB", "SP", "KT", "ST"}},
                                                                {TextTable::kHits, {"SB"}},
                                                                {TextTable::kDialogs, {"$o", "$n", "KT", "CHAT"}}};
    // Gathers whatever can be shown, for the font check at the end. Line breaks are taken out
    // because they are not drawn.
    std::string everything = platform::replaceAll(Res::si()->getFileString("xdj"), "\n", "");
    for (const auto& [table, placeholders] : kPlaceholders) {
        for (std::size_t row = 0; row < Res::alltext[table].size(); ++row) {
            std::string text = Res::alltext[table][row];
            // The permitted tokens go first, so that whatever the search still finds is foreign to
            // the table. "SP" in a hit's text survives, since only "SB" is removed there, and
            // fails; "SW" is permitted nowhere.
            for (const std::string& known : placeholders) text = platform::replaceAll(text, known, "");
            for (const char* unknown : {"$", "SB", "SP", "SW", "KT", "ST"})
                EXPECT_EQ(text.find(unknown), std::string::npos) << TextSource::kTables[table][row] << ": " << text;
            // Added after the tokens are stripped, so the font is asked only for characters of the
            // text itself.
            everything += platform::replaceAll(text, "\n", "");
        }
    }
    const auto add = [&](const auto&... lists) {
        (std::ranges::for_each(lists, [&](const auto& word) { everything += word; }), ...);
    };
    add(NPC::NPC_names, Items::item_names, Skill::skill_name, RandName::xing, RandName::ming, VeskData::level_name,
        VeskData::num_chars, VeskData::weapon_solts_name);
    const std::u32string characters = platform::toCodePoints(everything);
    // The set asks for each character once. Its parentheses matter: with braces it would be a set
    // of two iterators.
    for (const char32_t character : std::set(characters.begin(), characters.end()))
        EXPECT_TRUE(platform::hasGlyph(character)) << static_cast<int>(character);
}

TEST_F(ContentTest, NoTwoDescriptionsOrMovesAreAlikeAndEachFitsItsBox) {
    struct Box {
        int table, width, size;
        std::size_t lines;
    };
    // Width, font size and most lines: an item's description, for one, has 2 lines of size 6
    // across 142.
    for (const Box box : {Box{TextTable::kItemDescriptions, 142, 6, 2}, Box{TextTable::kNpcDescriptions, 142, 8, 3},
                          Box{TextTable::kMoves, 160, 9, 3}}) {
        std::map<std::string, const char*> seen;
        for (std::size_t row = 0; row < Res::alltext[box.table].size(); ++row) {
            const std::string text = Res::alltext[box.table][row];
            const char* where = TextSource::kTables[box.table][row];
            // `emplace` leaves an earlier entry alone, so on a repeat `first` still names the row
            // that had the text before. Empty texts may repeat.
            const auto [first, isNew] = seen.emplace(text, where);
            EXPECT_TRUE(text.empty() || isNew) << where << " repeats " << first->second << ": " << text;
            EXPECT_LE(Video::SplitString(text, box.width, box.size).size(), box.lines)
                << where << ": too long for its box of " << box.lines << " lines: " << text;
        }
    }
}

TEST_F(ContentTest, DialogsThatAreNotPagedFitTheirBoxes) {
    using namespace DialogId;
    const auto row = [](int id) { return Res::readtext(TextTable::kDialogs, id); };
    const auto where = [](int id) { return std::string(TextSource::kTables[TextTable::kDialogs][id]) + ": "; };
    // Three groups of narration, the second of eleven rows, the last of a single one. They are
    // held to five lines of size 12.
    for (const std::set<int>& scene :
         {range(kClimbStart, kBanditKingYields), range(kDeathDarkness, kDeathDarkness + 10),
          range(kSummitFootprints, kSummitFootprints)})
        for (const int id : scene)
            EXPECT_LE(UI::WrapText(row(id), Video::kWidth - 8, 12).size(), 5U) << where(id) << row(id);
    // The prompts use a larger width and a smaller size than the narration, but have room for two
    // lines only.
    for (const int id : {kShopSells, kShopBuys, kConsultPrompt})
        EXPECT_LE(Video::SplitString(row(id), Video::kWidth - 4, 10).size(), 2U) << where(id) << row(id);
}

}  // namespace
