/*
 * Runs three kinds of list menu as screens that take keys, move a ListCursor and redraw
 * themselves. Two of them report the chosen entry through the shared callbacks in UI, told apart
 * by MenuType, while the third calls a function given by its opener. The guild list also fetches
 * its rows page by page from service::community and narrows the key mask while a page is on its
 * way. Geometry and row marks are shared through one box type, and the functions at the end build
 * the menus and hand them to OpenScreen.
 */
#include <algorithm>
#include <cmath>

#include "Core/Map/Map.h"
#include "Core/Menus/MainMenu.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/ServicePoints.h"
#include "Core/Toolkit/ListCursor.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"
#include "Platform/Scene/Font.h"
#include "Platform/Strings.h"

namespace {

constexpr int kLine = Video::SMALL_LINE_H;

/// Where a menu stands and how it marks its rows.
struct MenuBox {
    /// `markScale` shrinks the marks with a smaller font.
    void drawMark(int rowY, bool chosen, int rowHeight = kLine, float markScale = 1, float boxDrop = 0) const {
        const int side = kind == Indicator::kCircle ? UI::CURSOR_CIRCLE_R : UI::CURSOR_W;
        // Sizes are rounded up, so a small font never shrinks a mark to nothing: at a scale of
        // 0.75 the 6 by 9 arrow becomes 5 by 7.
        const int w = static_cast<int>(std::ceil(side * markScale));
        const int h = kind == Indicator::kArrow ? static_cast<int>(std::ceil(UI::CURSOR_H * markScale)) : w;
        // Centres the mark in the inset column: with an inset of 10, a mark 6 wide starts 2 pixels
        // in.
        const int markX = x + (inset - w + 1) / 2;
        const int markY = rowY + (rowHeight - h) / 2 + 1;
        // Circles and boxes are outlined on each row and filled on the chosen one, while the arrow
        // appears on the chosen row alone. Only the box is shifted by boxDrop.
        if (kind == Indicator::kCircle) {
            Video::VideoDrawArc(markX, markY, w);
            if (chosen) Video::VideoFillArc(markX, markY, w - 2);
        } else if (kind == Indicator::kBox) {
            Video::VideoDrawRectangle(markX, markY + boxDrop, w, h);
            if (chosen) Video::VideoFillRectangle(markX, markY + boxDrop, w, h);
        } else if (kind == Indicator::kArrow && chosen) {
            UI::DrawCursor(markX, markY);
        }
    }

    void drawEntry(const std::string& text, float textY, float size) const {
        Video::DrawFittedText(text, x + inset, textY, size, width - inset - 1);
    }

    Indicator kind;
    // Width of the column left of the text that holds the marks; entries start right after it and
    // lose this much room.
    int inset;
    int x;
    int y;
    int width;
    int height;
};

MenuBox placeBox(Indicator kind, int inset, int x, int y, int width, int height) {
    return {kind, inset, x, y == UIUtils::kCentred ? (Video::kHeight - height) / 2 : y, width, height};
}

// The menu is popped before the callback runs, so a screen opened by the callback is not the one
// removed. Both arguments are copies and do not depend on the menu still existing.
void leaveTypedMenu(MenuType type, int index) {
    LREventListener::PopEventResponder();
    UI::onMenuExitCallBack(type, index);
}

/// Hands an entry to its handler with the keys off; `onKept` runs when the handler keeps the menu open.
void dispatch(MenuType type, int index, std::function<void()> onKept) {
    // Keys stay off until the handler answers through the function it is given. Nonzero closes the
    // menu and 0 keeps it; keys come back on first in both cases, so that onKept can send one.
    LREventListener::setEnable(false);
    UI::onMenuCallBack(type, index, [onKept = std::move(onKept)](int close) {
        LREventListener::setEnable(true);
        if (close != 0) {
            LREventListener::PopEventResponder();
        } else {
            onKept();
        }
    });
}

struct TypedMenu {
    void onKey(int key) {
        if (!Input::Running) return;
        if (cursor.move(key) || key == Key::kFirstDraw || (key & Key::kRefresh)) return draw();
        if (key & Key::kCancel) return leaveTypedMenu(type, cursor.index());
        if (!(key & Key::kConfirm)) return;
        // The flag tells a player's confirm from the one sent on return. The first sets busy and
        // dispatches; if the handler keeps the menu open, a second confirm is triggered, which
        // flips busy back and lands in draw().
        busy = !busy;
        busy ? dispatch(type, cursor.index(), [] { LREventListener::KeyTirgger(Key::kConfirm); }) : draw();
    }

