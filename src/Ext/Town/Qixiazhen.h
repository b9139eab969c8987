#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Shell/Continuation.h"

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

namespace CardGrade {
enum Value : int { kNormal, kSilver, kGold, kAny };
}

/// How many copies the album holds, and what its duplicates are worth.
struct CardSummary {
    int gems = 0;
    int money = 0;
    int gold = 0;
    int silver = 0;
    int normal = 0;

    int total() const { return gold + silver + normal; }
};

/// The town of 七侠镇 and its stronghold: the hooks that the world, combat, the menus and the game tick call.
/// A hook that answers true has taken charge; its dialogs and fights go on after it has returned.
class Qixiazhen {
public:
    static constexpr int kCardCount = 108;
    static constexpr int kHorseCount = 15;

    // ---- The town (Town.cpp)

    /// What the town remembers until the world is next entered, by `TownTemp` slot.
    static inline std::array<std::int32_t, 32> temp_qxz_data{};

    /// Forgets the temporaries and settles the stronghold's stairs; called whenever the world is entered.
    static void init();

    // ---- Escorts and the toll (Escort.cpp)

    static constexpr int kAgencyTalk = -1;

    /// The agency's talk for `kAgencyTalk`; for a map just entered, the delivery or a robbery.
    static void Biaoju(int where);
    /// The region that the running escort is bound for; negative without one.
    static int val_Biaoju(int which);
    /// The highwayman asks for his toll; true when he stops the hero. A refusal resets the map's `passEvent`.
    static bool PassLigui(int* passEvent);

    // ---- Letters and the inn (Letters.cpp)

    /// The courier hands out a letter, reminds of it or confirms its delivery.
    static void Letter_talk();
    /// Hands the letter over when `npc` is its addressee.
    static bool talk(int npc);
    /// The postmaster pays for a confirmed delivery.
    static void Letter_award();
    /// Moves the errand to another stage, keeping its addressee.
    static void Letter_set_state(int value, int which = 0);
    /// The inn girl, who has lost her cat.
    static void KZ_mxb_talk();
    /// The wine jar that the cat hides in.
    static void KZ_yugang_talk();

    // ---- The bank (Bank.cpp)

    /// Interest accrued but not yet credited.
    static inline float tmp_lixi = 0;

    /// Opens the bank for its clerk, and refuses the young shopkeeper's trade until the album is earned.
    static bool Qianzhuang_Trade(int npc);
    /// The interest on one unit for a day of play.
    static float Qianzhuang_get_lilv();
    /// The interest balance.
    static int Qianzhuang_get_lilx();
    /// Pays the interest for that much play.
    static void Qianzhuang_calc_lixiin(int seconds);

    // ---- The casino (Casino.cpp, FruitMachine.cpp, PrizeWheel.cpp, Dice.cpp)

    /// Whether each game is open, and so needs its frame timer.
    static inline std::array<bool, 3> duchuan_trig{};

    /// The host offers his three games, the cursor on `initial`.
    static void Duchang(int initial);
    /// Open the fruit machine, the prize wheel and the dice.
    static void Duchang_laohuji(int stake);
    static void Duchang_dazhuanpan(int stake);
    static void Duchang_zhitouzi(int stake);

    // ---- The horse race (HorseRace.cpp)

    static const std::array<const char*, kHorseCount> duma_house_name;

    /// The host sells a bet on three horses.
    static void Duma();
    /// Pays for the picks that placed; false while the race is still on.
    static bool Duma_award();
    /// Runs the race on.
    static void Duma_add_time(int seconds);
    /// The notice board with the field and its leaders.
    static void Duma_look();

    // ---- Hero cards (Cards.cpp, CardAlbum.cpp, CardCollector.cpp). An index outside 0-107 means card 0.

    static const std::array<const char*, kCardCount> xdj_names;
    /// Each card's rank in bankers' numerals.
    static const std::array<std::string, kCardCount> xdj_paimings;
    static inline std::vector<QXZ_XDJ_Card> xdj_cards;

    /// A card's texts and values; the first call reads the file.
    static const QXZ_XDJ_Card& XDJ_get_card(int index);
    /// Makes the next `XDJ_get_card` read the file again.
    static void XDJ_clear_cards();
    /// The copies held in a `CardGrade`.
    static int XDJ_get_cardcount(int index, int grade);
    /// Adds copies, unless 90 of that grade are held already.
    static void XDJ_add_cardcount(int index, int n, int grade);
    static void XDJ_set_cardcount(int index, int n, int grade);
    static bool XDJ_is_newadd_card(int index);
    static void XDJ_set_newadd_card(int index, bool mark);
    /// Sums the collection up; with `sort` it also keeps only each card's best copy, leaving the caller to pay.
    static CardSummary XDJ_card_order(bool sort);
    /// Opens one packet of noodles from that bag slot.
    static void XDJ_use_package(int bagSlot);
    static void XDJ_show_cardbook();
    static void XDJ_show_carddetail(int index);
    /// The young shopkeeper, who may give the album for a dish.
    static void XDJ_talk_xiaodangjia();
    /// The collector, who sorts the album and rewards a full set.
    static void XDJ_talk_silang(int unused);

    // ---- The stronghold (Stronghold.cpp, StrongholdFights.cpp). Stair 2 is on floor 1, stair 5 on floor 4.

