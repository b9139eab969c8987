/*
 * Shows the hero's cards on two screens: an album that lists the owned ones in a grid, and a
 * detail screen with portrait, bars and pages of text for one card. The album is opened with a
 * list of card indices collected once, moves a selection over it and hands the selected index to
 * the detail screen. Each screen gets its keys through onKey and redraws itself whole. In both
 * structs a later member is initialised from an earlier one, so the order of the members matters.
 */
#include <algorithm>

#include "Core/Menus/MainMenu.h"
#include "Core/Res/Res.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Toolkit/ListCursor.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Ext/Town/Town.h"
#include "Platform/Scene/Font.h"
#include "Platform/Strings.h"

namespace {

/// By `CardGrade`.
constexpr std::array kFrameImages{21010, 21012, 21011};
constexpr int kFirstPortraitImage = 21301;
constexpr float kTextSize = 6;

/// The owned cards, two rows of five at a time.
struct Album {
    static constexpr int kColumns = 5;
    static constexpr int kRows = 2;

    int count() const { return static_cast<int>(xdj_get_list.size()); }
    int entry() const { return kColumns * rows.index() + column; }
    // With 13 cards this is 2. Without cards it would be -1, which is why onKey calls move only
    // when there are some.
    int lastColumn() const { return (count() - 1) % kColumns; }

    // Keys that neither close, open nor move still end in draw, so a refresh repaints the album as
    // it stands.
    void onKey(int key) {
        if (key & Key::kCancel) return close();
        if (key & Key::kConfirm) return openCard();
        if (count() > 0) move(key);
        draw();
    }

    /// The down key can reach an empty cell of a short last row.
    void openCard() const {
        if (entry() >= count()) return UI::DrawTip("卡牌id错误");
        town::XDJ_show_carddetail(xdj_get_list[entry()]);
    }

    void move(int key) {
        // Noted before the cursor moves, because rows.up changes the index. Going up from the top
        // row leads to the last one, which may be short.
        const bool atTop = rows.index() == 0;
        if (key & Key::kUp) {
            rows.up();
            // With 13 cards, going up from column 4 of the top row lands on column 2 of the last.
            if (atTop) column = std::min(column, lastColumn());
        } else if (key & Key::kDown) {
            rows.down();
        } else if ((key & Key::kLeft) && --column < 0) {
            rows.up();
            column = atTop ? lastColumn() : kColumns - 1;
        } else if ((key & Key::kRight) && ++column > (rows.atLast() ? lastColumn() : kColumns - 1)) {
            rows.down();
            column = 0;
        }
    }

    static void close() {
        UI::CloseScreen();
        UI::DrawMainMenu(MainEntry::kItems);
        UI::Refresh();
    }

    void draw() const {
        UI::DrawFrame(0, 0, Video::kWidth, Video::kHeight);
        if (count() == 0) Video::DrawText("你还没有卡牌", Video::kWidth / 2, Video::kHeight / 2, 7, Align::kMiddle);
        // The visible window is at most ten cards from the top row on. With 13 cards and top at 1
        // it holds entries 5 to 12.
        const int first = kColumns * rows.top;
        for (int i = first; i < std::min(count(), first + kColumns * kRows); ++i)
            drawCell(xdj_get_list[i], i - first, i == entry());
    }

    static void drawCell(int index, int cell, bool selected) {
        const QXZ_XDJ_Card& card = town::XDJ_get_card(index);
        const int row = cell / kColumns;
        // Cell 7 is row 1, column 2, and so lies at x 67 and y 42.5.
        const float x = 31.0F * (cell % kColumns) + 5;
        const float y = 37.0F * row + 5.5F;
        Video::VideoDrawImage(Res::loadimage(kFrameImages.at(town::bestGradeOf(index))), x, y);
        drawColumn(card.nickname, x + 4, y + 3);
        drawColumn(card.name, x + 11, y + 3);
        Video::DrawText(std::to_string(Qixiazhen::XDJ_get_cardcount(index, CardGrade::kAny)), x + 22.5F, y + 23.5F, 5,
                        Align::kRight);
        if (selected) Video::VideoDrawRectangle(x - 2, y - 2.5F, 30, 36.5F);
    }

    /// Vertical text, in a smaller size where it would be taller than its card.
    static void drawColumn(const std::string& text, float x, float y) {
        constexpr float kRoom = 25.5F;
        if (text.empty()) return;
        // The height at full size decides the scale: a text twice as tall as kRoom is drawn at
        // size 3 instead of 6.
        const float height = platform::kLinePitch * kTextSize * static_cast<float>(platform::characterCount(text));
        Video::VideoDrawStringVertLine(text, x, y, true, std::min(kTextSize, kTextSize * kRoom / height), Align::kLeft);
    }

