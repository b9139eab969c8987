#pragma once

#include "Platform/Scene/Sprite.h"

/// A sprite whose every pixel is multiplied by a matrix, so that one picture can be shown tinted, inverted or grey.
/// Each factory answers null when what it is to show is missing.
class FilterSprite : public platform::Sprite {
public:
    using Ptr = std::shared_ptr<FilterSprite>;
    using Sprite::Sprite;

    /// A sprite that shows nothing yet.
    static Ptr create() { return std::make_shared<FilterSprite>(); }
    /// The sprite of an image file, or of a part of one.
    template <typename... Part>
    static Ptr create(const std::string& file, const Part&... part) {
        return createWithTexture(platform::loadTexture(file), part...);
    }
    template <typename... Part>
    static Ptr createWithTexture(const platform::TexturePtr& texture, const Part&... part) {
        return texture ? std::make_shared<FilterSprite>(texture, part...) : nullptr;
    }
    static Ptr createWithSpriteFrame(const platform::SpriteFrame* frame) {
        return frame != nullptr ? createWithTexture(frame->texture, frame->part) : nullptr;
    }
    static Ptr createWithSpriteFrameName(const std::string& name) {
        const auto found = platform::SpriteFrame::cache.find(name);
        return found != platform::SpriteFrame::cache.end() ? createWithSpriteFrame(&found->second) : nullptr;
    }

    /// Takes effect with the next frame.
    void setFilterMat(const platform::ColorMatrix& matrix) { setColorMatrix(matrix); }
};
