/*
 * Sets up the emulated screen, maps drawing calls to shared brushes and flushes what they queue.
 * VideoInit must come first, since drawing relies on the scale and brushes that it sets. Drawing
 * calls then only add to nodes, and VideoVisit moves these to dirctLayer after emptying it or
 * removing the older nodes that a new one covers, so repeated redraws do not pile up. Erasing is
 * itself a background rectangle and works through the same covering test.
 */
#include "Core/Screen/Video.h"

#include <algorithm>

#include "Core/Map/Map.h"
#include "Core/Player/Setting.h"
#include "Core/Res/Res.h"
#include "Core/Shell/GameCenter.h"
#include "Platform/Device/Log.h"
#include "Platform/Scene/Layer.h"

using platform::Rect;

namespace {

// Hands out the one shared colorBrush, so the result holds only until the next call overwrites it.
Paint& colorBrushWith(std::uint32_t color, bool fill, float width = 1) {
    return Video::colorBrush = {Video::colorOf(color), fill, Video::SCALE * width};
}

/// Sets the scale and the frame for a window of that size and answers where the screen's lower edge lies.
float layOut(platform::Size window) {
    constexpr float kMargin = 20;
    const float aspect = window.width / window.height;
    if (aspect <= 1) {
        Video::SCALE = window.width / Video::kWidth;
        Video::gameFrame = {0, 0.4F * window.height + 100, window.width, Video::kHeight * Video::SCALE};
        return Video::gameFrame.y;
    }
    const float inset = aspect > 2.1F ? 111 : 0;
    // The screen is twice as wide as it is high, so a squarer window gives it a smaller share of
    // the height to let it fit across.
    const float share = aspect < 1.35F ? 0.55F : aspect < 1.51F ? 0.6F : 0.67F;
    // A window of 1600 x 900 has a share of 0.67: (603 - 20) / 80 gives a scale of 7.2875 and a
    // screen 1166 wide.
    Video::SCALE = (window.height * share - kMargin - inset) / Video::kHeight;
    const platform::Size size{Video::kWidth * Video::SCALE, Video::kHeight * Video::SCALE};
    Video::gameFrame = {(window.width - size.width) / 2, window.height - size.height - kMargin, size.width,
                        size.height};
    // In a wide window the screen layer lies one margin lower than gameFrame says, so the two are
    // not interchangeable.
    return Video::gameFrame.y - kMargin;
}

/// Shows where a screen ends that is narrower than the window.
void outlineScreen() {
    constexpr platform::Color kFaintLine{0, 0, 0, 48};
    const float width = Video::SCALE / 2;
    const Rect screen = Video::dirctLayer->boundingBox();
    const auto outline = std::make_shared<platform::ColorLayer>(
        kFaintLine, platform::Size{screen.width + 2 * width, screen.height + 2 * width});
    outline->setPosition({screen.x - width, screen.y - width});
    Video::lpmem->addChild(outline, -1);
}

/// What a node covers, as far as it is on the screen.
Rect extentOf(const platform::Node& node) {
    // Yields null for a node without a Rect of its own, which then falls back to its bounding box.
    const auto* own = std::any_cast<Rect>(&node.userData());
    const Rect box = own != nullptr ? *own : node.boundingBox();
    const platform::Size screen = Video::dirctLayer->size();
    const auto onScreen = [&](float x, float y) {
        return platform::Vec2{std::clamp(x, 0.0F, screen.width), std::clamp(y, 0.0F, screen.height)};
    };
    // Parts off the screen need no covering: a node from x = -20 to 10 is hidden by a cover from 0
    // to 10.
    return Rect::between(onScreen(box.x, box.y), onScreen(box.maxX(), box.maxY()));
}

// Compares new nodes only with those already attached, so nodes of one frame never remove each
// other. A cover counts by its whole rectangle, even when it is an outline or a text with gaps.
void dropCoveredNodes() {
    std::vector<Rect> covers;
    covers.reserve(Video::nodes.size());
    for (const auto& node : Video::nodes) covers.push_back(extentOf(*node));
    Video::dirctLayer->removeChildrenIf([&](const platform::Node& old) {
        const Rect extent = extentOf(old);
        return std::ranges::any_of(covers, [&](const Rect& cover) { return Video::RectBeifugai(extent, cover); });
    });
}

}  // namespace

