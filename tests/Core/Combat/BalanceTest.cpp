// Holds the road table of docs/content.md: the hero whom the game has made by each step wins it, and the hero of the
// gate before it seldom does.
#include <string>
#include <vector>

#include "support/GameTest.h"
#include "support/Road.h"

namespace {

/// The steps that the table holds for every sect tried; docs/content.md names those still to be tuned.
const std::vector<std::string> kHeldSteps = {
    "劫镖的蒙面人",
    "黑风寨的喽啰",
};

using BalanceTest = HeroTest;

TEST_F(BalanceTest, EveryStepIsWonInTimeAndNotBefore) {
    for (const road::Sect& sect : road::sects()) {
        const std::vector<road::Row> rows = road::walk(driver, sect, kHeldSteps);
        ASSERT_EQ(rows.size(), kHeldSteps.size());
        for (const road::Row& row : rows) {
            EXPECT_TRUE(row.reached) << sect.name << " " << row.step;
            EXPECT_GE(row.wins, road::kEnough) << sect.name << " " << row.step << " at level " << row.level;
            EXPECT_LT(row.earlierWins, road::kTooMany)
                << sect.name << " " << row.step << " by the earlier hero of level " << row.earlierLevel;
        }
    }
}

}  // namespace
