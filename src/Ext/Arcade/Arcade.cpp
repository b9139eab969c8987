/*
 * Closes a game with its payout and draws the hero at the map's scale.
 */
#include "Ext/Arcade/Arcade.h"

#include "Core/Map/Map.h"
#include "Core/Player/Player.h"
#include "Core/Shell/LREventListener.h"

void arcade::leave(int skill, int score) {
    constexpr int kHighestLevel = 50;
    LREventListener::PopEventResponder();
    // Level 50 still earns the score; from 51 on it is 0.
    KTLR::Map::si()->game_return_to_map(skill, Player::si()->GetSkillLevel(skill) > kHighestLevel ? 0 : score);
}

void arcade::drawHero(const Video::Image& sprite, float x, float y) {
    const float scale = KTLR::Map::si()->spriteScale;
    Video::VideoDrawImage(sprite, x, y, scale, scale);
}
