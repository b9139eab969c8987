// What a freshly read record goes through: it may be old, damaged, or another player's.
#include <algorithm>
#include <limits>
#include <utility>

#include "Core/Player/Player.h"
#include "Core/Res/Items.h"
#include "Core/Res/NPC.h"
#include "Core/Res/Skill.h"

namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kHugeLevel = 10000;

// The bounds are converted to the field's own type, so plain int bounds also serve the 64-bit
// fields.
void limit(auto& value, auto low, auto high) {
    using T = std::remove_reference_t<decltype(value)>;
    value = std::clamp<T>(value, low, high);
}

void limitAttributes(Player& hero) {
    // Nobody is born with more, so more was tampered with, and that is punished.
    constexpr int kHighestInborn = 30;
    constexpr int kPunished = 12;
    // 31 becomes 12 and -4 becomes 0, while 30 stays.
    for (int* attribute : {&hero.pre_force, &hero.pre_agility, &hero.pre_savvy, &hero.pre_aptitude})
        *attribute = *attribute > kHighestInborn ? kPunished : std::max(*attribute, 0);
}

void limitNumbers(Player& hero) {
    constexpr int kMostBoost = 999;
    constexpr int kMostGems = 44444;
    constexpr int kMostLuck = 90;
    // Far beyond any hero, and far from where the arithmetic on them would overflow.
    constexpr int kHugePool = 100'000'000;
    constexpr std::int64_t kHugeWealth = std::int64_t{1} << 56;
    for (int* boost : {&hero.fp_plus, &hero.mp_plus}) limit(*boost, 0, kMostBoost);
    for (int* depth : {&hero.fp_level, &hero.mp_level}) limit(*depth, 0, Player::kDeepestPool);
    for (int* pool : {&hero.fp, &hero.mp, &hero.water, &hero.food}) limit(*pool, 0, kHugePool);
    for (int* value : {&hero.hp, &hero.hp_max, &hero.face_level, &hero.lasting_tasks[Lasting::kHpBonus]})
        limit(*value, -kHugePool, kHugePool);
    limit(hero.bs, 0, kMostGems);
    limit(hero.bliss, -kHugePool, kMostLuck);
    limit(hero.money, 0, kMost);
    limit(hero.exp, 0, kHugeWealth);
    limit(hero.potential, 0, kHugeWealth);
    limit(hero.played_time, 0, kMost);
    limit(hero.sex, 0, 1);
    limit(hero.puren[Puren::kVillaLevel], 0, kHugeLevel);
}

void limitSchooling(Player& hero) {
    hero.class_id = hero.GetClassID();
    if (!NPC::isValid(hero.teacher_id)) hero.teacher_id = 0;
    for (SkillSlot& skill : hero.skills) {
        if (!Skill::checkSkillEnable(skill.id)) skill = {};
        limit(skill.level, 0, kHugeLevel);
        limit(skill.progress, 0, kMost);
        limit(skill.threshold, 0, kMost);
    }
    // The force entry is left out because its skills are checked one by one below and taken out
    // through UnselectSkill, instead of the whole entry being set to kNoSkill.
    for (int type = 0; type < Selected::kCount; ++type)
        if (type != Selected::kForce && !Skill::checkSkillEnable(hero.select_skills[type]))
            hero.select_skills[type] = kNoSkill;
    for (const int skill : hero.selectedForceSkills())
        if (!Skill::checkSkillEnable(skill)) hero.UnselectSkill(skill, Selected::kForce);
}

void limitItems(Player& hero) {
    limit(hero.puren[Puren::kBoxCapacity], 0, Player::kMaxBoxSlots);
    // The loop below empties each slot past package_size, even one with a valid item, so the size
    // has to be revised first.
    hero.revisePackageSize();
    for (int slot = 0; slot < Player::kMaxBagSlots; ++slot)
        if (slot >= hero.package_size || !Items::isValid(hero.item_package[slot].id)) hero.item_package[slot] = {};
    for (BoxSlot& item : hero.extbox)
        if (!Items::isValid(item.id)) item = {};
}

