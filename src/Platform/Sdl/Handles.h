#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

/// Owns an object of a C library and frees it with that library's function.
template <typename T, auto Free>
using Handle = std::unique_ptr<T, FreeWith<Free>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;
using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using WindowHandle = Handle<SDL_Window, SDL_DestroyWindow>;

}  // namespace platform
