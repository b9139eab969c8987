/*
 * Opens the system menu and what it leads to: the force and mana menus, practice, saving, the
 * market and the question on quitting. `SystemCallback` receives the chosen row and closes the
 * menu before it opens the next screen. Saving and quitting both depend on the seconds of play
 * counted in `task::temp_tasks_data`.
 */
#include "Core/Menus/MainMenu.h"
#include "Core/Menus/MenuWords.h"
#include "Core/Menus/TrainingMenus.h"
#include "Core/Npc/Task.h"
#include "Core/Res/Res.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"

namespace {

int secondsPlayed() {
    return task::temp_tasks_data[TempTask::kPlaySeconds];
}

/// A menu against the right edge that shows all its words at once.
void openSideMenu(const UI::Words& words, int y, int width, MenuType type) {
    UIUtils::ShowMenu(Indicator::kArrow, Video::SMALL_FONT_SIZE, words, static_cast<int>(words.size()),
                      Video::kWidth - 1 - width, y, width, type);
}

void askOnExit(Message question, int x, int y, Continuation answered) {
    UI::DialogBx(Res::message(question), x, y, std::move(answered), Key::kAny, true);
}

}  // namespace

void UI::SystemMenu() {
    openSideMenu(sys_menu_words, SYSTEM_MENU_Y, 41, MenuType::kSystem);
}

void UI::FPMenu() {
    RepaintMap();
    openSideMenu(fp_menu_words, 11, 44, MenuType::kForce);
}

void UI::MPMenu() {
    RepaintMap();
    openSideMenu(mp_menu_words, 11, 44, MenuType::kMana);
}

int UI::SystemCallback(int index) {
    // These follow the rows of `sys_menu_words`, so a change to the order of the words must be
    // made here too.
    enum Entry { kForce, kMana, kPractice, kSave, kMarket };
    CloseScreen();
    switch (index) {
        case kForce: FPMenu(); break;
        case kMana: MPMenu(); break;
        case kPractice: PractMenu(); break;
        case kSave: SaveMenu(); break;
        case kMarket: BMarketMenu(); break;
        default: return 0;
    }
    // Force, mana and practice give 1, saving and the market 2; a row without an entry has
    // returned 0 above.
    return index < kSave ? 1 : 2;
}

int UI::SaveMenu() {
    constexpr int kLeastSeconds = 100;
    // The save is written only if the first test fails: at 99 seconds the player is asked to wait
    // and nothing is written, from 100 on the tip tells how the writing went.
    DrawTip(secondsPlayed() < kLeastSeconds ? "请稍后再存" : Vesk::WriteSave() ? "存档成功!" : "存档失败!");
    return Vesk::VeskWaitNewKey();
}

void UI::ExitMenu() {
    constexpr int kLongUnsavedSeconds = 360;
    constexpr int kTop = Video::SMALL_FONT_SIZE + TITLE_X + SYSTEM_MENU_Y;
    Input::inputstatus = 0;
    askOnExit(Message::kReallyQuit, TITLE_X, kTop, [](int quit) {
        if (!(quit & Key::kConfirm)) return;
        // Up to and including 360 seconds the game ends at once; from 361 on there is a second
        // question.
        if (secondsPlayed() <= kLongUnsavedSeconds) return Vesk::exit();
        askOnExit(Message::kSaveBeforeQuit, Video::SMALL_FONT_SIZE, kTop + Video::SMALL_FONT_SIZE, [](int save) {
            // Any answer ends the game here, and confirm only adds the save, which must be written
            // before the exit.
            if (save & Key::kConfirm) Vesk::WriteSave();
            Vesk::exit();
        });
    });
}
