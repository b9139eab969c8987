#pragma once

#include <array>
#include <string>
#include <vector>

#include "Core/Map/MapIds.h"

/// The rows of a map as the content holds them, reserved slot included. An id past the table reads map 1.
namespace MapInfo {
std::vector<int> GetMapElem(int id);
std::vector<int> GetMapEvent(int id);
}  // namespace MapInfo

namespace KTLR {

/// The world: the strip of scenery that is loaded, and the hero who walks in the lane below it.
///
/// A map is two rows of equal length. `elements` holds image ids and, as negative numbers, empty stretches; `events`
/// holds the `EventCode` of each. The rows are read afresh at every load, so a patch lasts until the next one.
class Map {
public:
    static constexpr int baseY = 51;        ///< The line the scenery stands on.
    static constexpr int leftMargin = 32;   ///< Walking left scrolls from this screen x.
    static constexpr int rightMargin = 48;  ///< Walking right scrolls this far from the screen's edge.
    static constexpr int playerWidth = 16;
    static constexpr int kMaxPlayerX = 144;
    static constexpr int kMaxBackEntries = 15;

    /// The door of a room, at the bottom of the screen.
    static constexpr int DOOR_X = 71;
    static constexpr int DOOR_Y = 71;
    static constexpr int DOOR_W = 21;
    static constexpr int DOOR_H = 9;

    /// Where the hero stood: an entry of the back stack, or a return point.
    struct Place {
        int mapId = 0;
        int scroll = 0;
        int playerX = 0;
        int posture = Posture::kFacingIn;
    };

    /// The part of an element that the hero must stand before, from its left edge.
    struct Zone {
        int x = 0;
        int width = 0;
    };

    /// The one map, created on first use.
    static Map* si();
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    /// Drops the rows and the back stack and brings every character back to life.
    void reset();

    // Going from map to map.

    /// Makes `id` the current map, patched by the hero's state and the regions; `push` remembers the map left.
    /// Neither moves nor draws the hero, unless `id` is an `EventCode::returnPoint`. Always true.
    bool LoadMap(int id, bool push);
    /// Loads map `id` and draws the hero walking in at its left end.
    void arriveAt(int id);
    /// Loads map `id` and draws the hero walking in at its right end.
    void arriveAtRightEnd(int id);
    /// Loads map `id` and draws the hero where a door lets him in: at an end of a street, at the door of a room.
    void enterByDoor(int id, bool atRightEnd);
    /// The map that a door's code leads to; -1 for any other code.
    static int doorTarget(int code);
    /// Jumps to return point `k` and empties the back stack; an unknown `k` does nothing.
    void ReturnToMapWithBackStack(int k);
    /// Goes back to the previous map, unless there is none or the hero must stay in the room.
    void ReturnUpLevelMap();

    // Patching the loaded rows. A position outside the rows is ignored, and `totalWidth` is kept true.

    void setElement(int position, int element);
    void setEvent(int position, int code);
    void setSlot(int position, int element, int code);
    /// Inserts a slot before `position`; the later ones move back.
    void insertSlot(int position, int element, int code);
    /// Cuts both rows to at most `count` positions.
    void cutRows(int count);
    /// The element at `position`; a blank of 1 pixel outside the rows.
    int elementAt(int position) const;
    /// The event code at `position`; -1 outside the rows.
    int eventAt(int position) const;
    int slotCount() const { return static_cast<int>(elements.size()); }
    /// The map x at which the element at `position` begins.
    int leftEdgeOf(int position) const;

    // Characters.

    /// Marks a character dead, or revives a dead one with its attributes and items restored.
    void setNpcAlive(int npc, bool alive);
    /// Stores a character's dead flag and nothing else.
    static void SetNPCDead(int npc, signed char value);
    /// False for an id that is no character's.
    bool isNpcDead(int npc) const;

    // The hero and the picture.

    /// Takes the six images from `firstImage` on as the hero's, at the scale of his skin.
    void LoadPlayer(int firstImage);
    /// Puts the hero at screen `x` (a negative `x` keeps his place) in a `Posture`. Draws nothing.
    void SetPlayerLocation(int x, int newPosture);
    /// Redraws the strip from map x `newScroll` (-1 keeps the current one), and the hero.
    void DrawMap(int newScroll);
    /// Redraws the hero's lane only.
    void DrawPlayer();
    /// Draws the elements from index `first`, whose left edge is at map x `firstX`, without clearing.
    void draw_map(int first, int firstX, int newScroll);
    /// Draws the element at `index` with its label at screen `x` and returns how far to advance.
    int draw_elem(int x, int element, int index);
    /// The name that stands over the character or object with this event code; empty when there is none.
    static std::string labelOf(int code);
    /// The pixels an element takes on the strip.
    static int calc_elem_width(int element);
    /// The largest scroll that still fills the screen; 0 on a narrow map.
    int maxScroll() const;

