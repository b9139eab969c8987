/*
 * Provides two input screens: a number changed in steps, and a grid from which several entries are
 * picked. Both receive keys in onKey, keep their state in the screen object, and pop themselves
 * before handing the result to their continuation. The grid builds on ListCursor for whole rows
 * and tracks the column itself.
 */
#include <algorithm>
#include <cstdint>

#include "Core/Toolkit/ListCursor.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"
#include "Platform/Strings.h"

namespace {

struct NumberField {
    void onKey(int key) {
        if (key & Key::kConfirmOrCancel) {
            LREventListener::PopEventResponder();
            // Cancel gives back initial exactly as it was passed in, even if it lies above
            // maximum.
            if (cont) cont(key, key & Key::kConfirm ? value : initial);
            return;
        }
        const std::int64_t change = changeFor(key);
        // The 64-bit change widens the sum, so a large step cannot overflow before the clamp. With
        // value 95, maximum 99 and a step of 10, 105 becomes 99. A negative maximum counts as 0.
        if (change != 0) value = static_cast<int>(std::clamp<std::int64_t>(value + change, 0, std::max(maximum, 0)));
        if (change != 0 || key == Key::kFirstDraw) UI::DrawNumberBox(value, maximum, x, y, width);
    }

    // Up and left lower the number, down and right raise it. Vertical keys take the small step,
    // horizontal ones the middle step and the fast keys the big one; other keys yield 0.
    int changeFor(int key) const {
        const int step = key & (Key::kUp | Key::kDown)      ? smallStep
                         : key & (Key::kLeft | Key::kRight) ? middleStep
                                                            : bigStep;
        if (key & (Key::kUp | Key::kLeft | Key::kFastLeft)) return -step;
        return key & (Key::kDown | Key::kRight | Key::kFastRight) ? step : 0;
    }

    int maximum, initial, x, y, width;
    UIUtils::Choice cont;
    int bigStep, middleStep, smallStep;
    // Relies on being declared after maximum and initial, because members are initialised in that
    // order.
    int value = std::min(maximum, initial);
};

struct Grid {
    static constexpr int kMargin = 2;
    static constexpr int kWidth = Video::kWidth - 2 * kMargin;
    static constexpr int kHeight = Video::kHeight - 2 * kMargin;
    static constexpr int kLine = Video::SMALL_LINE_H;

    bool complete() const { return std::ssize(picked) >= picks; }
    int count() const { return static_cast<int>(entries.size()); }
    // The last row may be short, so the position is capped: with 7 entries in 3 columns, row 2 and
    // column 2 give 8, which becomes 6.
    int index() const { return std::min(rows.index() * columns + column, count() - 1); }

    void onKey(int key) {
        // Once enough entries are picked, one more confirm is needed to finish. Each earlier
        // confirm adds the marked entry, and the same entry may be added twice.
        if ((key & Key::kCancel) || ((key & Key::kConfirm) && complete())) {
            // Pads to a fixed length, so cancelling after picking entry 4 out of three picks
            // returns 4, -1, -1.
            picked.resize(picks, -1);
            LREventListener::PopEventResponder();
            return cont(key, picked);
        }
        if (key & Key::kConfirm) picked.push_back(index());
        if (!complete()) move(key);
        draw();
    }

    void move(int key) {
        rows.move(key);
        if ((key & Key::kLeft) && --column < 0) {
            rows.up();
            // The last entry is tested first, so right leaves a short last row without stepping
            // into its empty cells; rows.down() then wraps to the top.
            column = columns - 1;
        } else if ((key & Key::kRight) && (index() == count() - 1 || ++column == columns)) {
            rows.down();
            column = 0;
        }
        // Brings column back in line with the capped index. With 7 entries in 3 columns, left from
        // entry 0 wraps to row 2, column 2; the index is capped to 6, so column becomes 0.
        column = index() % columns;
    }

    void draw() const {
        const float pitch = static_cast<float>(kWidth) / columns;
        const int listHeight = rows.rows * kLine;
        UI::DrawFrame(kMargin, kMargin, kWidth, kHeight);
        Video::VideoDrawLine(kMargin, listHeight + 4, kMargin + kWidth, listHeight + 4);
        for (int entry = rows.top * columns; entry < std::min(count(), (rows.top + rows.rows) * columns); ++entry) {
            const float x = pitch * (entry % columns) + 4;
            const int y = (entry / columns - rows.top) * kLine + 4;
            // The mark disappears when the picks are complete, matching onKey, which then no
            // longer moves it.
            const bool marked = !complete() && entry == index();
            if (marked) Video::VideoFillRectangle(x, y, pitch - 4, 10);
            Video::DrawFittedText(entries[entry], x + 1, y + 1, 8, pitch - 6,
                                  marked ? Ink::kBackground : Ink::kForeground);
        }
        const std::string status = platform::format("需要选择%d个, 已选%d", picks, picked.size());
        Video::DrawText(status + (complete() ? "     [确认]确定，[取消]放弃" : ""), 5, listHeight + 6, 4);
        for (int i = 0; i < std::ssize(picked); ++i)
            Video::DrawFittedText(entries[picked[i]], pitch * i + 5, kMargin + (kHeight + listHeight + 2) / 2, 8,
                                  pitch - 2);
    }

    std::vector<std::string> entries;
    int columns;
    ListCursor rows;
    int picks;
    std::function<void(int, std::vector<int>)> cont;
    int column = 0;
    std::vector<int> picked;
};

}  // namespace

void UIUtils::ShowNumberField(int maximum, int initial, int x, int y, int width, Choice cont, int bigStep,
                              int middleStep, int smallStep, float repeatStep) {
    OpenScreen(NumberField{maximum, initial, x, y, width, std::move(cont), bigStep, middleStep, smallStep}, Key::kAny,
               repeatStep);
}

void UIUtils::ShowInputNumEx(int maximum, int initial, int x, int y, int width, Choice cont, int bigStep,
                             int middleStep, int smallStep, float repeatStep) {
    ShowNumberField(maximum, initial, x, y, width, std::move(cont), bigStep, middleStep, smallStep, repeatStep);
    UI::PauseKeys(0.5F);
}

void UIUtils::ShowInputNum(int maximum, int initial, int x, int y, int width, Choice cont, int middleStep,
                           int smallStep, float repeatStep) {
    // A big step of 0 makes the fast keys do nothing.
    ShowInputNumEx(maximum, initial, x, y, width, std::move(cont), 0, middleStep, smallStep, repeatStep);
}

void UIUtils::Show22SelectMenu(std::vector<std::string> entries, GridShape shape, int picks,
                               std::function<void(int, std::vector<int>)> cont) {
    // Rounds up so a partly filled row counts: 7 entries in 3 columns make (7 + 2) / 3 = 3 rows.
    // This must precede the move of entries.
    const ListCursor rows{(static_cast<int>(entries.size()) + shape.columns - 1) / shape.columns, shape.rows};
    OpenScreen(Grid{std::move(entries), shape.columns, rows, picks, std::move(cont)},
               Key::kConfirmOrCancel | Key::kArrows, 0.5F);
}
