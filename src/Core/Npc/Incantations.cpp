/*
 * Decides whether a disciple may learn a chant and records it. `teachIncantation` looks up the
 * chant's row in `kLessons`, tests the hero with `deserves`, and answers through `sayWith`, which
 * fills the names into the dialog row before it is shown.
 */
#include "Core/Npc/Incantations.h"

#include <algorithm>

#include "Core/Npc/Task.h"
#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Res.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/UI.h"

namespace {

struct Lesson {
    int incantation;
    int leastFame;
    int leastMana;
    int spell;
    const char* school;
    const char* name;
    int chantRow;
};

constexpr Lesson kLessons[] = {
    {Incantation::kIce, 200, 1000, SkillId::kIceSpell, "玄冰法咒", "玄冰咒", DialogId::kIncantationIce},
    {Incantation::kThunder, 300, 1200, SkillId::kThunderSpell, "五雷法咒", "五雷咒", DialogId::kIncantationThunder},
    {Incantation::kFire, 500, 1500, SkillId::kFireSpell, "万鸦法咒", "万鸦咒", DialogId::kIncantationFire},
};

bool deserves(const Player& hero, const Lesson& lesson) {
    constexpr int kLeastLevel = 120;
    return hero.puren[Puren::kFame] >= lesson.leastFame && hero.mp_level >= lesson.leastMana &&
           hero.GetSkillLevel(lesson.spell) >= kLeastLevel && hero.GetSkillLevel(SkillId::kCelestialWay) >= kLeastLevel;
}

void sayWith(int row, const std::string& spell, const std::string& chant = {}) {
    Res::resReplace(TextTable::kDialogs, row, "r1", spell, "r2", chant);
    UI::Say(row);
}

}  // namespace

void quests::teachIncantation(int incantation) {
    Player& hero = *Player::si();
    const Lesson* lesson = std::ranges::find(kLessons, incantation, &Lesson::incantation);
    // The lookup is checked first, as an unknown incantation yields the end pointer, which must
    // not be read.
    if (lesson == std::end(kLessons) || hero.class_id != SectId::kMaoshan) return task::CommonDialog();
    int& learned = hero.lasting_tasks[Lasting::kRunesLearned];
    // One who already knows the chant hears the same refusal as one who falls short.
    if ((learned & incantation) || !deserves(hero, *lesson))
        return sayWith(DialogId::kIncantationRefused, lesson->school);
    // Adding a bit keeps the others: thunder alone is 8, and ice makes it 24.
    learned |= incantation;
    sayWith(DialogId::kIncantationTaught, lesson->name, UI::readDialogText(lesson->chantRow));
}
