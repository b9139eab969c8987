#pragma once

#include <functional>

/// The Tang clan's castle.
class Tangmen {
public:
    /// Set while the fight for the hidden-weapon box runs.
    static inline bool qianghuaQianjijiaBattle = false;
    static bool talk(int npc);
    static bool canEnterMap(int mapId);
    static bool isAnqiFangUnlock();
    static void refreshAnqifangMapInfo();
    static void checkAnqiFangIfneed();
    static void drawAnqiFangTitleIfneed(int code, int x, int y);
    static bool isRoom6Unlock();
    static void refreshRoom6MapInfo();
    static void tapRoom6Book();
    static void beginRecoverFP();
    static void addRecoverStep();
    static void BattleEnd(int won, int npc);
    static void qianjijiaBattleEnd(int result, const std::function<void(int)>& done);
};
