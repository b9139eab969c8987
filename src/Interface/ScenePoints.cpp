#include <functional>
#include <string>
#include <utility>

#include "Core/Screen/Golbal.h"
#include "Core/Screen/ScreenPoints.h"
#include "Interface/AlertLayer.h"
#include "Interface/Points.h"
#include "Interface/Popups.h"
#include "Platform/Scene/Node.h"

namespace {

void showAlert(platform::Node& parent, const std::string& title, const std::string& text, const char* firstButton,
               const char* secondButton, std::function<void(int button, int tag)> onButton) {
    int buttons = 0;
    if (firstButton != nullptr) buttons = secondButton != nullptr ? 2 : 1;
    const auto alert = parent.add<AlertLayer>(buttons);
    alert->setAlert(title, text, firstButton, secondButton);
    alert->m_callback = std::move(onButton);
}

void openAccountForm(Video::AccountForm form) {
    Golbal::addTip();
    if (form == Video::AccountForm::kResetPassword) return openAccountReset();
    if (form == Video::AccountForm::kDeleteAccount) return openSignLayer(InputLayerType::kDeleteAccount);
    openSignLayer(form == Video::AccountForm::kLogin ? InputLayerType::kLogin : InputLayerType::kRegister);
}

void openGuildForm() {
    Golbal::addTip();
    openSignLayer(InputLayerType::kCreateGuild);
}

}  // namespace

void ui::registerScenePoints() {
    screen::showAlert.fill(showAlert);
    screen::openAccountForm.fill(openAccountForm);
    screen::openGuildForm.fill(openGuildForm);
}
