#pragma once

#include <string>
#include <vector>

#include "Core/Map/Map.h"
#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/ChoiceMenu.h"
#include "Core/Toolkit/Prompts.h"
#include "Ext/Town/Qixiazhen.h"
#include "Platform/Device/Random.h"

/// The slots of `Qixiazhen::temp_qxz_data`.
namespace TownTemp {
constexpr int kEscortGoal = 0;     ///< 10 + the region; 0 without an escort
constexpr int kRobberiesLeft = 1;  ///< how often robbers may still strike
constexpr int kEscortEndedAt = 2;  ///< seconds of play
constexpr int kDrunkThugs = 3;     ///< bit k: thug k of the stronghold's first floor
constexpr int kLetter = 6;         ///< 10 x the addressee + the stage
constexpr int kLetterReward = 7;
constexpr int kFirstFugitiveMap = 8;  ///< 0 while he is not at large
constexpr int kCaseOpenedAt = 11;     ///< seconds of play
constexpr int kCaseRunning = 12;
constexpr int kEscortOffer = 13;  ///< like `kEscortGoal`
constexpr int kCatMentioned = 14;
constexpr int kEscortLevel = 15;  ///< the hero's level as he set out
constexpr int kRobbersBeaten = 16;
constexpr int kWishedDish = 17;
constexpr int kCasesGiven = 18;
constexpr int kLessonSeconds = 19;
constexpr int kStudentMoveSeconds = 20;  ///< since a challenge, towards an arrival or a departure
constexpr int kFirstFugitiveSlot = 21;   ///< his place in his map's rows; 0 until it is chosen
constexpr int kFirstFugitiveRegion = 24;
}  // namespace TownTemp

/// The bits of `Ud::kStrongholdProgress`.
namespace Campaign {
constexpr int kRunning = 0x1;
constexpr int kFirstStairs = 0x2;
constexpr int kSecondStairs = 0x4;
constexpr int kThirdStairs = 0x8;
constexpr int kBrothersUnmasked = 0x10;
constexpr int kFourthStairs = 0x20;
}  // namespace Campaign

/// The rich houses, in the order of their doors and butlers.
namespace House {
enum Value : int { kWang, kZhang, kLi, kZhao };
}

/// The values of `Ud::kRescueState`.
namespace Rescue {
enum Value : int { kNotAsked, kAsked, kFreed, kThanked };
}

/// What the town's subjects share.
namespace town {

using platform::chance;

constexpr int kFugitiveCount = 3;
constexpr int kSecondsBetweenCases = 180;
constexpr int kFirstStair = 2;
constexpr int kLastStair = 5;
/// Below this level the hero meets opponents of a fixed strength, from it on ones that are measured against him.
constexpr int kVeteranLevel = 70;
/// Two values of `fameIndex`.
constexpr int kUnknown = 33;
constexpr int kMostInfamous = 76;

inline Player& hero() {
    return *Player::si();
}
inline KTLR::Map& world() {
    return *KTLR::Map::si();
}
/// A `TownTemp` slot.
inline int& temp(int slot) {
    return Qixiazhen::temp_qxz_data.at(slot);
}
/// A `Ud` slot of the hero.
inline int& saved(int slot) {
    return hero().ud.at(slot);
}
inline void setBits(int& word, int bits, bool on) {
    word = on ? word | bits : word & ~bits;
}

/// The row of the hero's fame title, from 0 for the most honoured.
int fameIndex();
void addFame(int amount);
/// The generator's level for an opponent who has `percent` of the hero's strength, and up to 30 more.
int rollStrength(int percent);

/// Repaints the world and leaves a talk box on it, which waits for nothing.
void remark(const std::string& text);
/// The same for a rich man's thanks and, under them, what he pays.
void thank(const std::string& thanks, const std::string& reward);
/// A narration at the leisurely pace of the rich houses.
void narrateSlowly(std::vector<std::string> pages, UI::Step then);
/// Shows a tip once the bag has redrawn itself after an item's use. Of a batch's tips only the last is shown.
void tipOverBag(std::string text, bool saveFirst = false);

/// Whether a fight or a narration is running.
bool isSceneRunning();
/// Plays a scene that the game tick has brought about, as soon as nothing else has the screen or the keys.
void whenMapIsFree(UI::Step scene);

// What one subject asks of another.

enum class Outcome { kLost, kUndecided, kWon };

constexpr int kPagesPerSect = 5;
/// The item that is page 0-4 of the book which leads to boss 0-9.
constexpr int tornPage(int boss, int page) {
    return ItemId::kBaguaFragment1 + boss + page * (ItemId::kBaguaFragment2 - ItemId::kBaguaFragment1);
}

/// Where the old merchant, and later the steward, stands in the yard's rows.
constexpr int kShopkeeperSlot = 3;
inline bool ownsSchool() {
    return saved(Ud::kSchoolBought) >= 1;
}
/// Shows the school, or the shop that it was, on the current map.
void patchSchoolStreet();
void patchSchoolYard();
/// The door of rich house 0-3: true when it is open, else its butler shouts.
bool knockAtHouse(int house);
/// Puts the hero back on the road, with no way back to where he was.
void leaveStronghold();
/// Makes `npc` at least `percent` as strong as the hero; a novice meets him at a fixed level instead.
void matchHero(int npc, int percent, int levelForNovice = 100);
/// Starts a fight in the current map's figure of `npc`. Once the battle is gone, `settle` is told who still stands.
void fight(int npc, bool spar, void (*settle)(int npc, Outcome outcome));
/// All the cards from the text of their file, whose missing lines count as empty.
std::vector<QXZ_XDJ_Card> parseCards(const std::string& file);
/// The highest `CardGrade` in which the hero holds a card.
int bestGradeOf(int card);
/// Drops a check of the night watch that was waiting for the screen.
void forgetWatchCheck();

}  // namespace town