    std::vector<int> xdj_get_list;
    // Rounded up, so that 13 cards make 3 rows. It reads the list, which therefore has to be
    // declared above it.
    ListCursor rows{(count() + kColumns - 1) / kColumns, kRows};
    int column = 0;
};

/// One card: its portrait and bars beside a page of facts, then the pages of its biography.
struct CardDetail {
    // At a pitch of 8 from y 12 the eighth line starts at 68, inside the frame that ends at 78.5.
    static constexpr int kPageLines = 8;
    using Lines = std::vector<std::string>;

    // The facts form page 0 whatever their length; the biography follows in pages of eight lines.
    // A story of 17 lines adds pages of 8, 8 and 1.
    static std::vector<Lines> pagesOf(const QXZ_XDJ_Card& card) {
        std::vector<Lines> pages{factsOf(card)};
        const Lines story = UI::WrapText("人物小传：" + card.biography, 69, kTextSize);
        for (std::size_t i = 0; i < story.size(); ++i) {
            if (i % kPageLines == 0) pages.emplace_back();
            pages.back().push_back(story[i]);
        }
        return pages;
    }

    static Lines factsOf(const QXZ_XDJ_Card& card) {
        constexpr int kHeavenlyStars = 36;
        // The index is also the rank less one, so indices 0 to 35 are the heavenly stars.
        Lines lines{(card.index < kHeavenlyStars ? "天　罡：" : "地　煞：") + card.star,
                    "排　名：第" + town::xdj_paimings.at(card.index) + "名"};
        const auto add = [&](const std::string& fact) {
            for (std::string& line : UI::WrapText(fact, 67, kTextSize)) lines.push_back(std::move(line));
        };
        add("职　位：" + card.post);
        add("武　器：" + card.weapon);
        if (!card.finisher.empty()) add("必杀技：" + card.finisher);
        if (!card.special.empty()) add("特殊技：" + card.special);
        return lines;
    }

    void onKey(int key) {
        const int lastPage = static_cast<int>(pages.size()) - 1;
        // Up and down stop at the first and last page. Other keys close the screen, except the one
        // that stands for the first drawing.
        if (key & (Key::kUp | Key::kDown)) {
            page = std::clamp(page + (key & Key::kUp ? -1 : 1), 0, lastPage);
        } else if (key != Key::kFirstDraw) {
            UI::CloseScreen();
            return UI::Refresh();
        }
        draw();
        // The cursor tells that more pages follow. On the last page its callback is removed, or it
        // would go on from the page before.
        if (page == lastPage) return onClosed();
        UI::DrawFlashCursor(149, 72, UI::CURSOR_W);
    }

    static void onClosed() { RunLoop::RemoveCallBack(ClockId::kCursor); }

    void draw() const {
        UI::DrawFrame(0, 0, Video::kWidth, Video::kHeight);
        Video::VideoDrawImage(Res::loadimage(kFirstPortraitImage + card.index), 0, 0);
        drawBar(U"攻击范围‥", card.reach, 63);
        drawBar(U"防御力‥", card.defence, 71);
        drawBar(U"攻击力‥", card.attack, 79);
        Video::VideoDrawRectangle(88, 1.5F, 70.5F, 77);
        Video::DrawText(card.name, 124, 2, 8, Align::kCentre);
        float y = 12;
        for (const std::string& line : pages[page]) {
            Video::DrawFittedText(line, 90, y, kTextSize, 67);
            y += 8;
        }
    }

    static void drawBar(std::u32string_view caption, int value, float x) {
        constexpr float kTop = 37;
        constexpr float kCaptionSize = 7;
        const float height = 0.3F * static_cast<float>(value);
        // The caption is stacked upwards from the bar and ends 1 above it: five characters of size
        // 7 start at 37 - 1 - 35 = 1. UTF-32 makes the size a count of characters and not of
        // bytes.
        float y = kTop - 1 - kCaptionSize * static_cast<float>(caption.size());
        for (const char32_t character : caption) {
            Video::DrawText(platform::fromCodePoints({&character, 1}), x + 3, y, kCaptionSize, Align::kCentre);
            y += kCaptionSize;
        }
        Video::VideoFillRectangle(x, kTop, 6, height);
        Video::DrawText(std::to_string(value), x + 3, kTop + height + 2, 5, Align::kCentre);
    }

    QXZ_XDJ_Card card;
    std::vector<Lines> pages = pagesOf(card);
    int page = 0;
};

}  // namespace

void Qixiazhen::XDJ_show_cardbook() {
    std::vector<int> owned;
    // Ascending order keeps the album sorted by rank.
    for (int card = 0; card < kCardCount; ++card)
        if (XDJ_get_cardcount(card, CardGrade::kAny) > 0) owned.push_back(card);
    OpenScreen(Album{std::move(owned)}, Key::kConfirmOrCancel | Key::kArrows | Key::kRefresh, 0.5F);
}

void town::XDJ_show_carddetail(int index) {
    OpenScreen(CardDetail{XDJ_get_card(index)});
}
