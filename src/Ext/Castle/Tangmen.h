#pragma once

#include <functional>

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
    /// Draws its digit over a mark that was pressed in its turn.
    static void drawAnqiFangTitleIfneed(int code, int x, int y);

    // The elders' hall.

    /// Notes a win over an elder.
    static void BattleEnd(int won, int npc);
    static bool isRoom6Unlock();
    /// Shows or hides the stairs on the loaded map.
    static void refreshRoom6MapInfo();
    /// The book opens the stairs once all four elders are beaten.
    static void tapRoom6Book();

    // The old master, who appears to one who meditates on his stone.

    static void beginRecoverFP();
    static void addRecoverStep();
    /// True when `npc` is he.
    static bool talk(int npc);
    /// Settles a fight for the next of the box's hidden weapons.
    static void qianjijiaBattleEnd(int result, const std::function<void(int)>& done);

    /// When the meditation on the stone began; 0 without one.
    static inline double beginFPTime = 0;
    /// Set while the fight for the hidden-weapon box runs.
    static inline bool qianghuaQianjijiaBattle = false;
};
