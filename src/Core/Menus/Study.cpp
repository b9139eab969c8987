/*
 * Sets up one run of practice or study on a skill slot and hands it to `RunExercise` as a speed, a
 * bar to draw, a step to take and an action for the confirm key.
 */
#include "Core/Menus/ExerciseLoop.h"
#include "Core/Menus/TrainingMenus.h"
#include "Core/Player/Player.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/UI.h"

void UI::_draw_study_practice(int slot, bool practice, int maxLevel, const Continuation& done) {
    Player& hero = *Player::si();
    if (practice) {
        Vesk::practiceIndex = slot;
    } else {
        Vesk::studyIndex = slot;
        Vesk::studyMaxLv = maxLevel;
    }
    // Refers to the hero's own slot, not to a copy, so each drawing shows the progress made by the
    // steps so far.
    auto drawBar = [&skill = hero.skills.at(slot)] {
        DrawProgressBox(skill.threshold, skill.progress, skill.progress, skill.level);
    };
    auto step = [=, &hero] {
        return practice ? static_cast<int>(hero.PracticeSkill(slot))
                        : static_cast<int>(hero.StudySkill(slot, maxLevel));
    };
    auto countConfirm = [] {
        // Each confirm uses up one of the presses still owed, and the count stops at 0.
        if (m_auto_confirm > 0) --m_auto_confirm;
        Input::inputstatus = 0;
    };
    RunExercise({practice ? hero.GetPracticeSpeed(slot) : hero.GetStudySpeed(), drawBar, step, countConfirm}, done);
}
