#pragma once

#include <array>
#include <string>
#include <vector>

/// The entries of the player's and the characters' menus.
namespace UI {

using Words = std::vector<std::string>;

constexpr int ct_main_menu_items = 4;
extern const Words main_menu_items;
extern const Words sys_menu_words;
extern const Words fp_menu_words;
extern const Words mp_menu_words;
extern const Words player_menu_words;
extern const Words item_menu_words;
extern const Words skill_menu_words;
extern const Words npc_menu_words;
extern const Words useitem_menu_words;
extern const Words player_attrib_menu_words;

/// The altars and their maps, in the order they are cleared.
extern const std::array<std::string, 8>& boss_map_name;
extern const std::array<int, 8>& boss_map_id;

}  // namespace UI
