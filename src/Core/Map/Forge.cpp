/*
 * Runs the forging of the hero's own weapon, from the first casting to renaming and recasting.
 * `weapon_cast` picks the path from the stored grade and from whether a weapon exists; the chain
 * of prompts then leads through `strike` to a roll. A failed roll is paid for at once, while a
 * successful one goes to `weapon_cast_rename_flow`, which pays after the hero's answer. Progress
 * lives in `hero.lasting_tasks`, so it outlasts the prompts, and the quality derived from it also
 * limits the enchanting.
 */
#include "Core/Map/Forge.h"

#include <algorithm>
#include <cstdint>

#include "Core/Map/Map.h"
#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/Skill.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/Saturate.h"
#include "Core/Shell/VeskMain.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"

namespace {

using forge::tell;

/// A weapon is first shaped, point by point, and then tempered ten times.
struct Grade {
    // One stored number holds both stages: 3052 means 52 points of shaping and 3 temperings.
    // Adding 1000 therefore tempers once and leaves the shaping as it is.
    static constexpr int kPointsPerTempering = 1000;

    explicit Grade(const Player& hero)
        : shaping(hero.lasting_tasks[Lasting::kWeaponGrade] % kPointsPerTempering),
          temperings(hero.lasting_tasks[Lasting::kWeaponGrade] / kPointsPerTempering) {}

    // Shaping can pass the count by up to four points, since one forging adds as many as five,
    // hence the comparison with `>=`.
    bool isShaped() const { return shaping >= VeskData::GetWeaponFirstNameCount(); }
    bool isPerfect() const { return isShaped() && temperings >= VeskData::GetWeaponLastNameCount(); }

