/*
 * Turns drawing calls in logical pixels into scene nodes and appends them to Video::nodes, where
 * they wait for the next flush. Positions go through Video::toLayer, which scales them and turns y
 * upward, so Video::SCALE must be right before anything is drawn. Shapes also carry an extent as
 * user data, from which the flush tells which older nodes they hide; sprites and labels carry none
 * and are judged by their bounding box.
 */
#include "Core/Screen/Paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Core/Res/Res.h"
#include "Core/Screen/Video.h"
#include "Platform/Scene/Font.h"
#include "Platform/Scene/Label.h"
#include "Platform/Scene/Shape.h"
#include "Platform/Scene/Sprite.h"

using platform::Rect;
using platform::Shape;
using platform::Vec2;

namespace {

constexpr int kCircleSegments = 20;

// Needs at least one point, as minmax has no result for an empty range.
Rect boundsOf(const platform::Polygon& points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
    return Rect::between({left.x, bottom.y}, {right.x, top.y});
}

/// A new shape in the queue, which the flush will judge by `extent`.
Shape& queueShape(const Rect& extent) {
    const auto shape = std::make_shared<Shape>();
    shape->setUserData(extent);
    Video::nodes.push_back(shape);
    return *shape;
}

// Walks the corners counter-clockwise from the top right, a quarter turn each. Corner 1 at step 5
// gives 135 degrees, up and left from the top-left centre. The straight sides come from joining
// one arc's end to the next one's start.
platform::Polygon roundedOutline(const Rect& box, float radius) {
    constexpr int kStepsPerCorner = 10;
    const std::array<Vec2, 4> centres{{{box.maxX() - radius, box.maxY() - radius},
                                       {box.x + radius, box.maxY() - radius},
                                       {box.x + radius, box.y + radius},
                                       {box.maxX() - radius, box.y + radius}}};
    platform::Polygon points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const float angle = (corner + static_cast<float>(step) / kStepsPerCorner) * std::numbers::pi_v<float> / 2;
            // Cutting the offsets toward zero keeps each arc within the box and turns the tiny
            // cosine of a right angle into 0.
            points.push_back(centres.at(corner) +
                             Vec2{std::trunc(radius * std::cos(angle)), std::trunc(radius * std::sin(angle))});
        }
    }
    return points;
}

void outlineInside(Shape& shape, const Rect& box, float width, platform::Color color) {
    // Lines centred half a width inside the edges keep the whole stroke within the box that the
    // flush judges.
    const float inset = width / 2;
    for (const float x : {box.x + inset, box.maxX() - inset}) shape.drawLine({x, box.y}, {x, box.maxY()}, width, color);
    for (const float y : {box.y + inset, box.maxY() - inset}) shape.drawLine({box.x, y}, {box.maxX(), y}, width, color);
}

void queueSprite(const std::shared_ptr<platform::Sprite>& sprite, float x, float y, Vec2 scale, int tint) {
    sprite->setAnchor({0, 1});
    sprite->setScale(scale);
    sprite->setPosition(Video::toLayer(x, y));
    // A word with an alpha of 0x80 or more is negative as an int and so counts as no tint; an
    // opaque tint leaves its alpha at 0.
    if (tint >= 0) sprite->setTint(Video::colorOf(tint));
    Video::nodes.push_back(sprite);
}

std::shared_ptr<platform::Label> queueLabel(const Paint& paint, const std::string& text, Align align) {
    // Indexed by the value of Align, so both orders must change together.
    constexpr std::array<Vec2, 4> kAnchors{{{0, 1}, {0.5F, 1}, {1, 1}, {0.5F, 0.5F}}};
    auto label = std::make_shared<platform::Label>(text, paint.textSize * Video::SCALE, paint.color);
    label->setAnchor(kAnchors.at(static_cast<std::size_t>(align)));
    Video::nodes.push_back(label);
    return label;
}

/// A rectangle in whole device pixels: its corner and width cut down, its height rounded up.
Rect wholePixels(const Rect& exact) {
    // Ends that are whole in logical pixels may miss by their last bits once scaled.
    constexpr float kSlack = 1e-3F;
    // An x of 29.9999 becomes 30, not 29. A height of 20.0005 stays 20, while a real fraction such
    // as 20.4 grows to 21.
    return {std::trunc(exact.x + kSlack), std::trunc(exact.y + kSlack), std::trunc(exact.width + kSlack),
            std::ceil(exact.height - kSlack)};
}

}  // namespace