void Video::VideoInit(platform::ColorLayer* parent) {
    // The layer and the brushes below copy these colours, so they must be settled first.
    VideoInitColors(Setting::getThemeId());
    fontSize20Descent = GameCenter::systemFontDescent(20);
    lpmem = std::make_shared<platform::Layer>();
    if (parent != nullptr) parent->addChild(lpmem);

    const float bottom = layOut(lpmem->size());
    dirctLayer = lpmem->add<platform::ColorLayer>(colorOf(COLOR_BG), gameFrame.size());
    dirctLayer->setPosition({gameFrame.x, bottom});
    dirctLayer->setClipping(true);
    if (gameFrame.x > 0) outlineScreen();
    pnum = Res::loadimage(ImageId::kDigits);

    fgBrush = {colorOf(COLOR_FG), true, SCALE};
    midBrush = {colorOf(COLOR_MID), true, SCALE};
    bgBrush = {colorOf(COLOR_BG), true, SCALE};
    fgPen = {colorOf(COLOR_FG), false, SCALE};
    // Comes last because it paints with bgBrush; it also throws away nodes queued before the
    // set-up.
    VideoClear();
}

void Video::VideoVisit() {
    // A frame without drawing keeps the picture as it is.
    if (nodes.empty()) return;
    std::exchange(clearOnce, false) ? dirctLayer->removeAllChildren() : dropCoveredNodes();
    // Attached in the order of the calls, so that later drawing lies on top. The moves leave null
    // pointers behind, hence the clear.
    for (auto& node : nodes) dirctLayer->addChild(std::move(node));
    nodes.clear();
}

bool Video::RectBeifugai(const Rect& inner, const Rect& outer) {
    // Edges that are equal in logical pixels may differ in their last bits once scaled.
    constexpr float kSlack = 0.01F;
    return Rect{outer.x - kSlack, outer.y - kSlack, outer.width + 2 * kSlack, outer.height + 2 * kSlack}.contains(
        inner);
}

platform::Color Video::VideoBgColorWithId(int theme) {
    return theme == kGreenTheme ? platform::Color{196, 207, 161, 255} : platform::kWhite;
}

void Video::VideoInitColors(int theme) {
    themeId = theme;
    // The same colours as in VideoBgColorWithId, so a change belongs in both.
    COLOR_BG = theme == kGreenTheme ? 0xFFC4CFA1 : 0xFFFFFFFF;
}

void Video::VideoUpdateThemeId(int theme) {
    if (theme == themeId) return;
    VideoInitColors(theme);
    // The brush and both layers hold copies of the colour, so each is set by itself. The map is
    // redrawn last, once they all agree.
    bgBrush.color = colorOf(COLOR_BG);
    dirctLayer->setColor(bgBrush.color);
    if (auto* ground = dynamic_cast<platform::ColorLayer*>(lpmem->parent())) ground->setColor(bgBrush.color);
    KTLR::Map::si()->DrawMap(-1);
}

void Video::VideoShutdown() {
    platform::logDebug("KEVSLOG:VideoShutdown");
}

void Video::exit(int /*code*/) {
    platform::logDebug("KEVSLOG:Exit");
}

platform::Vec2 Video::toHolder(float x, float y) {
    return dirctLayer->position() + toLayer(x, y);
}

platform::Color Video::colorOf(std::uint32_t word) {
    const auto byte = [word](int shift) { return static_cast<std::uint8_t>(word >> shift); };
    // 0x00FF0000 is opaque red and 0x10000000 is black with an alpha of 16, so no word stands for
    // full transparency.
    return {byte(16), byte(8), byte(0), byte(24) != 0 ? byte(24) : platform::kBlack.a};
}

