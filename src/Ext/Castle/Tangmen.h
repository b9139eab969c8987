#pragma once

#include "Core/Shell/Continuation.h"

/// The Tang clan's castle: its gates, the puzzle room, the elders' hall and the old master.
class Tangmen {
public:
    /// Whether the hero may enter a map. A refusal shows its tip; the puzzle room takes a key each time.
    static bool canEnterMap(int mapId);

    // The puzzle room, whose six floor marks must be pressed in order.

    static bool isAnqiFangUnlock();
    /// Shows or hides the stairs on the loaded map.
    static void refreshAnqifangMapInfo();
    /// Judges the marks pressed so far: the stairs open, the digits show, or the trap springs.
    static void checkAnqiFangIfneed();
    /// The hero steps on floor mark `digit` (1-6) of a room that is still closed, and the marks are judged.
    static void stepOnFloorMark(int digit);
    /// The room is loaded: unless it is open, the marks pressed are forgotten and the stairs hidden.
    static void loadAnqiFang();
    /// Draws its digit over a mark that was pressed in its turn.
    static void drawAnqiFangTitleIfneed(int code, int x, int y);

    // The elders' hall.

    /// Notes a win over an elder.
    static void BattleEnd(int result, int npc);
    static bool isRoom6Unlock();
    /// Shows or hides the stairs on the loaded map.
    static void refreshRoom6MapInfo();
    /// The book opens the stairs once all four elders are beaten.
    static void tapRoom6Book();

    // The old master, who appears to one who meditates on his stone.

    /// Starts the wait, if the hero sits on the stone with the clan's inner force selected.
    static void beginRecoverFP();
    /// Puts the master on the map once the wait is over.
    static void addRecoverStep();
    /// He offers a fight for the next hidden weapon, or small talk. False for anybody else.
    static bool talk(int npc);
    /// Settles a fight for the next of the box's hidden weapons.
    static void qianjijiaBattleEnd(int result, const Continuation& done);

    /// When the meditation on the stone began; 0 without one.
    static inline double beginFPTime = 0;
    /// Set while the fight for the hidden-weapon box runs.
    static inline bool qianghuaQianjijiaBattle = false;
};
