#pragma once

#include <array>
#include <string>

#include "Core/Res/Ids.h"

/// What a skill is for; also the numbers of the hero's selection slots.
namespace SkillType {
enum Value : int { kFist, kWeapon, kLight, kForce, kParry, kKnowledge, kSpell };
}

namespace WeaponType {
enum Value : int { kNone = 0, kBlade = 1, kSword = 6, kStaff = 7, kWhip = 9, kHidden = 10 };
}

/// The numbers of one attack or dodge move; its narration is the same row of the move texts.
struct AttackMove {
    int level;     ///< the lowest skill level that draws it
    int absorb;    ///< damage taken falls by this times the attack skill's level
    int pieces;    ///< hidden weapons thrown
    int strength;  ///< extra chance, in percent, that the blow adds part of the attacker's strength
    int hit;       ///< hit bonus, in fifties
    int parry;     ///< parry bonus, in fifties
    int wound;     ///< how far the target's wound limit falls
    int damage;    ///< added to the attack
};

/// A run of consecutive rows of `Skill::a`.
struct MoveGroup {
    int first;
    int count;
};

/// Ties a skill to its row of `Skill::e`.
struct SkillMoves {
    int key;
    int group;
};

/// After `move` the battle also plays `next`.
struct FollowUp {
    int move;
    int next;
};

/// The martial skills and their moves. The rows are in content/.
class Skill {
public:
    static constexpr int ct_skill = SkillId::kCount;
    static constexpr int ct_a = TableSize::kMoves;
    static constexpr int ct_gongji_desc = TableSize::kAttackMoveSkills;
    static constexpr int ct_shenfa_desc = TableSize::kDodgeMoveSkills;
    static constexpr int ct_a_next = TableSize::kFollowUps;
    static constexpr int kNone = 255;  ///< "no skill" in the three base-skill tables

    static const std::array<std::string, ct_skill> skill_name;
    static const std::array<int, ct_skill> skill_type;         ///< a `SkillType`
    static const std::array<int, ct_skill> skill_weapon_type;  ///< a `WeaponType`
    static const std::array<int, ct_skill> skill_classid;      ///< the sect that teaches it, -1 for none

    static const std::array<int, TableSize::kWeaponBaseSkills> weapon_to_base_skill;  ///< by `WeaponType`
    static const std::array<int, TableSize::kTypeBaseSkills> base_skill;              ///< by `SkillType`
    static const std::array<int, SectId::kCount> class_know_skill;                    ///< by sect

    static const std::array<AttackMove, ct_a> a;
    static const std::array<MoveGroup, TableSize::kMoveGroups> e;
    /// Attack moves by skill id; 天师掌法 backed by a spell has the keys 10047, 20047 and 30047.
    static const std::array<SkillMoves, ct_gongji_desc> gongji_desc;
    /// Dodge moves by light skill.
    static const std::array<SkillMoves, ct_shenfa_desc> shenfa_desc;
    static const std::array<FollowUp, ct_a_next> a_next;

    /// Whether the skill is one of the basics that the schools' skills build on.
    static bool Is_Base_Skill(int id);
    /// Whether `id` names a skill.
    static bool checkSkillEnable(int id);
    /// Whether a spouse may pass the skill on.
    static bool checkMarriedSkillEnable(int id);
    /// The narration of row `n` of `a`.
    static std::string GetAttackDesc(int n);
    /// Row `n` of the hit results and conditions.
    static std::string GetHitDesc(int n);
    /// The name of the sect that teaches the skill, or "江湖武学".
    static std::string GetSkillClass(int id);
};
