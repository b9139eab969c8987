#pragma once

#include <array>
#include <cstdint>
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

/// One of the 108 hero cards, as the resource file "xdj" describes it.
struct QXZ_XDJ_Card {
    std::string name;
    std::string nickname;
    std::string star;
    std::string post;
    std::string weapon;
    std::string finisher;
    std::string special;
    int attack = 0;
    int reach = 0;
    int defence = 0;
    std::string biography;
    int index = 0;
};

/// How many copies the album holds, and what its duplicates are worth.
struct CardSummary {
    int gems = 0;
    int money = 0;
    int gold = 0;
    int silver = 0;
    int normal = 0;

    int total() const { return gold + silver + normal; }
};

/// The slots of `town::temp_qxz_data`.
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

/// What the town remembers until the world is next entered, by `TownTemp` slot.
inline std::array<std::int32_t, 32> temp_qxz_data{};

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
    return temp_qxz_data.at(slot);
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

// ---- Letters (Letters.cpp)

/// Moves the errand to another stage, keeping its addressee.
void Letter_set_state(int value, int which = 0);

// ---- The bank (Bank.cpp)

/// Interest accrued but not yet credited.
inline float tmp_lixi = 0;

/// The interest on one unit for a day of play.
float Qianzhuang_get_lilv();
/// The interest balance.
int Qianzhuang_get_lilx();

// ---- The casino (Casino.cpp, FruitMachine.cpp, PrizeWheel.cpp, Dice.cpp)

/// Whether each game is open, and so needs its frame timer.
inline std::array<bool, 3> duchuan_trig{};

/// Open the fruit machine, the prize wheel and the dice.
void Duchang_laohuji(int stake);
void Duchang_dazhuanpan(int stake);
void Duchang_zhitouzi(int stake);

// ---- The horse race (HorseRace.cpp)

extern const std::array<const char*, Qixiazhen::kHorseCount> duma_house_name;

// ---- Hero cards (Cards.cpp, CardAlbum.cpp, CardCollector.cpp). An index outside 0-107 means card 0.

extern const std::array<const char*, Qixiazhen::kCardCount> xdj_names;
/// Each card's rank in bankers' numerals.
extern const std::array<std::string, Qixiazhen::kCardCount> xdj_paimings;
inline std::vector<QXZ_XDJ_Card> xdj_cards;

/// A card's texts and values; the first call reads the file.
const QXZ_XDJ_Card& XDJ_get_card(int index);
/// Makes the next `XDJ_get_card` read the file again.
void XDJ_clear_cards();
/// Adds copies, unless 90 of that grade are held already.
void XDJ_add_cardcount(int index, int n, int grade);
void XDJ_set_cardcount(int index, int n, int grade);
bool XDJ_is_newadd_card(int index);
void XDJ_set_newadd_card(int index, bool mark);
/// Sums the collection up; with `sort` it also keeps only each card's best copy, leaving the caller to pay.
CardSummary XDJ_card_order(bool sort);
void XDJ_show_carddetail(int index);

// ---- The stronghold (Stronghold.cpp, StrongholdFights.cpp). Stair 2 is on floor 1, stair 5 on floor 4.

void HFZ_set_npcshow(int npc, bool show);
/// Puts every bandit back on his floor.
void HFZ_reset_npcshow();
bool HFZ_islouti_open(int stair);
/// Opens a stair whose guards are all gone; `redraw` also shows and announces it.
void HFZ_calc_louti_canopen(int stair, bool redraw);
void HFZ_setlouti_open(int stair, bool tip);
/// Announces a stair after a short pause, in which the keys are off.
void HFZ_louti_tip(int stair);
/// Make a bandit of floors 1-4, or the chief, a match for the hero.
void HFZ_fight_f1(int npc);
void HFZ_fight_f2(int npc);
void HFZ_fight_f3(int npc);
void HFZ_fight_f4(int npc);
void HFZ_fight_boss(int npc);
/// Replaces an NPC's numbers, items and skills by generated ones; see `Wulin::GenLurenNpcToBattle` for `level`.
void HFZ_set_npc_level(int npc, int level);

// ---- The four rich houses (RichHouses.cpp, ThiefWatch.cpp)

/// Whether the door of house 0-3 is open to the hero.
bool YW_gj_ms_state(int house);
void YW_set_gj_ms_state(int house, bool on);

// ---- The martial school (School.cpp, SchoolScenes.cpp)

void WG_fight_challenger(int npc, bool spar);
/// `n` lessons for the student in `slot`, or for a random place when that is none of the five.
void WG_p_add_student_level(int slot, int n);
/// Fills the first empty place from `from` on, or empties the first filled one.
void WG_p_change_student(bool add, int from);
int WG_p_get_student_count();
/// The tenths of the hero's art that a student has learned; -1 when there is no such place.
int WG_p_get_student_level(int slot);
/// Book a gain or a loss to both the school's total and the hero.
void WG_p_set_student_moneyadd(int n);
void WG_p_set_student_expadd(int n);
void WG_p_set_student_potadd(int n);
/// The school's totals.
int WG_p_get_student_moneyadd();
int WG_p_get_student_expadd();
int WG_p_get_student_potadd();

}  // namespace town
