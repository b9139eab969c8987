/*
 * Computes from the hero's stored fields the values that the rest of the game asks for:
 * attributes, limits, speeds, levels, looks and the date. Nothing here is cached or written back,
 * so a change to a skill, a socket or the equipment shows at the next call. The attributes come
 * first in the chain, since attack level and speeds build on them, and the results are clamped
 * where the game needs a fixed range. The last two methods look at the sockets of the self-made
 * weapon.
 */
#include <algorithm>

#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/Res.h"
#include "Core/Res/Skill.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/Saturate.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"

namespace {

constexpr int kFirstAge = 14;
constexpr int kEmptySocket = 1;
constexpr int kBestSocket = 6;

// Gems count only while the self-made weapon is in hand. Socket values 2 to 6 become table columns
// 0 to 4, so a 4 reads column 2; higher values are cut to 6, and locked or empty sockets give 0.
int gemBonus(const Player& hero, int socket) {
    if (hero.equips[Equip::kWeapon].id != ItemId::kSelfMadeWeapon || hero.puren[socket] <= kEmptySocket) return 0;
    const int grade = std::min(hero.puren[socket], kBestSocket) - kEmptySocket - 1;
    return VeskData::weapon_solts_data[socket - Puren::kFirstSocket].by_grade[grade];
}

// Ten levels of the base skill are worth one point: inborn 25, skill 120 and a house bonus of 4
// make 25 + 12 + 4 = 41 before gems and the permanent bonus.
int attribute(const Player& hero, int inborn, int baseSkill, int socket, int bonusSlot) {
    constexpr int kHighest = 999;
    const std::int64_t sum = inborn + hero.GetSkillLevel(baseSkill) / 10 + gemBonus(hero, socket) + hero.GetHouseAdd();
    return std::clamp(saturate(sum + hero.puren[bonusSlot]), 0, kHighest);
}

// The lower bound of 1 keeps even an untrained hero progressing.
int rate(int stepsPerSecond) {
    constexpr int kFastest = 60;
    return std::clamp(stepsPerSecond, 1, kFastest);
}

/// Only a weapon forged through all of the first stage and into the second takes the best gems.
int bestSocketOf(const Player& hero) {
    constexpr int kSecondStage = 1000;
    const int grade = hero.lasting_tasks[Lasting::kWeaponGrade];
    const bool perfected = grade >= kSecondStage && grade % kSecondStage >= VeskData::GetWeaponFirstNameCount();
    return perfected ? kBestSocket : kBestSocket - 1;
}

bool suits(const Player& hero, int search, int value) {
    switch (search) {
        case SocketSearch::kEmpty: return value == kEmptySocket;
        // An empty socket counts as improvable too: values 1 to 4 suit an ordinary weapon, 1 to 5
        // a perfected one.
        case SocketSearch::kImprovable: return value >= kEmptySocket && value < bestSocketOf(hero);
        case SocketSearch::kLocked: return value < kEmptySocket;
        case SocketSearch::kAnyOpen: return value >= kEmptySocket;
        default: return false;
    }
}

}  // namespace

int Player::GetForce() const {
    return attribute(*this, pre_force + force_bonus, SkillId::kBasicFist, Puren::kForceSocket, Puren::kForceBonus);
}
int Player::GetAgility() const {
    return attribute(*this, pre_agility + agility_bonus, SkillId::kBasicLight, Puren::kAgilitySocket,
                     Puren::kAgilityBonus);
}
int Player::GetSavvy() const {
    return attribute(*this, pre_savvy + savvy_bonus, SkillId::kLiteracy, Puren::kSavvySocket, Puren::kSavvyBonus);
}
int Player::GetAptitude() const {
    return attribute(*this, pre_aptitude + aptitude_bonus, SkillId::kBasicForce, Puren::kAptitudeSocket,
                     Puren::kAptitudeBonus);
}

int Player::GetHouseAdd() const {
    constexpr int kMostAdded = 18;
    const int level = puren[Puren::kVillaLevel];
    // Level 1 adds 1, level 5 adds 8, and level 10 reaches the cap of 18.
    return level <= 1 ? level : std::min(2 * (level - 1), kMostAdded);
}

int Player::yearsPlayed() const {
    constexpr int kOldest = 500;
    // Capping the years here holds age() at 500 however long the game is played.
    return std::min(played_time / kMinutesPerYear, kOldest - kFirstAge);
}
int Player::age() const {
    return kFirstAge + yearsPlayed();
}
int Player::yearsOfGrowth() const {
    constexpr int kFullyGrown = 150;
    // Growth ends at 150, so age adds at most 136 * 20 = 2720 hit points in GetHPMax.
    return std::min(age(), kFullyGrown) - kFirstAge;
}
int Player::forceMastery() const {
    return GetSkillLevel(SkillId::kBasicForce) / 2 + get_select_skill_level(Selected::kForce);
}

int Player::GetHPMax() const {
    // The first term is 64 bits wide, which carries the whole sum past the int range until
    // saturate brings it back.
    return saturate(std::int64_t{lasting_tasks[Lasting::kHpBonus]} + fp_level / 4 + yearsOfGrowth() * 20 +
                    GetSkillLevel(SkillId::kRedLotusDoctrine) + 100);
}

