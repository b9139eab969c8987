#include "Core/Shell/Launch.h"
#include "Platform/Device/Fatal.h"
#include "Platform/Sdl/Window.h"

int main(int argc, char** argv) {
    platform::setFatalTeller(platform::showFatalMessageBox);
    return runGame(argc, argv);
}
