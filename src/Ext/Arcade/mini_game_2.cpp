/*
 * Runs a reaction game: an arrow appears at every turn, and pressing the same direction scores. A
 * run-loop callback starts the turns, and `accepting` lets one key through in each. The
 * directions, score and pictures are static and index the same pose table, so `init` has to fill
 * them before the screen opens and draws.
 */
#include "Ext/Arcade/mini_game_2.h"

#include <algorithm>

#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Res.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Layout.h"
#include "Core/Toolkit/Screen.h"
#include "Ext/Arcade/Arcade.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"

namespace {

enum Picture : int { kMat = 2006, kDownArrow, kLeftArrow, kUpArrow, kRightArrow };

/// Where things stand in one pose.
struct Pose {
    // The last row has key 0, so no key press ever selects it; it is the pose between answers.
    int key;
    int image;
    platform::Vec2 hero;
    platform::Vec2 pad;   ///< the arrow on the mat
    platform::Vec2 push;  ///< how that arrow is thickened
};
/// By direction.
constexpr std::array<Pose, mini_game_2::kPoses> kPoseTable{{
    {Key::kLeft, kLeftArrow, {97, 53}, {17, 40}, {-1, 0}},
    {Key::kUp, kUpArrow, {112, 37}, {32, 25}, {0, -1}},
    {Key::kDown, kDownArrow, {112, 53}, {32, 55}, {0, 1}},
    {Key::kRight, kRightArrow, {127, 53}, {47, 40}, {1, 0}},
    {0, kMat, {112, 53}, {}, {}},
}};

int rollDirection() {
    return platform::randomBelow(mini_game_2::DIR_CENTER);
}

struct DanceMat {
    using Game = mini_game_2;

    void onKey(int key) {
        constexpr int kPointsPerStep = 12;
        if (key == Key::kFirstDraw) return start();
        // Cancel is held back here as well: it works neither before the first turn nor between an
        // answer and the next turn.
        if (!accepting) return;
        if (key & Key::kCancel) return arcade::leave(SkillId::kBasicLight, Game::score);
        // A wrong answer uses up the turn just as a right one does.
        accepting = false;
        // With several arrows down the earliest row wins, so left beats up. The search relies on
        // `key` holding an arrow, which the screen's mask and the cancel test above provide:
        // without a match the index would be one past the table, and `at` in `draw` would throw.
        const auto* pose = std::ranges::find_if(kPoseTable, [key](const Pose& row) { return (row.key & key) != 0; });
        Game::char_dir = static_cast<int>(pose - kPoseTable.begin());
        if (Game::char_dir == Game::dir) addSaturating(Game::score, kPointsPerStep);
        Game::draw();
    }

    // The callback holds a bare `this`, so it must be gone before the screen's state is.
    static void onClosed() { RunLoop::RemoveCallBack(ClockId::kArcade); }

    /// The first arrow only shows what is to come.
    void start() {
        constexpr float kTurnSeconds = 0.5F;
        Game::draw();
        const auto onClock = [this](float seconds) {
            if (seconds > 0) nextTurn();
        };
        RunLoop::AddRunLoopCallBack(onClock, ClockId::kArcade, kTurnSeconds, false);
    }

    void nextTurn() {
        accepting = true;
        Game::dir = rollDirection();
        // Back to the neutral pose, so that the same arrow twice running still shows as a new
        // turn.
        Game::char_dir = Game::DIR_CENTER;
        Input::inputstatus = 0;
        Game::draw();
    }

    bool accepting = false;
};

}  // namespace

void mini_game_2::GameMain() {
    init();
    OpenScreen(DanceMat{}, Key::kCancel | Key::kArrows, 0.1F);
}

void mini_game_2::init() {
    score = 0;
    char_dir = DIR_CENTER;
    loadResource(*Player::si());
    dir = rollDirection();
}

void mini_game_2::loadResource(const Player& player) {
    for (int pose = 0; pose < kPoses; ++pose) {
        sDirImg[pose] = Res::loadimage(kPoseTable[pose].image);
        sCharImg[pose] = Res::loadimage(player.meImgOff() + DIR_CHAR[pose]);
    }
}

void mini_game_2::draw() {
    constexpr int kDividerX = 77;
    const Pose& pose = kPoseTable.at(char_dir);
    Video::VideoClear();
    Video::VideoDrawRectangle(1, 1, Video::kWidth - 1, Video::kHeight - 1);
    Video::VideoDrawLine(kDividerX, 24, Video::kWidth - 1, 24);
    Video::VideoDrawLine(kDividerX, 1, kDividerX, Video::kHeight - 1);
    Video::VideoDrawLine(89, 69, 150, 69);
    Video::DrawFittedText(platform::format("score %05d", score), UI::TITLE_X, UI::SYSTEM_MENU_Y, Video::SMALL_FONT_SIZE,
                          kDividerX - UI::TITLE_X - 2);
    arcade::drawHero(sCharImg[char_dir], pose.hero.x, pose.hero.y);
    // Each direction has its own column, 16 pixels apart: direction 0 stands at 86, direction 3 at
    // 134.
    Video::VideoDrawImage(sDirImg[dir], 86 + 16 * dir, 6);
    if (char_dir != DIR_CENTER) {
        Video::VideoDrawImage(sDirImg[char_dir], pose.pad.x, pose.pad.y);
        Video::VideoDrawImage(sDirImg[char_dir], pose.pad.x + pose.push.x, pose.pad.y + pose.push.y);
    }
    Video::VideoDrawImage(sDirImg[DIR_CENTER], 16, 24);
}
