/*
 * Reads a week's reward text into units and turns a single unit into a `Reward`, which pairs a
 * description with a function that gives it. The constructor splits the text once, while
 * `runDaysUnitOper` builds the `Reward` anew at every call, so amounts follow the hero's playing
 * time at that moment. Describing and granting share one calculation and agree unless that time
 * crosses a step in between. Building a `Reward` leaves the hero unchanged; only running its
 * `grant` alters him.
 */
#include "Online/Daily/SignDaysUnit.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "Core/Player/Player.h"
#include "Core/Res/Items.h"
#include "Core/Res/Skill.h"
#include "Core/Shell/Saturate.h"
#include "Online/Daily/Activity.h"
#include "Platform/Strings.h"

using platform::format;
using platform::leadingInteger;

namespace {

// These are the numbers written in a unit's first field, so their order is part of the text
// format. Kinds from 7 on are positions in the table of `flatBonus`: 7 is its first entry, 8 its
// second.
enum Kind { kMoney, kGems, kItem, kExperience, kPotential, kPotentialBonus, kSkillPoints, kFirstFlatBonus };

constexpr int kLargestSum = 300000;
constexpr int kMostGems = 20;
constexpr int kHighestRate = 10;
constexpr int kMostMinutes = 1500;
constexpr int kMostPoints = 50000;

/// What a unit comes to today. Without `grant` it is malformed; `grant` answers false for a skill not learned.
struct Reward {
    std::string text;
    std::function<bool()> grant;
    /// What granting answers when it fails.
    const char* failure = SignDaysUnit::kNotLearned;
};

/// One for every eight game years of all the hero's lives.
std::int64_t seniority() {
    constexpr int kMinutesPerStep = 8 * Player::kMinutesPerYear;
    const Player& hero = *Player::si();
    // The sum is made in 64 bits, so two long times cannot overflow it. The division rounds down:
    // 20 game years give 2.
    return (std::int64_t{hero.played_time} + hero.ud[Ud::kFormerLivesMinutes]) / kMinutesPerStep;
}

// Multiplies by seniority plus one, so a new hero gets the plain value. With seniority 2, a value
// of 5 gives 15, and 9 gems give 27, cut to 20. A negative value comes out as 0.
int grown(int value, int most) {
    return std::clamp(saturate((seniority() + 1) * value), 0, most);
}

// Wraps a gift that cannot fail, so its `grant` always answers true.
Reward certain(std::string text, std::function<void()> give) {
    return {std::move(text), [give = std::move(give)] {
                give();
                return true;
            }};
}

template <typename Field>
Reward increase(Field& field, int amount, const char* word) {
    // The amount is fixed when the reward is built, but the field is held by reference and must
    // outlive the reward. Callers pass fields of the hero.
    return certain(format("%d%s", amount, word), [&field, amount] { addSaturating(field, amount); });
}

Reward money(int value) {
    // Money grows faster than the other sums: at seniority 2 a value of 1000 gives 1000 * (2 * 1.5
    // + 1) = 4000, where `grown` would give 3000.
    const float amount = static_cast<float>(value) * (static_cast<float>(seniority()) * 1.5F + 1);
    return increase(Player::si()->money, std::clamp(saturate(amount), 0, kLargestSum), "金钱");
}

// The id is checked before it indexes the names. Room is tested before anything is gained, and a
// gain of nothing also counts as a failure, reported as a full bag.
Reward pieces(int item, int count) {
    if (!daily::isItem(item)) return {};
    const std::string& name = Items::item_names[item];
    const auto give = [=] { return daily::hasRoomFor(item, count) && daily::gainPieces(item, count) > 0; };
    return {count < 2 ? name : format("%s×%d", name, count), give, SignDaysUnit::kBagFull};
}

/// While a bonus runs it keeps its rate, and the new one is turned into time at that rate.
void addPotentialBonus(int rate, int seconds) {
    int& secondsLeft = Player::si()->lasting_tasks[Lasting::kPotentialBonusSeconds];
    int& runningRate = Player::si()->lasting_tasks[Lasting::kPotentialBonusRate];
    if (secondsLeft < 1) runningRate = rate;
    // Time may be left with no rate recorded, and the division below needs a rate other than 0.
    if (runningRate == 0) runningRate = kHighestRate;
    // With a rate of 5 running, 600 seconds at 10 become 10 / 5 * 600 = 1200 seconds. The division
    // is done in floating point, since 5 / 10 in integers would lose the whole bonus.
    addSaturating(secondsLeft, saturate(static_cast<double>(rate) / runningRate * seconds));
}

// The rate is capped but does not grow with seniority; only the minutes do.
Reward potentialBonus(int value, int extra) {
    if (value < 1) return {};
    const int rate = std::min(value, kHighestRate);
    const int minutes = grown(extra, kMostMinutes);
    return certain(format("%d潜能%d分钟", rate, minutes), [=] { addPotentialBonus(rate, minutes * 60); });
}

// The skill number is checked before it is used as an index. A negative answer from
// `StudySkillWithPoint` makes the grant fail, with the default failure `kNotLearned`.
Reward skillPoints(int skill, int extra) {
    if (skill < 0 || skill >= Skill::ct_skill) return {};
    const int points = grown(extra, kMostPoints);
    return {format("%d点%s", points, Skill::skill_name[skill]),
            [=] { return Player::si()->StudySkillWithPoint(skill, points) >= 0; }};
}

Reward flatBonus(int kind, int value) {
    Player& hero = *Player::si();
    // The order of the rows gives the kinds their meaning, so a new bonus belongs at the end.
    const auto bonuses = std::to_array<std::pair<int*, const char*>>({
        {&hero.fp_level, "内力"},
        {&hero.puren[Puren::kForceBonus], "臂力"},
        {&hero.puren[Puren::kAgilityBonus], "敏捷"},
        {&hero.puren[Puren::kSavvyBonus], "悟性"},
        {&hero.puren[Puren::kAptitudeBonus], "根骨"},
        {&hero.atack, "攻击"},
        {&hero.defense, "防御"},
        {&hero.hit, "命中"},
        {&hero.avoid, "闪避"},
    });
    if (kind < kFirstFlatBonus || kind - kFirstFlatBonus >= std::ssize(bonuses)) return {};
    const auto [field, word] = bonuses[kind - kFirstFlatBonus];
    // Flat bonuses are added as written, with neither growth nor a cap of their own.
    return increase(*field, value, word);
}

Reward rewardOf(const std::string& unit) {
    const std::vector<std::string> fields = platform::split(unit, ",");
    if (fields.size() < 2) return {};
    const int kind = leadingInteger(fields[0]);
    const int value = leadingInteger(fields[1]);
    const bool hasExtra = fields.size() > 2;
    // A missing third field counts as 1, so an item unit without it gives one piece. Kinds 5 and 6
    // insist on the field and are malformed without it.
    const int extra = hasExtra ? leadingInteger(fields[2]) : 1;
    Player& hero = *Player::si();
    switch (kind) {
        case kMoney: return money(value);
        case kGems: return increase(hero.bs, grown(value, kMostGems), "宝石");
        case kItem: return pieces(value, extra);
        case kExperience: return increase(hero.exp, grown(value, kLargestSum), "经验");
        case kPotential: return increase(hero.potential, grown(value, kLargestSum), "潜能");
        case kPotentialBonus: return hasExtra ? potentialBonus(value, extra) : Reward{};
        case kSkillPoints: return hasExtra ? skillPoints(value, extra) : Reward{};
        default: return flatBonus(kind, value);
    }
}

}  // namespace

SignDaysUnit::SignDaysUnit(std::string rewardText) : text(std::move(rewardText)) {
    // The member is split, not the parameter, whose contents have been moved into it.
    const std::vector<std::string> halves = platform::split(text, ":");
    if (halves.size() < 2) return;
    day = leadingInteger(halves[0]);
    units = platform::split(halves[1], "|");
    count = static_cast<int>(units.size());
}

// The empty unit is caught before parsing, so that it is not taken for a number and thus for a
// kind.
int SignDaysUnit::getTypeAt(int index) const {
    return index < 0 || index >= count || units[index].empty() ? -1 : leadingInteger(units[index]);
}

std::string SignDaysUnit::runDaysUnitOper(int index, DaysUnitOper oper) const {
    if (index < 0 || index >= count) return {};
    const Reward reward = rewardOf(units[index]);
    // A malformed unit has no `grant`, so granting it falls through to the empty text below.
    if (oper == DaysUnitOper::kGrant && reward.grant) return reward.grant() ? kGranted : reward.failure;
    return oper == DaysUnitOper::kDescribe ? reward.text : "";
}
