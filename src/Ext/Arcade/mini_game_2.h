#pragma once

/// The dance mat.
class mini_game_2 {
public:
    static void GameMain();
};
