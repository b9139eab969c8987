/*
 * Runs the strip of main entries and routes the menus that report by `MenuType`. `Strip` moves its
 * arrow round and opens the chosen screen, handing the item and skill screens a continuation that
 * repaints the strip. `onMenuCallBack` tells `done` whether the menu closes and then calls the
 * handler for the type, while `onMenuExitCallBack` restores what lay under a cancelled menu.
 */
#include "Core/Menus/MainMenu.h"

#include "Core/Menus/InventoryMenus.h"
#include "Core/Menus/MenuWords.h"
#include "Core/Menus/TrainingMenus.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/Input.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"

namespace {

struct Strip {
    void onKey(int key) {
        constexpr int kCount = UI::ct_main_menu_items;
        if (!Input::Running) return;
        if (key & Key::kConfirm) return openEntry();
        if (key & Key::kCancel) return UI::CloseScreen();
        // Adding `kCount` - 1 keeps the remainder from going negative: from entry 0, (0 + 3) % 4
        // gives 3, the last one.
        if (key & Key::kLeft) selected = (selected + kCount - 1) % kCount;
        if (key & Key::kRight) selected = (selected + 1) % kCount;
        UI::DrawMainMenu(selected);
    }

    void openEntry() const {
        // The entry is captured by value, so the strip comes back with its arrow where it was.
        const auto behind = [entry = selected](int) { UI::RepaintMainMenu(entry); };
        switch (selected) {
            case MainEntry::kStatus: return UI::ViewPlayer();
            case MainEntry::kItems: return UI::PlayerItem(behind);
            case MainEntry::kSkills: return UI::PlayerSkill(behind);
            default: return UI::SystemMenu();
        }
    }

    int selected = MainEntry::kStatus;
};

/// The guild list, the steward's menu and the train entry stay under what they open, so that leaving it returns there.
bool staysOpen(MenuType type, int index) {
    return type == MenuType::kGuildList || type == MenuType::kHouse ||
           (type == MenuType::kNpcActions && index == NpcAction::kDonate);
}

}  // namespace

int UI::onMenuCallBack(MenuType type, int index, const Continuation& done) {
    // These two take `done` along, because their exercises and number fields end later and report
    // then.
    if (type == MenuType::kForce || type == MenuType::kMana) {
        (type == MenuType::kForce ? FPCallback : MPCallback)(index, done);
        return 0;
    }
    // Relies on the order of the enum: types outside this span are ignored, and `done` is not
    // called for them.
    if (type < MenuType::kSystem || type > MenuType::kTournamentView) return 0;

    // Must come before the handler, so that a closing menu is out of the way when the handler
    // opens something.
    done(staysOpen(type, index) ? 0 : 1);
    switch (type) {
        case MenuType::kSystem: return SystemCallback(index);
        case MenuType::kTravel: return FlyCallback(index);
        case MenuType::kItemUse: MenuItemCallback(index); return 0;
        case MenuType::kNpcActions: return _def_callback_index(index);
        default: return _other_callback_index(index, type);
    }
}

int UI::onMenuExitCallBack(MenuType type, int /*index*/) {
    switch (type) {
        case MenuType::kForce:
        case MenuType::kMana:
        case MenuType::kTravel:
        case MenuType::kNpcActions:
        case MenuType::kSpouse: RepaintMap(); break;
        case MenuType::kSystem: RepaintMainMenu(MainEntry::kSystem); break;
        case MenuType::kItemUse:
        case MenuType::kConfirmation:
            // The list below takes a confirm as the sign that it has the screen back.
            LREventListener::KeyTirgger(Key::kConfirm);
            break;
        // The remaining types also clear `showMarrirMenu`; the cases above leave it as it is.
        default: showMarrirMenu = false; RepaintMap();
    }
    return 0;
}

void UI::MainMenu() {
    OpenScreen(Strip{}, Key::kAny, 1);
}

void UI::DrawMainMenu(int selected) {
    constexpr int kCell = Video::SMALL_LINE_H;
    // An entry takes three cells: the arrow is centred in the first and the word starts at the
    // second.
    constexpr int kPitch = 3 * kCell;
    DrawFrame(TITLE_X, 0, ct_main_menu_items * kPitch + 1, kCell + 2);
    DrawCursor(TITLE_X + kPitch * selected + (kCell - CURSOR_W) / 2, 2);
    for (int i = 0; i < ct_main_menu_items; ++i)
        Video::DrawText(main_menu_items[i], TITLE_X + kCell + kPitch * i, 1, 10);
}

void UI::RepaintMainMenu(int selected) {
    RepaintMap();
    DrawMainMenu(selected);
}
