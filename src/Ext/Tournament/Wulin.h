#pragma once

#include <array>
#include <functional>
#include <string>

#include "Core/Res/NPC.h"
#include "Core/Shell/Continuation.h"

/// The martial tournament, and the opponents generated for it and for the regions' scenes.
class Wulin {
public:
    // ---- Generated opponents (Opponents.cpp, OpponentSkills.cpp, RivalNames.cpp)

    /// How a fight against one ended. The hero does not die of losing it.
    enum Result : int { kLost = -1, kEndedEarly = 0, kWon = 1 };
    /// Receives a `Result`, and the continuation that puts the battle away.
    using FightEnd = std::function<void(int result, const Continuation& leaveBattle)>;

    /// The id that a fight gives a generated opponent; his rows are the three below, which the world keeps.
    static constexpr int wl_npc_id = GeneratedNpc::wl_npc_id;
    static constexpr int kAnySect = -1;
    static inline NPCATTRIB& npc_attr = GeneratedNpc::npc_attr;
    static inline NpcItems& npc_item = GeneratedNpc::npc_item;
    static inline NPCSKILLINFO& npc_skill = GeneratedNpc::npc_skill;
    /// He is a passer-by of some scene and no rival of the ring; then the next two are his name and his fight's end.
    static inline bool isLuren = false;
    static inline std::string lurenName;
    static inline FightEnd m_luren_c1cb;

    /// The rivals' names by ring level, and the hero's titles by a fifth of it.
    static const std::array<const char*, 250> npc_lv_name;
    static const std::array<const char*, 49> chenghao;

    /// Generates an opponent without starting the fight, whose caller also chooses the image.
    /// A `level` of 0 or less is minus his strength in per cent of the hero's.
    static void GenLurenNpcToBattle(int level, const std::string& name, int image, int sect, FightEnd onEnd);
    /// Generates the rival of that ring level.
    static void GenLeitaiNpc(int ringLevel);
    /// Gives the opponent the basic skills and a choice of his sect's at `level`, and a weapon to go with them.
    static void SetNPCSkillSomeLevel(int level, int weaponPercent);
    static std::string GetNpcName();
    /// The opponent's level in a skill; 0 when he lacks it.
    static int GetSkillLevel(int skill);
    /// Hands the end of the fight to the scene that generated the opponent, or to the ring.
    static void BattleEnd(int result, const Continuation& done);

    // ---- The tournament (Ring.cpp, Award.cpp)

    enum class RingAnswer { kFightBegins, kNotRegistered, kClosed };
    /// Added to the run of wins in `Lasting::kTournamentAward` while an award waits.
    static constexpr int kAwardWaits = 10000;

    /// The hero steps up to the ring.
    static RingAnswer OnLeitai();
    /// Enters a `Result` in the hero's record and tells how the fight went.
    static void settleRingFight(int result, const Continuation& done);
    /// The board: 0 shows the hero's record, any other entry the award that it would earn.
    static void OnViewMenu(int entry);
    static bool isRegisteredThisYear();
    /// Clears the registration and the standing of another year. A waiting award stays.
    static void p_tryResetNotJoin();
    static bool hasAward();
    /// Hands the award out, once the hero's tournament is over.
    static void OnGetAwardMenu();
    /// Answers the award for the hero's ring level in words and, unless `preview`, grants and shows it.
    static std::string try_push_award(bool preview);
};
