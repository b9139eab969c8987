#pragma once

/// The underworld, as the rest of the game sees it.
class YwdExt {
public:
    static bool InitEnterYwd();
    static bool CanShowHeibai();
    static void ProcessMap(int mapId, bool redraw);
    static void MapEvent(int event);
    static bool SpecialDialig(int npc);
    static void TimeAdd(int seconds);
    static int UseItem(int bagSlot);
    static bool BattleStepNpcHeadProcess(int npc, int step);
    static bool doMagicIfTaskGetSkill66(int targetSide, int npc);
    static void BattleEnd(int won, int npc);
};
