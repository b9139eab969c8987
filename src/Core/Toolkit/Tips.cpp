/*
 * Draws tips, talk boxes and small widgets straight to the screen, and lets some of them wait for
 * a key or a delay. Two of the tips are modal screens whose state is a struct handed to
 * `OpenScreen`: their `onKey` paints on the first call, then turns pages or closes and passes the
 * closing key on. The blinking mark is a run-loop callback under one shared clock id, so a screen
 * that starts it must also remove it.
 */
#include <algorithm>
#include <cstdint>

#include "Core/Screen/Video.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Strings.h"

namespace {

constexpr int kLine = Video::SMALL_LINE_H;

struct MapTip {
    void onKey(int key) {
        if (next >= lines.size()) return UI::CloseScreen(cont, key);
        Video::VideoClearRect(0, 65, Video::kWidth, 15);
        Video::VideoDrawRectangle(1, 65, Video::kWidth - 1, 14);
        const std::string& line = lines[next++];
        Video::DrawFittedText(next < lines.size() ? line + " >" : line, 5, 66, Video::SMALL_FONT_SIZE, 153);
    }

    std::vector<std::string> lines;
    Continuation cont;
    std::size_t next = 0;
};

struct LongTip {
    static constexpr int kPageLines = 6;
    static constexpr int kMarkX = 147;

    void onKey(int key) {
        // Pages count from 0: 12 lines give 11 / 6 = 1, 13 give 2, and no lines give 0.
        const int lastPage = std::max(static_cast<int>(lines.size()) - 1, 0) / kPageLines;
        if (key & (Key::kUp | Key::kDown)) {
            // Up wins over down, and a key past either end draws the same page again.
            page = std::clamp(page + (key & Key::kUp ? -1 : 1), 0, lastPage);
        } else if (key != Key::kFirstDraw) {
            return UI::CloseScreen(cont, key);
        }
        draw(page < lastPage);
        // On the last page the mark must stop, or its callback would go on blinking over the text.
        if (page == lastPage) return onClosed();
        UI::DrawFlashCursor(kMarkX, y + 2, UI::CURSOR_W);
    }

    void draw(bool marked) const {
        const int left = x + UI::TITLE_X / 2;
        const int first = page * kPageLines;
        // The margin round the box is the page's too: the world must not show through it.
        Video::VideoClear();
        UI::DrawFrame(x, y, Video::kWidth - 2 * x, Video::kHeight - y - 2);
        for (int i = 0; i < kPageLines && first + i < std::ssize(lines); ++i) {
            // Only the first row of a marked page is shortened, as the mark stands at its right
            // end.
            const int right = marked && i == 0 ? kMarkX : Video::kWidth - x - 1;
            Video::DrawFittedText(lines[first + i], left, y + Video::SMALL_FONT_SIZE * i + 1, 9, right - left);
        }
    }

    static void onClosed() { RunLoop::RemoveCallBack(ClockId::kCursor); }

    std::vector<std::string> lines;
    int x, y;
    Continuation cont;
    int page = 0;
};

}  // namespace

void UI::DrawFrame(float x, float y, float w, float h) {
    Video::VideoClearRect(x, y, w, h);
    Video::VideoDrawRectangle(x, y, w, h);
}

void UI::DrawTip(const std::string& text, Continuation cont, int mask) {
    const std::vector<std::string> lines = Video::SplitString(text, Video::kWidth - 4, 9);
    const int height = kLine * static_cast<int>(lines.size()) + 4;
    // A text too tall for the screen starts at 0, so that its beginning stays visible.
    const int top = std::max((Video::kHeight - height) / 2 - 10, 0);
    Video::VideoClearRect(0, top, Video::kWidth, height);
    // The rules lie inside the band, so that whatever clears the band clears them too.
    for (const float y : {top + 0.5F, top + height - 0.5F}) Video::VideoDrawLine(0, y, Video::kWidth, y);
    for (int i = 0; i < std::ssize(lines); ++i)
        Video::DrawFittedText(lines[i], 2, top + 3 + kLine * i, 9, Video::kWidth - 2);
    if (!cont) return;
    auto goOn = [cont = std::move(cont)](int key) {
        // A refresh ends a tip also while the keys are off. They come on first, so that `cont` may pause them.
        LREventListener::setEnable(true);
        cont(key);
    };
    Vesk::VeskWaitAnyKey(std::move(goOn), 0, mask);
}

void UI::DrawTalk(const std::string& text) {
    // Blank rows fill the last page: three lines become four, and the box shows the third over an
    // empty row. An empty text gives two blank rows.
    std::vector<std::string> lines = Video::SplitString(text, Video::kWidth - 4, 10);
    while (lines.empty() || lines.size() % 2 != 0) lines.emplace_back();
    DrawTalkRows(lines[lines.size() - 2], lines.back());
}

