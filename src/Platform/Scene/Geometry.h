#pragma once

#include <cstdint>

namespace platform {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle; (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }

    /// Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    constexpr bool contains(const Rect& other) const {
        return contains(Vec2{other.x, other.y}) && contains(Vec2{other.maxX(), other.maxY()});
    }

    /// The rectangle with two opposite corners given in any order.
    static constexpr Rect between(Vec2 a, Vec2 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.x < b.x ? b.x - a.x : a.x - b.x,
                a.y < b.y ? b.y - a.y : a.y - b.y};
    }

    /// The part shared with another rectangle; of no size when there is none.
    constexpr Rect intersection(const Rect& other) const {
        const Vec2 low{x > other.x ? x : other.x, y > other.y ? y : other.y};
        const Vec2 high{maxX() < other.maxX() ? maxX() : other.maxX(), maxY() < other.maxY() ? maxY() : other.maxY()};
        return high.x > low.x && high.y > low.y ? between(low, high) : Rect{};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    /// The same colour with its alpha multiplied by a factor from 0 to 1.
    constexpr Color faded(float opacity) const { return {r, g, b, static_cast<std::uint8_t>(a * opacity)}; }

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kWhite{255, 255, 255, 255};

/// A scaling followed by a shift: all that the scene needs, as nothing in it rotates.
struct Transform {
    Vec2 scale{1, 1};
    Vec2 offset;

    constexpr Vec2 apply(Vec2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
    constexpr Rect apply(const Rect& r) const {
        return Rect::between(apply(Vec2{r.x, r.y}), apply(Vec2{r.maxX(), r.maxY()}));
    }
    constexpr Vec2 undo(Vec2 p) const { return {(p.x - offset.x) / scale.x, (p.y - offset.y) / scale.y}; }

    /// The transform that applies `inner` first and then this one.
    constexpr Transform after(const Transform& inner) const {
        return {{scale.x * inner.scale.x, scale.y * inner.scale.y}, apply(inner.offset)};
    }
};

}  // namespace platform
