/*
 * Turns image files and SDL surfaces into textures and lends textures back to SDL as surfaces.
 * loadTexture() asks its cache first; on a miss readImage() finds and decodes the file, and
 * textureOf() copies the pixels out.
 */
#include "Platform/Sdl/Images.h"

#include <SDL_image.h>

#include "Platform/Scene/BoundedCache.h"
#include "Platform/Storage/Files.h"

namespace platform {
namespace {

static_assert(sizeof(Color) == 4, "a Color is one pixel of SDL_PIXELFORMAT_RGBA32");
constexpr int kPixelBytes = sizeof(Color);
constexpr std::size_t kCacheBytes = 4 << 20;

TexturePtr readImage(const std::string& name) {
    const auto path = findFile(name);
    const SurfaceHandle surface(path ? IMG_Load(path->c_str()) : nullptr);
    return surface ? textureOf(*surface) : nullptr;
}

}  // namespace

TexturePtr textureOf(SDL_Surface& surface) {
    const SurfaceHandle rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return nullptr;
    std::vector<Color> pixels(static_cast<std::size_t>(rgba->w) * rgba->h);
    // A surface's rows may be padded to its pitch, while a texture's rows follow each other
    // without gaps, so the copy goes from one pitch to the other.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      pixels.data(), rgba->w * kPixelBytes);
    return std::make_shared<Texture>(rgba->w, rgba->h, std::move(pixels));
}

SurfaceHandle surfaceOver(const Texture& texture) {
    // SDL does not free pixels handed over like this, so the texture must outlive the surface. The
    // cast drops const: writing to the surface would alter a picture that others share.
    return SurfaceHandle(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color*>(texture.pixels().data()), texture.pixelWidth(), texture.pixelHeight(), 8 * kPixelBytes,
        texture.pixelWidth() * kPixelBytes, SDL_PIXELFORMAT_RGBA32));
}

TexturePtr loadTexture(const std::string& name) {
    static BoundedCache<std::string, TexturePtr> cache(kCacheBytes);
    // A 64 by 64 picture counts as 64 * 64 * 4 = 16384 bytes, a missing one as 0.
    return cache.get(
        name, [&] { return readImage(name); },
        [](const TexturePtr& texture) { return texture ? texture->pixels().size() * kPixelBytes : 0; });
}

}  // namespace platform
