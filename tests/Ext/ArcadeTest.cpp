/*
 * Plays the two arcade games with scripted keys and checks score, skill gained and timers left
 * behind. The shot put's ball is placed by writing the game's static variables, and the dance
 * mat's static direction is read to choose the key.
 */
#include "Core/Shell/RunLoop.h"
#include "Ext/Arcade/mini_game_1.h"
#include "Ext/Arcade/mini_game_2.h"
#include "support/GameTest.h"

namespace {

class ArcadeTest : public HeroTest {
protected:
    void enter(const std::string& side) { run("visit GameHall\nkey confirm 2\nkey " + side); }

    /// Stops the shot put's ball at that place.
    void stopAt(int place) {
        run("key confirm");
        // A touch lets no frame pass before it is lifted, and the key itself moves the ball two pixels on.
        mini_game_1::sDirLeft = false;
        mini_game_1::sSSpeed = 0;
        // Place 19, for example, is set as 17, and the key press brings the ball to 19.
        mini_game_1::sSPos = (place - 2) * mini_game_1::SPEED_RATE;
        run("key confirm\nwait 3");
    }
};

TEST_F(ArcadeTest, TheShotPutPaysOnlyBetweenItsMarks) {
    run("teach BasicParry 1");
    enter("right");
    // The score adds up over the throws: 18 pays nothing, 19 and 24 pay 80 apiece, and 25 leaves
    // the total at 160.
    for (const auto& [place, score] : {std::pair{18, "00000"}, {19, "00080"}, {24, "00160"}, {25, "00160"}}) {
        stopAt(place);
        run(std::string("expect ") + score);
    }
    run("key cancel\nexpect 你的基本招架\nleave\nis skill[BasicParry] > 4");
}

TEST_F(ArcadeTest, TheShotPutKeepsOneTimerAndTakesItAlong) {
    run("teach BasicParry 1");
    const int timers = RunLoop::count();
    enter("right");
    // Neither turning nor cancelling while the ball moves may close the game or add a second
    // timer.
    run("key confirm\nkey left 5\nkey cancel\nexpect SCORE");
    EXPECT_EQ(RunLoop::count(), timers + 1);

    mini_game_1::sSSpeed = 0;
    // Two pixels either way from 21 still land on a paying place.
    mini_game_1::sSPos = 21 * mini_game_1::SPEED_RATE;
    run("key confirm\nkey cancel\nexpect 你的基本招架");
    EXPECT_EQ(RunLoop::count(), timers);
}

TEST_F(ArcadeTest, TheDanceMatCountsOneStepATurnAndTeachesOnlyBeginners) {
    constexpr const char* kKeys[] = {"left", "up", "down", "right"};
    for (const auto& [level, report] : {std::pair{"50", "0级36点"}, {"51", "0级0点"}}) {
        run(std::string("teach BasicLight ") + level);
        enter("left");
        run("wait 0.35");
        for (int turn = 0; turn < 4; ++turn) {
            const int wrongFirst = turn == 3 ? 1 : 0;
            // Both keys are chosen before the script runs, so they belong to the same turn. Three
            // turns repeat the right key, which must not count twice; the last one starts with the
            // wrong key, which spends the turn. The modulo wraps from right to left.
            run(std::string("key ") + kKeys[(mini_game_2::dir + wrongFirst) % 4] + "\nkey " + kKeys[mini_game_2::dir] +
                "\nwait 0.1");
        }
        run(std::string("expect score 00036\nkey cancel\nexpect ") + report + "\nleave");
        EXPECT_FALSE(RunLoop::hasCallBack(ClockId::kArcade));
    }
}

}  // namespace
