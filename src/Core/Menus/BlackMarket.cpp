/*
 * Shows a stall where gems buy experience, potential and money, drawn over the map. Cursor moves
 * redraw the goods alone, while the first draw and a refresh paint the whole picture. The stall
 * settles a purchase and its message appears as a tip, after which the market is drawn again or
 * the screen closes.
 */
#include "Core/Menus/MainMenu.h"
#include "Core/Menus/MarketStall.h"
#include "Core/Menus/MenuPoints.h"
#include "Core/Menus/ShortList.h"
#include "Core/Player/Player.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/GameCenter.h"
#include "Core/Shell/Input.h"
#include "Core/Toolkit/ListCursor.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"

namespace {

void drawGoods(const ListCursor& cursor) {
    UI::DrawItemList(UI::TITLE_X, Video::SMALL_FONT_SIZE + UI::SYSTEM_MENU_Y, cursor.count, cursor.top, cursor.row,
                     false, 10 * Video::SMALL_FONT_SIZE + 4, true);
}

void drawMarket(const std::string& patter, const ListCursor& cursor) {
    UI::RepaintMap();
    // The goods stand where a talk box has its second line.
    UI::DrawFrame(0, 0, Video::kWidth - 1, Video::SMALL_LINE_H + 1);
    Video::DrawFittedText(patter, 4, 0.5F, 10, Video::kWidth - 8);
    UI::DrawPricePanel();
    drawGoods(cursor);
}

struct MarketScreen {
    void onKey(int key) {
        if (key & Key::kCancel) return UI::CloseScreen();
        if (key & Key::kConfirm) return buy();
        if (cursor.move(key)) return drawGoods(cursor);
        if (key == Key::kFirstDraw || (key & Key::kRefresh)) drawMarket("宝石换取经验、潜能和金钱，很划算的", cursor);
    }

    void buy() {
        const MarketStall::Outcome outcome = stall.buy(cursor.index());
        drawGoods(cursor);
        // The callback runs later, so it holds copies of the result and the cursor. Cancel closes
        // the screen after a failed purchase; after a successful one any key brings the market
        // back.
        UI::DrawMapTip(outcome.message, [bought = outcome.bought, place = cursor](int key) {
            !bought && (key & Key::kCancel) ? UI::CloseScreen() : drawMarket("宝石换取经验、潜能和金钱", place);
        });
    }

    MarketStall stall;
    ListCursor cursor{MarketGoods::kCount};
};

}  // namespace

void UI::BMarketMenu() {
    // A refusal ends here, before the visit is reported or a screen is opened.
    if (!menus::marketGate()) return;
    GameCenter::event("blackmarket", "baoshi");
    Input::inputstatus = 0;
    OpenScreen(MarketScreen{MarketStall(*Player::si())}, Key::kAny, 0.5F);
}