    /// Whether a bandit is on his floor; true for everybody else.
    static bool HFZ_get_npcshow(int npc);
    static void HFZ_set_npcshow(int npc, bool show);
    /// Puts every bandit back on his floor.
    static void HFZ_reset_npcshow();
    static bool HFZ_islouti_open(int stair);
    /// Opens a stair whose guards are all gone; `redraw` also shows and announces it.
    static void HFZ_calc_louti_canopen(int stair, bool redraw);
    static void HFZ_setlouti_open(int stair, bool tip);
    /// Announces a stair after a short pause, in which the keys are off.
    static void HFZ_louti_tip(int stair);
    /// Patches the current map, if it is `mapId`, for the state of the stronghold, the rescue and the school.
    static void HFZ_map_process(int mapId);
    /// Whether the door with this event code may be used; a refusal explains itself.
    static bool HFZ_can_do_event(int code);
    /// True when a patrol stops the hero, who is not in the bandits' uniform.
    static bool HFZ_Pass_xunshi(int* passEvent);
    /// The talks of the patrols, of the captive, and of thug 0-3, who likes his wine.
    static void HFZ_xunshao_talk();
    static void HFZ_zhanglinger_talk();
    static void HFZ_wine_talk(int thug);
    /// Unmasks the four brothers when the hero first faces the figure on the fourth floor.
    static bool HFZ_f4_onEnter(int npc);
    /// Starts the fight against a bandit or the school's challenger.
    static bool HFZ_fight_process(int npc, bool spar);
    /// Make a bandit of floors 1-4, or the chief, a match for the hero.
    static void HFZ_fight_f1(int npc);
    static void HFZ_fight_f2(int npc);
    static void HFZ_fight_f3(int npc);
    static void HFZ_fight_f4(int npc);
    static void HFZ_fight_boss(int npc);
    /// Replaces an NPC's numbers, items and skills by generated ones; see `Wulin::GenLurenNpcToBattle` for `level`.
    static void HFZ_set_npc_level(int npc, int level);
    /// Whether a fight against `npc` neither kills the hero nor pays loot.
    static bool HFZ_is_fight_cannotdead(int npc);

    // ---- The county office (CountyOffice.cpp)

    /// The magistrate orders the campaign against the stronghold.
    static void XY_zx_talk(int unused);
    /// The head constable hands out a fugitive case.
    static void XY_bt_talk();
    /// The innkeeper's greeting.
    static void XY_txy_talk();
    /// Puts a fugitive on the map just loaded. Always false: he needs no slot of his own.
    static bool XY_bt_loadMap(int mapId);
    /// Settles a win over a fugitive or a patrol, then calls `done`.
    static bool XY_bt_killend(int npc, const Continuation& done);

    // ---- The four rich houses (RichHouses.cpp, ThiefWatch.cpp)

    /// Whether the door of house 0-3 is open to the hero.
    static bool YW_gj_ms_state(int house);
    static void YW_set_gj_ms_state(int house, bool on);
    /// The butlers: a trial fight, news of the campaign, twenty robes, a name in the world.
    static void YW_gj_a_talk();
    static void YW_gj_b_talk();
    static void YW_gj_c_talk();
    static void YW_gj_d_talk();
    /// The masters: the night watch, the rescue, a purchase, an oath.
    static void YW_a_talk(int unused);
    static void YW_b_talk(int unused);
    static void YW_b_wife_talk();
    static void YW_c_talk(int unused);
    static void YW_d_talk(int unused);
    /// True, and says why, while the hero must not leave his watch.
    static bool YW_a_must_in_room();
    /// Runs the watch on.
    static void YW_a_time(int seconds);

    // ---- Bosses (BossHunt.cpp)

    /// Uses the search warrant or the sect's intelligence in that bag slot.
    static void Boss_use_package(int bagSlot);
    /// Settles a win over the first boss, then calls `done`.
    static bool Boss_killend(int npc, const Continuation& done);
    /// A sect's leader puts torn pages together; two of them also teach a secret.
    static bool Boss_zhangmen_talk(int npc);

    // ---- The martial school (School.cpp, SchoolScenes.cpp)

    /// The old merchant sells his shop.
    static void WG_talk();
    /// The steward recruits and reports.
    static void WG_open_talk();
    /// A student, by his map event, shows what he has learned.
    static void WG_onenter_student(int event);
    static void WG_fight_challenger(int npc, bool spar);
    /// Runs the school on: lessons, comings and goings, and the cost of a waiting challenger.
    static void WG_time_step(int seconds);
    /// `n` lessons for the student in `slot`, or for a random place when that is none of the five.
    static void WG_p_add_student_level(int slot, int n);
    /// Fills the first empty place from `from` on, or empties the first filled one.
    static void WG_p_change_student(bool add, int from);
    static int WG_p_get_student_count();
    /// The tenths of the hero's art that a student has learned; -1 when there is no such place.
    static int WG_p_get_student_level(int slot);
    /// Book a gain or a loss to both the school's total and the hero.
    static void WG_p_set_student_moneyadd(int n);
    static void WG_p_set_student_expadd(int n);
    static void WG_p_set_student_potadd(int n);
    /// The school's totals.
    static int WG_p_get_student_moneyadd();
    static int WG_p_get_student_expadd();
    static int WG_p_get_student_potadd();
};
