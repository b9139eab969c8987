#pragma once

#include <array>
#include <string>

#include "Core/Shell/Continuation.h"

/// The slots of `task::temp_tasks_data`.
namespace TempTask {
constexpr int kVillainActive = 0;
constexpr int kVillainsIssued = 1;
constexpr int kVillainRegion = 2;
constexpr int kVillainExp = 3;
constexpr int kVillainPotential = 4;
constexpr int kVillainSeconds = 5;  ///< Since the current villain was posted.

// The three errands have five slots each, in the same order.
constexpr int kErrandSlots = 5;
constexpr int kFindPeopleTarget = 8;
constexpr int kFindPeopleActive = 9;
constexpr int kFindPeopleDone = 10;
constexpr int kFindPeopleFinished = 11;  ///< The reward is waiting.
constexpr int kFindPeopleReward = 12;
constexpr int kFindItemTarget = 13;
constexpr int kFindItemActive = 14;
constexpr int kFindItemDone = 15;
constexpr int kFindItemFinished = 16;
constexpr int kFindItemReward = 17;
constexpr int kKillTarget = 18;
constexpr int kKillActive = 19;
constexpr int kKillDone = 20;
constexpr int kKillFinished = 21;
constexpr int kKillReward = 22;

constexpr int kChoreKind = 23;
constexpr int kChoreActive = 24;

constexpr int kStoneActive = 25;
constexpr int kStonesIssued = 26;
constexpr int kStoneExp = 27;
constexpr int kStonePotential = 28;
constexpr int kStoneSeconds = 29;  ///< Since the last stone errand was handed out.

constexpr int kPlaySeconds = 30;    ///< Counted by the game tick since the program started.
constexpr int kMinuteSeconds = 31;  ///< Within the current played minute.
constexpr int kFreeRunningSeconds = 32;
constexpr int kRegenSeconds = 33;  ///< Toward the next regeneration.
constexpr int kVillainStrength = 34;
constexpr int kCount = 40;
}  // namespace TempTask

/// The old woman's chores, as `TempTask::kChoreKind` holds them.
namespace Chore {
enum Kind : int { kSweep, kCarryWater, kChopWood, kCount };
}

/// The values of `task::temp_skill61_task_state`.
namespace Revenge {
constexpr int kNotOffered = 0;
constexpr int kOffered = 1;
constexpr int kAvenged = 2;
}  // namespace Revenge

/// Talk and quests. Their state lasts for a run of the program and is never saved.
class task {
public:
    /// Forgets the wanted villain; called when the world is entered and on restart.
    static void reset();

    /// The talk entry of a character's menu.
    static void Talk(int npc);
    /// One of the remarks of a character with nothing to say.
    static void CommonDialog();

    /// The talk of a character whose lines are scripted.
    static void SpecialDialog(int npc);
    /// Asks with `text` for `count` pieces out of one bag slot (which must hold just that many when `exact`), and
    /// gives one `reward` in return unless it is 0. `cont` receives 1 once they are taken, else 0. A reward that would
    /// not fit leaves them in the bag, and the hero is told so. False when the hero lacks them, and so is not even
    /// asked.
    static bool _check_task_npc_item(int item, int count, bool exact, const std::string& text, const Continuation& cont,
                                     int reward = 0);

    /// The three errands: each giver hands one out, reminds of it, or takes the report.
    static void FindPeople();
    static void FindItem();
    static void KillPeople();
    /// The errand whose reward is waiting (0 the visit, 1 the item, 2 the kill); -1 for none.
    static int check_award();
    /// Pays that reward.
    static void GetAward();
    /// Counts one more reward and answers the factor, 1 to 2, by which it grows.
    static float countReward();

    /// The old woman hands out a chore.
    static void OldWoman();
    /// Does the `Chore` `kind`, if it is the one she asked for: a chant from dialog row `firstRow`, `cost` HP.
    static void OldWomanFinish(int kind, int firstRow, int cost);

    /// The four bouts that open the forge valley.
    static void PKMoxie();
    /// One of them; `onFailure` ends a failed test.
    static void _PKMoxieAtIndex(int bout, const Continuation& onFailure);
    /// The steward of the hero's house offers his services.
    static void MyPuren();

    /// Whether this is a year of the tournament.
    static bool isTournamentOpen();

    /// The constable posts a villain, or reminds of the one at large.
    static void KillWanted();
    /// Picks a map that hides no villain yet, notes it as taken, and writes its region to `region`.
    static int genBadmanLoc(int* region);
    /// Frees a map that `genBadmanLoc` handed out.
    static void clearBadmanLoc(int mapId);

    static std::array<int, TempTask::kCount> temp_tasks_data;
    static int last_talk_npc_id;                 ///< -1 before the first talk; during a talk still the previous one.
    static int bad_man_mapid;                    ///< Where the wanted villain stands; -1 for nowhere.
    static std::array<int, 50> bad_man_skill;    ///< A count, then pairs of skill id and level.
    static std::array<int, 8> bad_man_map_flag;  ///< The maps handed out by `genBadmanLoc`; 0 is a free entry.
    static int t_gywReWardsTimes;                ///< Quest and video rewards so far, counted round from 0 to 50.
    static int temp_skill61_task_state;          ///< The `Revenge` quest's stage.
    static bool task_in_get_skill62;             ///< The wine monk's fight is under way.

    /// The heading of every reward message, and the units that follow an amount.
    static constexpr const char* award = "你被奖励了：\n";
    static constexpr const char* award_exp = " 点经验 ";
    static constexpr const char* award_potential = " 点潜能 ";
    /// The notice board, without and with a villain at large; "o" is his name.
    static constexpr const char* bad_man_nothing = "本镇治安良好";
    static constexpr const char* bad_man_doing = "本镇正在缉拿人犯『o』";
};
