#pragma once

#include <array>
#include <memory>

class Player;
namespace platform {
class Texture;
}

/// The dance mat: step the way the arrow points before the next one shows.
class mini_game_2 {
public:
    enum Direction : int { DIR_LEFT, DIR_UP, DIR_DOWN, DIR_RIGHT, DIR_CENTER };
    static constexpr int kPoses = DIR_CENTER + 1;
    /// Which of the hero's sprites shows each pose.
    static constexpr std::array<int, kPoses> DIR_CHAR{3, 1, 0, 5, 1};

    /// Opens the game. Its score goes into basic light skill when the player leaves.
    static void GameMain();

    static void init();
    static void loadResource(const Player& player);
    static void draw();

    static inline int dir = DIR_LEFT;         ///< asked for
    static inline int char_dir = DIR_CENTER;  ///< stepped to
    static inline int score = 0;
    /// By `Direction`; the mat stands for the centre.
    static inline std::array<std::shared_ptr<const platform::Texture>, kPoses> sDirImg;
    static inline std::array<std::shared_ptr<const platform::Texture>, kPoses> sCharImg;
};
