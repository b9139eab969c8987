/*
 * Draws a framed notice at the foot of the screen; `ShowNotice` also pauses the keys and passes
 * `next` on to that pause.
 */
#include <utility>

#include "Core/Menus/TrainingMenus.h"
#include "Core/Screen/Video.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"

void UI::DrawNotice(const std::string& text) {
    // Low enough to leave whole the lists and menus that a notice speaks about.
    constexpr float kTop = 59;
    constexpr float kHeight = Video::kHeight - kTop - 0.5F;
    constexpr float kSize = 8;
    constexpr float kPitch = 9;
    constexpr int kMargin = 4;
    DrawFrame(0, kTop, Video::kWidth - 0.5F, kHeight);
    const std::vector<std::string> lines = WrapText(text, Video::kWidth - 2 * kMargin, kSize);
    // Centres the block of lines: two lines take 18, and what is left of the height, less half a
    // unit, is split evenly above and below.
    float y = kTop + (kHeight - kPitch * static_cast<float>(lines.size()) - 0.5F) / 2;
    for (const std::string& line : lines) {
        Video::DrawText(line, kMargin, y, kSize);
        y += kPitch;
    }
}

void UI::ShowNotice(const std::string& text, Continuation next, float seconds) {
    DrawNotice(text);
    PauseKeys(seconds, std::move(next));
}