void UI::DrawTalkRows(const std::string& upper, const std::string& lower) {
    constexpr int kRowWidth = Video::kWidth - 6;
    DrawFrame(0, 0, Video::kWidth - 1, 24);
    Video::DrawFittedText(upper, 4, 1, 10, kRowWidth);
    Video::DrawFittedText(lower, 4, 12, 10, kRowWidth);
}

void UI::DrawMapTip(const std::string& text, Continuation cont) {
    OpenScreen(MapTip{WrapText(text, Video::kWidth - TITLE_X - 2, Video::SMALL_FONT_SIZE), std::move(cont)}, Key::kAny,
               0.5F);
}

void UI::DrawLongTip(const std::string& text, int fontSize, int x, int y, Continuation cont) {
    OpenScreen(LongTip{WrapText(text, Video::kWidth - 2 * x - 4, fontSize), x, y, std::move(cont)});
}

int UI::DrawStringFromY(const std::string& text, Continuation cont, float seconds) {
    constexpr int kTop = Video::kHeight / 2 + 2;
    Video::VideoClearRect(0, kTop, Video::kWidth, 3 * kLine);
    // A fourth line fits above the bottom edge only in smaller type.
    const bool fits = Video::SplitString(text, Video::kWidth, 9).size() <= 3;
    Video::VideoDrawString(text, 0, kTop, fits ? 9 : 8);
    return Vesk::VeskDelay(seconds, std::move(cont));
}

int UI::DrawFlashCursor(int x, int y, int size) {
    constexpr int kBlinkMilliseconds = 500;
    // A second call leaves the running mark where it is, even if it asks for another place.
    if (RunLoop::hasCallBack(ClockId::kCursor)) return -1;
    Input::inputstatus = 0;
    // Time is counted in whole milliseconds, cut at every frame, and starts again at each change.
    auto blink = [=, shown = false, milliseconds = 0](float seconds) mutable {
        if (seconds < 0) return;
        // At 60 frames a second each 16.7 ms counts as 16, so the mark changes after 32 frames, at
        // 512.
        milliseconds = static_cast<int>(seconds * 1000 + static_cast<float>(milliseconds));
        if (milliseconds < kBlinkMilliseconds) return;
        milliseconds = 0;
        shown = !shown;
        // The eraser is a little larger, or the smoothed edge would stay behind.
        shown ? Video::VideoDrawArrow(x, y, size, size / 2 + 1, Arrow::kSolid)
              : Video::VideoDrawArrow(x - 0.5F, y - 0.25F, size + 1, size / 2 + 1.75F, Arrow::kSolid | Arrow::kErased);
    };
    RunLoop::AddRunLoopCallBack(blink, ClockId::kCursor);
    return 0;
}

void UI::DrawCursor(int x, int y) {
    Video::VideoDrawArrow(x + 1, y + 1, CURSOR_W - 1, CURSOR_H - 2, Arrow::kSolid | Arrow::kSideways);
}

void UI::DrawNumberBox(int value, int maximum, int x, int y, int width) {
    // A value of 9 with a maximum of 5 shows 5; a negative value or maximum shows 0.
    const int shown = std::max(std::min(value, maximum), 0);
    const int right = x + width;
    DrawFrame(x, y, width + 10, kLine + 1);
    Video::VideoDrawLine(right + 1, y, right + 1, y + kLine + 1);
    Video::VideoDrawLine(right + 1, y + 6, right + 10, y + 6);
    Video::VideoDrawArrow(right + 3, y + 4.5F, 5, -3, shown > 0 ? Arrow::kSolid : Arrow::kHollow);
    Video::VideoDrawArrow(right + 3, y + 8.5F, 5, 3, shown < maximum ? Arrow::kSolid : Arrow::kHollow);
    Video::DrawText(std::to_string(shown), right, y, Video::SMALL_FONT_SIZE, Align::kRight);
}

void UI::DrawProgressBox(int barMaximum, int barValue, int shownValue, int shownMaximum) {
    constexpr std::int64_t kLength = 65;
    // Thousandths of a unit per pixel, rounded up, and in 64 bits because the product with 1000
    // may exceed an int. For a maximum of 100 this is 1539: 50 fills 32 pixels and 99 fills 64.
    const std::int64_t perPixel = (barMaximum * std::int64_t{1000} + kLength - 1) / kLength;
    // The full bar needs its own case, since 100000 / 1539 gives only 64. A maximum below 1 is
    // caught before the division, as 0 would make `perPixel` 0.
    const std::int64_t filled = barValue >= barMaximum && barValue > 0 ? kLength
                                : barMaximum < 1                       ? 0
                                                                       : barValue * std::int64_t{1000} / perPixel;
    Video::VideoClearRect(0, 1, Video::kWidth, 8);
    Video::VideoDrawRectangle(32, 1, kLength, 8);
    Video::VideoFillRectangle(32, 1, std::clamp<std::int64_t>(filled, 0, kLength), 8);
    Video::VideoDrawNumberData(platform::format("%d/%d", shownValue, shownMaximum), 104, 3);
}
