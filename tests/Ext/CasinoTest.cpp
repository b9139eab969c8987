/*
 * Plays the casino's three games with keys alone and compares the money paid with the pictures and
 * labels on the shared layer. A test opens a game from the menu, runs a play through prizeOf,
 * which also checks the announced amount, and then works out from the screen what should have been
 * paid. Reels and wheel are played many times with chance results, while the dice are given theirs
 * by the script.
 */
#include <algorithm>
#include <set>

#include "Core/Player/Player.h"
#include "Core/Res/Res.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/RunLoop.h"
#include "Platform/Device/Random.h"
#include "Platform/Scene/Label.h"
#include "Platform/Scene/Layer.h"
#include "Platform/Scene/Sprite.h"
#include "support/GameTest.h"

namespace {

constexpr int kPlays = 25;

/// Every game must pay by what the player sees, so these tests read the screen and nothing else.
class CasinoTest : public HeroTest {
protected:
    void open(int game) {
        // The purse is filled anew, so earlier losses cannot make a stake unaffordable.
        run("set money 1000000\nmeet QianWantong\nkey confirm 2");
        for (int i = 0; i < game; ++i) run("key down");
        run("key confirm");
    }

    /// What the script wins, its stake of 1000 not counted.
    std::int64_t prizeOf(const std::string& script) {
        const std::int64_t before = Player::si()->money;
        run(script);
        // A lost play changes the purse by -1000 and gives 0; a prize of 400 changes it by -600.
        // This holds only while the stake is 1000.
        const std::int64_t prize = Player::si()->money - before + 1000;
        run("expect 奖励了" + std::to_string(prize) + "金钱");
        return prize;
    }

    /// Which of `count` consecutive images lie across the logical line `y`, from left to right.
    static std::vector<int> picturesAcross(float y, int firstImage, int count) {
        std::vector<int> shown;
        for (const auto& node : Video::dirctLayer->children()) {
            const auto* sprite = dynamic_cast<const platform::Sprite*>(node.get());
            const platform::Rect box = node->boundingBox();
            // The x is the sprite's own centre, so only the height decides.
            if (sprite == nullptr || !box.contains(platform::Vec2{box.centre().x, Video::toLayer(0, y).y})) continue;
            for (int i = 0; i < count; ++i)
                if (sprite->texture() == Res::loadimage(firstImage + i)) shown.push_back(i);
        }
        return shown;
    }

    static std::string labelNearest(float x, float y) {
        const auto distance = [target = Video::toLayer(x, y)](const auto& node) {
            const platform::Vec2 away = node->boundingBox().centre() - target;
            // Nodes that are not labels get a huge distance and lose. At least one label must be
            // on the layer, since the cast below relies on the winner being one.
            return dynamic_cast<const platform::Label*>(node.get()) ? away.x * away.x + away.y * away.y : 1e9F;
        };
        return static_cast<const platform::Label&>(*std::ranges::min(Video::dirctLayer->children(), {}, distance))
            .text();
    }
};

TEST_F(CasinoTest, ReelsPayForTheirMiddleRow) {
    // By symbol: five, four, three and two of a kind.
    constexpr int kPrizes[5][4] = {{40000, 10000, 3000, 400},
                                   {50000, 12000, 4000, 500},
                                   {8000, 3000, 1000, 0},
                                   {5000, 1500, 400, 0},
                                   {25000, 9000, 3000, 300}};
    open(0);
    std::set<std::int64_t> seen;
    for (int play = 0; play < kPlays; ++play) {
        const std::int64_t prize = prizeOf("key confirm\nkey cancel\nwait 1\nkey confirm\nwait 10");
        const std::vector<int> row = picturesAcross(40, 21000, 5);
        ASSERT_EQ(row.size(), 5U);
        // The most frequent symbol wins, and on a tie the lowest number. With 2, 0, 0, 2, 4 that
        // is symbol 0, a pair, which pays 400.
        const int best = std::ranges::max(row, {}, [&](int symbol) {
            return std::pair{std::ranges::count(row, symbol), -symbol};
        });
        const auto equal = std::ranges::count(row, best);
        // Without the test for fewer than two, a single symbol would index column 4, past the end
        // of the row.
        EXPECT_EQ(prize, equal < 2 ? 0 : kPrizes[best][5 - equal]);
        seen.insert(prize);
        run("key confirm");
    }
    // Guards against plays that all end alike, which would prove little about the table.
    EXPECT_GT(seen.size(), 3U);
}

TEST_F(CasinoTest, WheelPaysTheSectorUnderItsArrow) {
    open(1);
    std::set<std::int64_t> seen;
    for (int play = 0; play < kPlays; ++play) {
        const std::int64_t prize = prizeOf("key confirm\nwait 8");
        // The label holds the factor, so 1.5 would mean 1500; the tolerance covers rounding in the
        // multiplication.
        EXPECT_NEAR(prize, 1000 * std::stod(labelNearest(40, 16)), 0.5);
        seen.insert(prize);
        run("key confirm");
    }
    EXPECT_GT(seen.size(), 4U);
}

TEST_F(CasinoTest, DicePayTheBetOnTheirFaces) {
    struct Case {
        int bet;
        std::vector<int> faces;
        int prize;
    };
    const int timers = RunLoop::count();
    // Face numbers adding up to 8 pay bet 0 and those adding up to 7 pay bet 1. Three equal faces
    // pay both, and bet 2 pays on nothing else.
    for (const Case& c : {Case{0, {0, 3, 5}, 2000}, Case{1, {0, 3, 5}, 0}, Case{1, {0, 2, 5}, 2000},
                          Case{0, {5, 5, 5}, 2000}, Case{1, {5, 5, 5}, 2000}, Case{0, {0, 0, 0}, 2000},
                          Case{1, {0, 0, 0}, 2000}, Case{2, {5, 5, 5}, 35000}, Case{2, {5, 5, 4}, 0}}) {
        open(2);
        // Backing out before the bet must cost nothing.
        run("key confirm\nkey cancel\nis money 1000000\nkey confirm");
        for (int i = 0; i < c.bet; ++i) run("key down");
        std::string rolls = "roll 0";
        // The three faces repeat far beyond what is needed, so the dice show them whichever frame
        // they stop in.
        for (int frame = 0; frame < 200; ++frame)
            for (const int face : c.faces) rolls += " " + std::to_string(face);
        EXPECT_EQ(prizeOf(rolls + "\nkey confirm 2\nexpect [确定]停止\nwait 1.5\nkey confirm"), c.prize);
        EXPECT_EQ(picturesAcross(44, 21013, 6), c.faces);
        platform::seedRandom(1);
        run("key cancel");
    }
    EXPECT_EQ(RunLoop::count(), timers);
}

TEST_F(CasinoTest, StakeKeepsToItsLimitsAndThePurse) {
    open(1);
    // The purse drops to one below the stake after the stake was chosen, so the refusal has to
    // come at confirm and must take no money.
    run("key left\nexpect 赌注:1000\nkey right 6\nexpect 赌注:5000\nset money 4999\nkey confirm\nexpect 金钱不足\nis "
        "money 4999");
}

}  // namespace
