/*
 * Sets up the hero's record and derives its unsaved fields from the saved ones. The derivations
 * build on one another: `revisePackageSize` sets how far `setEquipItems` scans the bag, and
 * `p_skinCheck` reads the skin that `setEquipItems` put into `equips`. After a change to bag
 * extensions, skills, cards or the worn skin, the matching method has to run again, or the derived
 * field stays stale.
 */
#include "Core/Player/Player.h"

#include <algorithm>

#include "Core/Combat/SuitExt.h"
#include "Core/Map/Map.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Setting.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/Skill.h"
#include "Core/Shell/VeskTemp.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"

namespace {

constexpr int kSkinImages = 50;
constexpr int kPortraits = 4;
constexpr int kFirstBagSlots = 32;

/// What the best copy of a hero card adds to the depth that meditation can reach.
int meditationBonus(int copies) {
    // Only the highest tier counts: 7 gives 10, 250 gives 20, and 10203 gives 30.
    constexpr int kSilverCopy = 100;
    constexpr int kGoldCopy = 10000;
    if (copies >= kGoldCopy) return 30;
    if (copies >= kSilverCopy) return 20;
    return copies > 0 ? 10 : 0;
}

}  // namespace

Player* Player::sInstance = nullptr;

const std::array<SkinScale, 32> Player::SKIN_SCALE = [] {
    constexpr int kFirstLargeSkin = 104;
    constexpr int kLargeSkins = 11;
    std::array<SkinScale, 32> table{};
    // Images 104 to 114 are drawn at a tenth of their size. The remaining rows stay zero.
    for (int i = 0; i < kLargeSkins; ++i) table[i] = {kFirstLargeSkin + i, 10000};
    return table;
}();

Player* Player::si() {
    // The constructor runs `reset` before `sInstance` is assigned, so nothing called from there
    // may ask for `si()`: it would start building another hero.
    if (sInstance == nullptr) sInstance = new Player;
    return sInstance;
}

Player::Player() {
    reset();
}

Player::~Player() {
    // Destroying a record that was read from another save leaves the live hero in place.
    if (sInstance == this) sInstance = nullptr;
}

// `crit_p`, `crit_r`, `atack`, `parry`, `decrtp` and `dexuan` are not assigned here, so they keep
// their values.
void Player::reset() {
    water = food = hp_full = hp_max = hp = 100;
    pre_force = pre_agility = pre_savvy = pre_aptitude = 20;
    fp = fp_level = fp_plus = mp = mp_level = mp_plus = 0;
    money = potential = 100;
    exp = bs = defense = sunder = hit = avoid = suck = 0;
    show_image = image_id = sex = class_id = teacher_id = bliss = married = unknow1 = 0;
    force_bonus = agility_bonus = savvy_bonus = aptitude_bonus = 0;
    face_level = platform::randomBelow(12);
    item_package = {BagSlot{ItemId::kClothRobe, 0, 1}};
    equips = {};
    extbox = {};
    select_skills.fill(kNoSkill);
    skills = {};
    tnpep = {};
    lasting_tasks = {};
    ud = {};
    puren = {};
    // A new hero has nothing of an old save to convert.
    puren[Puren::kFurniture] = -1;
    ud[Ud::kSaveStage] = kCurrentSaveStage;
    VeskTemp::ClearAllData();
    played_time = auto_mode = meditation_add = 0;
    potential_rate = Setting::getQianBei();
    player_name = "[无名]";
    weapon_name = consort_name = "";
    key = build = platform::leadingInteger(Setting::getBuild());
    package_size = kFirstBagSlots;
    bgmt = kUsualBackgroundSeconds;
    adult_age = 18;
    skill_gezi = 42;
}

void Player::setSwitch(PSwitch which, bool on) {
    // Each switch is one bit, so changing one leaves the others alone: `kCyclicYear` and
    // `kHideMapNames` together are stored as 5.
    int& switches = puren[Puren::kSwitches];
    switches = on ? switches | static_cast<int>(which) : switches & ~static_cast<int>(which);
}

bool Player::getSwitch(PSwitch which) const {
    return (puren[Puren::kSwitches] & static_cast<int>(which)) != 0;
}

int Player::GetMeImgOff(int image) {
    constexpr int kFirstPortraitSprite = 20000;
    constexpr int kFirstSkinSprite = 20500;
    constexpr int kFrames = 6;
    // Skin image 102 starts at sprite 20512 and portrait 2 at 20012. An image outside both ranges
    // falls back to the first portrait.
    if (image >= kFirstSkinImage && image < kFirstSkinImage + kSkinImages)
        return kFirstSkinSprite + (image - kFirstSkinImage) * kFrames;
    return kFirstPortraitSprite + (image >= 0 && image < kPortraits ? image * kFrames : 0);
}

