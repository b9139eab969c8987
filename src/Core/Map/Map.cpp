/*
 * Holds the loaded map as two parallel rows, images and event codes, together with the characters'
 * dead flags and the hero's place on the screen. The editing methods keep both rows equally long
 * and measure again whenever an element changes, so that the total width follows the rows. Reading
 * outside the rows gives a default value.
 */
#include "Core/Map/Map.h"

#include <algorithm>

#include "Core/Res/NPC.h"
#include "Core/Res/Res.h"

std::vector<int> MapInfo::GetMapElem(int id) {
    return Res::getInnerData(InnerData::kMapElements, id);
}

std::vector<int> MapInfo::GetMapEvent(int id) {
    return Res::getInnerData(InnerData::kMapEvents, id);
}

namespace KTLR {

Map* Map::si() {
    static Map instance;
    return &instance;
}

void Map::reset() {
    mapId = 0;
    backStack.clear();
    elements.clear();
    events.clear();
    npcDead.fill(0);
    indoor = true;
}

void Map::setElement(int position, int element) {
    if (!hasSlot(position)) return;
    elements[position] = element;
    measure();
}

void Map::setEvent(int position, int code) {
    if (hasSlot(position)) events[position] = code;
}

void Map::setSlot(int position, int element, int code) {
    setElement(position, element);
    setEvent(position, code);
}

void Map::insertSlot(int position, int element, int code) {
    // A position equal to the length is accepted too and appends, which hasSlot would refuse.
    if (position < 0 || position > slotCount()) return;
    elements.insert(elements.begin() + position, element);
    events.insert(events.begin() + position, code);
    measure();
}

void Map::cutRows(int count) {
    // The clamp lets resize shorten but not lengthen: with 8 slots, 12 leaves all 8 and -1 empties
    // the rows.
    count = std::clamp(count, 0, slotCount());
    elements.resize(count);
    events.resize(count);
    measure();
}

int Map::elementAt(int position) const {
    return hasSlot(position) ? elements[position] : blankElement(1);
}

int Map::eventAt(int position) const {
    return hasSlot(position) ? events[position] : -1;
}

int Map::leftEdgeOf(int position) const {
    int x = 0;
    // Adds up the widths before the position: widths 10, 20 and 30 put slot 2 at x 30.
    for (int i = 0; i < std::min(position, slotCount()); ++i) x += calc_elem_width(elements[i]);
    return x;
}

void Map::measure() {
    totalWidth = leftEdgeOf(slotCount());
}

void Map::setNpcAlive(int npc, bool alive) {
    if (!alive) {
        // The reset is kept for a dead character; a living one would lose its current attributes.
        SetNPCDead(npc, 1);
    } else if (isNpcDead(npc)) {
        npcDead[npc] = 0;
        NPC::ResetData(npc);
    }
}

void Map::SetNPCDead(int npc, signed char value) {
    if (EventCode::isNpc(npc)) si()->npcDead[npc] = value;
}

bool Map::isNpcDead(int npc) const {
    return EventCode::isNpc(npc) && npcDead[npc] == 1;
}

void Map::SetPlayerLocation(int x, int newPosture) {
    if (x >= 0) playerX = std::min(x, kMaxPlayerX);
    posture = newPosture;
    walkFrame = 0;
}

}  // namespace KTLR
