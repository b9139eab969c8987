#pragma once

#include <array>

/// The underworld: ten judges between a hero and rebirth, and the ghosts that have escaped them.
class YwdExt {
public:
    // ---- The way in and out (Entry.cpp)

    /// Lets the two reapers appear under the hanging tree, for a starving hero who has lived enough.
    static bool CanShowHeibai();
    /// Puts a hero who is bound for the underworld at its gate; false for any other.
    static bool InitEnterYwd();
    /// Frees the hero and puts him at the start of the first map.
    static void P_MoveToPingAnZhen();

    // ---- Its maps and people (Maps.cpp, Talk.cpp)

    /// Shapes the loaded map by the hero's progress. With `reload` its rows have been through this before.
    static void ProcessMap(int mapId, bool reload);
    /// The talk of those who have a part in the story; false for anybody else.
    static bool SpecialDialig(int npc);

    // ---- The wells and the mirror platform (Wells.cpp), and the soup (Renaming.cpp)

    static void MapEvent(int event);
    /// The game tick, which forgets the knocks on the platform.
    static void TimeAdd(int seconds);
    /// Lets the hero who drinks the soup of forgetting take a new name; false for any other item.
    static bool UseItem(int bagSlot);
    /// Whether the hero has that many gems; tells him when he has not.
    static bool P_CheckBaoshiEnough(int price);
    static void P_DrawCharacter(int chosen);
    static void P_DrawAlloc(int cursor);

    // ---- Its fights (Fights.cpp)

    /// Plays an escaped ghost's own turn when that is due; false when the opponent is to act as usual.
    static bool BattleStepNpcHeadProcess(int npc, int step);
    /// Now and then aims the judge's brush at a judge's inner force, which the winner then learns.
    static bool doMagicIfTaskGetSkill66(int targetSide, int npc);
    /// Turns a won fight into progress.
    static void BattleEnd(int result, int npc);

    /// The four attributes offered at the aptitude well, and the points not yet placed.
    static inline std::array<int, 5> points{20, 20, 20, 20, 0};
    static inline int event34Choice = 0;    ///< The body chosen at the body well.
    static inline int event35Cursor = 0;    ///< The attribute chosen at the aptitude well.
    static inline int event39TapCount = 0;  ///< Knocks on the mirror platform since the last tick.
    /// The coming fight with the ghost king is the one he has asked for.
    static inline bool battleEndForNpc315 = false;
};
