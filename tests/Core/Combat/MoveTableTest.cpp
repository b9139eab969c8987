// What the special moves do in a fight, as the player sees it: what each costs its user, how often it lands, the
// damage it deals when it does, and the states it leaves. Each case is fought from two hundred seeds between two
// fighters of round numbers, so the bands are those of the rolls of real fights; what each single roll does is
// SpecialMovesTest's.
#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <tuple>

#include "Core/Combat/DuelTest.h"
#include "Core/Combat/MoveUse.h"

using namespace MoveId;
using namespace SkillId;

namespace {

constexpr int kHero = Battle::kHero;
constexpr int kFoe = Battle::kOpponent;
constexpr std::uint32_t kSeeds = 200;

enum Whom { kUser, kTarget };

struct State {
    Whom on;
    BfType kind;
};

struct Cost {
    BatDataType pool;
    int amount;
    int hp = 0;
};

struct Band {
    int least;
    int most;
};

struct FightCase {
    int move;
    int user;
    /// Selected by the user at level 200 on a base of 200.
    std::vector<int> skills;
    /// Paid on every use, whether the move lands or not.
    Cost cost;
    /// In how many of a hundred fights the move lands; a move that deals no damage always does.
    Band landsIn100;
    /// The target's hit points lost when the move lands.
    Band damage;
    std::optional<State> onLanding{};
    std::optional<State> onMiss{};
};

constexpr BatDataType kFp = Bat::kFp;
constexpr BatDataType kMp = Bat::kMp;
constexpr State kUserStunned{kUser, BfType::kStunned};
constexpr State kTargetStunned{kTarget, BfType::kStunned};

// clang-format off
const FightCase kCases[] = {
    // Sure blows of a fixed weight, from either side, one of them paid in the user's own blood.
    {kMightySwing, kHero, {}, {kFp, 500}, {100, 100}, {5000, 5000}},
    {kMightySwing, kFoe, {}, {kFp, 500}, {100, 100}, {5000, 5000}},
    {kPowderKeg, kHero, {}, {kFp, 500, 2000}, {100, 100}, {4000, 4000}},
    {kTorment, kHero, {kRequiem, kSevenSinsSeal}, {kFp, 300, 3000}, {65, 85}, {4500, 4500}},
    // No damage, only a state.
    {kImprison, kHero, {}, {kFp, 500}, {100, 100}, {0, 0}, kTargetStunned},
    {kIceHeart, kHero, {kSnowForce}, {kFp, 100}, {100, 100}, {0, 0}, State{kUser, BfType::kDefenceUp}},
    // A gamble: the target is struck or stunned, or the user is left stunned.
    {kMeteorThrow, kHero, {kUniversalForce, kWildWindStaff}, {kFp, 300}, {35, 55}, {5000, 10000}, {}, kUserStunned},
    {kMeteorThrow, kFoe, {kUniversalForce, kWildWindStaff}, {kFp, 300}, {35, 55}, {5000, 10000}, {}, kUserStunned},
    {kGodsTumble, kHero, {kSnowForce, kSnowGrapple}, {kFp, 200}, {35, 55}, {300, 480}, kTargetStunned, kUserStunned},
    {kTigerRoar, kHero, {kDragonElephantForce, kTigerFist}, {kFp, 150}, {45, 65}, {200, 200}, kTargetStunned, kUserStunned},
    // Blows that rise and fall with the rolls, and what some of them leave behind.
    {kShock, kHero, {kTaijiForce, kTaijiFist}, {kFp, 150}, {60, 80}, {90, 400}},
    {kSixSnowflakes, kHero, {kSnowForce, kSnowSword}, {kFp, 200}, {100, 100}, {340, 1760}, kUserStunned},
    {kSpiderFangs, kHero, {kSpiderHand}, {kFp, 200}, {95, 100}, {430, 2000}, State{kTarget, BfType::kPoison}},
    {kTrickBox, kHero, {kIngenuityForce}, {kFp, 100}, {75, 90}, {470, 540}, State{kTarget, BfType::kHitDown}},
    {kWindCleaver, kHero, {kNinjutsu, kMapleBlade}, {kFp, 350}, {100, 100}, {820, 900}, State{kTarget, BfType::kDizzy}},
    // Spells, paid in mana, from either side.
    {kFlashBolt, kHero, {kThunderSpell, kCelestialWay}, {kMp, 110}, {70, 90}, {230, 460}},
    {kFlashBolt, kFoe, {kThunderSpell, kCelestialWay}, {kMp, 110}, {70, 90}, {230, 460}},
    {kPalmThunder, kHero, {kThunderSpell, kGuyiForce, kCelestialWay}, {kMp, 210}, {70, 90}, {380, 760}, State{kTarget, BfType::kAttackDown}},
    {kTrueFire, kHero, {kFireSpell, kGuyiForce}, {kMp, 510}, {30, 50}, {500, 500}},
    {kChainLightning, kHero, {kThunderSpell}, {kMp, 2000}, {100, 100}, {100, 600}, kUserStunned},
};
// clang-format on

class MoveTable : public DuelTest {
protected:
    static void prepare(const FightCase& test, std::uint32_t seed) {
        begin();
        Player::si()->lasting_tasks[Lasting::kRunesLearned] = 0x3f;
        battle().actingSide = test.user;
        for (const int skill : test.skills) select(battle().fighters[test.user], skill, 200, 200);
        platform::seedRandom(seed);
    }

