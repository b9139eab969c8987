/*
 * Shows the game's texts in three ways: as a strip at the top that turns its pages by key, as a
 * full screen that waits for nothing, and as boxes that wait for a key. The box functions build a
 * `TextBox`, which wraps the text and draws the frame at once, then add lines and buttons on top,
 * and end in `awaitBoxKey`. `DialogBxCustom` leaves the drawing to the caller and keeps its
 * rectangle between keys.
 */
#include <algorithm>
#include <utility>

#include "Core/Res/Res.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"

namespace {

constexpr float kBoxRepeatStep = 0.5F;

struct PagedDialog {
    static constexpr int kTextX = 4;
    static constexpr int kTextSize = 10;
    static constexpr int kMarkX = 152;

    // Each call shows the next two lines, and the call that finds none left closes the dialog.
    // Five lines make three pages, so the fourth call closes it; a text without lines closes it at
    // the first.
    void onKey(int /*key*/) {
        onClosed();
        if (next >= lines.size()) return UI::CloseScreen(cont);
        UI::DrawFrame(0, 0, Video::kWidth, 2 * Video::SMALL_LINE_H + 1);
        // Must be worked out before `drawNextLine` moves `next` on. The mark appears only on the
        // first page, and only when more pages follow; `blinking` remembers that its timer has to
        // be stopped.
        blinking = next == 0 && lines.size() > 2 && UI::DrawFlashCursor(kMarkX, 14, 7) == 0;
        drawNextLine(2, Video::kWidth - 1);
        // The mark would wipe out what it blinks over.
        drawNextLine(12, blinking ? kMarkX : Video::kWidth - 1);
    }

    void drawNextLine(int y, int right) {
        if (next < lines.size()) Video::DrawFittedText(lines[next++], kTextX, y, kTextSize, right - kTextX);
    }

    void onClosed() {
        // Clearing the flag while testing it stops the timer once, and leaves `kCursor` alone when
        // this dialog did not start it.
        if (std::exchange(blinking, false)) RunLoop::RemoveCallBack(ClockId::kCursor);
    }

    std::vector<std::string> lines;
    Continuation cont;
    std::size_t next = 0;
    bool blinking = false;
};

std::string buttonLine(BoxKind kind) {
    switch (kind) {
        case BoxKind::kConfirm: return Res::message(Message::kConfirmButtons);
        case BoxKind::kTidy: return Res::message(Message::kTidyButtons);
        case BoxKind::kCustom: return Res::STR_BXEXT_CUSTEM;
        default: return {};
    }
}

/// A text box's frame and lines. Making one draws the frame.
struct TextBox {
    TextBox(const std::string& text, BoxKind kind, int left, int top, bool centred, float fontSize)
        : lines(UI::WrapText(text, Video::kWidth - 2 * left - 6, fontSize)),
          x(left),
          y(top),
          size(static_cast<int>(fontSize)),
          lineHeight(static_cast<int>(fontSize * 1.2F)),
          textHeight(static_cast<int>(lines.size()) * lineHeight),
          height(std::max(textHeight + 6, Video::kHeight - 2 * top)),
          centreH(centred) {
        (kind == BoxKind::kFrameless ? Video::VideoClearRect : UI::DrawFrame)(x, y, Video::kWidth - 2 * x, height);
    }

    int centredTop(bool aboveButtons) const {
        // In a box 60 high, 36 of text starts 12 below the top; with buttons and a line height of
        // 12 it moves up to the top itself. It never starts above the box.
        return std::max(y + (height - textHeight) / 2 - (aboveButtons ? lineHeight : 0), y);
    }

    void drawLine(const std::string& text, int top, float fontSize) const {
        // A line may be wrapped a character late, and must still keep off the frame.
        const int inset = x + size / 2;
        centreH ? Video::DrawFittedText(text, Video::kWidth / 2, top, fontSize, Video::kWidth - 2 * x - 2,
                                        Ink::kForeground, Align::kCentre)
                : Video::DrawFittedText(text, inset, top, fontSize, Video::kWidth - inset - x - 1);
    }

    void drawLines(int top, int room) const {
        for (int i = 0; i < std::ssize(lines) && i * lineHeight < room; ++i)
            drawLine(lines[i], top + 3 + i * lineHeight, size);
    }

    void drawButtons(BoxKind kind, int rowHeight, float fontSize) const {
        const std::string line = buttonLine(kind);
        if (!line.empty())
            Video::DrawText(line, Video::kWidth / 2, y + height - rowHeight - 3, fontSize, Align::kCentre);
    }

    std::vector<std::string> lines;
    int x, y, size, lineHeight, textHeight, height;
    bool centreH;
};

void awaitBoxKey(Continuation cont, int mask, bool stayOpen) {
    LREventListener::setEnable(true);
    auto onKey = [cont = std::move(cont), stayOpen](int key) {
        if (key < 0) return;
        // Only a box with a continuation can stay open, and confirm or cancel closes even that
        // one. While it stays, `cont` is called for every key, so it must be fit to run more than
        // once.
        const bool stays = cont && stayOpen && !(key & Key::kConfirmOrCancel);
        stays ? cont(key) : UI::CloseScreen(cont, key);
    };
    LREventListener::PushEventResponderAndMask(std::move(onKey), mask, kBoxRepeatStep);
}

}  // namespace

