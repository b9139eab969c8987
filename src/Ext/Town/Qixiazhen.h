#pragma once

#include "Core/Shell/Continuation.h"

namespace CardGrade {
enum Value : int { kNormal, kSilver, kGold, kAny };
}

/// The town of 七侠镇 and its stronghold: the hooks that the world, combat, the menus and the game tick call. What the
/// town's own files ask of each other is in Town.h.
/// A hook that answers true has taken charge; its dialogs and fights go on after it has returned.
class Qixiazhen {
public:
    static constexpr int kCardCount = 108;
    static constexpr int kHorseCount = 15;

    // ---- The town (Town.cpp)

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
    /// The inn girl, who has lost her cat.
    static void KZ_mxb_talk();
    /// The wine jar that the cat hides in.
    static void KZ_yugang_talk();

    // ---- The bank (Bank.cpp)

    /// Opens the bank for its clerk, and refuses the young shopkeeper's trade until the album is earned.
    static bool Qianzhuang_Trade(int npc);
    /// Pays the interest for that much play.
    static void Qianzhuang_calc_lixiin(int seconds);

    // ---- The casino (Casino.cpp)

    /// The host offers his three games, the cursor on `initial`.
    static void Duchang(int initial);

    // ---- The horse race (HorseRace.cpp)

    /// The host sells a bet on three horses.
    static void Duma();
    /// Pays for the picks that placed; false while the race is still on.
    static bool Duma_award();
    /// Runs the race on.
    static void Duma_add_time(int seconds);
    /// The notice board with the field and its leaders.
    static void Duma_look();

    // ---- Hero cards (Cards.cpp, CardAlbum.cpp, CardCollector.cpp). An index outside 0-107 means card 0.

    /// The copies held in a `CardGrade`.
    static int XDJ_get_cardcount(int index, int grade);
    /// Opens one packet of noodles from that bag slot.
    static void XDJ_use_package(int bagSlot);
    static void XDJ_show_cardbook();
    /// The young shopkeeper, who may give the album for a dish.
    static void XDJ_talk_xiaodangjia();
    /// The collector, who sorts the album and rewards a full set.
    static void XDJ_talk_silang(int unused);

    // ---- The stronghold (Stronghold.cpp, StrongholdFights.cpp)

    /// Whether a bandit is on his floor; true for everybody else.
    static bool HFZ_get_npcshow(int npc);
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
    /// Runs the school on: lessons, comings and goings, and the cost of a waiting challenger.
    static void WG_time_step(int seconds);
};
