#pragma once

/// The shot put.
class mini_game_1 {
public:
    static void GameMain();
};
