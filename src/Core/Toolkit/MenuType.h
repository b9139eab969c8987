/*
 * Numbers the menus that share the two menu callbacks; the values are written out and skip 2, so
 * position does not give the number.
 */
#pragma once

/// Tells `UI::onMenuCallBack` and `UI::onMenuExitCallBack` whose menu was answered.
enum class MenuType {
    kForce = 0,
    kMana = 1,
    kSystem = 3,
    kTravel = 4,
    kItemUse = 5,
    kNpcActions = 6,
    kHouse = 7,
    kAccountLoggedOut = 8,
    kAccountLoggedIn = 9,
    kMarriage = 10,
    kGuildList = 11,
    kConfirmation = 12,
    kSpouse = 13,
    kWeaponForge = 14,
    kEnchant = 15,
    kWeaponView = 16,
    kTournamentView = 17,
};
