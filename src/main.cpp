/*
 * Sets up the window that shows fatal messages before runGame starts, so that a failed launch can
 * already be told in it.
 */
#include "App/GameApp.h"
#include "App/Launch.h"
#include "Platform/Device/Fatal.h"
#include "Platform/Sdl/MessageWindow.h"
#include "Platform/Sdl/VideoSystem.h"

int main(int argc, char** argv) {
    platform::keepOffMissingSessionBus();
    platform::setFatalTeller([](const platform::FatalMessage& message) {
        platform::showMessageWindow({.title = GameApp::kTitle, .icon = GameApp::kIcon}, message);
    });
    return runGame(argc, argv);
}
