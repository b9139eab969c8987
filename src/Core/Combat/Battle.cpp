/*
 * Creates, replaces and deletes the current duel, and keeps the books on its special moves.
 * `start` puts a new battle into `sBattle` after the old one has let go of the keys and the clock.
 * The move records hold active turns and cooldowns, while charges and hit streaks are counted per
 * fighter; the after-action phase advances the records and the charges.
 */
#include "Core/Combat/Battle.h"

#include <algorithm>

#include "Core/Combat/Magic.h"
#include "Core/Player/DataSync.h"
#include "Core/Res/Ids.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Shell/Saturate.h"
#include "Platform/Strings.h"

namespace {

bool allowsSkillChanges(int npc) {
    const std::string forbidding = DataSync::online_getString("bat_chgskillids", std::to_string(NpcId::kContender));
    return std::ranges::none_of(platform::split(forbidding, ","), [npc](const std::string& field) {
        // Empty fields are passed over, so a stray comma forbids nobody.
        return !field.empty() && platform::leadingInteger(field) == npc;
    });
}

MoveRecord recordOf(const Fighter& fighter, int move) {
    const auto record = std::ranges::find(fighter.moveRecords, move, &MoveRecord::move);
    return record != fighter.moveRecords.end() ? *record : MoveRecord{};
}

}  // namespace

void Fighter::add(BatDataType type, std::int64_t amount) {
    addSaturating(values[type], amount);
}

std::vector<int> Fighter::forceSkills() const {
    std::vector<int> skills;
    // Up to three skills are packed into one value, eight bits each, lowest first: 0x050C yields
    // 12 and then 5, and the empty third byte is skipped.
    for (const int shift : {0, 8, 16}) {
        const int skill = (values[Bat::kForceSkill] >> shift) & 0xff;
        if (skill != 0 && skill != Bat::kNoSkill) skills.push_back(skill);
    }
    return skills;
}

Battle::Battle(int npc, int image, bool spar, float factor)
    : opponentId(npc),
      opponentImage(image),
      isSpar(spar),
      strengthFactor(factor),
      mayChangeSkills(allowsSkillChanges(npc)) {}

std::shared_ptr<Battle> Battle::NewIfNeedDeleteBattle(int npc, int image, bool spar, float strengthFactor) {
    DeleteBattle();
    sBattle = std::make_shared<Battle>(npc, image, spar, strengthFactor);
    return sBattle;
}

void Battle::DeleteBattle() {
    LREventListener::setEnable(true);
    RunLoop::RemoveCallBack(ClockId::kBattle);
    sBattle.reset();
}

void Battle::start(int npc, int image, bool spar, float strengthFactor, const EndCallback& onEnd) {
    // The continuation may belong to the battle that is about to go.
    const EndCallback kept = onEnd;
    // The returned share lives until `BattleMain` is done, so the battle survives its own deletion
    // from inside that call.
    NewIfNeedDeleteBattle(npc, image, spar, strengthFactor)->BattleMain(kept);
}

int Battle::CountMagicEffect(int side) const {
    return static_cast<int>(fighters[side].usableMoves.size());
}

std::string Battle::getMagicDesc(int side) {
    Magic::Effect(side);
    std::string names;
    for (const int move : fighters[side].usableMoves) names += Magic::MAGIC_NAME[move] + " ";
    return names.empty() ? names : "\n绝招:" + names;
}

void Battle::refreshPassivitySkill() {
    for (const int side : {kHero, kOpponent}) {
        Fighter::Revive& revive = fighters[side].revive;
        // Only a revive still unused is withdrawn, for `Magic::Effect` to judge afresh; any other
        // state is kept, so a change of skills cannot bring back a spent one.
        if (revive == Fighter::Revive::kAvailable) revive = Fighter::Revive::kNone;
        Magic::Effect(side);
    }
}

void Battle::magicCd(int side, int move, int activeTurns, int cooldown) {
    auto& records = fighters[side].moveRecords;
    // A free record is one without a move, the state in which `tickMoveRecords` leaves those that
    // have run out.
    const auto free = std::ranges::find(records, int{MoveId::kNone}, &MoveRecord::move);
    if (free != records.end()) *free = {move, activeTurns, cooldown};
}

int Battle::getMagicCd(int side, int move) const {
    // The cooldown is stored in full from the start, so a move with one reads as cooling down
    // during its active turns too.
    return std::max(recordOf(fighters[side], move).cooldown, 0);
}

bool Battle::isUsingMagic(int side, int move) const {
    return recordOf(fighters[side], move).activeTurns > 0;
}

void Battle::setAmassMagic(int side, int move, int turns) {
    fighters[side].charge = {move, turns};
}

void Battle::addStepAmassMagic() {
    for (Fighter& fighter : fighters) {
        // Runs after an action of either side, so a charge grows by steps and not by the fighter's
        // own turns.
        if (fighter.charge.move >= 0) ++fighter.charge.turns;
    }
}

void Battle::addOnceHitActMagic(int side, int streak) {
    // Raised before the call, so that the moves triggered by a streak find the current hit already
    // counted.
    ++fighters[side].hitStreaks[streak];
    Magic::HitActMagic(side, streak);
}

void Battle::clearHitActMagic(int side, int streak) {
    fighters[side].hitStreaks[streak] = 0;
}
