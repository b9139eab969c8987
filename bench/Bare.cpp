// The least that a program with the game's window and font can do: it draws one line and waits to be killed.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>

// Opens a resizable window, asks fontconfig for the file that best matches a CJK font, and
// presents one string drawn with it. The mark it then prints on stderr is what Child::awaitFrame
// looks for, so its launch can be timed just as the game's is.
int main() {
    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 640, 960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);

    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK SC"));
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result{};
    FcChar8* file = nullptr;
    FcPatternGetString(FcFontMatch(nullptr, wanted, &result), FC_FILE, 0, &file);
    TTF_Font* font = TTF_OpenFont(reinterpret_cast<const char*>(file), 44);

    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "雁岭奇谈", {255, 255, 255, 255});
    if (renderer == nullptr || line == nullptr) return 1;
    SDL_RenderClear(renderer);
    // A new surface's clip rectangle covers all of it, so the text lands unscaled in the top left
    // corner.
    SDL_RenderCopy(renderer, SDL_CreateTextureFromSurface(renderer, line), nullptr, &line->clip_rect);
    SDL_RenderPresent(renderer);
    std::fputs("frame drawn\n", stderr);
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) continue;
}
