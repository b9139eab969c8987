#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Core/Res/Ids.h"

namespace drive {
class Driver;
}

/// The guide's sentences that state odds, a level or a time, each with the hero that the sentence describes and the
/// measure that tells whether its words hold. docs/content.md gives the table that `gooseridge-road --guide` prints.
namespace guide {

/// The fights tried for each claim of odds: enough that the spread of the measured rate is narrower than the range
/// of a phrase a tenth wide.
constexpr int kFights = 1000;

/// The seeds of a claim's fights, both ends included.
struct Seeds {
    int first = 1, last = kFights;
    int count() const { return last - first + 1; }
};

/// What a phrase of odds in the guide means: the shares of fights won, both ends included, that it may stand for.
/// docs/content.md prints the list; every claim of odds takes its range from here, so one phrase means the same on
/// every page.
struct Odds {
    std::string phrase;
    double low, high;
};
const std::vector<Odds>& odds();
/// The range of a phrase of the list; throws for one that it lacks.
const Odds& oddsOf(const std::string& phrase);

/// The 95% score interval of a rate measured as `wins` of `fights`.
struct Interval {
    double low, high;
};
Interval wilson(int wins, int fights);

/// A 八卦门 disciple of 商宝震 as the guide's first pages make him: the seven arts that it names studied evenly to
/// `level` (with the blade, 基本刀法 and 八卦刀 in place of 基本拳脚 and 八卦游身掌), the experience that this takes,
/// the town's 皮背心 and, with the blade, 何铁手's 钢刀, force meditated to its limit and the boost at its limit.
struct Even {
    int level;
    bool blade = true;
    bool boost = true;
    int parry = 0;  ///< 基本招架's own level, when the sentence names one apart
    bool wounded = false;
    bool armed = true;                                 ///< with the blade, wields the 钢刀 that he learnt it for
    std::vector<int> armour = {ItemId::kLeatherVest};  ///< the pieces he wears
};
void makeEven(drive::Driver& driver, const Even& even);

/// One who has no master yet, as 五毒教's aspirants have none before they pass 唐傲侠: 石书翁's 基本剑术, 基本招架,
/// 基本内功 and 基本轻功 to `level`, the `sword` that he has bought and the town's leather vest. Base skills cannot be
/// chosen in the skill list, so he has no force to meditate or to boost his blows with.
void makeScholar(drive::Driver& driver, int level, int sword);

/// One sentence of the guide and how it is measured.
struct Claim {
    std::string page;      ///< the help page, without its folder
    std::string words;     ///< the guide's words, as they stand there
    std::string hero;      ///< the recipe of the hero, in a few words
    std::string opponent;  ///< whom he fights, or what is timed
    /// Makes the hero and measures: wins in the fights asked of `measure()`, or the figure (seconds, hours, points)
    /// that the words give.
    std::function<double(drive::Driver&)> measure;
    double low, high;         ///< the measure within the words, both ends included; odds as shares of the fights
    std::string unit;         ///< how the measure reads: "胜" for wins, else its unit
    std::string phrase = {};  ///< for odds, the phrase of `odds()` that the words use
    /// For odds, what the hero wears and wields, each piece as the page names it: by its own name, or as 兵器 or 衣甲
    /// for the one that the page leaves him to choose. He fights in these and nothing else.
    std::vector<std::string> worn = {};
};

/// The words for a piece that the page leaves the hero to choose: a weapon, and a piece of armour.
constexpr const char* kAnyWeapon = "兵器";
constexpr const char* kAnyArmour = "衣甲";

/// Every claim, in the order of the guide's pages.
const std::vector<Claim>& claims();

struct Measured {
    const Claim* claim;
    double value;
    Seeds seeds;  ///< for odds, the seeds of the fights that `value` won
    /// For odds, the whole interval of the measured rate lies within the phrase's range; else the value lies within.
    bool holds() const;
};

/// Throws unless the hero wears and wields just what `claim` names: each piece is one of its `worn`, by its own name
/// or, for a piece that the page leaves him to choose, by its kind.
void checkWorn(const Claim& claim);

/// Measures the claims whose page, words or opponent contain one of `only` (all when it is empty) and none of
/// `except`, odds with a fight on each of `seeds`. Throws when a claim's hero wears or wields more or less than its
/// `worn`.
std::vector<Measured> measure(drive::Driver& driver, const std::vector<std::string>& only = {},
                              const std::vector<std::string>& except = {}, Seeds seeds = {});

/// The list of docs/content.md: each phrase of odds and the range it stands for.
std::string oddsTable();
/// The table of docs/content.md: the words, the recipe, the measure and a mark where they disagree.
std::string table(const std::vector<Measured>& rows);

}  // namespace guide
