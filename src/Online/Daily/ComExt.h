#pragma once

/// What the daily challenges change in maps and fights.
class ComExt {
public:
    static bool AutoAlive_isNpc_can_alive(int npc);
    static void LoadMap_preProcess(int mapId);
    static void Battle_After_CopyData();
    static bool Battle_Can_bEscape();
    static bool Battle_Npc_Xiqi(int npc);
    static bool Battle_reason_round_end();
};
