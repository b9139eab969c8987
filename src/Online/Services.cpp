// What the online code does for the rest of the game: its alert, the community's switch and the usage statistics.
#include "Core/Player/DataSync.h"
#include "Core/Shell/GameCenter.h"
#include "Online/Online.h"

void Online::showAlert(const std::string& title, const std::string& text, const char* firstButton,
                       const char* secondButton, std::function<void(int, int)> onButton) {
    GameCenter::showAlert(title, text, firstButton, secondButton, std::move(onButton));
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