int Player::meImgOff() const {
    return GetMeImgOff(show_image);
}

float Player::spriteScale(int image) {
    const auto* skin = std::ranges::find(SKIN_SCALE, image, &SkinScale::image);
    // The test for `image` above 0 keeps 0 from matching an unused row, whose divisor is 0.
    return image > 0 && skin != SKIN_SCALE.end() ? 1000.0F / skin->divisor : 1;
}

void Player::p_skinCheck() {
    const int skin = equips[Equip::kSkin].id;
    const ITEMATTRIB& row = Items::item_attribs[skin];
    // `kKeepPortrait` hides only the look of the skin; its bonuses below still apply.
    show_image = skin != 0 && ud[Ud::kKeepPortrait] == 0 ? row.skinImage() + kFirstSkinImage : image_id;
    // All four are assigned together, so taking the skin off sets them back to 0.
    std::tie(force_bonus, agility_bonus, savvy_bonus, aptitude_bonus) =
        std::tuple_cat(skin != 0 ? row.skinBonuses() : std::array<int, 4>{});
    if (this == sInstance) KTLR::Map::si()->LoadPlayer(meImgOff());
}

// `equips` must be empty for a full rebuild. On a second run over filled places, a worn item would
// find its place taken by itself and lose its mark.
void Player::setEquipItems() {
    for (int slot = 0; slot < package_size; ++slot) {
        BagSlot& item = item_package[slot];
        if (!item.equipped() || item.empty() || !Items::isValid(item.id)) continue;
        const ITEMATTRIB& row = Items::item_attribs[item.id];
        // `kCount` stands for an item that has no place on the body; it is skipped with its mark
        // untouched.
        const int place = row.kind == ItemKind::kWeapon ? Equip::kWeapon : row.isWorn() ? row.slot() : Equip::kCount;
        if (place >= Equip::kCount) continue;
        const int sect = SuitExt::suit_need_classId(SuitExt::suit_id_withItemId(item.id));
        // The first marked item in bag order wins the place. Later ones for the same place, and
        // pieces of another sect's suit, are unmarked.
        if (equips[place].id == 0 && (sect < 0 || sect == class_id)) {
            equips[place] = {item.id, slot};
        } else {
            item.setEquipped(false);
        }
    }
}

int Player::skillSlotsWith(int baseSkills) const {
    constexpr int kUsualSlots = 33;
    constexpr int kTestServerSlots = 68;
    const int granted = DataSync::online_getInt("wugonggezi", DataSync::isXianshang() ? kUsualSlots : kTestServerSlots);
    // Added in 64 bits, so that large granted or saved values cannot overflow before the clamp.
    const std::int64_t slots = std::int64_t{baseSkills} + granted + puren[Puren::kExtraSkillSlots];
    return static_cast<int>(std::clamp<std::int64_t>(slots, 0, kMaxSkillSlots));
}

void Player::reviseSkillGezi() {
    // Each base skill he knows brings a slot of its own: 9 of them with 33 granted and no extras
    // make 42. The loop then stretches the count to the last filled slot, so a skill in slot 50
    // makes it 51.
    skill_gezi = skillSlotsWith(static_cast<int>(std::ranges::count_if(skills, Skill::Is_Base_Skill, &SkillSlot::id)));
    for (int slot = skill_gezi; slot < kMaxSkillSlots; ++slot)
        if (!skills[slot].empty()) skill_gezi = slot + 1;
}

void Player::revisePackageSize() {
    constexpr int kSlotsPerExtension = 8;
    constexpr int kMostExtensions = (kMaxBagSlots - kFirstBagSlots) / kSlotsPerExtension;
    int& extensions = puren[Puren::kBagExtensions];
    // The clamped number is written back to `puren`. At most 12 extensions fit; 3 of them give 56
    // slots.
    extensions = std::clamp(extensions, 0, kMostExtensions);
    package_size = kFirstBagSlots + kSlotsPerExtension * extensions;
}

void Player::cacl_meditation_max_add() {
    // Starts from 0, so repeated calls do not add up.
    meditation_add = 0;
    for (const int copies : std::span(ud).subspan(Ud::kFirstCard, Ud::kCardCount))
        meditation_add += meditationBonus(copies);
}
