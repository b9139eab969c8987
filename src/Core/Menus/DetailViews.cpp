/*
 * Builds the full-page view of an item or a skill: a title, short lines of facts and a text that
 * scrolls. The two view methods gather the facts and pass them to show, which wraps the text once
 * and opens a dialog around a DetailPage. The page redraws itself whole when it is called with a
 * key, so the scroll position has to live in the page object between calls.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "Core/Combat/SuitExt.h"
#include "Core/Menus/UIExt.h"
#include "Core/Res/Items.h"
#include "Core/Res/Res.h"
#include "Core/Res/Skill.h"
#include "Core/Res/VeskData.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Strings.h"

namespace {

constexpr int kWidth = Video::kWidth - 6;
constexpr int kFactSize = 6;
constexpr int kProseSize = 5;
constexpr int kAttributeIndent = 18;

/// A title over a few lines of facts and a text that scrolls.
struct DetailPage {
    struct Fact {
        std::string text;
        std::string indented;  ///< Stands after the text, in a column of its own.
    };

    void operator()(_VKDialogRect box, LSend* /*unused*/) {
        RunLoop::RemoveCallBack(ClockId::kCursor);
        if (box.key & Key::kConfirmOrCancel) return UI::CloseScreen(UI::RepaintAll);
        Video::VideoClear();
        UI::DrawFrame(box.x, box.y, box.width, box.height);
        Video::DrawText(title, box.x + 1 + box.width / 2, box.y + 2, 8.5F, Align::kCentre);
        float y = box.y + 14;
        for (const Fact& fact : facts) {
            Video::DrawFittedText(fact.text, box.x + 2, y, kFactSize, box.width - 3);
            Video::DrawFittedText(fact.indented, box.x + 2 + kAttributeIndent, y, kFactSize,
                                  box.width - 3 - kAttributeIndent);
            y += 7.8F;
        }
        drawProse(box, y + 2);
    }

    // Shows as many whole lines as fit below the facts: 40 units of height at a pitch of 6.5 give
    // six, and with ten lines of text firstLine then runs from 0 to 4. More facts leave less room,
    // and the lower clamp keeps the number of lines from going negative.
    void drawProse(const _VKDialogRect& box, float top) {
        constexpr float kPitch = 6.5F;
        const float bottom = box.y + box.height;
        const int count = static_cast<int>(prose.size());
        const int shown = std::clamp(static_cast<int>((bottom - top) / kPitch), 0, count);
        const int scroll = box.key & Key::kUp ? -1 : box.key & Key::kDown ? 1 : 0;
        firstLine = std::clamp(firstLine + scroll, 0, count - shown);
        const bool more = firstLine + shown < count;
        for (int i = 0; i < shown; ++i) {
            // The last visible line gives up 7 units on the right while more text follows, which
            // is where the blinking mark is drawn.
            const int markRoom = more && i == shown - 1 ? 7 : 0;
            Video::DrawFittedText(prose[firstLine + i], box.x + 2, top + i * kPitch, kProseSize,
                                  box.width - 3 - markRoom);
        }
        if (more) UI::DrawFlashCursor(static_cast<int>(box.x + box.width) - 7, static_cast<int>(bottom) - 5, 5);
    }

    std::string title;
    std::vector<Fact> facts;
    std::vector<std::string> prose;
    int firstLine = 0;
};

void show(std::string title, std::vector<DetailPage::Fact> facts, const std::string& prose) {
    UI::DialogBxCustom(4, 2, kWidth, Video::kHeight - 2,
                       DetailPage{std::move(title), std::move(facts), UI::WrapText(prose, kWidth - 2, kProseSize)},
                       Key::kConfirmOrCancel | Key::kUp | Key::kDown);
}

/// Breaks lines between two attributes, never within a number.
std::vector<std::string> wrapAttributes(const std::string& text) {
    constexpr const char* kGap = "  ";
    // Measures with the width and size in which the page draws the indented column. The two must
    // change together, or lines judged to fit would not.
    const auto fits = [](const std::string& line) {
        return UI::WrapText(line, kWidth - 3 - kAttributeIndent, kFactSize).size() == 1;
    };
    std::vector<std::string> lines;
    for (const std::string& paragraph : platform::split(text, "\n")) {
        // Marks where the paragraph starts, so that its first attribute opens a new line instead
        // of joining the previous paragraph.
        const std::size_t first = lines.size();
        for (const std::string& attribute : platform::split(paragraph, kGap)) {
            if (attribute.empty()) continue;
            if (lines.size() > first && fits(lines.back() + kGap + attribute)) {
                lines.back() += kGap + attribute;
            } else {
                lines.push_back(attribute);
            }
        }
    }
    return lines;
}

}  // namespace

void UIExt::showItemView(int item, int enrichLevel, int maxEnrichLevel, int quality) {
    std::vector<DetailPage::Fact> facts;
    const int set = SuitExt::suit_id_withItemId(item);
    const int sect = set >= 0 ? SuitExt::suit_need_classId(set) : -1;
    if (sect >= 1 && sect <= VeskData::ct_class) facts.push_back({"专属：" + VeskData::class_name[sect]});

    const int kind = Items::item_attribs.at(item).kind;
    if (quality > 0 && (kind == ItemKind::kWeapon || kind == ItemKind::kArmour))
        facts.push_back({platform::format("品质：%s/%s [%d级/共%d级]", SuitExt::itemEnrichDesc(enrichLevel, item),
                                          SuitExt::itemQualityDesc(quality), enrichLevel, maxEnrichLevel)});

    // The description is asked for twice: the flags true, false give the attribute lines, and
    // false, true the scrolling text.
    const std::string attributes = SuitExt::get_suit_attr_desc(item, enrichLevel, true, false);
    std::string label = "属性：";
    // std::exchange hands the label to the first line and leaves it empty for the rest, so the
    // heading stands once; without attributes it does not appear.
    for (const std::string& line : wrapAttributes(attributes)) facts.push_back({std::exchange(label, {}), line});
    show(Items::item_names[item], std::move(facts), SuitExt::get_suit_attr_desc(item, enrichLevel, false, true));
}

std::string UIExt::skillIntroduction(int skill) {
    const std::vector<std::string> page = Res::readSkillView(skill);
    std::string introduction;
    // The first line of the page holds the difficulty, which showSkillView reads, so the text
    // starts at the second. A page of one line or none gives an empty string.
    for (std::size_t i = 1; i < page.size(); ++i) introduction += (i == 1 ? "介绍：" : "\n") + page[i];
    return introduction;
}

void UIExt::showSkillView(int skill, int level, int progress) {
    constexpr std::array kDifficulties{"未知", "容易", "中等", "困难"};
    const std::vector<std::string> page = Res::readSkillView(skill);
    // A number outside the table is pulled to its nearer end, so 7 shows the last word; an empty
    // page counts as 0, the first word.
    const int difficulty =
        page.empty() ? 0 : std::clamp<int>(platform::leadingInteger(page[0]), 0, kDifficulties.size() - 1);
    show(Skill::skill_name.at(skill),
         {{platform::format("门派：%s[%s]", Skill::GetSkillClass(skill), kDifficulties[difficulty])},
          {platform::format("等级：%s (%d/%d)", VeskData::GetSkillLvDesc(level), progress, level)}},
         skillIntroduction(skill));
}
