/*
 * Defines map, talk, menu and fight entry points with empty bodies, except that returning to the
 * map redraws it and the two callbacks return `index + 1` and 0.
 */
#include "Core/Map/Map.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Npc/Task.h"

void KTLR::Map::map_event(int) {}
void KTLR::Map::game_return_to_map(int, int) {
    DrawMap(-1);
}

void task::Talk(int) {}
void task::CommonDialog() {}

void UI::NPCMainMenu(int, int, int) {}
int UI::_def_callback_index(int index) {
    return index + 1;
}
int UI::_other_callback_index(int, int) {
    return 0;
}
void UI::EnterBattle(int) {}
void UI::EnterTryBattle(int) {}
void UI::WulinViewMenu() {}
