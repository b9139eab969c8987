#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Core/Shell/Continuation.h"
#include "Core/Shell/Keys.h"
#include "Core/Shell/LSend.h"
#include "Core/Toolkit/Layout.h"

/// The frame and the bottom line of a text box.
enum class BoxKind {
    kPlain = 0,      ///< a frame, no button line
    kConfirm = 1,    ///< confirm or give up
    kFrameless = 2,  ///< neither frame nor button line
    kTidy = 3,       ///< tidy up or give up
    kCustom = 4,     ///< the line in `Res::STR_BXEXT_CUSTEM`
};

/// What `UI::DialogBxCustom` hands to its callback: the box, and the key that caused the call (0 at first).
struct _VKDialogRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    int key = 0;
};

/// Dialogs, tips and small boxes. Each returns at once. A box leaves the responder stack before it calls its
/// continuation; with an empty continuation it repaints the map instead.
namespace UI {

// Dialogs.

/// Row `i` of the dialog table.
std::string readDialogText(int i);
/// `count` rows of it from `first`.
std::vector<std::string> readDialogTexts(int first, int count);
/// The lines of `Video::SplitString`, but none for an empty text.
std::vector<std::string> WrapText(const std::string& text, int width, float size);
/// Shows `text` at the top, two lines a page, any key turning the page; `cont` receives 0 after the last.
void DrawDialog(const std::string& text, Continuation cont = {});
/// `DrawDialog` with row `i` of the dialog table, as it stands: no placeholder is replaced.
void ShowDialog(int i, Continuation cont = {});
/// Draws up to five lines over the whole screen, light on dark unless `normal`. It does not wait.
void ShowDialog2(const std::string& text, bool normal, float size);
/// The same with row `i` of the dialog table, light on dark.
void ShowDialog2(int i);

// Text boxes.

/// A box with margins `x` and `y` that waits for a key of `mask` and hands it to `cont`. With `stayOpen`, only
/// confirm and cancel close it, and the other keys of the mask reach `cont` while it stays.
void DialogBxExt(const std::string& text, BoxKind kind, bool centreV, int x, int y, Continuation cont = {},
                 int mask = Key::kAny, bool centreH = false, int fontSize = 8, bool stayOpen = false);
/// A plain `DialogBxExt` whose text starts at the top.
void DialogBx(const std::string& text, int x, int y, Continuation cont = {}, int mask = Key::kAny, bool centreH = false,
              int fontSize = 8, bool stayOpen = false);
/// A plain box with row `i` of the dialog table, centred.
void ShowDialogBx(int i, Continuation cont = {}, int mask = Key::kAny);
/// `DialogBxExt` with a heading above the body.
void DialogBxExtMutli(const std::string& heading, const std::string& body, BoxKind kind, bool centreV, int x, int y,
                      Continuation cont, int mask, bool centreH, float headingSize, float bodySize,
                      bool stayOpen = false);
/// The first slot of `LSend::ints` that a custom box's callback may use; the ones before it hold the box.
constexpr int kFirstCustomSlot = 4;
/// A box that `draw` paints, at once and at every key of `mask`, and that `draw` ends by popping the responder.
void DialogBxCustom(int x, int y, int w, int h, std::function<void(_VKDialogRect, LSend*)> draw, int mask = Key::kAny);

// Tips.

/// A band across the middle. With a continuation it waits for a key of `mask`; without one it only draws.
void DrawTip(const std::string& text, Continuation cont = {}, int mask = Key::kAny);
/// Draws the last two-line page of `text` at the top. It does not wait.
void DrawTalk(const std::string& text);
/// Draws that box with two rows as they are given, each as small as it must be to fit.
void DrawTalkRows(const std::string& upper, const std::string& lower);
/// Shows `text` a line at a time in a strip at the bottom; `cont` receives the key after the last line.
void DrawMapTip(const std::string& text, Continuation cont = {});
/// Shows `text` in pages of six lines, turned with up and down; `cont` receives the other key that closes it.
void DrawLongTip(const std::string& text, int fontSize, int x, int y, Continuation cont = {});
/// Draws `text` in the lower half and calls `cont` after `seconds`. Returns the timer's id; -1 without `cont`.
int DrawStringFromY(const std::string& text, Continuation cont, float seconds);

// Small parts; these only draw.

/// Clears a rectangle and outlines it.
void DrawFrame(float x, float y, float w, float h);
/// Starts the one blinking "more" mark, which blinks until `ClockId::kCursor` is removed; -1 if it already does.
int DrawFlashCursor(int x, int y, int size);
/// The menu arrow.
void DrawCursor(int x, int y);
/// A number with an up and a down arrow, each hollow at its limit.
void DrawNumberBox(int value, int maximum, int x, int y, int width);
/// The bar on the top line, followed by "shownValue/shownMaximum".
void DrawProgressBox(int barMaximum, int barValue, int shownValue, int shownMaximum);

// Narration and the ends of a fight.

/// Shows `texts` on the whole screen, one every `interval` seconds with the keys off; then `cont` receives 0.
void DrawLikeDead(std::vector<std::string> texts, Continuation cont, bool normal = true, int size = 9,
                  float interval = 1.2f, bool runNow = true);
/// Tells of the hero's death, then puts him at the start of the first map.
void DrawDead();

/// An item won in a fight.
struct Spoil {
    int item = 0;
    int count = 0;
};
/// Lists the money and up to 16 items, ending at an id of 0, and says when the bag was too full for more; `cont`
/// receives confirm or cancel.
void BattleWin(int money, const std::vector<Spoil>& items, bool bagFull, Continuation cont);

}  // namespace UI
