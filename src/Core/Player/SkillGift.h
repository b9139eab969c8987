#pragma once

#include "Core/Player/Player.h"

/// Gives the hero a skill at level 1. False, and nothing changes, when he knows it already or has no slot free.
inline bool giveSkill(Player& hero, int skill) {
    const int slot = hero.GetSkillLevel(skill) < 1 ? hero.SetNewSkill(skill) : -1;
    if (slot < 0) return false;
    hero.skills[slot].level = 1;
    hero.SetSkillUpgrate(slot);
    return true;
}