/// Stage 0 came before the cap on wealth, stage 1 before items had a quality.
void convertOldStages(Player& hero) {
    constexpr int kWealthLimit = 20'000'000;
    int& stage = hero.ud[Ud::kSaveStage];
    int& principal = hero.puren[Puren::kBankPrincipal];
    // The bank keeps its share first and the cash gets what is left: 15,000,000 in cash with
    // 12,000,000 in the bank becomes 8,000,000 and 12,000,000.
    if (stage == 0 && hero.money + principal > kWealthLimit) {
        principal = std::min(principal, kWealthLimit);
        // Widened because a deeply negative principal would push the difference past the range of
        // int.
        hero.money = std::int64_t{kWealthLimit} - principal;
    }
    if (stage != 0 && stage != 1) return;
    const auto raiseQuality = [](auto& item) {
        // An item that is better than its table entry keeps its quality. The id indexes the table,
        // so limitItems must have cleared invalid ids before.
        if (!item.empty()) item.setQuality(std::max(item.quality(), Items::item_attribs[item.id].quality));
    };
    std::ranges::for_each(hero.bag(), raiseQuality);
    std::ranges::for_each(hero.box(), raiseQuality);
    stage = Player::kCurrentSaveStage;
}

void convertOldSpouseSprite(Player& hero) {
    constexpr int kLastOldSprite = 93;
    constexpr int kOldSpriteOffset = 19926;
    int& spouseSprite = hero.puren[Puren::kSpouseSprite];
    // 1 to 93 becomes 19927 to 20019. The results lie outside the old range, so this can run at
    // every load without a mark.
    if (spouseSprite >= 1 && spouseSprite <= kLastOldSprite) spouseSprite += kOldSpriteOffset;
}

/// Old builds let a bank account wrap round to a huge debt.
void mendOverflowedBank(Player& hero) {
    constexpr float kOverflowed = -1073741824.0F;
    constexpr int kAfterOverflow = 1932735232;
    for (const int slot : {Puren::kBankPrincipal, Puren::kBankInterest})
        if (static_cast<float>(hero.puren[slot]) < kOverflowed) hero.puren[slot] = kAfterOverflow;
}

/// The slots where old saves kept furniture mean other things now.
void payOutOldFurniture(Player& hero) {
    constexpr int kRefund = 100000;
    // The slot doubles as a mark: -1 means there is nothing to do. loadStr puts 0 there for a save
    // that lacks it, which pays nothing but still clears the slots.
    const int furniture = std::exchange(hero.puren[Puren::kFurniture], -1);
    if (furniture == -1) return;
    // A value of 3 pays 300,000. From 21,475 on the product would overflow an int, hence the 64
    // bits.
    hero.money += std::int64_t{std::max(furniture, 0)} * kRefund;
    std::fill(&hero.puren[Puren::kBagExtensions], &hero.puren[Puren::kLastFurniture + 1], 0);
}

}  // namespace

// Expects the fields as loadStr has filled them. The order matters: numbers are bounded before
// sums are made of them, item ids are checked before convertOldStages looks them up, and hp_full
// is taken once the values are repaired.
void Player::repairLoaded() {
    constexpr int kImpossibleBuild = 1000;
    // Has to precede checkVersion, which compares key with build: a damaged key would otherwise
    // pass for a newer build, and Save could refuse the hero.
    if (key >= kImpossibleBuild) key = build;
    checkVersion();
    limitNumbers(*this);
    limitAttributes(*this);
    limitSchooling(*this);
    limitItems(*this);
    reviseSkillGezi();
    setEquipItems();
    convertOldStages(*this);
    convertOldSpouseSprite(*this);
    mendOverflowedBank(*this);
    payOutOldFurniture(*this);
    hp_full = GetHPMax();
    cacl_meditation_max_add();
    p_skinCheck();
}
