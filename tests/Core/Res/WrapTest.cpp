// The texts of the tables, broken into lines as the boxes that show them break them, with the names that fill them in:
// no line may begin with a mark that closes what stands before it.
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "Content/TextSources.h"
#include "Core/Combat/Magic.h"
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
#include "Core/Shell/NewVesk.h"
#include "Core/Toolkit/Layout.h"
#include "Platform/Scene/Font.h"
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
    static const std::u32string kMarks = U"，。、；：？！」』）”";
    const std::u32string characters = platform::toCodePoints(line);
    return !characters.empty() && kMarks.find(characters.front()) != std::u32string::npos;
}

bool endsWithOpeningMark(const std::string& line) {
    static const std::u32string kMarks = U"「『（“";
    const std::u32string characters = platform::toCodePoints(line);
    return !characters.empty() && kMarks.find(characters.back()) != std::u32string::npos;
}

/// Fails for each of the lines that begins with a closing mark, and for each but the last that ends with an opening
/// one.
void expectNoLineBeginsWithAMark(const std::vector<std::string>& lines, const Box& box, const std::string& where) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_FALSE(beginsWithClosingMark(lines[i]))
            << where << ": line " << i + 1 << " in the " << box.name << " begins with a closing mark: " << lines[i];
        EXPECT_FALSE(i + 1 < lines.size() && endsWithOpeningMark(lines[i]))
            << where << ": line " << i + 1 << " in the " << box.name << " ends with an opening mark: " << lines[i];
    }
}

/// The same for `text` as `box` breaks it.
void expectWellBroken(const std::string& text, const Box& box, const std::string& where) {
    expectNoLineBeginsWithAMark(Video::SplitString(text, box.width, box.size), box, where);
}

/// One of each width that a name can have, up to the longest: where a box breaks a line depends only on how wide the
/// words before it are.
std::vector<std::string> ofEachWidth(const std::vector<std::string>& words) {
    std::map<float, std::string> byWidth;
    for (const std::string& word : words) byWidth.emplace(platform::textWidth(word, 1), word);
    std::vector<std::string> kept;
    for (const auto& [width, word] : byWidth) kept.push_back(word);
    return kept;
}

/// The widest of the words.
std::string widest(const auto& words) {
    return *std::ranges::max_element(words, {}, [](const std::string& word) { return platform::textWidth(word, 1); });
}

