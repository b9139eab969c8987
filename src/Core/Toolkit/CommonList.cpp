/*
 * Provides two general screens, a scrolling list and an alert with two answers, which leave their
 * content and decisions to the caller's functions. Each is a value that holds its texts, its box
 * and its callbacks, and is handed to `OpenScreen`, after which its `onKey` draws and answers
 * keys. In both, a callback that returns false closes the screen and passes on to `onExit`.
 */
#include "Core/Toolkit/ListCursor.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"

namespace {

struct Box {
    // The insets are margins from the four screen edges, so width and height are what remains
    // between them. Fractions of a pixel are cut off.
    explicit Box(const _VKInset& inset)
        : x(static_cast<int>(inset.left)),
          y(static_cast<int>(inset.top)),
          w(static_cast<int>(Video::kWidth - inset.left - inset.right)),
          h(static_cast<int>(Video::kHeight - inset.top - inset.bottom)) {}

    int x, y, w, h;
};

struct CommonList {
    void onKey(int key) {
        // The rows are counted anew on every key, because the caller's data may have grown or
        // shrunk since the last one. Without a `rowCount` the list is empty.
        cursor.resize(rowCount ? rowCount() : 0);
        if (cursor.move(key) || key == Key::kFirstDraw || (key & Key::kRefresh)) return draw(key == Key::kFirstDraw);
        const bool chosen = (key & Key::kConfirm) && cursor.count > 0;
        // With a row to choose, confirm leaves the decision to `onSelect`, and the list stays open
        // when that returns true. On an empty list confirm does nothing, and cancel closes it.
        if (chosen ? !onSelect(cursor.index()) : (key & Key::kCancel) != 0) UI::CloseScreen(onExit);
    }

    void draw(bool first) const {
        UI::DrawFrame(box.x, box.y, box.w, box.h);
        Video::VideoDrawLine(box.x, box.y + titleHeight, box.x + box.w, box.y + titleHeight);
        Video::DrawFittedText(title, box.x + 2, box.y + 0.05F * titleHeight, 0.8F * titleHeight, box.w - 4);
        // The first drawing shows `firstText` even if there are rows already; they appear with the
        // next refresh or cursor move. This leaves room for a message while rows are being loaded.
        if (first || cursor.count == 0) {
            Video::DrawText(first ? firstText : emptyText, box.x + box.w / 2,
                            0.5F * titleHeight + (box.y + box.h / 2 - 3), 6, Align::kCentre);
            return;
        }
        // The rows share the height below the title evenly: a box 70 high with a title of 10 and 5
        // rows gives 12 to each, so the third row starts 34 below the top of the box. `inset.rows`
        // must therefore not be 0.
        const float rowHeight = (box.h - titleHeight) / cursor.rows;
        for (int i = 0; i < cursor.shown(); ++i)
            drawCell({static_cast<float>(box.x), box.y + titleHeight + i * rowHeight, static_cast<float>(box.w),
                      rowHeight, cursor.top + i, i == cursor.row});
    }

    std::string title, emptyText, firstText;
    Box box;
    float titleHeight;
    ListCursor cursor;
    std::function<int()> rowCount;
    std::function<void(_VKCellRect)> drawCell;
    std::function<bool(int)> onSelect;
    Continuation onExit;
};

struct CommonAlert {
    void onKey(int key) const {
        if (key == Key::kFirstDraw || (key & Key::kRefresh)) return draw();
        // The answer is 0 for confirm and 1 for cancel; a key with both bits counts as confirm.
        // The alert stays open while `onButton` returns true.
        if ((key & Key::kConfirmOrCancel) && !onButton(key & Key::kConfirm ? 0 : 1)) UI::CloseScreen(onExit);
    }

    void draw() const {
        UI::DrawFrame(box.x, box.y, box.w, box.h);
        Video::DrawFittedText(title, box.x + 2, box.y + 1, 9, box.w - 4);
        Video::VideoDrawString(message, box.x + 2, box.y + 12, 7, box.w - 4);
        Video::DrawText(buttons, box.x + box.w / 2, box.y + box.h - 10, 8, Align::kCentre);
    }

    std::string title, message, buttons;
    Box box;
    std::function<bool(int)> onButton;
    Continuation onExit;
};

}  // namespace

void UIUtils::ShowCommonList(std::string title, std::string emptyText, std::string firstText, _VKInset inset,
                             std::function<int()> rowCount, std::function<void(_VKCellRect)> drawCell,
                             std::function<bool(int)> onSelect, Continuation onExit) {
    OpenScreen(CommonList{std::move(title),
                          std::move(emptyText),
                          std::move(firstText),
                          Box(inset),
                          inset.titleHeight,
                          {0, static_cast<int>(inset.rows)},
                          std::move(rowCount),
                          std::move(drawCell),
                          std::move(onSelect),
                          std::move(onExit)});
}

void UIUtils::ShowCommonAlert(std::string title, std::string message, std::string buttons, _VKInset inset,
                              std::function<bool(int)> onKey, Continuation onExit) {
    OpenScreen(CommonAlert{std::move(title), std::move(message), std::move(buttons), Box(inset), std::move(onKey),
                           std::move(onExit)});
}
