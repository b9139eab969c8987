#pragma once

#include "Core/Shell/Points.h"

/// Where walking the maps hands over to the regions and the community.
namespace points::maps {

/// What the confirm key does at a region's or the community's object of the scenery, by its number in `MapEvent`;
/// the handler receives that number. An object that nobody answers for does nothing.
inline points::Handlers<int, void(int event)> events;

/// The games of the hall, by the skill that each trains and that the hero must have begun. Without one the hall has
/// nothing to play.
inline points::Handlers<int, void()> arcadeGames;

/// What the confirm key does at a part of a building, by its `Hotspot`. Without one the part does nothing.
inline points::Handlers<int, void()> hotspots;

/// What a floor does as a map is loaded, by map id, before the world patches the rows. Without one: nothing.
inline points::Handlers<int, void()> loading;

/// The hooks that the regions and the community give the maps. Each says what it answers when nobody has filled it.
struct MapHooks {
    /// Whether the door or the step with this event code may be used; a refusal explains itself. Unfilled: it may.
    points::Point<bool(int code)> mayUseEvent{[](int) { return true; }};
    /// Whether the hero may enter a map, by its door or flying there; a refusal explains itself. Unfilled: he may.
    points::Point<bool(int mapId)> mayEnterMap{[](int) { return true; }};
    /// True when a patrol stops the hero; a refusal may reset the map's pass event. Unfilled: nobody stops him.
    points::Point<bool(int* passEvent)> patrolStops{[](int*) { return false; }};
    /// True when the highwayman stops the hero for his toll. Unfilled: nobody stops him.
    points::Point<bool(int* passEvent)> tollStops{[](int*) { return false; }};
    /// Whether a character who is alive stands on his map. Unfilled: everybody does.
    points::Point<bool(int npc)> npcShown{[](int) { return true; }};
    /// True when a region takes over the meeting with a character before his menu opens. Unfilled: none does.
    points::Point<bool(int npc)> meetingTaken{[](int) { return false; }};
    /// True, after saying why, while the hero must not leave the room he is in. Unfilled: he may leave.
    points::Point<bool()> keptInRoom{[] { return false; }};
    /// True when the reapers come for the hero under the hanging tree. Unfilled: they never do.
    points::Point<bool()> reapersCome{[] { return false; }};
    /// Whether the community is open, which puts its board up in the matchmaker's shrine. Unfilled: it is not.
    points::Point<bool()> communityOpen{[] { return false; }};

    /// Puts a region's visitor in the reserved last position of the map just loaded. Unfilled: nobody comes.
    points::Point<void(int mapId)> reservedSlot{[](int) {}};
    /// Shapes the rows of the map just loaded for the regions' state. Unfilled: they stay as the tables give them.
    points::Point<void(int mapId)> regionShapes{[](int) {}};
    /// Settles who is alive on the map just loaded for the community's activities. Unfilled: nothing changes.
    points::Point<void(int mapId)> communityShapes{[](int) {}};
    /// The map just loaded has been drawn for the first time. Unfilled: nothing happens.
    points::Point<void(int mapId)> firstDrawn{[](int) {}};
    /// Whether the hero is on an escort, which his figure shows. Unfilled: he is not.
    points::Point<bool()> escorting{[] { return false; }};
    /// Draws a region's mark over the object with this event code, whose label would stand at x, y. Unfilled: none.
    points::Point<void(int code, int x, int y)> drawMark{[](int, int, int) {}};
};
inline MapHooks hooks;

}  // namespace points::maps
