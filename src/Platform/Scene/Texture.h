#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Scene/Geometry.h"

namespace platform {

/// An unchanging picture, its rows from the top down.
class Texture {
public:
    Texture(int width, int height, std::vector<Color> pixels);

    int pixelWidth() const { return m_width; }
    int pixelHeight() const { return m_height; }
    Size size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    const std::vector<Color>& pixels() const { return m_pixels; }
    /// Differs for every texture of the run; caches go by it.
    std::uint64_t id() const { return m_id; }

private:
    int m_width;
    int m_height;
    std::vector<Color> m_pixels;
    std::uint64_t m_id;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// The picture of an image file on the search path, from the cache when it was loaded before.
/// Null, quietly, when the file is missing or unreadable.
TexturePtr loadTexture(const std::string& name);

}  // namespace platform
