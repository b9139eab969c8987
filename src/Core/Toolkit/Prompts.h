#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Core/Shell/Keys.h"
#include "Core/Toolkit/Layout.h"

/// Where a question stands and which keys answer it.
struct QuestionStyle {
    int x = 8;
    int y = 8;
    bool centreH = false;
    bool centreV = false;
    int mask = Key::kConfirmOrCancel;
};

/// The steps of a scene played over the map. Each repaints the world when it closes, before the scene goes on.
namespace UI {

using Step = std::function<void()>;

inline constexpr QuestionStyle kCentredQuestion{.centreH = true, .centreV = true};
/// A low box for a question of one line.
inline constexpr QuestionStyle kShortQuestion{.x = TITLE_X, .y = 22, .centreH = true};

/// A text, or a row of the dialog table, in the paged box at the top.
void Say(const std::string& text, Step then = {});
void Say(int row, Step then = {});
/// Several rows in turn.
void SayInTurn(std::vector<int> rows, Step then = {});
/// A text in a large box that any key closes.
void Tell(const std::string& text, Step then = {}, bool centred = false);
/// A band across the middle that any key closes.
void Announce(const std::string& text, Step then = {});
/// A question; every key of the style's mask but confirm means no.
void Ask(const std::string& text, Step onYes, Step onNo = {}, const QuestionStyle& style = {});

}  // namespace UI