void Video::VideoClearRect(float x, float y, float w, float h) {
    if (w == kWidth && h == kHeight) {
        clearOnce = true;
        // Only a clear that starts at the origin hides all that this frame has queued; a shifted
        // one leaves some of it in sight, so the queue stays.
        if (x == 0 && y == 0) nodes.clear();
    }
    bgBrush.drawRect(x, y, w, h, 0);
}

void Video::VideoDrawLine(float x1, float y1, float x2, float y2, float width, std::uint32_t color) {
    colorBrushWith(color, false, width).drawLine(x1, y1, x2, y2);
}

void Video::VideoDrawRectangle(float x, float y, float w, float h, float radius, float width) {
    fgPen.lineWidth = SCALE * width;
    fgPen.drawRect(x, y, w, h, radius);
}

void Video::VideoDrawColorRectangle(float x, float y, float w, float h, std::uint32_t color, float radius,
                                    float width) {
    colorBrushWith(color, false, width).drawRect(x, y, w, h, radius);
}

void Video::VideoFillRectangle(float x, float y, float w, float h, float radius, std::uint32_t color) {
    // VideoDrawRectangle leaves its width in the shared fgPen. A foreground fill sets it back to
    // one logical pixel, which later hollow arcs and arrows then use.
    if (color == Fill::kForeground) fgPen.lineWidth = SCALE;
    const Paint& brush = color == Fill::kForeground   ? fgBrush
                         : color == Fill::kBackground ? bgBrush
                         : color == Fill::kMidTone    ? midBrush
                                                      : colorBrushWith(color, true);
    brush.drawRect(x, y, w, h, radius);
}

// Of the Fill names, the two arc calls know only kForeground; any other value is read as a colour
// word.
void Video::VideoDrawArc(float x, float y, float radius, std::uint32_t color) {
    (color == Fill::kForeground ? fgPen : colorBrushWith(color, false)).drawCircle(x, y, radius);
}

void Video::VideoFillArc(float x, float y, float radius, std::uint32_t color) {
    (color == Fill::kForeground ? fgBrush : colorBrushWith(color, true)).drawCircle(x, y, radius);
}

void Video::VideoDrawArrow(float x, float y, float w, float h, int flags) {
    const bool sideways = (flags & Arrow::kSideways) != 0;
    const bool solid = (flags & Arrow::kSolid) != 0;
    const platform::Vec2 corner = sideways ? platform::Vec2{x, y + h} : platform::Vec2{x + w, y};
    // With x = 10, y = 20, w = 6 and h = 3 the tip is at (13, 23); with h = -3 it is at (13, 17),
    // pointing up.
    const platform::Vec2 apex = sideways ? platform::Vec2{x + w, y + h / 2} : platform::Vec2{x + w / 2, y + h};
    (solid && (flags & Arrow::kErased) == 0 ? fgBrush : bgBrush).drawTriangle(x, y, corner.x, corner.y, apex.x, apex.y);
    // A solid or erased arrow has no outline, while a hollow one gets three lines over its
    // background fill.
    if (solid) return;
    fgPen.drawLine(x, y, corner.x, corner.y);
    fgPen.drawLine(corner.x, corner.y, apex.x, apex.y);
    fgPen.drawLine(apex.x, apex.y, x, y);
}

void Video::VideoDrawImage(const Image& image, float x, float y, float scaleX, float scaleY, int tint) {
    Paint::drawBitmap(image, x, y, scaleX, scaleY, tint);
}

void Video::VideoDrawNumberData(const std::string& text, float x, float y) {
    constexpr float kPitch = 4;
    constexpr int kSlashCell = 10;
    for (const char byte : text) {
        // "12/30" takes cells 1, 2, 10, 3 and 0. The loop goes by bytes, so a character of three
        // bytes would draw three slashes.
        const int cell = byte >= '0' && byte <= '9' ? byte - '0' : kSlashCell;
        Paint::drawBitmap(pnum, {kPitch * cell, 0, 3, 5}, {x, y, 3, 5}, kNoTint);
        x += kPitch;
    }
}
