/*
 * Draws a picture either as one rectangle or as nine pieces of which the corners keep their size.
 * A sprite with the identity matrix hands its tint to the canvas; with another matrix it draws
 * from a recoloured copy, kept until the texture, matrix or effective tint changes. A nine-slice
 * works out its cuts at each draw, so resizing needs no further step. Without a texture, neither
 * draws anything.
 */
#include "Platform/Scene/Sprite.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/Canvas.h"

namespace platform {
namespace {

Rect wholeOf(const TexturePtr& texture) {
    return texture ? Rect{0, 0, texture->size().width, texture->size().height} : Rect{};
}

Color filterPixel(Color pixel, Color tint, const ColorMatrix& matrix) {
    // Stays a float, so that rounding happens once, after the matrix.
    const auto tinted = [](int value, int factor) { return static_cast<float>(value * factor) / 255; };
    const std::array value{tinted(pixel.r, tint.r), tinted(pixel.g, tint.g), tinted(pixel.b, tint.b),
                           tinted(pixel.a, tint.a)};
    // Each matrix row mixes the four tinted channels into one result: a row of 0.5, 0.5, 0, 0
    // turns red 200 and green 100 into 150. Clamping comes before the cast, which would otherwise
    // wrap around.
    const auto channel = [&](const std::array<float, 4>& row) {
        const float sum = row[0] * value[0] + row[1] * value[1] + row[2] * value[2] + row[3] * value[3];
        return static_cast<std::uint8_t>(std::lround(std::clamp(sum, 0.0F, 255.0F)));
    };
    return {channel(matrix[0]), channel(matrix[1]), channel(matrix[2]), channel(matrix[3])};
}

// Filters the whole picture, not just the part shown, because the sprite draws the same part
// rectangle from the copy.
TexturePtr filterTexture(const Texture& texture, Color tint, const ColorMatrix& matrix) {
    std::vector<Color> pixels = texture.pixels();
    for (Color& pixel : pixels) pixel = filterPixel(pixel, tint, matrix);
    return std::make_shared<Texture>(texture.pixelWidth(), texture.pixelHeight(), std::move(pixels));
}

/// The four cuts across one side of a nine-slice: in the picture, and in the node.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

// A picture 30 long, stretched from 10 to 20, is cut at 0, 10, 90 and 100 in a box of 100. In a
// box of 10 the corners are halved and the cuts fall at 0, 5, 5 and 10, leaving no middle.
Cuts cutSide(float pictureLength, float stretchedStart, float stretchedEnd, float length) {
    const float tail = pictureLength - stretchedEnd;
    // A box smaller than its two corners shrinks them.
    const float fit = std::min(1.0F, length / std::max(stretchedStart + tail, 1.0F));
    return {{0, stretchedStart, stretchedEnd, pictureLength}, {0, stretchedStart * fit, length - tail * fit, length}};
}

}  // namespace

std::map<std::string, SpriteFrame> SpriteFrame::cache;

// Gives null when no texture comes back from loading.
std::shared_ptr<Sprite> Sprite::create(const std::string& file) {
    TexturePtr texture = loadTexture(file);
    return texture ? std::make_shared<Sprite>(std::move(texture)) : nullptr;
}

Sprite::Sprite(const TexturePtr& texture) : Sprite(texture, wholeOf(texture)) {}

Sprite::Sprite(TexturePtr texture, const Rect& part) {
    setAnchor({0.5F, 0.5F});
    setTexture(std::move(texture), part);
}

void Sprite::setTexture(TexturePtr texture, const Rect& part) {
    m_texture = std::move(texture);
    m_part = part;
    // The recoloured copy was made from the previous picture.
    m_filtered = nullptr;
    setSize(part.size());
    // `setSize` asks for a frame only if the size differs, and a new picture may well have the old
    // size.
    invalidate();
}

void Sprite::setColorMatrix(const ColorMatrix& matrix) {
    change(m_matrix, matrix);
    // `draw` compares only the tint, so a copy made with the old matrix has to be dropped here.
    m_filtered = nullptr;
}

void Sprite::draw(Canvas& canvas, const Transform& toPixels, float opacity) const {
    if (!m_texture) return;
    const Rect area = toPixels.apply(Rect{0, 0, size().width, size().height});
    // Opacity becomes part of the tint, so fading a sprite that has a matrix also renews its copy.
    const Color tint = m_tint.faded(opacity);
    if (m_matrix == kIdentityMatrix) {
        canvas.drawTexture(*m_texture, m_part, area, tint);
        return;
    }
    if (!m_filtered || m_filteredTint != tint) {
        m_filtered = filterTexture(*m_texture, tint, m_matrix);
        m_filteredTint = tint;
    }
    // White, because the tint is already in the copy's pixels and would count twice.
    canvas.drawTexture(*m_filtered, m_part, area, kWhite);
}

NineSlice::NineSlice(const std::string& file, Size size, const Rect& stretched)
    : m_texture(loadTexture(file)), m_stretched(stretched) {
    setAnchor({0.5F, 0.5F});
    setSize(size);
    // An empty rectangle asks for the default, which cuts the picture into thirds at whole units:
    // a side of 32 is cut at 10 and 22.
    if (m_stretched != Rect{}) return;
    const Rect whole = wholeOf(m_texture);
    const Vec2 corner{std::floor(whole.width / 3), std::floor(whole.height / 3)};
    m_stretched = Rect::between(corner, Vec2{whole.width, whole.height} - corner);
}

void NineSlice::draw(Canvas& canvas, const Transform& toPixels, float opacity) const {
    if (!m_texture) return;
    const Cuts across = cutSide(m_texture->size().width, m_stretched.x, m_stretched.maxX(), size().width);
    const Cuts down = cutSide(m_texture->size().height, m_stretched.y, m_stretched.maxY(), size().height);
    const auto source = [&](int column, int row) { return Vec2{across.source.at(column), down.source.at(row)}; };
    const auto target = [&](int column, int row) {
        // The cuts count from the picture's top while the node's y grows upward, so row 0 belongs
        // at the node's full height.
        return toPixels.apply(Vec2{across.target.at(column), size().height - down.target.at(row)});
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Neighbouring pieces share the same computed cut points, so they meet without a gap.
            canvas.drawTexture(*m_texture, Rect::between(source(column, row), source(column + 1, row + 1)),
                               Rect::between(target(column, row), target(column + 1, row + 1)), kWhite.faded(opacity));
        }
    }
}

}  // namespace platform
