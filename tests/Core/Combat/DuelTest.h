#pragma once

#include "Core/Combat/Battle.h"
#include "Core/Combat/Magic.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Platform/Device/Random.h"
#include "support/GameTest.h"

/// A duel between two fighters of round numbers, which no change to the content can move.
class DuelTest : public HeroTest {
protected:
    /// As every roll: each chance comes true and each range gives its least. Or each chance fails.
    static constexpr std::uint32_t kLucky = 0;
    static constexpr std::uint32_t kUnlucky = 99;

    static Battle& battle() { return *Battle::sBattle; }
    static Fighter& me() { return battle().fighters[Battle::kHero]; }
    static Fighter& foe() { return battle().fighters[Battle::kOpponent]; }
    static void fixRolls(std::uint32_t value) { platform::scriptRandom(std::vector(2000, value)); }

    /// The hero is to act; neither side has a skill selected or wears anything.
    static void begin(int npc = NpcId::kSoldier, bool spar = false) {
        Magic::MAGIC_ENABLE.fill(true);
        Battle::NewIfNeedDeleteBattle(npc, 0, spar, 1);
        for (Fighter& fighter : battle().fighters) {
            fighter[Bat::kHp] = fighter[Bat::kHpLimit] = fighter[Bat::kHpMax] = 10000;
            fighter[Bat::kFp] = fighter[Bat::kFpMax] = 2000;
            fighter[Bat::kMp] = fighter[Bat::kMpMax] = 3000;
            fighter[Bat::kManaBoost] = 10;
            fighter[Bat::kStrength] = 40;
            fighter[Bat::kAgility] = 30;
            fighter[Bat::kFightingLevel] = 60;
            for (int slot = 0; slot < Bat::kSkillSlots; ++slot) {
                fighter[Bat::selectedSkill(slot)] = fighter[Bat::baseSkill(slot)] = Bat::kNoSkill;
            }
        }
        foe().name = "对手";
        battle().initStepHp();
    }

    static void select(Fighter& fighter, int skill, int level, int baseLevel = 0) {
        const int slot = Skill::skill_type[skill];
        fighter[Bat::selectedSkill(slot)] = skill;
        fighter[Bat::selectedLevel(slot)] = level;
        fighter[Bat::baseSkill(slot)] = slot == Bat::kArmedSlot
                                            ? Skill::weapon_to_base_skill[Skill::skill_weapon_type[skill]]
                                            : Skill::base_skill[slot];
        fighter[Bat::baseLevel(slot)] = baseLevel;
    }

    /// Puts pieces of a weapon into the hero's bag and hand.
    static void wield(int weapon, int pieces = 1) {
        Player& hero = *Player::si();
        hero.UnEquipWeapon();
        hero.LoseOneItem(weapon);
        for (int piece = 0; piece < pieces; ++piece) hero.GainOneItem(weapon);
        hero.EquipWeapon(hero.ExistItem(weapon, 1));
        battle().CopyPlayerEquips();
    }

    /// Everything narrated in the step so far.
    static std::string told() {
        std::string text;
        for (const _StepUnit& unit : battle().stepLog) {
            for (const std::string& line : unit.lines) text += line + "\n";
        }
        return text;
    }

    /// The after-action phase of the acting side, with no step after it.
    static void passTurn() {
        battle().i([](Battle*) {});
    }
};
