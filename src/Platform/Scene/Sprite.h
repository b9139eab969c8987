#pragma once

#include <array>
#include <map>
#include <string>

#include "Platform/Scene/Node.h"
#include "Platform/Scene/Texture.h"

namespace platform {

/// Rows of factors that turn a (red, green, blue, alpha) column into another.
using ColorMatrix = std::array<std::array<float, 4>, 4>;
inline constexpr ColorMatrix kIdentityMatrix{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

/// A part of a picture that sprites can be made from.
struct SpriteFrame {
    /// The frames that have been given a name.
    static std::map<std::string, SpriteFrame> cache;

    TexturePtr texture;
    Rect part;
};

/// A picture, or a part of one, a texture pixel to a unit and anchored at its centre. Scaling keeps its pixels sharp
/// and even.
class Sprite : public Node {
public:
    /// The sprite of an image file; null, quietly, when the file is missing.
    static std::shared_ptr<Sprite> create(const std::string& file);

    /// A null texture draws nothing.
    explicit Sprite(const TexturePtr& texture = nullptr);
    /// `part` is in texture pixels from the picture's top-left corner.
    Sprite(TexturePtr texture, const Rect& part);

    const TexturePtr& texture() const { return m_texture; }
    void setTexture(TexturePtr texture, const Rect& part);
    /// Multiplies every pixel by a colour; white changes nothing.
    void setTint(Color tint) { change(m_tint, tint); }
    /// Multiplies every tinted and faded pixel by a matrix.
    void setColorMatrix(const ColorMatrix& matrix);

protected:
    void draw(Canvas& canvas, const Transform& toPixels, float opacity) const override;

private:
    TexturePtr m_texture;
    Rect m_part;
    Color m_tint = kWhite;
    ColorMatrix m_matrix = kIdentityMatrix;
    mutable TexturePtr m_filtered;  ///< The texture through the matrix, for the tint `m_filteredTint`.
    mutable Color m_filteredTint;
};

/// A picture that takes any size by stretching its middle and keeping its corners; anchored at its centre.
class NineSlice : public Node {
public:
    /// `stretched` is the middle, in texture pixels from the top-left corner; an empty one means the middle third.
    /// A missing file draws nothing.
    NineSlice(const std::string& file, Size size, const Rect& stretched = {});

protected:
    void draw(Canvas& canvas, const Transform& toPixels, float opacity) const override;

private:
    TexturePtr m_texture;
    Rect m_stretched;
};

}  // namespace platform
