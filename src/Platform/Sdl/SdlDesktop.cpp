/*
 * Puts the clipboard, links, the screen saver and the battery within reach through SDL, keeping no
 * state of its own.
 */
#include "Platform/Sdl/SdlDesktop.h"

#include "Platform/Sdl/Handles.h"

namespace platform {

std::string SdlDesktop::clipboard() const {
    // SDL hands over a copy that the caller must free, so the handle holds it until the string is
    // built.
    const Handle<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void SdlDesktop::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

bool SdlDesktop::openLink(const std::string& address) {
    const bool isLink =
        address.starts_with("mailto:") || (address.find("://") != std::string::npos && !address.starts_with("file:"));
    return isLink && SDL_OpenURL(address.c_str()) == 0;
}

void SdlDesktop::setKeepScreenOn(bool keepOn) {
    if (keepOn) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

float SdlDesktop::batteryLevel() const {
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    // 57 percent gives 0.57; an unknown charge stays exactly -1.
    return percent < 0 ? -1 : static_cast<float>(percent) / 100;
}

}  // namespace platform
