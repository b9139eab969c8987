#include "Core/Shell/GameApp.h"
#include "Core/Shell/Launch.h"
#include "Platform/Device/Fatal.h"
#include "Platform/Sdl/MessageWindow.h"

int main(int argc, char** argv) {
    platform::setFatalTeller([](const platform::FatalMessage& message) {
        platform::showMessageWindow({.title = GameApp::kTitle, .icon = GameApp::kIcon}, message);
    });
    return runGame(argc, argv);
}