// Averages four parts: force, light, attack and parry. With all skills at 90 each part is 60 + 30
// = 90, and so is the level; a weapon skill of the wrong type drops the attack part entirely,
// leaving 270 / 4 = 67. The cap is the level_max that DataSync sets.
int Player::GetPlayerLevel() const {
    const auto share = [&](int type, int baseSkill) {
        return 2 * get_select_skill_level(type) / 3 + GetSkillLevel(baseSkill) / 3;
    };
    const auto rowOf = [&](int type, const auto& table) {
        // An empty selection gives -1, so the table is not indexed with kNoSkill.
        return select_skills[type] != kNoSkill ? table.at(select_skills[type]) : -1;
    };
    const int weapon = equips[Equip::kWeapon].id;
    const int weaponType = Items::item_attribs[weapon].subtype;
    int sum = share(Selected::kForce, SkillId::kBasicForce) + share(Selected::kLight, SkillId::kBasicLight);
    if (weapon == 0) {
        sum += share(Selected::kFist, SkillId::kBasicFist);
    } else if (rowOf(Selected::kWeapon, Skill::skill_weapon_type) == weaponType) {
        sum += share(Selected::kWeapon, Skill::weapon_to_base_skill.at(weaponType));
    }
    // Parry only has to match bare hands or armed, not the type of weapon. A mismatch still counts
    // a third of the basic parry.
    const bool parrySuits =
        rowOf(Selected::kParry, Skill::skill_type) == (weapon == 0 ? SkillType::kFist : SkillType::kWeapon);
    sum += parrySuits ? share(Selected::kParry, SkillId::kBasicParry) : GetSkillLevel(SkillId::kBasicParry) / 3;
    return std::max(std::min(sum / 4, VeskData::level_max), 0);
}

int Player::GetAttackLevel() const {
    constexpr int kHardest = 9;
    const int weaponAttack = Items::item_attribs[equips[Equip::kWeapon].id].value;
    // Force 40, weapon 60 and fp_plus 10 give 100 / 25 = 4; the top level needs a sum of 225.
    return std::clamp((GetForce() - 10 + weaponAttack + fp_plus) / 25, 0, kHardest);
}

int Player::GetFPSpeed() const {
    return rate(forceMastery() / 10 + GetAptitude() / 5);
}
int Player::GetMPSpeed() const {
    return rate((GetSkillLevel(SkillId::kBasicSpell) / 2 + get_select_skill_level(Selected::kSpell)) / 10 +
                GetSavvy() / 5);
}
int Player::GetStudySpeed() const {
    return rate(GetSavvy() / 2);
}
int Player::GetPracticeSpeed(int slot) const {
    return rate(forceMastery() / 5 + GetSkillLevel(practiceBaseSkill(skills.at(slot).id)) / 5);
}
int Player::GetClassID() const {
    // One more id than there are sects is kept, so that a hero of a sect to come stays in it.
    constexpr int kFirstUnknownSect = VeskData::ct_class + 2;
    // An id outside the range only reads as no sect; the stored class_id is left alone.
    return class_id >= 0 && class_id < kFirstUnknownSect ? class_id : SectId::kNone;
}

std::string Player::GetConsortName(const std::string& spouseName) const {
    const bool woman = (sex & 1) != 0;
    // The stored consort_name decides only whether the hero is married; the name shown is the one
    // passed in.
    if (consort_name.empty()) return Res::message(woman ? Message::kUnmarriedWoman : Message::kUnmarriedMan);
    return platform::format(Res::message(woman ? Message::kHusbandIs : Message::kWifeIs), spouseName);
}

// Despite its name it stores nothing. Spider's hand costs one level of looks per 50, and inborn
// force counts against inborn savvy.
int Player::SetFaceLevel() const {
    constexpr int kFairest = 13;
    const int trained = GetSkillLevel(SkillId::kYouthfulness) / 15 + GetSkillLevel(SkillId::kNinjutsu) / 15 -
                        GetSkillLevel(SkillId::kSpiderHand) / 50;
    return std::clamp(face_level + trained + puren[Puren::kLooksCare] / 100 + pre_savvy - pre_force, 0, kFairest);
}

GameDate Player::getDate() const {
    constexpr int kMinutesPerMonth = 120;
    constexpr int kMinutesPerDay = 4;
    // Months count from 1 and days from 0: 130 minutes into the first year is month 2, day 2, with
    // 32 whole days played. The day is taken from the total time, so a year must be a whole number
    // of months. Unlike age(), the year is not capped.
    return {played_time / kMinutesPerYear + kFirstAge, played_time % kMinutesPerYear / kMinutesPerMonth + 1,
            played_time % kMinutesPerMonth / kMinutesPerDay, played_time / kMinutesPerDay};
}

int Player::getWeaponSolts() const {
    // Empty sockets count as well as filled ones; only locked ones are left out.
    return static_cast<int>(std::ranges::count_if(std::span(puren).subspan(Puren::kFirstSocket, Puren::kSocketCount),
                                                  [](int value) { return value > 0; }));
}

int Player::getWeaponSoltid(int search) const {
    constexpr int kPasses = 4;
    // The roll says how many suitable sockets to pass over. Four rounds let a single match satisfy
    // any roll of 0 to 3. For a locked socket the roll goes to 13, so with one left only 0 to 3
    // find it and the rest end in 0.
    int toSkip = platform::randomBelow(search == SocketSearch::kLocked ? Puren::kSocketCount : kPasses);
    for (int step = 0; step < kPasses * Puren::kSocketCount; ++step) {
        const int socket = Puren::kFirstSocket + step % Puren::kSocketCount;
        // The count drops only at a suitable socket, because && skips the decrement for the
        // others.
        if (suits(*this, search, puren[socket]) && toSkip-- == 0) return socket;
    }
    // No socket has slot 0, so 0 can tell the caller that none was picked.
    return 0;
}
