/*
 * Shows a challenge's damage ranking as a scrolling list and redraws it when a reply has come in.
 * Show_MTTD_Rank opens the dialog with the keys off, starts a timer that gives them back, and may
 * ask for the ranking. The dialog's key handler owns the board, while g_openBoard merely observes
 * it, so a late reply can tell whether the board is still there. A refresh reaches Board::onKey,
 * which frees the keys and draws.
 */
#include <algorithm>
#include <memory>

#include "Core/Res/VeskData.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/ListCursor.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Online/Daily/Activity.h"
#include "Online/Daily/NetTaskExt.h"
#include "Online/Online.h"
#include "Platform/Strings.h"

namespace {

/// The list under a box's title. It reads the ranking afresh at every key, so it survives a shorter one.
struct Board {
    static constexpr int kLeft = 1;
    static constexpr int kWidth = Video::kWidth - 2 * kLeft;
    static constexpr int kRight = kLeft + kWidth;
    static constexpr int kNoTimer = -1;

    void onKey(int key) {
        if (key & Key::kCancel) {
            // A timer left running would switch the keys on later, perhaps while another screen
            // wants them off.
            if (patience != kNoTimer) RunLoop::RemoveCallBack(patience);
            return UI::RepaintMap();
        }
        // The cursor must learn the current length before it moves, as a reply may have changed
        // the ranking since the last key.
        cursor.resize(static_cast<int>(Online::m_ranksMap[type].size()));
        cursor.move(key);
        if (key & Key::kRefresh) LREventListener::setEnable(true);
        draw();
    }

    int height() const { return Video::kHeight - headerY - 2; }

    static void drawNote(const char* note) { Video::DrawText(note, Video::kWidth / 2, 48, 6, Align::kCentre); }

    void draw() const {
        UI::DrawFrame(0, headerY, Video::kWidth, Video::kHeight - headerY);
        if (cursor.count == 0) return drawNote("没有获取到数据");
        drawOwnPlace();
        for (int row = 0; row < cursor.shown(); ++row) drawRow(row);
    }

    void drawOwnPlace() const {
        constexpr int kTitleRoom = 60;
        // Wipes the strip beside the title first, so that a new place is not drawn over the old
        // one.
        Video::VideoClearRect(kLeft + kTitleRoom, headerY - 9, kWidth - kTitleRoom, 8.5F);
        const auto place = Online::m_playerRankNos.find(type);
        if (place == Online::m_playerRankNos.end()) return;
        // A place below 1 means unranked and is shown as 无; with no entry at all the strip stays
        // blank.
        Video::DrawText("我的排名:" + (place->second < 1 ? "无" : std::to_string(place->second)), kRight - 1,
                        headerY - 8, 6, Align::kRight);
    }

    void drawRow(int row) const {
        // The rows share the box's height evenly, so a board opened with fewer rows gets taller
        // ones.
        const float rowHeight = (height() + 1.5F) / cursor.rows;
        const float top = headerY + rowHeight * row;
        const RankUnit& player = Online::m_ranksMap[type][cursor.top + row];
        const std::uint32_t ink = row == cursor.row ? Ink::kBackground : Ink::kForeground;
        if (row == cursor.row) Video::VideoFillRectangle(0, top, Video::kWidth, rowHeight);
        // One number carries both facts: divided by kSectFactor it gives the sect, and its parity
        // gives the sex, odd for 女. The clamp keeps an odd value from the service between 0 and
        // ct_class.
        const std::string& sect =
            VeskData::class_name[std::clamp(player.sexcl / RankUnit::kSectFactor, 0, VeskData::ct_class)];
        Video::DrawFittedText(platform::format("%d. %s", cursor.top + row + 1, player.name), kLeft + 1, top + 2, 6,
                              kWidth / 2, ink);
        Video::VideoDrawStringSingleLine(
            platform::format("伤害:%d | %s | %s", player.hurt, sect, player.sexcl % 2 != 0 ? "女" : "男"), kRight - 1,
            top + 3, ink, 4, Align::kRight);
    }

    int type;
    int headerY;
    ListCursor cursor;
    /// The timer that gives the keys back when no reply comes.
    int patience = kNoTimer;
};

std::weak_ptr<Board> g_openBoard;

}  // namespace

void daily::refreshBoardAfter(float seconds) {
    Vesk::VeskDelay(seconds, [](int) {
        // The player may have closed the board during the delay, and the refresh would then go to
        // whatever screen is open instead.
        if (!g_openBoard.expired()) UI::Refresh();
    });
}

void NetTaskExt::Show_MTTD_Rank(int type, const std::string& title, int headerY, int rows, bool fetch) {
    constexpr float kPatienceSeconds = 10;
    const auto board = std::make_shared<Board>(Board{type, headerY, {.rows = rows}});
    g_openBoard = board;
    // The timer holds a weak copy of this very board, so it neither keeps a closed board alive nor
    // touches one opened later.
    board->patience = Vesk::VeskDelay(kPatienceSeconds, [waiting = g_openBoard](int) {
        // The timer has fired, so onKey must not try to remove it when the board is closed.
        if (const auto open = waiting.lock()) open->patience = Board::kNoTimer;
        LREventListener::setEnable(true);
    });
    UI::DialogBx(
        title, 0, 0, [board](int key) { board->onKey(key); }, Key::kCancel | Key::kUp | Key::kDown | Key::kRefresh,
        false, 8, true);
    Board::drawNote("加载中...");
    Video::VideoDrawLine(0, headerY, Video::kWidth, headerY);
    LREventListener::setEnable(false);
    // The reply's outcome is ignored: after half a second the board redraws from the stored
    // ranking, and an empty one shows its note.
    if (fetch) Online::getMTTDRank(type, 0, [](bool, const std::string&) { daily::refreshBoardAfter(0.5F); });
}
