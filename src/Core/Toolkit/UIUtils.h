#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Core/Screen/Video.h"
#include "Core/Shell/Continuation.h"
#include "Core/Shell/Keys.h"
#include "Core/Toolkit/Layout.h"
#include "Core/Toolkit/MenuType.h"

/// How a menu marks the chosen row.
enum class Indicator { kArrow = 0, kBox = 1, kCircle = 2, kNone = 3 };

/// Where a common list or alert stands: its margins from the screen's edges, and a list's title strip and rows.
struct _VKInset {
    constexpr _VKInset(float topMargin, float leftMargin, float bottomMargin, float rightMargin, float titleStrip,
                       float rowsShown)
        : top(topMargin),
          left(leftMargin),
          bottom(bottomMargin),
          right(rightMargin),
          titleHeight(titleStrip),
          rows(rowsShown) {}

    float top, left, bottom, right, titleHeight, rows;
};

/// One row of a common list, for the caller to draw.
struct _VKCellRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    int row = 0;
    bool selected = false;
};

/// The cells of a grid that are visible at once.
struct GridShape {
    int columns = 1;
    int rows = 1;
};

/// Menus, number fields, lists and name entry. Each returns at once, and leaves the responder stack before it
/// reports that it closed.
class UIUtils {
public:
    /// Receives the key that ended the choice (confirm or cancel) and the index or number chosen.
    using Choice = std::function<void(int key, int value)>;
    /// As a menu's `y`: centre it vertically.
    static constexpr int kCentred = -1;

    /// A menu over the map, `rows` high, its text `inset` from the left edge. Confirm goes to `UI::onMenuCallBack`
    /// and cancel to `UI::onMenuExitCallBack`. A `greeting` stays in a talk box above it.
    static void ShowMenu(Indicator kind, int inset, std::vector<std::string> entries, int rows, int x, int y, int width,
                         MenuType menuType, float fontSize = Video::SMALL_FONT_SIZE, std::string greeting = {});
    /// A menu that reports to `cont`. Unless `closeOnConfirm`, it stays on the stack after a confirm.
    static void ShowCVMenu(Indicator kind, int inset, std::vector<std::string> entries, int rows, int x, int y,
                           int width, Choice cont, int initial = 0, bool closeOnConfirm = true);
    /// The list of guilds or guild members, loaded a page at a time; `total` entries are loaded already.
    static void ShowGHMenu(Indicator kind, int inset, int total, int rows, int x, int y, int width, MenuType menuType,
                           int sexFilter, int minimumAge);
    /// Draws the "loading" box around `centreX`.
    static void ShowLoading(int centreX);

    /// A number from 0 to `maximum`: the double arrows move it by `bigStep`, left and right by `middleStep`, up
    /// (less) and down (more) by `smallStep`. Cancel reports `initial`.
    static void ShowNumberField(int maximum, int initial, int x, int y, int width, Choice cont, int bigStep,
                                int middleStep, int smallStep, float repeatStep);
    /// The same with the keys off for the first half second.
    static void ShowInputNumEx(int maximum, int initial, int x, int y, int width, Choice cont, int bigStep,
                               int middleStep, int smallStep, float repeatStep);
    /// The same without a big step.
    static void ShowInputNum(int maximum, int initial, int x, int y, int width, Choice cont, int middleStep,
                             int smallStep, float repeatStep);
    /// A grid from which `picks` cells are picked in turn. On cancel the picks not made are -1.
    static void Show22SelectMenu(std::vector<std::string> entries, GridShape shape, int picks,
                                 std::function<void(int key, std::vector<int> indices)> cont);

    /// A titled list whose rows the caller counts and draws. It shows `firstText` until the first refresh, and
    /// closes on cancel or when `onSelect` answers false; then it calls `onExit` or repaints the map.
    static void ShowCommonList(std::string title, std::string emptyText, std::string firstText, _VKInset inset,
                               std::function<int()> rowCount, std::function<void(_VKCellRect)> drawCell,
                               std::function<bool(int index)> onSelect, Continuation onExit = {});
    /// A titled message. `onKey` receives 0 for confirm and 1 for cancel, and closes it by answering false.
    static void ShowCommonAlert(std::string title, std::string message, std::string buttons, _VKInset inset,
                                std::function<bool(int button)> onKey, Continuation onExit = {});
    /// Asks for a name of up to six characters; an empty entry gives `placeholder`.
    static void EnterSameName(std::string title, std::string placeholder, std::function<void(std::string)> cont);

    /// `Video::ot_VideoRunNPCShowAnimate` and `Video::ot_VideoRunNPCHideAnimate`.
    static void VideoRunNPCShowAnimate(const Video::Image& image, int x, int y, Continuation cont = {}) {
        Video::ot_VideoRunNPCShowAnimate(image, x, y, std::move(cont));
    }
    static void VideoRunNPCHideAnimate(const Video::Image& image, int x, int y, Continuation cont = {}) {
        Video::ot_VideoRunNPCHideAnimate(image, x, y, std::move(cont));
    }
};
