#pragma once

#include <array>
#include <functional>
#include <string>

struct BuffUnit;

/// The battle screen, the menus of the hero's turn, and the narration.
class uibattle {
public:
    static constexpr int kCommands = 6;
    static const std::array<std::string, kCommands> menu_title;
    static const std::array<std::string, 2> desc_words;

    /// The selected command.
    static inline int menu_id = 0;
    /// Whether the command menu is open.
    static inline bool curShowMainMenu = false;
    /// Whether one of its refusals is showing, with the keys off.
    static inline bool showingNotice = false;
    /// The command menu's responder, or -1.
    static inline int mainEventResponderId = -1;
    /// The weapon that the narration names for each side; it outlasts the loss of the weapon by a step.
    static inline std::array<int, 2> weapon_id{};

    /// Opens the command menu, which ends the hero's turn itself.
    static void Main();
    /// The list of special moves; `done` receives 1 when one was used and 0 when the player went back.
    static void MagicMenu(const std::function<void(int)>& done);
    /// The menu for setting the force boost and for breathing.
    static void UseFPMenu();
    static void DrawPlusFp(const std::function<void(int)>& done);

    /// Draws the whole screen. `struckSide` (2 for both, -1 for none) is shown taking the blow being played back.
    static void DrawMain(int struckSide = -1, bool critical = false);
    /// One pool bar, with a line below it for the limit.
    static void DrawHPRect(int value, int limit, int maximum, float x, float y, bool numbers);
    static void DrawBuff(const BuffUnit& buff, float x, float y, float size);
    /// The command squares with a text under them.
    static void DrawTip(const std::string& text);
    static void DrawMagicMenu(int side, int count, int first, int cursorRow);
    static void DrawFPMenu(int row);

    /// Fills in the placeholders of a line of a `LineKind` and adds it to the step; `fixed` takes it from `desc_words`.
    static void PhyAttack(int kind, int row, bool fixed = false);
};