void Paint::drawRect(float x, float y, float w, float h, float radius) const {
    constexpr float kSmallestRounding = 2;
    const Rect box = wholePixels(Rect::between(Video::toLayer(x, y), Video::toLayer(x + w, y + h)));
    Shape& shape = queueShape(box);
    // Compared in scene units: at a scale of 2, a radius of 1 is already rounded.
    if (radius * Video::SCALE >= kSmallestRounding) {
        platform::Polygon outline = roundedOutline(box, radius * Video::SCALE);
        fill ? shape.fillPolygon(std::move(outline), color) : shape.drawPolygon(outline, lineWidth, color);
    } else {
        fill ? shape.fillRect(box, color) : outlineInside(shape, box, lineWidth, color);
    }
}

void Paint::drawCircle(float x, float y, float radius) const {
    const Vec2 centre = Video::toLayer(x, y);
    const float reach = radius * Video::SCALE;
    Shape& shape = queueShape({centre.x - reach, centre.y - reach, 2 * reach, 2 * reach});
    // Pens hold their width times SCALE, so the division leaves an outline of 4 scene units for a
    // width of 1 at any scale.
    fill ? shape.fillCircle(centre, reach, kCircleSegments, color)
         : shape.drawCircle(centre, reach, kCircleSegments, lineWidth * 4 / Video::SCALE, color);
}

void Paint::drawLine(float x1, float y1, float x2, float y2) const {
    const Vec2 from = Video::toLayer(x1, y1);
    const Vec2 to = Video::toLayer(x2, y2);
    // The extent leaves out the line's width, so a level or upright line counts as flat and can
    // hide an older line it retraces, but not a filled shape beneath it.
    queueShape(Rect::between(from, to)).drawLine(from, to, lineWidth, color);
}

void Paint::drawTriangle(float x1, float y1, float x2, float y2, float x3, float y3) const {
    const Vec2 first = Video::toLayer(x1, y1);
    const Vec2 second = Video::toLayer(x2, y2);
    const Vec2 apex = Video::toLayer(x3, y3);
    // One logical pixel from the base toward the apex. A base from (0, 0) to (6, 0) with its apex
    // at (3, 3) is drawn down to y = 4, which fills pixel row 3. A base that is not upright is
    // taken as level.
    const Vec2 onward = (x1 == x2 ? Vec2{x3 > x2 ? 1.0F : -1.0F, 0} : Vec2{0, y3 > y2 ? -1.0F : 1.0F}) * Video::SCALE;
    queueShape(boundsOf({first, second, apex}))
        .fillPolygon({first, second, second + onward, apex + onward, first + onward}, color);
}

void Paint::drawBitmap(const Image& image, float x, float y, float scaleX, float scaleY, int tint) {
    queueSprite(std::make_shared<platform::Sprite>(image), x, y, Vec2{scaleX, scaleY} * (Video::SCALE / Res::PngScale),
                tint);
}

void Paint::drawBitmap(const Image& image, const Rect& source, const Rect& target, int tint) {
    // The picture holds PngScale of its own pixels per logical pixel. Neither side of the source
    // may be 0, because the scale below divides by them.
    const Rect part = platform::Transform{{Res::PngScale, Res::PngScale}, {}}.apply(source);
    queueSprite(std::make_shared<platform::Sprite>(image, part), target.x, target.y,
                Vec2{target.width / part.width, target.height / part.height} * Video::SCALE, tint);
}

float Paint::drawText(const std::string& text, float x, float y, Align align, int maxWidth) const {
    const auto label = queueLabel(*this, text, align);
    // Wrapping changes the label's height, so it has to come before the size is read.
    if (maxWidth > 0) label->setFixedWidth(maxWidth * Video::SCALE);
    // The last line's foot lies a fixed way below y, so texts of one size share a baseline.
    const float foot = (platform::kLinePitch * textSize + Video::fontSize20Descent / 20) * Video::SCALE;
    // A label 66 high with a foot of 22 is lifted by 44: added lines grow upward and the last one
    // stays at y. A middle-aligned text is centred on the point instead.
    const float lift = align == Align::kMiddle ? 0 : label->size().height - foot;
    label->setPosition(Video::toLayer(x, y) + Vec2{0, lift});
    return label->boundingBox().maxX() / Video::SCALE;
}

void Paint::drawVertText(const std::string& text, float x, float y, Align align) const {
    queueLabel(*this, Video::ToVertString(text), align)->setPosition(Video::toLayer(x, y));
}

float Paint::testStrWidth(const std::string& text) const {
    return platform::textWidth(text, textSize);
}
