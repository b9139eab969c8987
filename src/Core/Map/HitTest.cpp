// What stands in front of the hero.

#include <algorithm>

#include "Content/DoorZones.h"
#include "Core/Map/Map.h"
#include "Core/Screen/Video.h"

namespace KTLR {
namespace {

// A smaller overlap, in the units of the screen position, counts as standing in front of nothing.
constexpr int kLeastOverlap = 4;

/// By the result of `Map::get_expand_event`.
constexpr ImageZone kHotspots[] = {{ImageId::kTournamentHall, 64, 25}, {ImageId::kInn, 0, 15}};

/// The map's own pictures, and those of heroes.
bool canBeFigure(int element) {
    constexpr int kMapImageCount = 1000;
    constexpr int kFirstHeroImage = 20000;
    constexpr int kLastHeroImage = 30000;
    return element < kMapImageCount || (element >= kFirstHeroImage && element <= kLastHeroImage);
}

}  // namespace

// A picture listed in `kDoorZones` is hit only at its door; others are hit over their full width.
// The zone's `x` counts from the picture's left edge.
Map::Zone Map::hitZone(int element) {
    const auto* door = std::ranges::find(kDoorZones, element, &ImageZone::image);
    return door != std::end(kDoorZones) ? Zone{door->x, door->width} : Zone{0, calc_elem_width(element)};
}

// Negative when there is a gap. A hero at 100 to 120 and a zone at 110 to 150 overlap by 10.
int Map::overlapWithHero(int x, int width) const {
    return std::min(playerX + playerWidth, x + width) - std::max(playerX, x);
}

int Map::get_event_index() {
    int best = -1;
    // `hitOverlap` holds the best overlap so far, so it must start at 0. On a tie the earlier
    // element stays.
    hitX = hitOverlap = hitWidth = 0;
    for (int i = firstElem, x = firstElemX - scroll; hasSlot(i) && x < Video::kWidth; ++i) {
        const Zone zone = hitZone(elements[i]);
        if (const int overlap = overlapWithHero(x + zone.x, zone.width); overlap > hitOverlap) {
            best = i;
            hitOverlap = overlap;
            hitWidth = zone.width;
            hitX = std::max(x, 0);
        }
        // Advances by the full width, not by the zone's, or later elements would be misplaced.
        x += calc_elem_width(elements[i]);
    }
    // This also catches `best` still at -1, before it is used as an index below.
    if (hitOverlap < kLeastOverlap) {
        hitOverlap = hitWidth = 0;
        return -1;
    }
    // Other pictures leave the previous `hitImage` in place.
    if (canBeFigure(elements[best])) hitImage = elements[best];
    return best;
}

// Unlike `get_event_index`, this takes the first spot with enough overlap, not the widest. The
// tournament hall answers 0 and the inn 1.
int Map::get_expand_event() {
    for (int i = firstElem, x = firstElemX - scroll; hasSlot(i) && x < Video::kWidth; ++i) {
        const auto* spot = std::ranges::find(kHotspots, elements[i], &ImageZone::image);
        if (spot != std::end(kHotspots) && overlapWithHero(x + spot->x, spot->width) >= kLeastOverlap) {
            hitX = std::max(x, 0);
            return static_cast<int>(spot - std::begin(kHotspots));
        }
        x += calc_elem_width(elements[i]);
    }
    return -1;
}

}  // namespace KTLR
