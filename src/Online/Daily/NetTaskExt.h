#pragma once

#include <string>

#include "Core/Shell/Continuation.h"

/// The daily challenges, by the numbers under which the service ranks them.
namespace MTTDType {
constexpr int kDesert = 1;
constexpr int kStarMine = 2;
constexpr int kBlackRuins = 3;
constexpr int kDuel = 4;
}  // namespace MTTDType

/// The daily online activities. All their times are those of the corrected clock.
class NetTaskExt {
public:
    // The gate and the calendars (Gate.cpp).

    /// Whether the device's clock is within ten minutes of the corrected one.
    static bool p_checkLocalTime();
    static bool p_checkNetwork();
    /// Both. A refusal is a tip that ends in `name`; after it `done` runs, or the map is repainted.
    static bool p_checkLocalTimeAndNetwork(const std::string& name, const Continuation& done);
    /// The day number: days since 1 November 2017, turning at midnight UTC+8 wherever the player is.
    static int p_getFactDaysForm2017();
    /// The local week (0-53, from Monday), weekday (1-7, Sunday last) and day of the year (0-365).
    static int p_getFactDateWeeksInYear();
    static int p_getFactDateDaysInWeek();
    static int p_getFactDateDaysInYear();

    // The counters that are packed into the hero's saved slots (Counters.cpp).

    /// How often he has signed in this week, which week that is, and the day of the year after his last sign-in.
    static int p_getSignTimesInWeek();
    static void p_setSignTimesInWeek(int times);
    static int p_getSignWeeksInYear();
    static void p_setSignWeeksInYear(int week);
    static int p_getSignDaysInYear();
    static void p_setSignDaysInYear(int day);
    /// The day number of his last run of an `MTTDType`; today's for any other number.
    static int p_getLastMTTDDays(int type);
    static void p_setLastMTTDDays(int type, int day);
    /// The day of the year on which the black market last forgot his purchases.
    static int p_getBMResetDaysInYear();
    static void p_setBMResetDaysInYear(int day);
    /// Today's purchases of one of the market's three set materials, up to 999; 1000 for any other item.
    static int p_getBMSuitBuyCount(int item);
    static void p_setBMSuitBuyCount(int item, int count);
    /// The day number of the last transfer of a save.
    static int p_getBLESyncDaysForm2017();
    static void p_setBLESyncDaysForm2017(int day);

    // The sign-in (SignIn.cpp).

    static void Show_Daliy_Sign();

    // The dungeons and the duel (Challenges.cpp, RankingBoard.cpp).

    static void Show_Daliy_MTTD();
    static void Show_OnlineBiwuMenu();
    /// Scores a fight that has ended, won or lost; false when `npc` is no challenge's boss.
    static bool Daliy_MTTD_End(int npc);
    /// Pays for the damage, records the run, uploads it and shows the board.
    static void p_show_MTTD_reward(int damage, int type);
    /// Opens a challenge's board with the keys off. With `fetch` it asks for the ranking; without, the caller does.
    /// By default the board has the screen to itself.
    static void Show_MTTD_Rank(int type, const std::string& title = "伤害排行榜:", int headerY = 13, int rows = 6,
                               bool fetch = true);

    // The expedition (Expedition.cpp) and its destination, the dragon port (DragonPort.cpp).

    /// The factor of the port's fights and rewards, set whenever its map is loaded.
    static inline float Jinlonggang_npc_strength = 1;

    static void onMenu_Chuzheng();
    /// The menu of a destination that has been paid for.
    static void onChuzheng_detail(const std::string& name, const std::string& description, Continuation onEnter);
    /// Begins the port's day if it is a new one, and leaves dead only those who were beaten in it.
    static void Jinlonggang_map_load();
    static void Jinlonggang_kuli_talk();
    /// Starts the fight; false when `npc` is not of the port.
    static bool Jinlonggang_npc_EnterBattle(int npc, bool spar);
    /// Pays for a kill in place of the usual loot, then calls `done`; false when `npc` is not of the port.
    static bool Jinlonggang_npc_killend(int npc, const Continuation& done);
    /// Lists the chief's special moves after the first `count`, as today's hints have left them.
    static void Jinlonggang_boss_magicAdd(int count);

    // The sects' leaders (SectLeaders.cpp).

    enum class NoRewardReason { kNone, kGate, kSwitchedOff, kDailyLimit };
    /// Why the leader's fight that began last does not count.
    static inline NoRewardReason ZhangmenCannotRewardReason = NoRewardReason::kNone;

    /// The strength to which the hero's kills have pushed a leader; `fallback` for anybody else.
    static float ZhangmenStrengthIfneed(int npc, bool* isLeader, float fallback);
    /// Starts the fight, after a tip if it cannot count; false when `npc` is no leader.
    static bool ZhangmenBattleCheckIfneed(int npc, bool spar);
    /// After a won fight that counts: adds the leader's drop to the loot, counts the kill and answers true.
    static bool ZhangmenKilledItemSet();

    // The rewarded video (RewardVideo.cpp).

    /// When the last video was started.
    static inline int beginShowAdTime = 0;

    static bool Can_ShowRewardAd();
    static void Show_RewardAd();
    /// Lights the booth on the loaded map, or draws its curtain; answers whether a reward is to be had.
    static bool Ad_DidloadCallback(int unused);
    /// A video has ended.
    static void Ad_GetRewardCallback(int watched);

    // The mailbox (Mailbox.cpp).

    static void Show_Mails();
    /// Fetches in the background.
    static void Pull_Mails();
};
