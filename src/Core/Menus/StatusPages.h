#pragma once

#include <string>
#include <vector>

/// The parts of the status screen that `UI::ViewPlayer` opens.
namespace UI {

/// Draws the frame, the title and the marks of a tab, and its page.
void DrawViewPlayer(int tab);
/// Draws the page with that row of `player_menu_words` as its title; any other number draws nothing.
void P_MenuIdMapedToAction(int page);
/// Shows a column of lines, five at a time, each at most `width` wide. While there are more, down turns to them and
/// any other key goes to the screen below.
void _draw_player_info(std::vector<std::string> lines, int x, int width);

void DrawPlayerStatus();
void DrawPlayerDesc();
void DrawPlayerEquip();
void DrawPlayerAttrib();
void DrawPlayerQuality();
void DrawPlayerWealth();
void DrawPlayerArt();
void DrawPlayerMerry();

/// The name of what the hero wears in a place, or "无".
std::string EquipNameAt(int place);
/// The row of `VeskData::shengwang_level_name` that a reputation earns.
int ReputationRank(int fame);

}  // namespace UI