    void draw() const {
        UI::RepaintMap();
        if (type == MenuType::kNpcActions) drawNpcName();
        if (!greeting.empty()) UI::DrawTalk(greeting);
        UI::DrawFrame(box.x, box.y, box.width, box.height);
        // The fraction is cut after adding one, so a font size of 9.5 gives rows of 10. ShowMenu
        // sizes the box with the same expression, and the two must stay equal for the rows to fit.
        const int rowHeight = static_cast<int>(fontSize + 1);
        const float drop = (kLine - static_cast<int>(fontSize)) / 2;
        for (int i = 0; i < cursor.shown(); ++i) {
            const int rowY = box.y + i * rowHeight;
            box.drawEntry(entries[cursor.top + i], rowY + drop, fontSize);
            box.drawMark(rowY, i == cursor.row, rowHeight, fontSize / kLine, drop);
        }
    }

    static void drawNpcName() {
        // Dividing the byte length by 3 counts characters that take three bytes each, as common
        // Chinese ones do in UTF-8. A name of 9 bytes clears three line heights plus the title
        // margin.
        const int width = UI::TITLE_X + kLine * static_cast<int>(UI::npc_name.size() / 3);
        Video::VideoClearRect(0, KTLR::Map::si()->indoor ? 1 : 0, width, kLine);
        Video::DrawText(UI::npc_name, UI::TITLE_X, 1, 10);
    }

    MenuBox box;
    ListCursor cursor;
    std::vector<std::string> entries;
    MenuType type;
    float fontSize;
    std::string greeting;
    bool busy = false;
};

struct ChoiceMenu {
    void onKey(int key) {
        if (!Input::Running) return;
        if (cursor.move(key) || key == Key::kFirstDraw || (key & Key::kRefresh)) return draw();
        if (!(key & Key::kConfirmOrCancel)) return;
        // Cancel closes the menu in any case, confirm only if closeOnConfirm is set. The pop comes
        // before cont, or it would take away a screen that cont had just opened.
        if ((key & Key::kCancel) || closeOnConfirm) LREventListener::PopEventResponder();
        if (cont) cont(key, cursor.index());
    }

    void draw() const {
        UI::DrawFrame(box.x, box.y, box.width, box.height);
        for (int i = 0; i < cursor.shown(); ++i) {
            box.drawEntry(entries[cursor.top + i], box.y + i * kLine, Video::SMALL_FONT_SIZE);
            box.drawMark(box.y + i * kLine, i == cursor.row);
        }
    }

    MenuBox box;
    ListCursor cursor;
    std::vector<std::string> entries;
    UIUtils::Choice cont;
    bool closeOnConfirm;
};

struct GuildMenu {
    static constexpr int kPageSize = 90;
    static constexpr int kTitleHeight = 14;
    static constexpr float kCountSize = 8;
    static constexpr float kNameSize = 9;
    static constexpr float kRightSize = 7;
    /// Between a name and what stands right of it.
    static constexpr float kGap = 2;

    void onKey(int key) {
        if (!Input::Running) return;
        if (key & Key::kUp) {
            // Going up from the first entry wraps only if the list is shorter than the view;
            // otherwise the mark stays where it is.
            if (cursor.index() > 0 || cursor.count < cursor.rows) cursor.up();
        } else if (key & Key::kDown) {
            // At the last entry, down asks for the next page instead of wrapping as long as the
            // service has more. The mark moves on when the page is taken.
            if (cursor.atLast() && !service::community.allGuildsLoaded()) return loadPage();
            cursor.down();
        } else if (key & Key::kCancel) {
            return leaveTypedMenu(type, cursor.index());
        } else if (key & Key::kConfirm) {
            // Keeping the menu open does not reset busy here, so the next confirm only clears it
            // and redraws, and the one after that dispatches again.
            busy = !busy;
            if (busy) return dispatch(type, cursor.index(), [] {});
        } else if (key & Key::kRefresh) {
            takePage();
        }
        draw();
        // The list is drawn first so that the loading box lies on top of it.
        if (key == Key::kFirstDraw) loadPage();
    }

    // Cancel gets through during a load, so the menu can close with the mask still narrowed; this
    // widens it again.
    static void onClosed() { LREventListener::setKeyMask(Key::kAny); }

    void loadPage() const {
        // Only cancel and refresh pass while loading, which keeps the mark still and prevents a
        // second request for the same page. Refresh is the key that leads to takePage().
        LREventListener::setKeyMask(Key::kCancel | Key::kRefresh);
        UIUtils::ShowLoading(Video::kWidth / 2);
        service::community.loadGuilds(page, kPageSize, sexFilter, minimumAge);
    }

    void takePage() {
        ++page;
        // Scrolls by one so the mark lands on the first new entry: with 5 rows and 90 entries, top
        // 85 and row 4 become top 86, index 90. If the list did not grow, resize() pulls top back
        // to 85. On row 0, as at the first load, the view stays put.
        if (cursor.row > 0) ++cursor.top;
        cursor.resize(service::community.guildCount());
        LREventListener::setKeyMask(Key::kAny);
    }

