#pragma once

#include <memory>
#include <numbers>

class Player;
namespace platform {
class Texture;
}

/// The shot put: stop the swinging ball between the two marks, and the shot flies into the hoop.
class mini_game_1 {
public:
    static constexpr int BALL_R = 3;
    // The bar, and in its own measure the ball's range and the marks, which do not count as inside.
    static constexpr int PROCESS_LEFT = 9;
    static constexpr int PROCESS_TOP = 14;
    static constexpr int PROCESS_WIDTH = 42;
    static constexpr int PROCESS_HEIGHT = 8;
    static constexpr int PROCESS_MIN = 4;
    static constexpr int PROCESS_MAX = 38;
    static constexpr int PROCESS_C_LEFT = 18;
    static constexpr int PROCESS_C_RIGHT = 25;
    static constexpr int GROUND_X = 19;
    static constexpr int GROUND_Y = 74;
    static constexpr int CHAR_X = 47;
    static constexpr int CHAR_Y = 58;
    /// Positions and speeds are counted in these parts of a pixel.
    static constexpr int SPEED_RATE = 1024;
    // The shot follows three eighths of a sine wave to the hoop.
    static constexpr int sThrowStep = 2 * SPEED_RATE;
    static constexpr int THROW_X_MAX = 66 * SPEED_RATE;
    static constexpr double THROW_Y_ANGLE_BASE = 3 * std::numbers::pi / 4;
    static constexpr double THROW_Y_ANGLE = THROW_X_MAX / THROW_Y_ANGLE_BASE;
    static constexpr int sThrowYMax = -56;

    /// Opens the game. Its score goes into basic parry when the player leaves.
    static void GameMain();

    static void init(const Player& player);
    /// Lets go of the pictures.
    static void clean();
    /// Puts the ball in the middle, about to swing left.
    static void resetScrollPos();
    static void _resetScrollSpeed();
    static void updateScrollPos();
    /// Whether the ball is between the marks.
    static bool checkScrollPos();
    static void resetThrowPos();
    /// Moves the shot on; false once it has landed.
    static bool updateThrowPos();

    static void draw();
    static void draw_ball(int x, int y);
    static void draw_scroll_ball();
    static void draw_process();

    // The ball.
    static inline bool sDirLeft = true;
    static inline int sSPos = 0;
    static inline int sPx = 0;  ///< `sSPos` in pixels
    static inline int sSSpeed = 0;
    static inline int sSStep = 0;  ///< what each step takes off the speed
    // The shot.
    static inline int sThrowPos = 0;
    static inline int sTx = 0;
    static inline int sTy = 0;

    static inline int score = 0;
    static inline int sCharAction = 0;  ///< indexes `sCharImg`: 0 standing, 1 throwing
    static inline std::shared_ptr<const platform::Texture> sCharImg[2];
    static inline std::shared_ptr<const platform::Texture> sBD;
};
