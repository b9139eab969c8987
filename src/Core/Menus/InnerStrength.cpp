/*
 * Serves the menus for inner force and mana: recovering a pool by an exercise, setting its boost
 * and, for force, breathing and healing. Both pools share one recovery loop and one boost chooser,
 * and a `Pool` constant supplies the member, skill ids and messages that differ. The menu
 * callbacks wrap `done`, so the map is repainted before the caller hears that an entry has ended.
 * The hero's `auto_mode` is set for the length of a recovery and cleared when it ends.
 */
#include <algorithm>

#include "Core/Menus/ExerciseLoop.h"
#include "Core/Menus/MenuPoints.h"
#include "Core/Menus/TrainingMenus.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Res.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"
#include "Platform/Strings.h"

namespace {

/// What tells force from mana.
struct Pool {
    // A pointer to member lets the one chooser read and write either `fp_plus` or `mp_plus`.
    int Player::*boost;
    int baseSkill;
    int selection;
    Message nothingSelected;
    Message skillTooLow;
    Message boostLimit;
};
constexpr Pool kForcePool{&Player::fp_plus,       SkillId::kBasicForce,       Selected::kForce,
                          Message::kNoForceSkill, Message::kForceSkillTooLow, Message::kForceBoostLimit};
constexpr Pool kManaPool{&Player::mp_plus,       SkillId::kBasicSpell,       Selected::kSpell,
                         Message::kNoSpellSkill, Message::kSpellSkillTooLow, Message::kManaBoostLimit};

// Progress ends silently, `kNothingSelected` gets its own message, and any other result is told as
// a skill that is too low. `pool` is captured by reference, which holds because the callers pass
// namespace constants.
Continuation explainEnding(const Pool& pool, const Continuation& done) {
    return [&pool, done](int ending) {
        const auto result = static_cast<MeditationResult>(ending);
        if (result == MeditationResult::kProgress) return UI::Continue(done, 0);
        UI::ShowNotice(
            Res::message(result == MeditationResult::kNothingSelected ? pool.nothingSelected : pool.skillTooLow), done);
    };
}

void chooseBoost(const Pool& pool, int selectedSkill, const Continuation& done) {
    constexpr int kMostBoost = 999;
    if (selectedSkill == kNoSkill) return UI::ShowNotice(Res::message(pool.nothingSelected), done);
    Player& hero = *Player::si();
    const int base = hero.GetSkillLevel(pool.baseSkill);
    // Averages the selected skill's level with half the base level, in whole numbers: base 61 and
    // selected 80 give (80 + 30) / 2 = 55. A base level of 0 gives 0 whatever is selected.
    const int limit =
        base == 0 ? 0 : std::clamp((hero.get_select_skill_level(pool.selection) + base / 2) / 2, 0, kMostBoost);
    UI::_fp_mp_plush_menu(limit, hero.*pool.boost, 53, 44, [&pool, &hero, limit, done](int value) {
        hero.*pool.boost = value;
        value == limit ? UI::ShowNotice(platform::format(Res::message(pool.boostLimit), value), done)
                       : UI::Continue(done, 0);
    });
}

// Reports 0 whatever code comes in, which for a menu's `done` means that it stays open.
Continuation backToMenu(const Continuation& done) {
    return [done](int) {
        UI::RepaintMap();
        done(0);
    };
}

}  // namespace

int UI::FPCallback(int index, const Continuation& done) {
    enum Entry { kMeditate, kBoost, kBreathe, kHeal };
    const Continuation back = backToMenu(done);
    switch (index) {
        case kMeditate: RecoverFP(back); break;
        case kBoost: FPPlusMenu(back); break;
        case kBreathe: ShowNotice(Player::si()->Breathing(), back); break;
        case kHeal: HealWounds(back); break;
        default: break;
    }
    return 0;
}

int UI::MPCallback(int index, const Continuation& done) {
    enum Entry { kContemplate, kBoost };
    if (index == kContemplate) RecoverMP(backToMenu(done));
    if (index == kBoost) MPPlusMenu(backToMenu(done));
    return 0;
}

void UI::RecoverFP(const Continuation& done) {
    _recover_fp_mp(true, explainEnding(kForcePool, done));
}

void UI::RecoverMP(const Continuation& done) {
    _recover_fp_mp(false, explainEnding(kManaPool, done));
}

void UI::_recover_fp_mp(bool force, const Continuation& done) {
    Player& hero = *Player::si();
    if (force) menus::meditationBegins();
    hero.auto_mode = force ? AutoMode::kMeditation : AutoMode::kThinking;
    // `pool` and `depth` are references into the hero, so each redraw shows current values
    // although the lambda is built once.
    auto drawBar = [force, &pool = force ? hero.fp : hero.mp, &depth = force ? hero.fp_level : hero.mp_level] {
        if (force) menus::meditationStep();
        DrawProgressBox(2 * depth, pool, pool, depth);
    };
    auto step = [force, &hero] { return static_cast<int>(force ? hero.Meditation() : hero.Think()); };
    RunExercise({force ? hero.GetFPSpeed() : hero.GetMPSpeed(), drawBar, step}, [&hero, done](int ending) {
        // Cleared before the ending is passed on, so that what `done` opens does not run in the
        // exercise's mode.
        hero.auto_mode = AutoMode::kNone;
        Continue(done, ending);
    });
}

void UI::FPPlusMenu(const Continuation& done) {
    chooseBoost(kForcePool, Player::si()->get_selectNeigong_skillId(), done);
}

void UI::MPPlusMenu(const Continuation& done) {
    chooseBoost(kManaPool, Player::si()->select_skills[Selected::kSpell], done);
}

void UI::_fp_mp_plush_menu(int maximum, int value, int x, int y, const Continuation& done) {
    LREventListener::setEnable(true);
    UIUtils::ShowNumberField(
        maximum, value, x, y, 32, [done](int, int chosen) { done(chosen); }, 100, 10, 1, 1);
}