    void draw() const {
        UI::DrawFrame(box.x, box.y, box.width, box.height);
        drawTitle();
        for (int i = 0; i < cursor.shown(); ++i) {
            const int entry = cursor.top + i;
            const int rowY = box.y + kTitleHeight + i * kLine;
            const service::GuildRow row = service::community.guildRow(entry);
            if (row.self) Video::VideoFillRectangle(box.x, rowY, box.width, kLine, 0, Fill::kMidTone);
            // A long name is cut where the right-hand column begins.
            const std::string& right = row.rightTitle;
            const float rightEdge = box.x + box.width - 1;
            // What is left for the name: in a box 120 wide with an inset of 10 and a right text of
            // 20, 119 - 20 - 2 - 10 = 87.
            const float nameRoom = rightEdge - platform::textWidth(right, kRightSize) - kGap - (box.x + box.inset);
            Video::DrawCutText(row.title, box.x + box.inset, rowY + 1, kNameSize, nameRoom);
            Video::DrawText(right, rightEdge, rowY + 3, kRightSize, Align::kRight);
            box.drawMark(rowY, i == cursor.row);
        }
    }

    void drawTitle() const {
        const bool member = service::community.inGuild();
        const std::string name = member ? service::community.guildName() : "";
        // Falls back from the guild's own name to a general title for a member, then to one for a
        // player in no guild. The count is shown only beside a real name.
        const std::string title = !name.empty() ? name : member ? "公会成员" : "公会";
        const std::string count = !name.empty() && cursor.count > 0 ? platform::format("%d/50", cursor.count) : "";
        // The title keeps to the middle of the bar, clear of the count on each side, and is drawn smaller to stay in
        // it.
        const float countRoom = count.empty() ? 1 : platform::textWidth(count, kCountSize) + kGap + 1;
        Video::VideoFillRectangle(box.x, box.y, box.width, kTitleHeight);
        Video::DrawFittedText(title, box.x + box.width / 2, box.y + 1, Video::SMALL_FONT_SIZE,
                              box.width - 2 * countRoom, Ink::kBackground, Align::kCentre);
        if (count.empty()) return;
        Video::VideoDrawStringSingleLine(count, box.x + box.width - 1, box.y + 3, Ink::kBackground, kCountSize,
                                         Align::kRight);
    }

    MenuBox box;
    ListCursor cursor;
    MenuType type;
    int sexFilter;
    int minimumAge;
    int page = 0;
    bool busy = false;
};

}  // namespace

void UIUtils::ShowMenu(Indicator kind, int inset, std::vector<std::string> entries, int rows, int x, int y, int width,
                       MenuType menuType, float fontSize, std::string greeting) {
    // The size is read here, before entries is moved into the menu.
    const ListCursor cursor{static_cast<int>(entries.size()), rows};
    const MenuBox box = placeBox(kind, inset, x, y, width, rows * static_cast<int>(fontSize + 1) + 2);
    OpenScreen(TypedMenu{box, cursor, std::move(entries), menuType, fontSize, std::move(greeting)});
}

void UIUtils::ShowCVMenu(Indicator kind, int inset, std::vector<std::string> entries, int rows, int x, int y, int width,
                         Choice cont, int initial, bool closeOnConfirm) {
    const int count = static_cast<int>(entries.size());
    // The inner max keeps the clamp's bounds in order for an empty list, where initial becomes 0.
    initial = std::clamp(initial, 0, std::max(count - 1, 0));
    // Opens on the page that holds the initial entry: entry 7 with 3 rows gives top 6 and row 1.
    // The last page may be partly empty, which shown() allows for. Here rows must not be 0.
    OpenScreen(ChoiceMenu{placeBox(kind, inset, x, y, width, rows * kLine + 2),
                          {count, rows, initial / rows * rows, initial % rows},
                          std::move(entries),
                          std::move(cont),
                          closeOnConfirm});
}

void UIUtils::ShowGHMenu(Indicator kind, int inset, int total, int rows, int x, int y, int width, MenuType menuType,
                         int sexFilter, int minimumAge) {
    // The height is fixed at six lines, title bar included, whatever rows is. The total passed in
    // serves as the count until the first page is taken.
    OpenScreen(
        GuildMenu{placeBox(kind, inset, x, y, width, 6 * kLine + 2), {total, rows}, menuType, sexFilter, minimumAge});
}

void UIUtils::ShowLoading(int centreX) {
    UI::DrawFrame(centreX - 24, 34, 48, 14);
    Video::DrawText("加载中...", centreX, 34, Video::SMALL_FONT_SIZE, Align::kCentre);
}
