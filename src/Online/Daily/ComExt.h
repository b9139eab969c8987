#pragma once

/// What the daily challenges change in maps and fights.
class ComExt {
public:
    /// Whether the game's tick may revive a dead character; the bosses come back only with their day.
    static bool AutoAlive_isNpc_can_alive(int npc);
    /// Settles who is alive on a dungeon's map or the port's; false for any other map.
    static bool LoadMap_preProcess(int mapId);
    /// Makes a challenge's boss ready, once both fighters have been copied.
    static void Battle_After_CopyData();
    static bool Battle_Can_bEscape();
    /// Rolls whether an opponent who could recover by breathing does.
    static bool Battle_Npc_Xiqi(int npc);
    /// Whether the fight is over although both still stand.
    static bool Battle_reason_round_end();
};
