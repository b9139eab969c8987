// Turns a row of narration, written from the player's point of view, into the sentence that is shown.
#include "Core/Combat/Battle.h"
#include "Core/Combat/Magic.h"
#include "Core/Combat/UiBattle.h"
#include "Core/Res/Items.h"
#include "Core/Res/VeskData.h"
#include "Platform/Strings.h"

// Turns narration templates into finished sentences and appends them to the battle's current unit.
// PhyAttack picks the template by kind and row, and sentenceFor replaces its tokens with names,
// weapon, body part, loot or move name read from the running battle. A hit result also gets the
// target's condition in brackets. Rows that cannot be resolved in the local tables become empty
// text.
const std::array<std::string, 2> uibattle::desc_words{
    "N反手握刀纵声长啸，霎时间，天地为之变色，这一刀之势虽然平平，却威力惊人。",
    "SB的SP被焰之剑气灼伤，伤口正在燃烧。",
};

namespace {

constexpr int kFirstConditionLine = 37;

using Replacement = std::pair<std::string_view, std::string>;

/// Replaces all tokens in one pass, so that a name is never mistaken for a token.
std::string fillIn(std::string_view line, std::initializer_list<Replacement> replacements) {
    std::string sentence;
    while (!line.empty()) {
        // The first token that fits wins, so a token that begins another one would have to stand
        // after it.
        const auto* match = replacements.begin();
        while (match != replacements.end() && !line.starts_with(match->first)) ++match;
        const bool found = match != replacements.end();
        sentence += found ? match->second : line.substr(0, 1);
        // Each pass drops at least one byte, which ends the loop; an empty token would match
        // without advancing. Characters of several bytes are copied byte by byte and come out
        // whole.
        line.remove_prefix(found ? match->first.size() : 1);
    }
    return sentence;
}

std::string nameOf(const Battle& battle, int side) {
    return side == Battle::kHero ? "你" : battle.fighters[side].name;
}

std::string weaponName(int side) {
    const int weapon = uibattle::weapon_id[side];
    // No weapon, or an id that is not a valid item, is told as bare fists.
    return weapon != 0 && Items::isValid(weapon) ? Items::item_names[weapon] : "拳脚";
}

std::string bodyPart(int index) {
    // An index out of range, such as the -1 of a frame without a body part, gives empty text.
    return index >= 0 && index < VeskData::GetHitPointNameCount() ? VeskData::hit_point_name[index] : "";
}

std::string stolenThing(int stolen) {
    // With nothing stolen the token is replaced by itself and stays in the line. Below, a positive
    // value is an item id and a negative one is money, so -250 reads 250金钱.
    if (stolen == 0) return "ST";
    return stolen > 0 ? Items::item_names[stolen] : platform::format("%d金钱", -stolen);
}

std::string fixedLine(int row) {
    return row >= 0 && row < std::ssize(uibattle::desc_words) ? uibattle::desc_words[row] : "";
}

std::string sourceLine(int kind, int row) {
    switch (kind) {
        case LineKind::kAttack: return Skill::GetAttackDesc(row);
        case LineKind::kSpecialMove: return Magic::GetMagicDesc(row);
        // The row packs two texts: 10245 is 40 * 256 + 5, hit text 5 here and condition text 40 in
        // conditionOf.
        case LineKind::kHitResult: return Skill::GetHitDesc(row % kConditionFactor);
        case LineKind::kFixed: return fixedLine(row);
        case LineKind::kStatus: return Skill::GetHitDesc(row);
        default: return {};
    }
}

std::string conditionOf(const std::string& name, int row) {
    const int hit = row % kConditionFactor;
    // These two lines tell of the actor alone, so no condition of the target is added.
    if (hit == StatusLine::kCannotMove || hit == StatusLine::kCaughtFleeing) return {};
    const int condition = row / kConditionFactor;
    // A condition number below the first condition line leaves only the name in the brackets.
    return "(" + name + (condition >= kFirstConditionLine ? Skill::GetHitDesc(condition) : "") + ")";
}

std::string sentenceFor(const Battle& battle, int kind, int row, const std::string& line) {
    const std::string actor = nameOf(battle, battle.actingSide);
    // A striking shadow is named in each kind of line except a special move, which keeps the plain
    // actor.
    const std::string striker = battle.shadowStriking ? actor + "的影子" : actor;
    const std::string target = nameOf(battle, Battle::other(battle.actingSide));
    const Replacement weapon{"KT", weaponName(battle.actingSide)};
    // Body part and move number come from the committed frame, not the pending one, so the action
    // must be committed before its lines are told.
    const Replacement part{"SP", bodyPart(battle.committed.bodyPart)};
    const int move = battle.committed.move;

    switch (kind) {
        case LineKind::kAttack: return fillIn(line, {{"N", striker}, {"SB", target}, weapon, part});
        case LineKind::kSpecialMove:
            return fillIn(line, {{"你", actor},
                                 {"SB", target},
                                 weapon,
                                 part,
                                 {"ST", stolenThing(battle.stolen)},
                                 {"~", move >= 0 && move < MoveId::kCount ? Magic::MAGIC_NAME[move] : "~"}});
        // The condition is joined on after the tokens are filled, so its own text is not searched
        // for them.
        case LineKind::kHitResult: return fillIn(line, {{"你", striker}, {"SB", target}}) + conditionOf(target, row);
        case LineKind::kFixed: return fillIn(line, {{"N", striker}, {"SB", target}});
        case LineKind::kStatus: return fillIn(line, {{"你", striker}, {"SB", target}});
        default: return line;
    }
}

}  // namespace

// With fixed set, the text comes from desc_words while kind still decides which tokens are
// replaced. Without a running battle nothing is recorded.
void uibattle::PhyAttack(int kind, int row, bool fixed) {
    if (!Battle::sBattle) return;
    Battle& battle = *Battle::sBattle;
    _StepUnit& unit = battle.currentUnit;
    // The size before the append is the index the new line will get. A later hit result in the
    // same unit takes its place.
    if (kind == LineKind::kHitResult) unit.hitLine = static_cast<int>(unit.lines.size());
    unit.lines.push_back(sentenceFor(battle, kind, row, fixed ? fixedLine(row) : sourceLine(kind, row)));
}
