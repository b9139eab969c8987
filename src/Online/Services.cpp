// What the online code does for the rest of the game: its alert, the community's switch and the usage statistics.
#include "Core/Player/DataSync.h"
#include "Core/Shell/GameCenter.h"
#include "Interface/AlertLayer.h"
#include "Interface/Golbal.h"
#include "Online/Online.h"

void Online::showAlert(const std::string& title, const std::string& text, const char* firstButton,
                       const char* secondButton, std::function<void(int, int)> onButton) {
    int buttons = 0;
    if (firstButton != nullptr) buttons = secondButton != nullptr ? 2 : 1;
    Golbal::addTip();
    const auto alert = GameCenter::rootScene->add<AlertLayer>(buttons);
    alert->setAlert(title, text, firstButton, secondButton);
    alert->m_callback = [onButton = std::move(onButton)](int button, int tag) {
        if (onButton) onButton(button, tag);
        Golbal::removeTip();
    };
}

bool Online::showNPC() {
    return DataSync::online_getInt("closelogin", 0) == 0;
}

void Online::event(const std::string& name, const std::string& value) {
    GameCenter::event(name, value);
}

void Online::beginLogPageView(const std::string& page) {
    GameCenter::pageBegin(page);
}

void Online::endLogPageView(const std::string& page) {
    GameCenter::pageEnd(page);
}