std::vector<std::string> UI::WrapText(const std::string& text, int width, float size) {
    // An empty text gives no lines at all, which `PagedDialog` takes as a reason to close at once.
    return text.empty() ? std::vector<std::string>{} : Video::SplitString(text, width, size);
}

std::string UI::readDialogText(int i) {
    return Res::readtext(TextTable::kDialogs, i);
}

void UI::DrawDialog(const std::string& text, Continuation cont) {
    OpenScreen(
        PagedDialog{WrapText(text, Video::kWidth - 2 * PagedDialog::kTextX, PagedDialog::kTextSize), std::move(cont)});
}

void UI::ShowDialog(int i, Continuation cont) {
    DrawDialog(readDialogText(i), std::move(cont));
}

void UI::ShowDialog2(const std::string& text, bool normal, float size) {
    constexpr int kMostLines = 5;
    Video::VideoFillRectangle(0, 0, Video::kWidth, Video::kHeight, 0, normal ? Fill::kBackground : Fill::kForeground);
    const std::vector<std::string> lines = WrapText(text, Video::kWidth - 8, size);
    // Lines after the fifth are left out without a sign.
    for (int i = 0; i < std::min<int>(lines.size(), kMostLines); ++i)
        Video::DrawFittedText(lines[i], 4, 7 + Video::SMALL_LINE_H * i, size, Video::kWidth - 5,
                              normal ? Ink::kForeground : Ink::kBackground);
    // Nothing here waits for a key, so the last one is forgotten for the sake of a caller that
    // polls `Input::inputstatus` next.
    Input::inputstatus = 0;
}

void UI::ShowDialog2(int i) {
    ShowDialog2(readDialogText(i), false, 12);
}

void UI::DialogBxExt(const std::string& text, BoxKind kind, bool centreV, int x, int y, Continuation cont, int mask,
                     bool centreH, int fontSize, bool stayOpen) {
    const TextBox box(text, kind, x, y, centreH, fontSize);
    // Asks for the button text, not the kind, so a box whose button line is empty keeps its text
    // in the middle.
    box.drawLines(centreV ? box.centredTop(!buttonLine(kind).empty()) : y, box.height);
    box.drawButtons(kind, box.lineHeight, fontSize);
    awaitBoxKey(std::move(cont), mask, stayOpen);
}

void UI::DialogBx(const std::string& text, int x, int y, Continuation cont, int mask, bool centreH, int fontSize,
                  bool stayOpen) {
    DialogBxExt(text, BoxKind::kPlain, false, x, y, std::move(cont), mask, centreH, fontSize, stayOpen);
}

void UI::ShowDialogBx(int i, Continuation cont, int mask) {
    DialogBx(readDialogText(i), TITLE_X, 0, std::move(cont), mask, true);
}

void UI::DialogBxExtMutli(const std::string& heading, const std::string& body, BoxKind kind, bool centreV, int x, int y,
                          Continuation cont, int mask, bool centreH, float headingSize, float bodySize, bool stayOpen) {
    const TextBox box(body, kind, x, y, centreH, bodySize);
    // A heading of size 12 takes 16 pixels. Text that is not centred starts below it, and the room
    // for the lines shrinks by the same amount. Centred text is placed by the height of the whole
    // box, without regard to the heading.
    const int headingHeight = static_cast<int>(headingSize * 1.4F);
    box.drawLine(heading, y + 3, headingSize);
    box.drawLines(centreV ? box.centredTop(kind == BoxKind::kConfirm) : y + headingHeight, box.height - headingHeight);
    box.drawButtons(kind, static_cast<int>(headingSize), headingSize);
    awaitBoxKey(std::move(cont), mask, stayOpen);
}

void UI::DialogBxCustom(int x, int y, int w, int h, std::function<void(_VKDialogRect, LSend*)> draw, int mask) {
    // `state` belongs to the responder and outlives each call. `draw` gets a pointer to it, so a
    // change to the first four `ints` moves or resizes the rectangle passed with the next key.
    auto onKey = [state = LSend{.ints{x, y, w, h}}, draw = std::move(draw), mask](int key) mutable {
        if (key < 0) return;
        const auto side = [&](int slot) { return static_cast<float>(state.ints[slot]); };
        // The responder is pushed for any key, and `mask` is applied here, so other keys reach
        // this function but not `draw`. Without a `draw`, the first drawing already closes the
        // screen.
        if (key == Key::kFirstDraw || (key & mask))
            draw ? draw({side(0), side(1), side(2), side(3), key}, &state) : CloseScreen();
        LREventListener::setEnable(true);
    };
    LREventListener::PushAndDraw(std::move(onKey), Key::kAny, kBoxRepeatStep);
}
