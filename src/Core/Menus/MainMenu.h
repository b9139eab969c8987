#pragma once

#include "Core/Shell/Continuation.h"
#include "Core/Toolkit/MenuType.h"

/// The entries of the main menu.
namespace MainEntry {
enum : int { kStatus, kItems, kSkills, kSystem };
}

/// The main and system menus, and the dispatch of every menu that reports by `MenuType`.
namespace UI {

/// Routes a confirmed entry to its handler. `done` receives 1 to close the menu, 0 to keep it open.
int onMenuCallBack(MenuType type, int index, const Continuation& done);
/// Repaints what lay under a menu that has been cancelled and has left the stack.
int onMenuExitCallBack(MenuType type, int index);

/// Opens the strip of four entries at the top of the map.
void MainMenu();
/// Draws that strip with the arrow at a `MainEntry`.
void DrawMainMenu(int selected);
/// Repaints the world and draws the strip over it.
void RepaintMainMenu(int selected);

/// Opens the system menu over the main menu.
void SystemMenu();
/// Closes the main menu and runs an entry of the system menu.
int SystemCallback(int index);
/// Saves, unless the run has only just begun, and tells how it went.
int SaveMenu();
/// Asks whether to quit, offers to save, and stops key handling.
void ExitMenu();

/// Opens the status pages over the main menu.
void ViewPlayer();
/// Opens the black market, when the clock and the network allow it.
void BMarketMenu();

/// Fast travel: checks that the hero can fly from here, takes the force and offers the destinations.
void Fly();
/// Travels, free of charge, to the region in that row of the list; 1 when he did.
int FlyCallback(int index);

}  // namespace UI
