/*
 * Numbers each constructed picture from a counter that starts at 1 and has no lock, so textures
 * must be built one at a time.
 */
#include "Platform/Scene/Texture.h"

#include <utility>

namespace platform {
namespace {

std::uint64_t nextTextureId() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

Texture::Texture(int width, int height, std::vector<Color> pixels)
    : m_width(width), m_height(height), m_pixels(std::move(pixels)), m_id(nextTextureId()) {}

}  // namespace platform
