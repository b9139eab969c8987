#pragma once

#include "Platform/Scene/Sprite.h"

/// A sprite whose every pixel is multiplied by a matrix, so that one picture can be shown tinted, inverted or grey.
class FilterSprite : public platform::Sprite {
public:
    using Sprite::Sprite;

    /// The sprite of an image file, or of a part of one; null when the file is missing.
    template <typename... Part>
    static std::shared_ptr<FilterSprite> create(const std::string& file, const Part&... part) {
        return createWithTexture(platform::loadTexture(file), part...);
    }
    template <typename... Part>
    static std::shared_ptr<FilterSprite> createWithTexture(const platform::TexturePtr& texture, const Part&... part) {
        return texture ? std::make_shared<FilterSprite>(texture, part...) : nullptr;
    }

    void setFilterMat(const platform::ColorMatrix& matrix) { setColorMatrix(matrix); }
};
