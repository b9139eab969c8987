// What a freshly read record goes through: it may be old, damaged, or another player's.
#include <algorithm>

#include "Core/Player/Player.h"
#include "Core/Res/Items.h"
#include "Core/Res/NPC.h"
#include "Core/Res/Skill.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/Saturate.h"

namespace {

void limit(auto& value, auto low, auto high) {
    using T = std::remove_reference_t<decltype(value)>;
    value = std::clamp<T>(value, low, high);
}

void limitNumbers(Player& hero) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Far beyond any hero, and far from where the arithmetic on them would overflow.
    constexpr int kHugePool = 100'000'000;
    constexpr std::int64_t kHugeWealth = std::int64_t{1} << 56;
    for (int* boost : {&hero.fp_plus, &hero.mp_plus}) limit(*boost, 0, 999);
    for (int* depth : {&hero.fp_level, &hero.mp_level}) limit(*depth, 0, Player::kDeepestPool);
    for (int* pool : {&hero.fp, &hero.mp, &hero.water, &hero.food}) limit(*pool, 0, kHugePool);
    for (int* value : {&hero.hp, &hero.hp_max, &hero.face_level, &hero.lasting_tasks[Lasting::kHpBonus]})
        limit(*value, -kHugePool, kHugePool);
    for (int* attribute : {&hero.pre_force, &hero.pre_agility, &hero.pre_savvy, &hero.pre_aptitude})
        *attribute = *attribute > 30 ? 12 : std::max(*attribute, 0);
    limit(hero.bs, 0, 44444);
    limit(hero.bliss, -kHugePool, 90);
    limit(hero.money, 0, kMost);
    limit(hero.exp, 0, kHugeWealth);
    limit(hero.potential, 0, kHugeWealth);
    limit(hero.played_time, 0, kMost);
    limit(hero.sex, 0, 1);
}

void limitIds(Player& hero) {
    constexpr int kHugeLevel = 10000;
    if (hero.class_id < 0 || hero.class_id > VeskData::ct_class) hero.class_id = 0;
    if (!NPC::isValid(hero.teacher_id)) hero.teacher_id = 0;
    limit(hero.puren[Puren::kBagExtensions], 0, 12);
    limit(hero.puren[Puren::kBoxCapacity], 0, Player::kMaxBoxSlots);
    limit(hero.puren[Puren::kVillaLevel], 0, kHugeLevel);
    for (SkillSlot& skill : hero.skills) {
        if (!Skill::checkSkillEnable(skill.id)) skill = {};
        limit(skill.level, 0, kHugeLevel);
    }
    for (int type = 0; type < Selected::kCount; ++type)
        if (type != Selected::kForce && !Skill::checkSkillEnable(hero.select_skills[type]))
            hero.select_skills[type] = kNoSkill;
    for (const int skill : hero.selectedForceSkills())
        if (!Skill::checkSkillEnable(skill)) hero.UnselectSkill(skill, Selected::kForce);
    hero.revisePackageSize();
    for (int slot = 0; slot < Player::kMaxBagSlots; ++slot)
        if (slot >= hero.package_size || !Items::isValid(hero.item_package[slot].id)) hero.item_package[slot] = {};
    for (BoxSlot& item : hero.extbox)
        if (!Items::isValid(item.id)) item = {};
}

void convertOldStages(Player& hero) {
    constexpr int kWealthLimit = 20'000'000;
    int& stage = hero.ud[Ud::kSaveStage];
    int& principal = hero.puren[Puren::kBankPrincipal];
    if (stage == 0 && hero.money + principal > kWealthLimit) {
        principal = std::min(principal, kWealthLimit);
        hero.money = std::int64_t{kWealthLimit} - principal;
    }
    if (stage != 0 && stage != 1) return;
    const auto raiseQuality = [](auto& item) {
        if (!item.empty()) item.setQuality(std::max(item.quality(), Items::item_attribs[item.id].quality));
    };
    std::ranges::for_each(hero.bag(), raiseQuality);
    std::ranges::for_each(hero.box(), raiseQuality);
    stage = Player::kCurrentSaveStage;
}

void convertOldHoldings(Player& hero) {
    constexpr int kOldSpriteOffset = 19926;
    constexpr float kOverflowed = -1073741824.0F;
    constexpr int kAfterOverflow = 1932735232;
    int& spouseSprite = hero.puren[Puren::kSpouseSprite];
    if (spouseSprite >= 1 && spouseSprite <= 93) spouseSprite += kOldSpriteOffset;
    for (const int slot : {Puren::kBankPrincipal, Puren::kBankInterest})
        if (static_cast<float>(hero.puren[slot]) < kOverflowed) hero.puren[slot] = kAfterOverflow;
    const int furniture = std::exchange(hero.puren[Puren::kFurniture], -1);
    if (furniture == -1) return;
    hero.money += std::int64_t{std::max(furniture, 0)} * 100000;
    std::fill(&hero.puren[Puren::kBagExtensions], &hero.puren[Puren::kLastFurniture + 1], 0);
}

}  // namespace

void Player::repairLoaded() {
    constexpr int kImpossibleBuild = 1000;
    if (key >= kImpossibleBuild) key = build;
    checkVersion();
    limitNumbers(*this);
    limitIds(*this);
    reviseSkillGezi();
    setEquipItems();
    convertOldStages(*this);
    convertOldHoldings(*this);
    hp_full = GetHPMax();
    cacl_meditation_max_add();
    p_skinCheck();
}