    // The keys.

    /// One step; hunger and thirst each shorten it by a pixel.
    void DirLeft(int step);
    /// One step, unless a guard, the toll or a patrol bars it.
    void DirRight(int step);
    /// Goes through the door in front of the hero.
    void DirUp();
    /// Leaves a room when the hero stands at its door.
    void DirDown();
    /// Acts on the object or opens the menu of the character the hero faces.
    void KeyEnter();

    /// The position of the element in front of the hero, or -1. Sets the hit results.
    int get_event_index();
    static Zone hitZone(int element);
    /// The `Hotspot` in front of the hero, or -1. Sets `hitX`.
    int get_expand_event();
    /// Runs the action of a hotspot.
    void map_expand_event(int hotspot);
    /// True when the guard `npc` BARS the way.
    static bool MapPassable(int npc);
    /// The item that the gatekeeper `npc` wants to see before he lets the hero by; 0 for anybody else.
    static int passOf(int npc);
    /// True when the patrol, toll or obstacle with this event code bars a hero who has come right up to it.
    bool SurPlaceEvent(int code);
    /// Remembers the character for its menu and returns its `NpcMenuKind`.
    int read_NPC_menu_type(int npc);

    // Objects of the scenery.

    /// Runs a `MapEvent`; an unknown number does nothing.
    void map_event(int n);
    /// The villa's mountain: the climb, or the way home once the valley is the hero's.
    void entry_garden();
    /// The snowy top of that mountain, where the hero wanders until he leaves or meets the bandit king.
    void p_once_pashan();
    /// The game hall's choice of two arcade games.
    void play_mini_game();
    /// Pays an arcade game's points into a skill, reports the gain and returns to the map.
    void game_return_to_map(int skill, int points);

    // The forge.

    /// Forges the hero's own weapon (0) or scraps it (1).
    void weapon_cast(int recast);
    /// Tells that the weapon cannot be bettered and offers to rename it.
    void weapon_case_end(int unused);
    /// Ends a successful forging: takes its costs and asks for the weapon's type or a new name.
    void weapon_cast_rename_flow(bool first, int points, int money, int exp);
    /// Enchants the weapon (0) or prays for another attribute slot (1).
    void weapon_enchant(int pray);
    /// Lists the weapon names (0) or the attribute kinds (1).
    void weapon_desc_view(int which);

    int mapId = 0;
    std::vector<int> elements;
    std::vector<int> events;
    int totalWidth = 0;
    bool indoor = true;
    std::vector<Place> backStack;  ///< Oldest first.
    std::array<signed char, NpcId::kCount> npcDead{};

    int playerX = 0;  ///< On the screen, 0 to `kMaxPlayerX`.
    int posture = Posture::kFacingIn;
    int walkFrame = 0;
    int firstSprite = 0;  ///< Facing in, facing out, two frames left, two frames right.
    float spriteScale = 1.0F;

    int scroll = 0;      ///< The map x at the screen's left edge.
    int firstElem = 0;   ///< The first element in view ...
    int firstElemX = 0;  ///< ... and the map x of its left edge.

    int hitX = 0;        ///< Screen x of the element the last hit test found.
    int hitOverlap = 0;  ///< Pixels of the hero in front of it.
    int hitWidth = 0;    ///< Width of its hit zone.
    int hitImage = 0;    ///< Its image, when that can be a figure.
    int passEvent = 0;   ///< The code last settled, so that the toll is not asked twice.

private:
    Map() = default;

    void loadRows(int id);
    void measure();
    void standAt(const Place& place);
    bool hasSlot(int position) const { return position >= 0 && position < slotCount(); }
    bool isNpcPresent(int npc) const;
    int overlapWithHero(int x, int width) const;
    bool isWayBarred();
    void startStep(int direction);
    void drawStrip(int newScroll);
    void meetNpc(int npc);

    bool justLoaded = false;  ///< From a load to the next draw, which runs the escort check.
};

}  // namespace KTLR
