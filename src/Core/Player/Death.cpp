/*
 * Takes the price of a death from the hero and gives it back for a revival pill, with dead_pending
 * linking the two so that one death is undone at most once.
 */
#include <algorithm>

#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Platform/Device/Random.h"

void Player::PlayerDead() {
    constexpr int kLuckRoll = 6;
    // The copies must come before the cuts below, or the pill would restore reduced values.
    dead_bliss = bliss;
    dead_exp = exp;
    dead_skills = skills;
    dead_pending = true;
    potential /= 2;
    exp = exp * 9 / 10;
    money = money * 4 / 5;
    bliss = bliss > platform::randomBelow(kLuckRoll) ? bliss - platform::randomBelow(kLuckRoll) : 0;
    for (SkillSlot& skill : skillSlots()) {
        if (skill.empty() || skill.level <= 0) continue;
        // A skill that falls to 0 keeps its id and slot but loses its other values.
        if (--skill.level == 0) skill = {skill.id};
    }
}

void Player::PlayerDeadUseHuanhundan() {
    if (!dead_pending || GetItemCount(ItemId::kRevivalPill) < 1) return;
    LoseItem(ItemId::kRevivalPill, 1);
    dead_pending = false;
    potential *= 2;
    money = money * 5 / 4;
    exp = std::max(exp, dead_exp);
    bliss = std::max({bliss, dead_bliss, 0});
    skills = dead_skills;
}
