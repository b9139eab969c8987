#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Res/Items.h"

namespace drive {
class Driver;
}

/// The road that the game and its guide lay out, and the hero whom following it makes. docs/content.md tells the
/// table that this prints and the rules it derives the hero from.
namespace road {

/// A sect as a newcomer who means to join it plays it: how he shares his points, and the arts he takes up.
struct Sect {
    const char* name;
    int id;
    int force, art, light;      ///< the sect's skills he studies and practises
    std::array<int, 4> points;  ///< strength, agility, savvy, aptitude at creation
    /// What the sect's higher masters test beside its force and art, and the level that the guide tells him to study
    /// it to: he learns these with the potential that his force, art and base skills leave.
    std::vector<std::pair<int, int>> asked = {};
    /// An art for a weapon that a higher master teaches and the guide tells him to take up there, or -1. He buys its
    /// weapon with his first money and wields it once he has learnt the art from that master.
    int laterArt = -1;
    std::int64_t laterArtAfter = 0;  ///< the experience past which the guide sends him to it
    /// The gates, by name, at which the guide tells him to train to a level before he goes on.
    std::vector<std::pair<std::string, int>> trainTo = {};
};

/// The sects the table tries, one of each way of fighting.
const std::vector<Sect>& sects();

/// Where the road hands a hero on: what he has earned by then, besides the arts it lets him learn.
struct Gate {
    std::string name;
    std::int64_t exp = 0;
    int hours = 0;      ///< of play, which thicken the hit points once they make years
    int forceGain = 0;  ///< force levels that the altars have given
    int levelGain = 0;  ///< levels that the altars have added to every art
    std::int64_t prizeMoney = 0;
};

constexpr int kNoGate = -1;

/// One fight or trial that the road sends him to.
struct Step {
    std::string name;
    int gate;                       ///< index in `gates()`: the earliest at which the road sends him
    int earlier;                    ///< the gate before it, whose hero should seldom win it
    std::function<bool()> attempt;  ///< fights it once with the hero as he stands; answers whether he won
};

/// The level at which the guide sends a hero to the tournament's first ring, whose rival is the same for all.
constexpr int kRingLevel = 110;

/// The level at which the guide sends a hero to the port, past every sect's first altar.
constexpr int kPortLevel = 75;

/// The experience of a gate that study does not reach, and the most that it is looked for.
constexpr std::int64_t kUnreached = -1;
constexpr std::int64_t kFarthest = 20000000;

/// The gates in the order of their experience, for one sect (some are reached at a level that depends on it).
std::vector<Gate> gates(drive::Driver& driver, const Sect& sect);
/// The steps in the guide's order.
std::vector<Step> steps();

/// Makes the hero that a player of `sect` has at `gate`, by the game's own rules of study, practice, meditation and
/// shopping; returns his save.
std::string makeHero(drive::Driver& driver, const Sect& sect, const Gate& gate);

/// The hours at the exercise screens that the last `makeHero` took, in seconds of play.
struct Training {
    double meditation = 0, study = 0, practice = 0;
};
const Training& lastTraining();

/// A step of an exercise screen, in seconds, at the rate that the screen shows.
double stepAt(int speed);
/// Meditation to its limit. Filling the pool only takes time, so each step begins with a full one and raises the level.
void meditate();
/// The force boost at its limit, as the menu offers it.
void boostToLimit();

/// Fights an NPC as his rows make him (scaled while a row is tuned) to the end; answers whether he fell.
bool killed(int npc);
/// The constable's villain, when `earlier` have been issued before him in this run of the game; `leftStanding`, the
/// last of them has been let be long enough to make this one easy.
std::function<bool()> villain(int earlier, bool leftStanding = false);

/// Auto attack from the first command menu to the end of the fight and of whatever follows it, until the stack of
/// responders is back to `depth`.
void fightOut(int depth = 1);

/// Lets the scene play out what a fight left on the screen, as it would before the next: without it, its timers pile
/// up over thousands of fights and slow every frame after.
void settleScene(drive::Driver& driver);

/// Wins of the saved hero in `seeds` fights, with the seeds from `firstSeed` on.
int wins(drive::Driver& driver, const std::string& hero, const Step& step, int seeds, int firstSeed = 1);

/// The setting 潜能倍数: how many times over the chores, errands and villains pay their potential.
inline int potentialRate = 1;

/// The slots, as `WearSlot` numbers, that the hero buys a piece for, in the order that he buys them: the road's hero
/// wears one on every slot that the shops serve, the guide's wears the one piece of armour that its pages name.
inline std::vector<int> wornSlots = {WearSlot::kArmour, WearSlot::kBody, WearSlot::kFeet, WearSlot::kHead,
                                     WearSlot::kWaist};

/// While a row is tuned: the share of its hit points, hit, force and force boost that the opponents of the next
/// fights keep.
inline double opponentScale = 1;
/// While a row is tuned: changes the opponent's values before each fight.
inline std::function<void(int npc)> tuneOpponent;

constexpr int kSeeds = 5;
constexpr int kEnough = 3;   ///< of five, for the hero of a step's gate
constexpr int kTooMany = 3;  ///< of five, for the hero of the gate before it

/// One line of the table: the derived hero's level at the step's gate and the one before, and his wins there.
struct Row {
    std::string step;
    int seeds = kSeeds;    ///< the fights tried for each hero
    bool reached = false;  ///< whether study takes the hero to the step's gate at all
    int level = 0, wins = 0;
    bool earlierReached = false;
    int earlierLevel = 0, earlierWins = 0;

    /// Won often enough, and seldom by the hero of the gate before, in the same shares of `seeds` as of five.
    bool holds() const {
        return reached && wins * kSeeds >= kEnough * seeds &&
               (!earlierReached || earlierWins * kSeeds < kTooMany * seeds);
    }
};

/// Runs the road for a sect, step by step, with `seeds` fights for each hero; `only`, when not empty, names the steps
/// to run.
std::vector<Row> walk(drive::Driver& driver, const Sect& sect, const std::vector<std::string>& only = {},
                      int seeds = kSeeds);

}  // namespace road
