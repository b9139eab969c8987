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

using GuideTest = HeroTest;

/// The unoptimised build that checks memory measures the first page's claims, whose heroes are quick to make, but
/// for the hours of errands and villains, which walk and fight for hours of the game's clock; the release build
/// measures them all.
#ifdef __SANITIZE_ADDRESS__
const std::vector<std::string> kPages = {"start.html"};
const std::vector<std::string> kExcept = {"一趟差事", "一个钟头差事", "三万到八万零一", "一轮的分钟"};
#else
const std::vector<std::string> kPages = {};
const std::vector<std::string> kExcept = {};
#endif

TEST_F(GuideTest, EveryClaimIsWithinItsWords) {
    const std::vector<guide::Measured> rows = guide::measure(driver, kPages, kExcept);
    ASSERT_FALSE(rows.empty());
    for (const guide::Measured& row : rows)
        EXPECT_TRUE(row.holds()) << row.claim->page << " 「" << row.claim->words << "」 " << row.claim->hero << " / "
                                 << row.claim->opponent << ": " << row.value;
}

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
    }
}

}  // namespace
