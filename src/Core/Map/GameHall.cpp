/*
 * Offers the hall's two games and turns their results into skill progress. `play_mini_game` asks,
 * `chooseGame` reads a direction, and the game registered for that skill is started.
 * `game_return_to_map` takes a skill and its points, redraws the map, trains the skill and reports
 * the gain.
 */
#include "Core/Map/Map.h"
#include "Core/Map/RegionPoints.h"
#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Skill.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Strings.h"

namespace {

/// Plays the hall's game that trains `skill`, for a hero who has begun it.
void playIfSkilled(int skill, const char* refusal) {
    if (Player::si()->GetSkillLevel(skill) <= 0) return UI::Tell(refusal, {}, true);
    // A skill with no registered game starts nothing.
    if (const auto* game = points::maps::arcadeGames.find(skill)) (*game)();
}

// The cancel key is accepted too but matches neither game, so it only repaints the map.
void chooseGame() {
    const auto play = [](int key) {
        UI::RepaintMap();
        if (key & Key::kLeft) playIfSkilled(SkillId::kBasicLight, "你还没有学习基本轻功呢！");
        if (key & Key::kRight) playIfSkilled(SkillId::kBasicParry, "你还没有学习基本招架呢！");
    };
    UI::DialogBx("这是方圆百里最有名的游戏厅,你想玩甚麽?\n左.跳舞毯\n右.投铅球\n", UI::TITLE_X, 0, play,
                 Key::kCancel | Key::kLeft | Key::kRight, true);
}

/// Adds progress to a skill and answers the levels it makes.
int train(Player& hero, int slot, int points) {
    constexpr int kMostLevels = 256;
    SkillSlot& skill = hero.skills[slot];
    // A threshold below 1 would let the loop raise levels without using up progress, so it is set
    // first.
    if (skill.threshold < 1) hero.SetSkillUpgrate(slot);
    addSaturating(skill.progress, points);
    int levels = 0;
    // The threshold is set anew after each level. If it went from 100 to 150, progress of 290
    // would make two levels and leave 40. The cap bounds the loop, and progress beyond it stays in
    // the slot.
    for (; levels < kMostLevels && skill.progress >= skill.threshold; ++levels) {
        skill.progress -= skill.threshold;
        ++skill.level;
        hero.SetSkillUpgrate(slot);
    }
    return levels;
}

}  // namespace

void KTLR::Map::play_mini_game() {
    UI::Ask(UI::readDialogText(DialogId::kArcadeQuestion), chooseGame, {},
            {.x = UI::TITLE_X, .centreH = true, .centreV = true});
}

void KTLR::Map::game_return_to_map(int skill, int points) {
    DrawMap(-1);
    Player& hero = *Player::si();
    const int slot = hero.SetNewSkill(skill);
    // A negative slot means that the skill found no place, so nothing is trained or reported.
    if (slot < 0) return;
    const int levels = train(hero, slot, points);
    const SkillSlot& trained = hero.skills[slot];
    const std::string& name = Skill::skill_name.at(skill);
    // After a new level the points shown are the remainder towards the next one; otherwise they
    // are the points just earned.
    const std::string report =
        platform::format("你的%s\n进步了:%d级%d点！\n%s\n等级:%d\n点数:%d", name, levels,
                         levels > 0 ? trained.progress : points, name, trained.level, trained.progress);
    UI::DialogBx(report, UI::TITLE_X, UI::SYSTEM_MENU_Y, {}, Key::kAny, true);
}
