/*
 * Empty entry points for both games: a call opens no screen.
 */
#include "Ext/Arcade/mini_game_1.h"
#include "Ext/Arcade/mini_game_2.h"

void mini_game_1::GameMain() {}
void mini_game_2::GameMain() {}