    static bool has(const Fighter& user, const Fighter& target, State state) {
        const Fighter& fighter = state.on == kUser ? user : target;
        return std::ranges::find(fighter.buffs, state.kind, &BuffUnit::kind) != fighter.buffs.end();
    }
};

TEST_F(MoveTable, EachMoveCostsItsPriceLandsAsOftenAsItShouldAndStrikesWithinItsBand) {
    for (const FightCase& test : kCases) {
        SCOPED_TRACE(Magic::MAGIC_NAME[test.move] + (test.user == kHero ? " by the hero" : " by the opponent"));
        const int target = Battle::other(test.user);
        const BatDataType otherPool = test.cost.pool == kFp ? kMp : kFp;
        // What the two hundred fights came to: the prices paid, and the landings, their damage and missing states.
        std::set<std::tuple<int, int, int>> prices;
        int landed = 0;
        int least = std::numeric_limits<int>::max();
        int most = 0;
        int stateless = 0;
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            prepare(test, seed);
            const auto before = battle().fighters;
            ASSERT_EQ(Magic::UseMagic(test.move), "") << "seed " << seed;
            battle().onceGetBattleLog();
            const Fighter& user = battle().fighters[test.user];
            const Fighter& other = battle().fighters[target];
            const auto paid = [&](BatDataType pool) { return before[test.user][pool] - user[pool]; };
            prices.emplace(paid(test.cost.pool), paid(otherPool), paid(Bat::kHp));

            const int damage = before[target][Bat::kHp] - other[Bat::kHp];
            const bool lands = damage > 0 || test.damage.most == 0;
            if (lands) {
                ++landed;
                least = std::min(least, damage);
                most = std::max(most, damage);
            }
            const std::optional<State>& state = lands ? test.onLanding : test.onMiss;
            stateless += state && !has(user, other, *state);
        }
        EXPECT_EQ(prices, (std::set{std::tuple{test.cost.amount, 0, test.cost.hp}}));
        EXPECT_GE(landed * 100, test.landsIn100.least * kSeeds);
        EXPECT_LE(landed * 100, test.landsIn100.most * kSeeds);
        if (landed > 0) {
            EXPECT_GE(least, test.damage.least);
            EXPECT_LE(most, test.damage.most);
        }
        EXPECT_EQ(stateless, 0);
    }
}

TEST_F(MoveTable, APassiveMoveOrOneSwitchedOffIsRefusedFreeOfCharge) {
    for (int move = 0; move < MoveId::kCount; ++move) {
        for (const bool switchedOff : {false, true}) {
            if (!switchedOff && !Magic::MAGIC_BEIDONG[move]) continue;
            SCOPED_TRACE(Magic::MAGIC_NAME[move]);
            begin();
            Magic::MAGIC_ENABLE[move] = !switchedOff;
            const auto before = battle().fighters;
            EXPECT_NE(Magic::UseMagic(move), "");
            EXPECT_EQ(me()[kFp], before[kHero][kFp]);
            EXPECT_EQ(me()[kMp], before[kHero][kMp]);
            EXPECT_TRUE(battle().pending.changes.empty());
        }
    }
}

}  // namespace
