// The texts of the tables, broken into lines as the boxes that show them break them: no line may begin with a mark
// that closes what stands before it.
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "Content/TextSources.h"
#include "Core/Combat/SuitExt.h"
#include "Core/Menus/UIExt.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/NPC.h"
#include "Core/Res/Res.h"
#include "Core/Res/Skill.h"
#include "Core/Res/VeskData.h"
#include "Core/Screen/Video.h"
#include "Core/Toolkit/Layout.h"
#include "Platform/Strings.h"
#include "support/GameTest.h"

namespace {

using WrapTest = HeroTest;

/// Where a box breaks its text, and in what size.
struct Box {
    const char* name;
    int width;
    float size;
};

constexpr int kW = Video::kWidth;
// `UI::DrawDialog`, which `UI::Say` and the talk of NPCs open.
constexpr Box kPagedDialog{"paged dialog", kW - 8, 10};
// `UI::DrawTalk`: the shops, the consultation and the chores' songs.
constexpr Box kTalkBox{"talk box", kW - 4, 10};
// `UI::Tell` and `UI::Ask` with their margins of 8.
constexpr Box kTextBox{"text box", kW - 2 * 8 - 6, 8};
// `UI::Ask` at the title's margin: what an NPC asks to be given, the arcade's question.
constexpr Box kNarrowQuestion{"question", kW - 2 * UI::TITLE_X - 6, 8};
// `UI::ShowDialog2` of a row, and the narration of death.
constexpr Box kNarration{"narration", kW - 8, 12};
// The slower narration of the town's scenes.
constexpr Box kTownNarration{"narration", kW - 8, 9};
// `UI::DrawTip`.
constexpr Box kTip{"tip", kW - 4, 9};
// `UI::ViewNPC`, a long tip at x 2.
constexpr Box kNpcView{"NPC view", kW - 2 * 2 - 4, 9};
// The bag's footer, and the detail page of an item or a skill.
constexpr Box kBagFooter{"bag footer", kW - 3 * UI::TITLE_X, 6};
constexpr Box kDetailPage{"detail page", kW - 6 - 2, 5};

/// `UI::DrawStringFromY`, which tells a fight a line at a time across the screen: in size 9, or in 8 when 9 takes more
/// than three lines.
Box fightLine(const std::string& text) {
    constexpr int kMostLines = 3;
    const bool fits = Video::SplitString(text, kW, 9).size() <= kMostLines;
    return {"fight's narration", kW, fits ? 9.0F : 8.0F};
}

bool beginsWithClosingMark(const std::string& line) {
    static const std::u32string kMarks = U"，。、；：？！」』）";
    const std::u32string characters = platform::toCodePoints(line);
    return !characters.empty() && kMarks.find(characters.front()) != std::u32string::npos;
}

/// Fails for each line of `text` in `box` that begins with a closing mark.
void expectWellBroken(const std::string& text, const Box& box, const std::string& where) {
    const std::vector<std::string> lines = Video::SplitString(text, box.width, box.size);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_FALSE(beginsWithClosingMark(lines[i]))
            << where << ": line " << i + 1 << " in the " << box.name << " begins with a closing mark: " << lines[i];
}

/// The file and line of a row, and its number.
std::string source(int table, int row) {
    return std::string(TextSource::kTables[table][row]) + " (row " + std::to_string(row) + ")";
}

std::set<int> rows(int first, int last) {
    std::set<int> ids;
    for (int id = first; id <= last; ++id) ids.insert(id);
    return ids;
}

/// The dialog rows that another box than the paged dialog shows.
std::map<int, Box> dialogBoxes() {
    using namespace DialogId;
    std::map<int, Box> boxes;
    const auto put = [&](const std::set<int>& ids, const Box& box) {
        for (const int id : ids) boxes.emplace(id, box);
    };
    put({kShopSells, kShopBuys, kConsultPrompt, kTalismanShopRefuses}, kTalkBox);
    put(rows(kSweepSong1, kChopSong4), kTalkBox);
    put(rows(kClimbStart, kBanditKingYields), kNarration);
    put({kSummitFootprints}, kNarration);
    put(rows(kDeathDarkness, kDeathAwakening), kNarration);
    put(rows(kWatchNoise, kWatchThiefAppears), kTownNarration);
    put({kWatchCannotLeave, kCardsNeedAlbum}, kTip);
    put({kClimbQuestion, kForgeRenameQuestion, kForgeTooWeak, kForgeIronLifted, kForgeChooseType, kForgeLiftIron,
         kForgeNeedsExperience, kForgeNeedsMoney, kForgeInProgress, kForgeReadyNextTime, kForgeNoWeapon},
        kTextBox);
    put(rows(kForgeAtMaximum, kEnchantChanged), kTextBox);
    put({kArcadeQuestion, kUrchinAsk, kCookAsk, kAnglerAsk, kSaltMerchantAsk, kServantAsk, kSingerAsk, kGluttonAsk,
         kBookMaidAsk, kSeekerAsk, kDemonKingAsk, kOldWomanAsk, kMiserAsk, kSpiderGirlAsk, kOldTailorAsk},
        kNarrowQuestion);
    return boxes;
}

/// The names that stand for "$o" in a row: anybody may shrug, and a master takes a disciple.
std::vector<std::string> speakers(int row) {
    using namespace DialogId;
    std::vector<std::string> names;
    for (int npc = 0; npc < NPC::kCount; ++npc) {
        const int sect = NPCINFO::NPC_attribute[npc].class_id;
        const bool master =
            (row == kKowtowToMaster || row == kBecameDisciple) && sect >= 1 && sect <= VeskData::ct_class;
        if (row <= kShrugTurnsAway || master) names.push_back(NPC::NPC_names[npc]);
    }
    return names;
}

/// The row as the scenes that show it fill it in.
std::vector<std::string> filledIn(int row) {
    using namespace DialogId;
    const std::string text = Res::readtext(TextTable::kDialogs, row);
    if (row >= kEnchantNewAttribute && row <= kEnchantChanged)
        return {platform::replaceAll(text, "KT", Items::item_names[ItemId::kSelfMadeWeapon])};
    if (row == kIncantationRefused) return {platform::replaceAll(text, "r1", "玄冰法咒")};
    if (row == kIncantationTaught) {
        std::vector<std::string> texts;
        for (const int chant : {kIncantationThunder, kIncantationIce, kIncantationFire})
            texts.push_back(platform::replaceAll(platform::replaceAll(text, "r1", "玄冰咒"), "r2",
                                                 Res::readtext(TextTable::kDialogs, chant)));
        return texts;
    }
    if (row == kTollDemand) return {text + "\n是否交3000金钱过路费？"};
    if (text.find("$o") == std::string::npos) return {text};
    std::vector<std::string> texts;
    for (const std::string& name : speakers(row)) texts.push_back(platform::replaceAll(text, "$o", name));
    return texts;
}

TEST(WrapCheckTest, RefusesALineThatBeginsWithAClosingMarkAndNamesIt) {
    const std::string tailor = "十个指头扎破了九个，总算能缝出一件像样的衣裳。师父看不清的日子里，铺子全靠他撑着。";
    EXPECT_NONFATAL_FAILURE(expectWellBroken(tailor, kNpcView, "the tailor"),
                            "the tailor: line 3 in the NPC view begins with a closing mark: ，铺子全靠他撑着。");
    expectWellBroken(tailor, kPagedDialog, "the tailor");
}

TEST_F(WrapTest, NoDialogLineBeginsWithAClosingMark) {
    using namespace DialogId;
    // The words of these rows are the game's oldest and stay as they have always been, breaks and all.
    const std::set<int> kKeptAsWritten{kShrugWeather,      kShrugKnowsNothing,  kServantGrudge,
                                       kForgeTestWhip,     kBeastSecondAccepts, kSnowFirstAccepts,
                                       kChaosFirstAccepts, kEnchantNewAttribute};
    const std::map<int, Box> boxes = dialogBoxes();
    for (int row = 0; row < DialogId::kCount; ++row) {
        if (kKeptAsWritten.contains(row)) continue;
        const auto found = boxes.find(row);
        const Box& box = found == boxes.end() ? kPagedDialog : found->second;
        const std::vector<std::string> texts = filledIn(row);
        EXPECT_FALSE(texts.empty()) << source(TextTable::kDialogs, row) << ": nobody says it";
        for (const std::string& text : texts) expectWellBroken(text, box, source(TextTable::kDialogs, row));
    }
}

TEST_F(WrapTest, NoLineOfAnNpcViewBeginsWithAClosingMark) {
    for (int npc = 0; npc < NPC::kCount; ++npc) {
        UI::npc_name = NPC::NPC_names[npc];
        expectWellBroken(UI::ViewNPC(npc, true), kNpcView,
                         source(TextTable::kNpcDescriptions, npc) + " " + NPC::NPC_names[npc]);
    }
}

TEST_F(WrapTest, NoLineOfAnItemOrSkillPageBeginsWithAClosingMark) {
    for (int item = 1; item < Items::kCount; ++item) {
        const std::string where = source(TextTable::kItemDescriptions, item) + " " + Items::item_names[item];
        expectWellBroken(Items::GetItemDesc(item), kBagFooter, where);
        expectWellBroken(SuitExt::get_suit_attr_desc(item, 0, false, true), kDetailPage, where);
    }
    for (int skill = 0; skill < Skill::ct_skill; ++skill)
        expectWellBroken(UIExt::skillIntroduction(skill), kDetailPage,
                         source(TextTable::kSkillPages, skill) + " " + Skill::skill_name[skill]);
}

// The lines of his special moves and spells that name nobody but the hero are shown as they stand when he fights.
TEST_F(WrapTest, NoLineOfTheHerosOwnNarrationBeginsWithAClosingMark) {
    const std::set<int> kKeptAsWritten{MoveLine::kSummonEagle, MoveLine::kYinYang, MoveLine::kLightningBolt};
    const auto namesSomebodyElse = [](const std::string& text) {
        return std::ranges::any_of(std::array{"SB", "SP", "KT", "ST", "~"}, [&](const char* placeholder) {
            return text.find(placeholder) != std::string::npos;
        });
    };
    const auto narration = Res::alltext[TextTable::kSpecialMoves];
    for (int row = 0; row < std::ssize(narration); ++row) {
        const std::string text = narration[row];
        if (kKeptAsWritten.contains(row) || namesSomebodyElse(text)) continue;
        expectWellBroken(text, fightLine(text), source(TextTable::kSpecialMoves, row));
    }
}

}  // namespace