/// Who can stand for either side of a fight: the hero, everybody, and their shadows when they strike through them.
std::vector<std::string> fighters() {
    std::vector<std::string> names{"你"};
    names.insert(names.end(), NPC::NPC_names.begin(), NPC::NPC_names.end());
    const std::size_t people = names.size();
    for (std::size_t i = 0; i < people; ++i) names.push_back(names[i] + "的影子");
    return ofEachWidth(names);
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

TEST(WrapCheckTest, RefusesALineThatBeginsWithAClosingMarkOrEndsWithAnOpeningOneAndNamesIt) {
    const std::vector<std::string> lines{"师父看不清的日子里", "，铺子全靠他撑着。"};
    EXPECT_NONFATAL_FAILURE(expectNoLineBeginsWithAMark(lines, kNpcView, "the tailor"),
                            "the tailor: line 2 in the NPC view begins with a closing mark: ，铺子全靠他撑着。");
    const std::vector<std::string> hanging{"他只说「", "毫不足虑」。"};
    EXPECT_NONFATAL_FAILURE(expectNoLineBeginsWithAMark(hanging, kNpcView, "the tailor"),
                            "the tailor: line 1 in the NPC view ends with an opening mark: 他只说「");
    expectNoLineBeginsWithAMark({"师父看不清的日子里，", "铺子全靠他撑着。"}, kNpcView, "the tailor");
    expectNoLineBeginsWithAMark({"他只说", "「毫不足虑」。"}, kNpcView, "the tailor");
}

// Where the width would break just after an opening mark, the mark goes down with what it opens; where just before a
// closing one, the character before it goes down too. A line of a few characters has room for both.
TEST(WrapCheckTest, SplitKeepsMarksWithWhatTheyBelongTo) {
    const float one = platform::textWidth("字", 10);
    for (int width = static_cast<int>(4 * one); width <= static_cast<int>(12 * one); ++width)
        for (const std::string text : {"他只说「毫不足虑」，就走了。", "“你来了”，她说（笑着）。"})
            expectNoLineBeginsWithAMark(Video::SplitString(text, width, 10), kTalkBox, text);
}

TEST_F(WrapTest, NoDialogLineBeginsWithAClosingMark) {
    const std::map<int, Box> boxes = dialogBoxes();
    for (int row = 0; row < DialogId::kCount; ++row) {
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

// The note beside the attribute being shared stays within the frame, broken well.
TEST(WrapCheckTest, AttributeNotesFitBesideTheirRows) {
    constexpr Box kNotes{"attribute note", static_cast<int>(NewVesk::kNotesWidth), NewVesk::kNotesSize};
    const int lines = static_cast<int>((NewVesk::kNotesBottom - NewVesk::kNotesTop) / (NewVesk::kNotesSize + 1));
    for (const char* note : NewVesk::Attrib_notes) {
        const std::vector<std::string> broken = Video::SplitString(note, kNotes.width, kNotes.size);
        EXPECT_LE(std::ssize(broken), lines) << note;
        expectNoLineBeginsWithAMark(broken, kNotes, note);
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

// Each line of a fight, whoever strikes whom, as the narration fills in the names of the two sides, of the weapon,
// the body part, the thing stolen and the move. The one side takes a name of each width while the other is the hero
// or the widest name of all.
TEST_F(WrapTest, NoLineOfAFightBeginsWithAClosingMark) {
    const std::vector<std::string> names = fighters();
    const std::string longest = widest(names);
    const std::string weapon = widest(Items::item_names);
    const std::string part = widest(VeskData::hit_point_name);
    const std::string move = widest(Magic::MAGIC_NAME);
    // The hit's line ends in the state that it leaves the one hit in, a row of the same table.
    const std::string state = widest(Res::alltext[TextTable::kHits]);
    const auto fill = [&](int table, const std::string& line, const std::string& actor, const std::string& target) {
        // The one who acts first, so that a target who is the hero is not taken for him.
        const char* self = table == TextTable::kMoves ? "N" : "你";
        std::string text = platform::replaceAll(platform::replaceAll(line, self, actor), "SB", target);
        for (const auto& [token, word] : {std::pair<const char*, std::string>{"KT", weapon},
                                          {"SW", weapon},
                                          {"SP", part},
                                          {"ST", weapon},
                                          {"~", move}})
            text = platform::replaceAll(text, token, word);
        return table == TextTable::kHits ? text + "(" + target + state + ")" : text;
    };
    for (const int table : {TextTable::kMoves, TextTable::kSpecialMoves, TextTable::kHits}) {
        const auto& lines = Res::alltext[table];
        for (int row = 0; row < std::ssize(lines); ++row) {
            for (const std::string& name : names) {
                for (const auto& [actor, target] :
                     {std::pair{name, std::string("你")}, {name, longest}, {"你", name}, {longest, name}}) {
                    const std::string text = fill(table, lines[row], actor, target);
                    expectWellBroken(text, fightLine(text), source(table, row) + " " + actor + " on " + target);
                }
            }
        }
    }
}

/// The game in a window of either orientation, where a player meets the shrugs of those who have nothing to say.
class ShrugsIn : public HeroTest {
protected:
    explicit ShrugsIn(platform::Size window) : HeroTest(drive::Options{.window = window}) {}

    void expectEachShrugWellBroken() {
        using namespace DialogId;
        for (int shrug = 0; shrug <= kShrugKnowsNothing - kShrugPuzzled; ++shrug) {
            run(platform::format("meet LoneHero\nkey confirm\nroll %d\nkey confirm", shrug));
            const std::string row = Res::readtext(TextTable::kDialogs, kShrugPuzzled + shrug);
            ASSERT_TRUE(driver.sees(platform::firstCharacters(platform::replaceAll(row, "$o", "独行大侠"), 6)));
            expectNoLineBeginsWithAMark(driver.visibleLines(), kPagedDialog,
                                        source(TextTable::kDialogs, kShrugPuzzled + shrug));
            run("leave");
        }
    }
};

struct ShrugsInLandscape : ShrugsIn {
    ShrugsInLandscape() : ShrugsIn({1136, 640}) {}
};
struct ShrugsInPortrait : ShrugsIn {
    ShrugsInPortrait() : ShrugsIn({640, 1136}) {}
};

TEST_F(ShrugsInLandscape, NoLineOfTheTalkBoxBeginsWithAClosingMark) {
    expectEachShrugWellBroken();
}

TEST_F(ShrugsInPortrait, NoLineOfTheTalkBoxBeginsWithAClosingMark) {
    expectEachShrugWellBroken();
}

}  // namespace
