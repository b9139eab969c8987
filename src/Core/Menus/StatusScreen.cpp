/*
 * Runs the status screen with its eight tabs, and the text columns that its pages open above it.
 * `StatusScreen` keeps the current tab and has `DrawViewPlayer` draw the frame, the marks and the
 * page. The page in turn opens one or two `InfoColumn` screens, which receive the keys before the
 * status screen does. A column leaves once its last line is drawn, or when a key other than down
 * arrives, which it then sends on to the screen below.
 */
#include <array>

#include "Core/Combat/Battle.h"
#include "Core/Map/Map.h"
#include "Core/Menus/MainMenu.h"
#include "Core/Menus/MenuWords.h"
#include "Core/Menus/StatusPages.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"

namespace {

// In the order of the titles in `player_menu_words`, as one page number picks both.
constexpr std::array kPages{UI::DrawPlayerStatus,  UI::DrawPlayerDesc,   UI::DrawPlayerEquip, UI::DrawPlayerAttrib,
                            UI::DrawPlayerQuality, UI::DrawPlayerWealth, UI::DrawPlayerArt,   UI::DrawPlayerMerry};
// The order in which the tabs show the pages: tab 2 opens page 3, the attributes. Each page stands
// here once, and the length sets the number of tabs.
constexpr std::array kPageOfTab{0, 1, 3, 5, 2, 4, 6, 7};
constexpr int kTabs = kPageOfTab.size();

struct StatusScreen {
    void onKey(int key) {
        if (!Input::Running) return;
        if (key & Key::kConfirmOrCancel) return close();
        Input::inputstatus = 0;
        const int turn = key & Key::kLeft ? -1 : key & Key::kRight ? 1 : 0;
        // Adding `kTabs` keeps the remainder from going negative: left from tab 0 gives 7, right
        // from tab 7 gives 0.
        tab = (tab + turn + kTabs) % kTabs;
        // Other keys draw nothing, because each drawing opens the page's columns anew.
        if (turn != 0 || key == Key::kFirstDraw || (key & Key::kRefresh)) UI::DrawViewPlayer(tab);
    }

    static void close() {
        if (Battle::sBattle) Battle::DeleteBattle();
        UI::CloseScreen();
        UI::DrawMainMenu(MainEntry::kStatus);
    }

    int tab = 0;
};

struct InfoColumn {
    static constexpr int kTop = Video::SMALL_FONT_SIZE + UI::SYSTEM_MENU_Y + 2;
    static constexpr int kRows = 5;

    void onKey(int key) {
        // The cursor's timer stops before anything else, or it would go on flashing over the next
        // lines or another page.
        RunLoop::RemoveCallBack(ClockId::kCursor);
        if (key != Key::kFirstDraw && key != Key::kDown) {
            // The column has to be gone before the key is sent again, otherwise it would receive
            // the key itself.
            LREventListener::PopEventResponder();
            return LREventListener::KeyTirgger(key);
        }
        Video::VideoClearRect(x, kTop, width + 2, kRows * Video::SMALL_LINE_H + 1);
        // `next` lives on between keys, so each press of down carries on where the last stopped:
        // twelve lines come as 5, 5 and 2.
        for (int row = 0; row < kRows && next < lines.size(); ++row)
            Video::DrawFittedText(lines[next++], x + 2, kTop + row * Video::SMALL_LINE_H, 8, width);
        if (next < lines.size()) {
            UI::DrawFlashCursor(147, 71, UI::CURSOR_W);
        } else {
            LREventListener::PopEventResponder();
        }
    }

    std::vector<std::string> lines;
    int x;
    int width;
    std::size_t next = 0;
};

}  // namespace

void UI::ViewPlayer() {
    const KTLR::Map& map = *KTLR::Map::si();
    if (map.mapId == MapId::kMatchmakerShrine && map.posture == Posture::kFacingOut)
        Battle::NewIfNeedDeleteBattle(-1, 0, true, 1)->CopyData();
    OpenScreen(StatusScreen{}, Key::kAny, 1);
}

void UI::DrawViewPlayer(int tab) {
    const int page = kPageOfTab.at(tab);
    Video::VideoClear();
    DrawFrame(4, SYSTEM_MENU_Y, Video::kWidth - 8, 75);
    Video::DrawText(player_menu_words[page], 19, SYSTEM_MENU_Y + 1, 10);
    for (int i = 0; i < kTabs; ++i) {
        const int x = 49 + i * (CURSOR_BOX_W + 3);
        Video::VideoDrawRectangle(x, 6, CURSOR_BOX_W, CURSOR_BOX_W);
        if (i == tab) Video::VideoFillRectangle(x, 6, CURSOR_BOX_W, CURSOR_BOX_W);
    }
    // The page comes last, since its text goes inside the frame drawn above.
    P_MenuIdMapedToAction(page);
}

void UI::P_MenuIdMapedToAction(int page) {
    if (page >= 0 && page < std::ssize(kPages)) kPages[page]();
}

void UI::_draw_player_info(std::vector<std::string> lines, int x, int width) {
    OpenScreen(InfoColumn{std::move(lines), x, width}, Key::kConfirmOrCancel | Key::kDown | Key::kLeft | Key::kRight,
               1);
}
