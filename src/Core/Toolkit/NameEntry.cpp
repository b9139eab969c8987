/*
 * Asks for a name on a framed full screen with an edit box laid over it. AskName adds the box and
 * opens the screen; confirm reads the text, closes the screen and passes the name on. The box is
 * shared with the screen, which removes it on closing.
 */
#include "Core/Toolkit/NameEntry.h"

#include "Core/Player/Player.h"
#include "Core/Shell/Input.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UIUtils.h"
#include "Platform/Widgets/EditBox.h"

namespace {

struct NameEntry {
    void onKey(int key) const {
        if (!Input::Running) return;
        // The screen is opened for confirm and refresh only, so there is no way to cancel, and
        // whatever is not a confirm repaints the frame.
        if (!(key & Key::kConfirm)) return UI::DrawTitledFrame(question.title, question.titleSize);
        // The name is read and stored before the pop, because closing removes the box.
        std::string name = Player::typedName(box->text(), question.placeholder);
        // Before the world is entered this is the only responder.
        LREventListener::FocusPopEventResponder();
        cont(std::move(name));
    }

    void onClosed() const { box->removeFromParent(); }

    UI::NameQuestion question;
    std::function<void(std::string)> cont;
    std::shared_ptr<platform::EditBox> box;
};

}  // namespace

void UI::DrawTitledFrame(const std::string& title, float size) {
    Video::VideoClear();
    for (const int margin : {1, 2, 4})
        Video::VideoDrawRectangle(margin, margin, Video::kWidth - 2 * margin, Video::kHeight - 2 * margin);
    Video::DrawText(title, 16, 6, size);
}

std::shared_ptr<platform::EditBox> UI::AddNameBox(const std::string& placeholder, int maxLength) {
    auto box =
        Video::lpmem->add<platform::EditBox>(platform::Size{128 * Video::SCALE, 16 * Video::SCALE}, "editbox.png");
    box->setAnchor({0, 1});
    box->setPosition(Video::toHolder(16, 28));
    box->setPlaceholder(placeholder);
    box->setMaxLength(maxLength);
    box->focus();
    return box;
}

void UI::AskName(NameQuestion question, std::function<void(std::string)> cont) {
    const auto box = AddNameBox(question.placeholder, question.maxLength);
    // Copied out first, since question is moved within the same call that needs the step.
    const float step = question.repeatStep;
    OpenScreen(NameEntry{std::move(question), std::move(cont), box}, Key::kConfirm | Key::kRefresh, step);
}

void UIUtils::EnterSameName(std::string title, std::string placeholder, std::function<void(std::string)> cont) {
    UI::AskName({std::move(title), Video::LARGE_FONT_SIZE, std::move(placeholder), 6, 0.5F}, std::move(cont));
}
