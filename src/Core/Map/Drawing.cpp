// The strip of scenery, its labels and the hero.

#include <algorithm>
#include <utility>

#include "Core/Map/Map.h"
#include "Core/Map/RegionPoints.h"
#include "Core/Player/Player.h"
#include "Core/Res/NPC.h"
#include "Core/Res/Res.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/Input.h"
#include "Platform/Scene/Texture.h"

namespace KTLR {
namespace {

/// A spouse may wear a costume whose pictures are drawn smaller than their files.
float scaleOf(int image) {
    // With six frames per skin, frame 13 belongs to the skin at offset 2. Images before the first
    // skin keep their full size.
    constexpr int kFramesPerSkin = 6;
    const int frame = image - Player::GetMeImgOff(Player::kFirstSkinImage);
    return frame < 0 ? 1 : Player::spriteScale(Player::kFirstSkinImage + frame / kFramesPerSkin);
}

/// An image as it stands on the strip, in logical pixels.
struct Picture {
    // The members are initialised in the order of their declaration, texture first. If the image
    // fails to load, width and height stay 0, so the element takes no room on the strip.
    explicit Picture(int image) : texture(Res::loadimage(image)), scale(scaleOf(image)) {
        if (!texture) return;
        width = scale * texture->size().width / Res::PngScale;
        height = scale * texture->size().height / Res::PngScale;
    }

    platform::TexturePtr texture;
    float scale;
    float width = 0;
    float height = 0;
};

void drawRoomWalls() {
    Video::VideoDrawRectangle(0, 0, Video::kWidth, Video::kHeight);
    for (const float post : {Map::DOOR_X, Map::DOOR_X + Map::DOOR_W}) {
        Video::VideoDrawLine(post, Map::DOOR_Y, post, Map::DOOR_Y + Map::DOOR_H);
    }
}

}  // namespace

// Characters are tried before events. A code that is neither, or an event beyond the table of
// names, gives an empty label, which `draw_elem` skips.
std::string Map::labelOf(int code) {
    if (const int npc = EventCode::npcOf(code); npc >= 0) return NPC::NPC_names[npc];
    const int event = code - EventCode::kEventBase;
    return event >= 0 && event < std::ssize(NPC::Event_names) ? NPC::Event_names[event] : "";
}

// A negative element is a gap of that many pixels, so -12 is 12 wide; other elements must load
// their picture to be measured.
int Map::calc_elem_width(int element) {
    return element < 0 ? -element : static_cast<int>(Picture(element).width);
}

// A strip narrower than the screen cannot scroll, hence the floor of 0.
int Map::maxScroll() const {
    return std::max(totalWidth - Video::kWidth, 0);
}

bool Map::isNpcPresent(int npc) const {
    return !isNpcDead(npc) && points::maps::hooks.npcShown(npc);
}

void Map::LoadPlayer(int firstImage) {
    firstSprite = firstImage;
    spriteScale = Player::spriteScale(Player::si()->show_image);
}

// A negative scroll redraws the map where it stands, as `meetNpc` does. `justLoaded` is cleared
// before the hook runs, so a redraw made by the hook does not call it again.
void Map::DrawMap(int newScroll) {
    if (newScroll < 0) newScroll = scroll;
    // Too large a scroll is pulled back, so that the strip ends at the screen's right edge.
    if (totalWidth - newScroll < Video::kWidth - 1) newScroll = maxScroll();
    if (Input::Running) drawStrip(newScroll);
    DrawPlayer();
    // The escort's arrival redraws the map itself.
    if (std::exchange(justLoaded, false)) points::maps::hooks.firstDrawn(mapId);
}

// Looks for the first slot still partly in view. With widths 50, 40 and 60 and a scroll of 70, the
// second slot ends at 90, so drawing starts there with its left edge at 50. If no slot reaches
// past the scroll, nothing is cleared and the old scroll stays.
void Map::drawStrip(int newScroll) {
    for (int first = 0, left = 0; first < slotCount(); ++first) {
        const int right = left + calc_elem_width(elements[first]);
        if (right > newScroll) {
            Video::VideoClear();
            draw_map(first, left, newScroll);
            return;
        }
        left = right;
    }
}

void Map::draw_map(int first, int firstX, int newScroll) {
    firstElem = first;
    firstElemX = firstX;
    scroll = newScroll;
    // The first x may be negative, 50 - 70 = -20 in the example above, which lets a picture slide
    // out on the left.
    for (int i = first, x = firstX - scroll; hasSlot(i) && x < Video::kWidth; ++i) x += draw_elem(x, elements[i], i);
}

// Returns how far the next element lies to the right, whether or not anything was drawn.
int Map::draw_elem(int x, int element, int index) {
    constexpr float kLabelRise = 4;
    if (element < 0) return -element;
    const Picture picture(element);
    const int width = static_cast<int>(picture.width);
    const int code = eventAt(index);
    // An absent character still takes up his width, so the rest of the strip does not shift when
    // he leaves.
    if (const int npc = EventCode::npcOf(code); npc >= 0 && !isNpcPresent(npc)) return width;

    const auto left = static_cast<float>(x);
    const float top = baseY - picture.height;
    const float labelX = left + picture.width / 2;
    const float labelY = top - kLabelRise;
    const std::string label = Player::si()->getSwitch(PSwitch::kHideMapNames) ? "" : labelOf(code);
    if (!label.empty()) Video::DrawText(label, labelX, labelY, Video::kSmallestTextSize, Align::kCentre);
    points::maps::hooks.drawMark(code, static_cast<int>(labelX), static_cast<int>(labelY));
    Video::VideoDrawImage(picture.texture, left, top, picture.scale, picture.scale);
    // Cut to the space left on the screen; an element that crosses the right edge brings x exactly
    // to it and ends the loop in `draw_map`.
    return std::min(width, Video::kWidth - x);
}

void Map::DrawPlayer() {
    constexpr float kLaneHeight = 18;
    constexpr float kClearedBeside = 19;
    constexpr float kEscortNoteSize = 4;
    const bool walking = posture == Posture::kWalkingLeft || posture == Posture::kWalkingRight;
    // Any other posture draws nothing and leaves the lane as it is.
    if (!walking && posture != Posture::kFacingIn && posture != Posture::kFacingOut) return;

    const auto x = static_cast<float>(playerX);
    // The posture's value doubles as an offset into the hero's images, and walking adds the
    // current frame. Renumbering the postures would pick the wrong pictures.
    const int sprite = firstSprite + posture + (walking ? walkFrame : 0);
    // The strip is not always redrawn with the hero, so his last picture has to be wiped here. The
    // margin covers a move of up to 19 pixels to either side.
    Video::VideoClearRect(x - kClearedBeside, baseY, playerWidth + 2 * kClearedBeside, kLaneHeight);
    Video::VideoDrawImage(Res::loadimage(sprite), x, baseY + 1, spriteScale, spriteScale);
    if (points::maps::hooks.escorting()) Video::DrawText("押镖中", x + 2, baseY + kLaneHeight + 1, kEscortNoteSize);
    // Drawn after the lane is cleared, so that the clearing cannot wipe any of the room's lines.
    if (indoor) drawRoomWalls();
}

}  // namespace KTLR
