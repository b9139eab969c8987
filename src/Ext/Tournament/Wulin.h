#pragma once

#include <functional>
#include <string>
#include "Core/Res/NPC.h"

/// The martial tournament and the opponents generated for it.
class Wulin {
public:
    /// The id that a fight gives a generated opponent; his rows are the three below.
    static constexpr int wl_npc_id = -10;
    static inline NPCATTRIB npc_attr{};
    static inline NpcItems npc_item{};
    static inline NPCSKILLINFO npc_skill{};
    static std::string GetNpcName();
    static int GetSkillLevel(int skill);
    static void BattleEnd(int result, const std::function<void(int)>& done);
    static void OnLeitai();
    static void OnViewMenu(int entry);
    static bool hasAward();
    static void OnGetAwardMenu();
    static void p_tryResetNotJoin();
};
