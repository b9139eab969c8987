#pragma once

#include <array>
#include <string>

#include "Core/Combat/MoveIds.h"

/// The special moves and spells of the current battle. A use answers an empty text, or the reason it is refused.
class Magic {
public:
    // The tables of the moves come from content/special_moves.tsv, row by row under each move's id.
    static const std::array<std::string, MoveId::kCount> MAGIC_NAME;
    /// Force, or mana for a spell.
    static const std::array<int, MoveId::kCount> MAGIC_COST;
    /// The spells, which cost mana and are cast through UseMPMagic.
    static const std::array<bool, MoveId::kCount> MAGIC_SPELL;
    /// The passive moves, which act by themselves and cannot be chosen.
    static const std::array<bool, MoveId::kCount> MAGIC_BEIDONG;
    /// The switch of each move, as the content sets it at start; the online parameters set them all anew.
    static std::array<bool, MoveId::kCount> MAGIC_ENABLE;

    /// Rebuilds the list of moves that the side's skills and weapon allow.
    static void Effect(int side);
    /// Has the acting side use a move on the other; the caller commits the step.
    static std::string UseMagic(int id);
    static std::string UseMPMagic(int caster, int target, int id);
    /// Releases a charged spell once it has charged for more than one turn.
    static void AmassMagic(int side, int id, int turns);
    /// Adds the flame burst that every third fire hit in a row earns.
    static void HitActMagic(int side, int streak);

    /// A selected skill's level plus half its base skill's; -1 when it is not selected or that is below `need`.
    static int TestSelectedSkillLevel(int side, int slot, int skill, int need);
    /// The strength a selected skill gives a move: half its level and a quarter of its base skill's.
    static int Calc1(int side, int slot, int skill);
    /// That strength as a share, 0 to 1, of the most the level cap allows.
    static float Nz_sk_d2d4(int side, int slot, int skill);
    /// A spell's chance to hit, in per cent.
    static int Calc3(int caster, int target, int strength);
    /// Rolls a spell's damage.
    static int Calc4(int caster, int target, int divisor, int strength);

    static std::string NeedMoreLevel(int skill);
    static std::string WordsNeedSelect(int skill);
    static std::string WordsAlreadyUse(const std::string& name);
    static std::string WordsYouUseMagicNow(int id);
    static std::string WordsSkillIsPassivity();
    /// A row of the special-move narration.
    static std::string GetMagicDesc(int row);
};
