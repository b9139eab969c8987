#pragma once

#include <memory>

#include "Core/Menus/GridCursor.h"
#include "Core/Shell/Continuation.h"

/// What the item screen is opened for.
enum class ItemScreenMode {
    kBag = 0,
    kDeposit = 1,   ///< lists the bag for the villa's locker
    kWithdraw = 2,  ///< lists the locker
};

/// What the skill screen is opened for.
enum class SkillScreenMode { kSelect = 0, kForget = 1 };

/// The item screen and the skill screen.
namespace UI {

/// The list index of the item whose actions were offered last.
inline int itemMenuSelect = -1;
/// 1 once the draught of forgetting has been used, until the item screen has asked for the skill.
inline int flag_use94 = 0;

/// Opens the item screen. `behind` repaints what lies under it: it receives 0 before every refresh
/// and -1 when the screen has closed.
void PlayerItem(Continuation behind, ItemScreenMode mode = ItemScreenMode::kBag);
/// Offers what can be done with the bag item under the item screen's cursor. Every way out ends in a refresh.
void ItemMenu(const std::shared_ptr<GridCursor>& grid);
/// Closes that menu and uses the item of a bag slot up to `times` times, stopping at the first message.
void p_ItemMenu_useitem(int times, int slot, GridCursor& grid);
/// Asks whether to drop an item; `answered` receives the key.
void DrawDeleteItem(Continuation answered);
/// Uses, drops or refuses to send the item `itemMenuSelect`, then has the screen below redraw.
int MenuItemCallback(int row);

/// Opens the skill screen. `behind` receives 0 before every refresh and when the screen has closed;
/// when forgetting, it is called only at the end, with 1 if a skill was forgotten.
void PlayerSkill(Continuation behind, SkillScreenMode mode = SkillScreenMode::kSelect);
/// Offers to select or view entry `index` of the skill screen's list.
void SkillMenu(int category, int index);

}  // namespace UI
