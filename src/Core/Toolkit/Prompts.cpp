/*
 * Turns the dialog, tip and question boxes into steps of a scene, by wrapping what comes next so
 * that the map is repainted before it runs.
 */
#include "Core/Toolkit/Prompts.h"

#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"

namespace {

// An empty step is allowed: the map is still repainted and the scene simply ends there.
Continuation repaintThen(UI::Step step) {
    return [step = std::move(step)](int) {
        UI::RepaintMap();
        if (step) step();
    };
}

}  // namespace

void UI::Say(const std::string& text, Step then) {
    DrawDialog(text, repaintThen(std::move(then)));
}

void UI::Say(int row, Step then) {
    Say(readDialogText(row), std::move(then));
}

void UI::SayInTurn(std::vector<int> rows, Step then) {
    // Needs at least one row. Rows 3, 5, 8 show 3, and its continuation calls this again with 5,
    // 8; then runs only after the last.
    const int first = rows.front();
    rows.erase(rows.begin());
    if (rows.empty()) return Say(first, std::move(then));
    Say(first, [rows = std::move(rows), then = std::move(then)] { SayInTurn(rows, then); });
}

void UI::Tell(const std::string& text, Step then, bool centred) {
    DialogBx(text, 8, 8, repaintThen(std::move(then)), Key::kAny, centred);
}

void UI::Announce(const std::string& text, Step then) {
    DrawTip(text, repaintThen(std::move(then)));
}

void UI::Ask(const std::string& text, Step onYes, Step onNo, const QuestionStyle& style) {
    // Both answers are wrapped, so a no without a step of its own still clears the box from the
    // map.
    auto answer = [yes = repaintThen(std::move(onYes)), no = repaintThen(std::move(onNo))](int key) {
        (key & Key::kConfirm ? yes : no)(key);
    };
    DialogBxExt(text, BoxKind::kConfirm, style.centreV, style.x, style.y, std::move(answer), style.mask, style.centreH);
}
