#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class EditBox;
}

namespace UI {

struct NameQuestion {
    std::string title;
    float titleSize;
    std::string placeholder;  ///< Also the answer when nothing, or nothing that shows, is typed.
    int maxLength;
    float repeatStep;
};

/// Fills the screen with a triple frame under a title.
void DrawTitledFrame(const std::string& title, float size);
/// Puts an edit box over the screen and gives it the focus. The caller removes it.
std::shared_ptr<platform::EditBox> AddNameBox(const std::string& placeholder, int maxLength);
/// Asks for a name in an edit box; `cont` receives it fit for the save, and never empty.
void AskName(NameQuestion question, std::function<void(std::string)> cont);

}  // namespace UI
