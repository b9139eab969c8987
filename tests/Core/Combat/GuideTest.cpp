// Holds the guide's claims table of docs/content.md: each sentence of the guide with a number in it is within its words
// for the hero that it describes.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameTest.h"
#include "support/Guide.h"

namespace {

/// The build that checks memory runs unoptimised, far too slowly for the fights that the interval rule needs: there
/// a few fights a claim only check that the harness makes each hero and fights him, and the hours of errands and
/// villains, which walk and fight for hours of the game's clock, are left to the release build.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSmoke = true;
constexpr int kFights = 4;
const std::vector<std::string> kExcept = {"一个钟头", "三万到八万零一",   "一轮的分钟",      "到学尽掌门的钟头",
                                          "钟头差事", "十三到十七个钟头", "二十分钟才换得来"};
#else
constexpr bool kSmoke = false;
constexpr int kFights = guide::kFights;
const std::vector<std::string> kExcept = {};
#endif

/// Each page is a test of its own, so that the pages' fights run side by side.
class GuideTest : public HeroTest, public testing::WithParamInterface<const char*> {};

TEST_P(GuideTest, EveryClaimIsWithinItsWords) {
    const std::vector<guide::Measured> rows = guide::measure(driver, {GetParam()}, kExcept, kFights);
    ASSERT_FALSE(rows.empty());
    for (const guide::Measured& row : rows) {
        const std::string what = row.claim->page + " 「" + row.claim->words + "」 " + row.claim->hero + " / " +
                                 row.claim->opponent + ": " + std::to_string(row.value);
        if (kSmoke && row.claim->unit == "胜") {
            EXPECT_TRUE(row.value >= 0 && row.value <= kFights) << what;
        } else {
            EXPECT_TRUE(row.holds()) << what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, GuideTest,
                         testing::Values("index.html", "start.html", "training.html", "regions.html", "sects.html",
                                         "daily.html"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             const std::string page = info.param;
                             return page.substr(0, page.find('.'));
                         });

// A claim quotes the guide, "……" standing for what it leaves out; a page rewritten around it leaves it behind.
TEST(GuideClaims, QuoteTheirPages) {
    for (const guide::Claim& claim : guide::claims()) {
        std::ifstream file(std::string(GOOSERIDGE_HELP) + "/" + claim.page);
        ASSERT_TRUE(file) << claim.page;
        std::stringstream page;
        page << file.rdbuf();
        const std::string elided = "……";
        for (std::size_t from = 0; from <= claim.words.size();) {
            const std::size_t to = std::min(claim.words.find(elided, from), claim.words.size());
            const std::string piece = claim.words.substr(from, to - from);
            EXPECT_NE(page.str().find(piece), std::string::npos) << claim.page << ": 「" << piece << "」";
            from = to + elided.size();
        }
        // A claim of odds reads its range off the phrase that its words use.
        if (!claim.phrase.empty()) {
            EXPECT_NE(claim.words.find(claim.phrase), std::string::npos) << claim.words;
        }
    }
}

// The interval of a measured rate, against figures worked by hand.
TEST(GuideOdds, ScoreInterval) {
    const struct {
        int wins, fights;
        double low, high;
    } cases[] = {{0, 200, 0, 0.0188}, {100, 200, 0.4314, 0.5686}, {200, 200, 0.9812, 1}, {95, 200, 0.4069, 0.5440}};
    for (const auto& each : cases) {
        const guide::Interval rate = guide::wilson(each.wins, each.fights);
        EXPECT_NEAR(rate.low, each.low, 1e-3) << each.wins;
        EXPECT_NEAR(rate.high, each.high, 1e-3) << each.wins;
    }
    // A range too narrow for the spread of a rate at this many fights could never hold, even for the rate that suits
    // it best: none won for a range from nothing, all for one up to all, else its middle.
    for (const guide::Odds& odds : guide::odds()) {
        const double best = odds.low == 0 ? 0 : odds.high == 1 ? 1 : (odds.low + odds.high) / 2;
        const guide::Interval rate = guide::wilson(static_cast<int>(best * guide::kFights + 0.5), guide::kFights);
        EXPECT_TRUE(rate.low >= odds.low - 1e-9 && rate.high <= odds.high + 1e-9) << odds.phrase;
    }
}

}  // namespace
