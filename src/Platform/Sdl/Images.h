#pragma once

#include "Platform/Scene/Texture.h"
#include "Platform/Sdl/Handles.h"

namespace platform {

/// The pixels of a surface of any format; null when they cannot be read.
TexturePtr textureOf(SDL_Surface& surface);

/// A surface that borrows a texture's pixels.
SurfaceHandle surfaceOver(const Texture& texture);

}  // namespace platform
