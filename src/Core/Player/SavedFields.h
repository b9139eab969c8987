/*
 * Pairs save keys with pointers to members of Player, so that a single walk can serve whatever a
 * visitor does with the fields. forEachSavedNumber goes through the two int tables and, between
 * them, the four fields it names by hand, passing the key and the field itself. A const hero
 * therefore yields fields to read, and a mutable one yields fields that a visitor taking a
 * reference can fill. Visits follow the order of the rows, so moving a row moves the field in the
 * sequence. The names stand in a table of their own, which that walk does not touch.
 */
#pragma once

#include <array>

#include "Core/Player/Player.h"

/// A field of the hero and its key in the save string.
template <typename T>
struct SavedField {
    // Part of the save format, odd spellings included: if a member of Player is renamed, its key
    // has to stay as it is for older strings to match.
    const char* key;
    // Holds no hero, just which field to take; `hero.*member` applies it to a given one. T has to
    // be the field's declared type, so a wider number cannot join an int table.
    T Player::*member;
};

// The plain numbers, in the order that they are written. Money and gems come between the first two groups.

inline constexpr auto kSavedPools = std::to_array<SavedField<int>>({{"image_id", &Player::image_id},
                                                                    {"sex", &Player::sex},
                                                                    {"hp", &Player::hp},
                                                                    {"hp_max", &Player::hp_max},
                                                                    {"fp", &Player::fp},
                                                                    {"fp_level", &Player::fp_level},
                                                                    {"fp_plus", &Player::fp_plus},
                                                                    {"mp", &Player::mp},
                                                                    {"mp_level", &Player::mp_level},
                                                                    {"mp_plus", &Player::mp_plus}});

inline constexpr auto kSavedTraits =
    std::to_array<SavedField<int>>({{"water", &Player::water},           {"food", &Player::food},
                                    {"pre_force", &Player::pre_force},   {"pre_agility", &Player::pre_agility},
                                    {"pre_savvy", &Player::pre_savvy},   {"pre_aptitude", &Player::pre_aptitude},
                                    {"face_level", &Player::face_level}, {"class_id", &Player::class_id},
                                    {"teacher_id", &Player::teacher_id}, {"bliss", &Player::bliss},
                                    {"married", &Player::married},       {"unknow1", &Player::unknow1},
                                    {"crit_p", &Player::crit_p},         {"crit_r", &Player::crit_r},
                                    {"atack", &Player::atack},           {"defense", &Player::defense},
                                    {"sunder", &Player::sunder},         {"hit", &Player::hit},
                                    {"avoid", &Player::avoid},           {"suck", &Player::suck},
                                    {"parry", &Player::parry},           {"decrtp", &Player::decrtp},
                                    {"dexuan", &Player::dexuan}});

// Strings need a table of their own because T differs, and code that handles the whole hero has to
// walk it separately.
inline constexpr auto kSavedNames = std::to_array<SavedField<std::string>>({{"player_name", &Player::player_name},
                                                                            {"orig_pn", &Player::orig_pn},
                                                                            {"weapon_name", &Player::weapon_name},
                                                                            {"consort_name", &Player::consort_name}});

/// Calls `visit(key, field)` for each plain number of the hero that is saved, up to the arrays.
void forEachSavedNumber(auto& hero, auto visit) {
    // The dot in `field.member` binds before `.*`, so this reads as hero.*(field.member). The
    // visitor has to accept the type of the four fields below as well as int.
    for (const auto& field : kSavedPools) visit(field.key, hero.*field.member);
    visit("money", hero.money);
    visit("bs", hero.bs);
    visit("exp", hero.exp);
    visit("potential", hero.potential);
    for (const auto& field : kSavedTraits) visit(field.key, hero.*field.member);
}