    int shaping;
    int temperings;
};

struct Cost {
    int money;
    int experience;
};

// The price follows the stage reached: shaping 10 costs 300,000 money, and a shaped weapon with
// two temperings costs 1,400,000.
Cost costOfNext(const Grade& grade) {
    if (grade.isShaped()) return {.money = 1'000'000 + grade.temperings * 200'000, .experience = 200'000};
    return {.money = 100'000 + grade.shaping * 20'000, .experience = 100'000};
}

/// Each forging uses experience up for the next, though the hero keeps it.
std::int64_t experienceNeeded(const Player& hero, Cost cost) {
    // Summed in 64 bits, as two ints could overflow. With 300,000 used up and a cost of 100,000,
    // the hero needs 400,000 in all.
    return std::int64_t{hero.lasting_tasks[Lasting::kForgeExpUsed]} + cost.experience;
}

// `hero.exp` stays untouched; only the counter of used experience grows, while money really leaves
// the purse.
void pay(Player& hero, Cost cost) {
    addSaturating(hero.lasting_tasks[Lasting::kForgeExpUsed], cost.experience);
    hero.money -= cost.money;
}

/// Says what the hero lacks, if anything.
bool refusesPayment(const Player& hero, Cost cost) {
    // When both are short, the lack of experience is the one reported.
    const bool green = hero.exp < experienceNeeded(hero, cost);
    if (!green && hero.money >= cost.money) return false;
    tell(green ? DialogId::kForgeNeedsExperience : DialogId::kForgeNeedsMoney);
    return true;
}

bool isStrongEnough(const Player& hero) {
    constexpr int kLeastStrength = 25;
    return hero.GetForce() >= kLeastStrength;
}

/// The points that a forging adds; 0 when it fails.
int rollPoints(const Player& hero) {
    constexpr int kBestChance = 90;
    constexpr int kMishapOdds = 75;
    constexpr int kBlissPerPoint = 20;
    constexpr int kMostPoints = 5;
    // Tempering succeeds with `bliss` per cent, at most 90, and is the only stage that can fail.
    if (Grade(hero).isShaped())
        return platform::randomBelow(100) < std::min(hero.bliss, kBestChance) ? Grade::kPointsPerTempering : 0;
    // One time in 75 the shaping gains a single point, whatever the bliss.
    if (platform::randomBelow(kMishapOdds) == 0) return 1;
    // Bliss of 1 to 20 gives one point, 45 gives (45 - 1) / 20 + 1 = 3, and 81 or more gives five.
    // Zero or less counts as 1.
    return std::min((std::max(hero.bliss, 1) - 1) / kBlissPerPoint + 1, kMostPoints);
}

void strike(Player& hero, Cost cost, bool first) {
    hero.lasting_tasks[Lasting::kPendingWeaponGrade] = hero.lasting_tasks[Lasting::kWeaponGrade];
    const int points = rollPoints(hero);
    // The price travels along instead of being paid here, so that each forging is charged once:
    // below on failure, or at the end of the rename flow.
    if (points > 0) return KTLR::Map::si()->weapon_cast_rename_flow(first, points, cost.money, cost.experience);
    pay(hero, cost);
    UI::Tell("锻造失败！\n老夫可是竭尽全力了！");
}

// Payment is checked before the hero tries the iron and strength afterwards, so a hero who is too
// weak loses nothing.
void forgeFirst(Player& hero, Cost cost) {
    if (refusesPayment(hero, cost)) return;
    Input::inputstatus = 0;
    tell(DialogId::kForgeLiftIron, [&hero, cost] {
        if (!isStrongEnough(hero)) return tell(DialogId::kForgeTooWeak);
        strike(hero, cost, true);
    });
}

// The terms are shown even to a hero who cannot meet them; the checks come once he accepts.
void forgeAgain(Player& hero, Cost cost) {
    const std::string terms =
        platform::format("\n锻造需要经验：%d\n锻造需要金钱：%d", experienceNeeded(hero, cost), cost.money);
    UI::Ask(forge::welcome(hero) + terms, [&hero, cost] {
        if (refusesPayment(hero, cost)) return;
        if (!isStrongEnough(hero)) return UI::Tell("膂力不足，再好的兵器在你手里也是一块废铁。");
        strike(hero, cost, false);
    });
}

/// The weapon is finished, and named, at the next start.
void leaveInTheFire(Player& hero, int points) {
    // While this is 1, `weapon_cast` turns the hero away. The new grade waits in the pending slot
    // and the current one does not change yet.
    hero.lasting_tasks[Lasting::kWeaponAwaitsName] = 1;
    hero.lasting_tasks[Lasting::kPendingWeaponGrade] =
        saturate(std::int64_t{hero.lasting_tasks[Lasting::kWeaponGrade]} + points);
    tell(DialogId::kForgeReadyNextTime);
}

// The counterpart of `leaveInTheFire`: it clears the waiting state and raises the grade itself.
void finishAtOnce(Player& hero, int points) {
    hero.lasting_tasks[Lasting::kWeaponAwaitsName] = 0;
    hero.lasting_tasks[Lasting::kPendingWeaponGrade] = 0;
    addSaturating(hero.lasting_tasks[Lasting::kWeaponGrade], points);
    VeskMain::SetWeapon(&hero);

    // Read after the grade has grown, so that the message tells the new quality.
    const int quality = forge::quality(hero);
    if (quality == forge::kBestQuality)
        return UI::Tell("你的武器品质提升到[上古神兵]，附魔武器有机率获得古神之力，对它多加培养，方可助你称霸武林。");
    UI::Tell(platform::format(quality == 0
                                  ? "你的武器当前品质为[%s]，还要继续努力啊！"
                                  : "你的武器品质提升到[%s],可以为其解锁新的属性，快去莫邪那里祈祷看看效果吧。",
                              VeskData::weapon_pingzhi[quality]));
}

// Accepting leads to a new name and refusing keeps the old one; without `onNo`, a refusal has no
// step of its own.
void askToRename(UI::Step onYes, UI::Step onNo = {}) {
    UI::Ask(UI::readDialogText(DialogId::kForgeRenameQuestion), std::move(onYes), std::move(onNo),
            {.centreH = true, .centreV = true, .mask = Key::kAny});
}

void chooseWeaponType(Player& hero, const UI::Step& then) {
    const auto take = [&hero, then](int key) {
        UI::RepaintMap();
        // The type is stored before `then` runs. Keys are tested as bits, so if several arrive
        // together the last match wins.
        int& type = hero.lasting_tasks[Lasting::kWeaponType];
        if (key & Key::kUp) type = WeaponType::kBlade;
        if (key & Key::kDown) type = WeaponType::kSword;
        if (key & Key::kLeft) type = WeaponType::kStaff;
        if (key & Key::kRight) type = WeaponType::kWhip;
        then();
    };
    UI::DialogBx(UI::readDialogText(DialogId::kForgeChooseType), 8, 8, take, Key::kArrows);
}

void scrapWeapon() {
    Player& hero = *Player::si();
    hero.UnEquipWeapon();
    hero.LoseOneItem(ItemId::kSelfMadeWeapon);
    // Matching box slots are emptied in place, so the other slots keep their positions.
    std::ranges::replace_if(
        hero.extbox, [](const BoxSlot& slot) { return slot.id == ItemId::kSelfMadeWeapon; }, BoxSlot{});
    // With the grade back at 0 the next casting starts from the first price, and all the hero's
    // experience counts again.
    for (const int slot : {Lasting::kForgeExpUsed, Lasting::kWeaponAwaitsName, Lasting::kWeaponType,
                           Lasting::kWeaponForged, Lasting::kWeaponGrade})
        hero.lasting_tasks[slot] = 0;
    // Zero is a locked socket, so prayers must start over as well. Only the socket run is cleared,
    // because `puren` also holds other things, such as the villa's.
    std::fill_n(&hero.puren[Puren::kFirstSocket], Puren::kSocketCount, 0);
    UI::Tell("你现在可以重新锻造兵器了");
}

void offerRecast(const Player& hero) {
    if (!forge::hasWeapon(hero)) return tell(DialogId::kForgeNoWeapon);
    // A second question stands before the loss; only a yes to both scraps the weapon.
    const auto askAgain = [] { UI::Ask("你将失去现在的兵器和兵器属性？", scrapWeapon, {}, UI::kCentredQuestion); };
    UI::Ask("你确定要重铸兵器吗？", askAgain, {}, UI::kCentredQuestion);
}

}  // namespace

int forge::quality(const Player& hero) {
    constexpr int kShapingForNextQuality[] = {12, 22, 32, 42};
    const Grade grade(hero);
    if (grade.isShaped() && grade.temperings > 0) return kBestQuality;
    // Counts the thresholds reached: shaping 11 gives 0, 12 gives 1, and 22 gives 2. Shaping alone
    // ends at 4, and the best quality takes at least one tempering.
    return static_cast<int>(std::ranges::upper_bound(kShapingForNextQuality, grade.shaping) - kShapingForNextQuality);
}

bool forge::hasWeapon(const Player& hero) {
    return hero.HasItem(ItemId::kSelfMadeWeapon, ItemPlace::kBagOrBox);
}

std::string forge::welcome(const Player& hero) {
    return "欢迎来到铸剑谷！\n你的武器：" + Items::item_names[ItemId::kSelfMadeWeapon] + "\n当前品质：" +
           VeskData::weapon_pingzhi[quality(hero)];
}

void forge::tell(int row, UI::Step then) {
    UI::Tell(UI::readDialogText(row), std::move(then));
}

// The order of the tests matters: a weapon still in the fire comes first, then a perfect one,
// which can only be renamed, and only then the forging itself.
void KTLR::Map::weapon_cast(int recast) {
    Player& hero = *Player::si();
    if (recast != 0) return offerRecast(hero);
    if (hero.lasting_tasks[Lasting::kWeaponAwaitsName] == 1) return tell(DialogId::kForgeInProgress);
    const Grade grade(hero);
    if (grade.isPerfect()) return weapon_case_end(0);
    if (forge::hasWeapon(hero)) return forgeAgain(hero, costOfNext(grade));
    forgeFirst(hero, costOfNext(grade));
}

void KTLR::Map::weapon_case_end(int /*unused*/) {
    // Zero points leave the grade as it is, and no price is taken for the new name.
    tell(DialogId::kForgeAtMaximum, [] { askToRename([] { leaveInTheFire(*Player::si(), 0); }); });
}

void KTLR::Map::weapon_cast_rename_flow(bool first, int points, int money, int exp) {
    Player& hero = *Player::si();
    // The returned step runs after this function may have ended, so it copies the points and the
    // cost. Only the hero is held by reference.
    const auto payAnd = [&](void (*finish)(Player&, int)) -> UI::Step {
        return [&hero, finish, points, cost = Cost{money, exp}] {
            pay(hero, cost);
            finish(hero, points);
        };
    };
    // Yes leaves the weapon in the fire to be named, no finishes it now. A first weapon gets no
    // such choice: its type is picked and it goes into the fire.
    if (!first) return askToRename(payAnd(leaveInTheFire), payAnd(finishAtOnce));
    tell(DialogId::kForgeIronLifted, [&hero, then = payAnd(leaveInTheFire)] { chooseWeaponType(hero, then); });
}
