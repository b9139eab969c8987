/*
 * Trades the hero's pools against each other and lets them grow. `Breathing` spends `fp` on `hp`,
 * and `Recovery` spends it on `hp_max`, which wounds have lowered. `Meditation` and `Think` each
 * take one step through the shared `deepen`, the first on `fp` and `fp_level`, the second on `mp`
 * and `mp_level`, and differ in their gain and limit.
 */
#include <algorithm>
#include <cmath>

#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Res.h"

namespace {

bool hasForceSkill(const Player& hero) {
    return hero.get_selectNeigong_skillId() != kNoSkill && hero.GetSkillLevel(SkillId::kBasicForce) > 0;
}

/// What learning, and the jade bed, add to a step.
int insight(const Player& hero) {
    constexpr int kBedFactor = 5;
    const int root = static_cast<int>(std::sqrt(static_cast<float>(hero.GetSkillLevel(SkillId::kLiteracy))));
    // At least 1, so a hero without learning still gains. Literacy 100 gives 10, or 50 on the bed.
    return std::max(root, 1) * (Player::bedRest > 0 ? kBedFactor : 1);
}

/// What age and experience add to the depth that a pool can reach.
std::int64_t seasoning(const Player& hero) {
    return hero.yearsOfGrowth() * 50 + hero.exp / 1000;
}

/// Fills the pool; once it holds twice its depth, trades it all for one more point of depth.
MeditationResult deepen(int& pool, int& depth, int gain, std::int64_t limit) {
    // A step either fills or deepens. With depth 100 and gain 27, a pool of 190 goes to 217; the
    // next step empties it, surplus included, and makes the depth 101. At the limit the pool drops
    // to 199 instead, so the following step fills again.
    if (pool < 2 * depth) {
        pool += gain;
    } else if (depth < std::min<std::int64_t>(limit, Player::kDeepestPool)) {
        pool = 0;
        ++depth;
    } else {
        pool = 2 * depth - 1;
        return MeditationResult::kAtLimit;
    }
    return MeditationResult::kProgress;
}

}  // namespace

std::string Player::Breathing() {
    constexpr int kLeastForce = 50;
    if (!hasForceSkill(*this)) return Res::message(Message::kNoForceSkill);
    if (hp >= hp_max) {
        hp = hp_max;
        return Res::message(Message::kFullOfVigour);
    }
    if (fp_level < kLeastForce || fp < kLeastForce) return Res::message(Message::kBreathNeedsForce);
    // Two points of force buy one hit point. At hp 60 of 100 with 75 force, all 75 are spent for
    // 37 points, and hp becomes 97.
    const int spent = std::min(2 * (hp_max - hp), fp);
    fp -= spent;
    hp = std::min(hp + spent / 2, hp_max);
    return Res::message(Message::kBreathDone);
}

std::string Player::Recovery() {
    constexpr int kLeastSkill = 45;
    constexpr int kLeastForce = 150;
    constexpr int kForceSpent = 50;
    constexpr int kWorstWoundRatio = 4;
    if (!hasForceSkill(*this)) return Res::message(Message::kNoForceSkill);
    if (hp_max >= hp_full) {
        hp_max = hp_full;
        return Res::message(Message::kNotWounded);
    }
    const int skill = GetSkillLevel(get_selectNeigong_skillId()) + GetSkillLevel(SkillId::kBasicForce) / 2;
    if (skill < kLeastSkill) return Res::message(Message::kHealingDone);
    // The first test also keeps the division from a zero divisor. The ratio is a whole number:
    // with `hp_full` 100, an `hp_max` of 21 gives 4 and passes, 20 gives 5 and is refused.
    if (hp_max < 1 || hp_full / hp_max > kWorstWoundRatio) return Res::message(Message::kTooWoundedToHeal);
    if (fp_level < kLeastForce || fp < kLeastForce) return Res::message(Message::kHealingNeedsForce);
    fp -= kForceSpent;
    hp_max = std::min(hp_max + skill * 2 / 3, hp_full);
    return Res::message(Message::kHealingEffort);
}

MeditationResult Player::Meditation() {
    const int base = GetSkillLevel(SkillId::kBasicForce);
    const int selected = get_select_skill_level(Selected::kForce);
    if (base == 0) return MeditationResult::kNoBaseSkill;
    if (selected == 0) return MeditationResult::kNothingSelected;
    return deepen(fp, fp_level, (base + 2 * selected) / 40 + 2 * insight(*this),
                  forceMastery() * 10 + meditation_add + seasoning(*this));
}

MeditationResult Player::Think() {
    const int base = GetSkillLevel(SkillId::kBasicSpell);
    const int selected = get_select_skill_level(Selected::kSpell);
    if (base == 0) return MeditationResult::kNoBaseSkill;
    if (selected == 0) return MeditationResult::kNothingSelected;
    // Hero cards add nothing to this limit, and age and experience count only for the Maoshan
    // sect.
    return deepen(mp, mp_level, (base + 2 * selected) / 40 + 3 * insight(*this),
                  (selected + base / 2) * 10 + (class_id == SectId::kMaoshan ? seasoning(*this) : 0));
}
