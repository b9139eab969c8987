// The checks that every special move passes, and the way to its effect.
#include "Core/Combat/Magic.h"

#include <algorithm>

#include "Core/Combat/Catalogue.h"
#include "Core/Combat/MoveUse.h"
#include "Core/Res/Res.h"

namespace {

bool isSpell(int id) {
    return Magic::MAGIC_SPELL[id];
}

// The table is built at the first call and kept, so later calls only index it. A move that no
// school lists keeps a null effect, so each move that can be used needs a rule.
const MoveRule& ruleOf(int id) {
    static const auto rules = [] {
        using namespace moves;
        std::array<MoveRule, MoveId::kCount> byId{};
        for (const auto school :
             {bagua, flower, redLotus, ninja, taiji, snow, beast, maoshan, chaos, tang, poison, wanderers}) {
            // The id is the index and must lie below kCount. If two schools gave the same id, the
            // later one in the list would win.
            for (const MoveRule& rule : school()) byId[rule.id] = rule;
        }
        return byId;
    }();
    return rules[id];
}

/// Whether the move would only hold fast a target that is helpless already.
bool binds(int id, const Fighter& target) {
    constexpr int kBinding[] = {MoveId::kGodsTumble, MoveId::kTigerRoar, MoveId::kBlizzard, MoveId::kTangledRings,
                                MoveId::kEntwine};
    return std::ranges::count(kBinding, id) > 0 || (id == MoveId::kFallingPetals && target[Bat::kWeapon] == 0);
}

// The first check that fails gives the text, so the order decides what the player reads when
// several apply.
std::string commonRefusal(Battle& battle, int id) {
    const int side = battle.actingSide;
    const int target = Battle::other(side);
    if (!Magic::MAGIC_ENABLE[id]) return "绝招不可用，联网检查或反馈问题！";
    if (battle.triggeredBuff(side, BfType::kStunned)) return "你刚用完外功，还是先歇歇吧。";
    if (binds(id, battle.fighters[target]) && battle.triggeredBuff(target, BfType::kStunned)) {
        return battle.fighters[Battle::kOpponent].name + "目前正自顾不暇，放手攻击吧。";
    }
    // Having exactly the cost is enough.
    if (battle.fighters[side][isSpell(id) ? Bat::kMp : Bat::kFp] < Magic::MAGIC_COST[id]) {
        return isSpell(id) ? "你的法力不足" : "你的内力不足";
    }
    if (battle.getMagicCd(side, id) > 0) return "你刚用" + Magic::MAGIC_NAME[id] + "绝技不久，现在还不能使用外功。";
    return {};
}

// The cost is paid last and only without a refusal, since the effect may itself refuse through
// `use`. An effect should therefore test its conditions before it changes anything: what it did
// before refusing stays done, for free.
std::string perform(int side, int id) {
    MoveUse use(*Battle::sBattle, side, id);
    const MoveRule& rule = ruleOf(id);
    if (use.require(rule.needs)) rule.effect(use);
    if (use.refusal.empty()) use.battle.lose(side, isSpell(id) ? Bat::kMp : Bat::kFp, Magic::MAGIC_COST[id]);
    return use.refusal;
}

/// A selected skill's level and its base skill's; both 0 when it is not selected.
std::pair<int, int> levelsOf(int side, int slot, int skill) {
    const Battle& battle = *Battle::sBattle;
    if (!battle.is_selected_skill(side, skill, slot)) return {};
    const Fighter& me = battle.fighters[side];
    // The base level counts only while the slot has a base skill.
    return {me[Bat::selectedLevel(slot)], me[Bat::baseSkill(slot)] != Bat::kNoSkill ? me[Bat::baseLevel(slot)] : 0};
}

}  // namespace

std::string Magic::UseMagic(int id) {
    // An unknown id answers the same empty text as a success, though nothing has happened.
    if (id < 0 || id >= MoveId::kCount) return {};
    Battle& battle = *Battle::sBattle;
    if (std::string refusal = commonRefusal(battle, id); !refusal.empty()) return refusal;
    // Noted after the common checks but before the move's own, so it stays set even when the move
    // then refuses.
    battle.pending.move = id;
    const int side = battle.actingSide;
    return isSpell(id) ? UseMPMagic(side, Battle::other(side), id) : perform(side, id);
}

// Only the hero is asked whether he has learned the spell. This does not repeat the checks of
// commonRefusal, so a caller that comes here directly must see to mana and cooldown first.
std::string Magic::UseMPMagic(int caster, int /*target*/, int id) {
    if (!isSpell(id)) return {};
    const std::string untaught = caster == Battle::kHero ? moves::untaughtSpell(id) : "";
    return untaught.empty() ? perform(caster, id) : untaught;
}

int Magic::TestSelectedSkillLevel(int side, int slot, int skill, int need) {
    const auto [level, base] = levelsOf(side, slot, skill);
    const int effective = combat::sum(level, base / 2);
    // Level 100 over base 60 is worth 130, which meets a need of 120 but answers -1 for 131.
    // Selection is tested again because an unselected skill gives 0, which would pass a need of 0.
    return Battle::sBattle->is_selected_skill(side, skill, slot) && effective >= need ? effective : -1;
}

int Magic::Calc1(int side, int slot, int skill) {
    const auto [level, base] = levelsOf(side, slot, skill);
    // The halves are cut separately: 100 and 60 give 50 + 15 = 65, but 3 and 3 give only 1.
    return level / 2 + base / 4;
}

float Magic::Nz_sk_d2d4(int side, int slot, int skill) {
    // Three quarters of the cap is what Calc1 reaches with both levels at the cap. With a cap of
    // 200, a strength of 65 is 65 / 150, about 0.43. The floor of 1 rules out a division by zero.
    const float most = std::max(0.75F * MoveUse::levelCap(), 1.0F);
    return std::clamp(static_cast<float>(Calc1(side, slot, skill)) / most, 0.0F, 1.0F);
}

// The test also keeps an id that is no skill from indexing the names.
std::string Magic::NeedMoreLevel(int skill) {
    return "你的" + (combat::isSkill(skill) ? Skill::skill_name[skill] : "武功") + "修为不够";
}

std::string Magic::WordsNeedSelect(int skill) {
    return combat::isSkill(skill) ? "必须要装备" + Skill::skill_name[skill] + "技能" : NeedMoreLevel(skill);
}

std::string Magic::WordsAlreadyUse(const std::string& name) {
    return "你已经在使用" + name + "了。";
}

std::string Magic::WordsYouUseMagicNow(int id) {
    return "你正在使用" + MAGIC_NAME[id];
}

std::string Magic::WordsSkillIsPassivity() {
    return "此绝招为被动技能!";
}

std::string Magic::GetMagicDesc(int row) {
    return Res::readtext(TextTable::kSpecialMoves, row);
}
