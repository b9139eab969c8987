/*
 * Classifies skills by where their ids lie and fetches their texts from the tables of Res.
 */
#include "Core/Res/Skill.h"

#include "Core/Res/Ids.h"
#include "Core/Res/Res.h"
#include "Core/Res/VeskData.h"

bool Skill::Is_Base_Skill(int id) {
    return id < SkillId::kLiteracy || id == SkillId::kBasicHidden;
}
bool Skill::checkSkillEnable(int id) {
    return id >= 0 && id < ct_skill;
}
bool Skill::checkMarriedSkillEnable(int id) {
    // Refuses the whole run of ids including both ends, so it depends on their order.
    return id < SkillId::kImmortalForce || id > SkillId::kDemonForce;
}
std::string Skill::GetAttackDesc(int n) {
    return Res::readtext(TextTable::kMoves, n);
}
std::string Skill::GetHitDesc(int n) {
    return Res::readtext(TextTable::kHits, n);
}

std::string Skill::GetSkillClass(int id) {
    // The id is checked first because it then indexes skill_classid.
    return checkSkillEnable(id) && skill_classid[id] > SectId::kNone ? VeskData::class_name[skill_classid[id]]
                                                                     : "江湖武学";
}
