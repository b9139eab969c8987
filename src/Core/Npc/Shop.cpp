/*
 * Runs the shop screen for both buying and selling. `Trade` settles who sells and fills
 * `VeskTemp::temp_array_ta_2` through one of the `CopyItemList` calls; `TradeWithNPC` turns some
 * heroes away or opens a `Shop` over that list. Keys move the cursor or lead to
 * `p_TradeWithNPC_doTradeEnt`, which buys at once or checks a sale and may ask before `sell`. The
 * cursor is an index into the shared array, so the two must be kept in step after each sale.
 */
#include <algorithm>
#include <cstdint>

#include "Core/Menus/ShortList.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Npc/NpcPoints.h"
#include "Core/Player/Player.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/NPC.h"
#include "Core/Shell/Input.h"
#include "Core/Shell/Saturate.h"
#include "Core/Shell/Vesk.h"
#include "Core/Shell/VeskTemp.h"
#include "Core/Toolkit/ListCursor.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"
#include "Platform/Strings.h"

namespace {

constexpr int kListX = 2 * UI::TITLE_X;
constexpr int kListY = Video::SMALL_FONT_SIZE + UI::SYSTEM_MENU_Y;

bool inGems(int item) {
    return Items::item_attribs[item].isGemPriced();
}

const char* currencyOf(int item) {
    return inGems(item) ? "宝石" : "金钱";
}

/// Adds to the purse that the item is paid from.
void credit(Player& hero, int item, std::int64_t amount) {
    // A negative amount is a payment, as in `buy`.
    if (inGems(item)) return addSaturating(hero.bs, amount);
    addSaturating(hero.money, amount);
}

bool isUnsaleable(int item) {
    return (item >= ItemId::kSelfMadeWeapon && item <= ItemId::kWhiteTigerMap) || item == ItemId::kCardAlbum;
}

/// Buys as many as fit in the bag and answers what to tell the player.
std::string buy(Player& hero, int item, int quantity) {
    const std::int64_t price = Items::item_attribs[item].price;
    // The purse must cover the whole order, even if the bag later takes less. The price is 64-bit,
    // so 9999 pieces at 300000 do not overflow.
    if ((inGems(item) ? hero.bs : hero.money) < price * quantity) return platform::format("%s不够", currencyOf(item));
    int bought = 0;
    while (bought < quantity && hero.GainOneItem(item)) ++bought;
    // Only the pieces gained are paid for: 10 ordered at 20 with room for 7 cost 140.
    credit(hero, item, -std::max<std::int64_t>(price * bought, 0));
    if (bought < quantity) return platform::format("购买×%d，背包已满", bought);
    return platform::format("购买×%d，拥有 %s×%d", bought, Items::item_names[item], hero.GetItemCount(item));
}

void turnAway(const std::string& words) {
    UI::DrawTalk(words);
    Vesk::VeskWaitAnyKey(UI::ThenRepaintMap);
}

/// The boxes that it opens lie above it on the stack, so their continuations may refer to it.
class Shop {
public:
    Shop(bool heroSells, int count) : m_heroSells(heroSells), m_cursor{count} {}

    void onKey(int key) {
        // The first draw is compared as a whole value before the cursor sees the key; the keys
        // below are tested as bits.
        if (key == Key::kFirstDraw) return drawAll();
        if (m_cursor.move(key) || (key & Key::kRefresh)) return drawList();
        if (key & Key::kRight) return askQuantity();
        if (key & Key::kConfirm) return p_TradeWithNPC_doTradeEnt(1);
        if (key & Key::kCancel) UI::CloseScreen();
    }

private:
    // A hero's goods pack two numbers in one id: with a factor of 1000, for instance, 3042 would
    // be slot 3 and item 42.
    int code() const { return VeskTemp::temp_array_ta_2[m_cursor.index()].id; }
    int item() const { return code() % Player::kSaleSlotFactor; }
    int bagSlot() const { return code() / Player::kSaleSlotFactor; }

    void drawList() const {
        UI::DrawItemList(kListX, kListY, m_cursor.count, m_cursor.top, m_cursor.row, m_heroSells, 0, false);
    }

    void drawAll() const {
        UI::RepaintMap();
        UI::DrawTalk(UI::readDialogText(m_heroSells ? DialogId::kShopBuys : DialogId::kShopSells));
        UI::DrawPricePanel();
        drawList();
    }

    void report(const std::string& message) const {
        constexpr int kRoomBesidePreview = Video::kWidth - kListX - 17;
        Video::VideoClearRect(kListX, Video::kHeight - 15, Video::kWidth - kListX - 2, 14);
        Video::DrawFittedText(message, kListX, Video::kHeight - 14, 8, kRoomBesidePreview);
        drawList();
    }

    void askQuantity() {
        constexpr int kMostToBuy = 9999;
        constexpr int kBoxWidth = 50;
        constexpr int kBigStep = 500;
        constexpr int kMiddleStep = 50;
        const int maximum = m_heroSells ? Player::si()->PackageItemCount(bagSlot()) : kMostToBuy;
        const int start = m_heroSells || Items::item_repeat[item()] != 0 ? 10 : 1;
        const auto take = [this](int key, int quantity) {
            // The list is drawn back first, also on cancel, because the trade's report is written
            // over it.
            drawAll();
            if (key & Key::kConfirm) p_TradeWithNPC_doTradeEnt(quantity);
        };
        UIUtils::ShowInputNumEx(maximum, start, kListX + 3 * Video::SMALL_FONT_SIZE, Video::kHeight / 2, kBoxWidth,
                                take, kBigStep, kMiddleStep, 1, 1);
    }

    void p_TradeWithNPC_doTradeEnt(int quantity) {
        Player& hero = *Player::si();
        if (!m_heroSells) return report(buy(hero, item(), quantity));
        if (hero.package_isItemLock(bagSlot())) return report("已锁定，无法卖出");
        if (isUnsaleable(item())) return report("无法卖出");

        // The order is cut to what the slot holds, so 10 asked of 3 sells 3.
        const int pieces = std::min(quantity, hero.PackageItemCount(bagSlot()));
        const std::int64_t total = std::int64_t{UI::SalePrice(item())} * pieces;
        // Goods priced in gems, and those listed in `item_sell_ask`, are sold only after a
        // confirmation.
        if (!inGems(item()) && std::ranges::count(Items::item_sell_ask, item()) == 0) return sell(pieces, total);
        UI::RepaintMap();
        UI::Ask(
            platform::format("确定卖出%s×%d卖价%d%s吗？", Items::item_names[item()], pieces, total, currencyOf(item())),
            [this, pieces, total] { sell(pieces, total); }, [this] { drawAll(); }, {.centreV = true});
    }

    void sell(int pieces, std::int64_t total) {
        Player& hero = *Player::si();
        // The id is kept now, because `CopyItemList` rebuilds the list and `item()` may then name
        // another entry.
        const int sold = item();
        hero.LosePackage(bagSlot(), pieces);
        credit(hero, sold, total);

        const int left = hero.CopyItemList(true);
        if (left == 0) return UI::CloseScreen();
        if (left != m_cursor.count) shrinkTo(left);
        // The report follows the full redraw, which would otherwise wipe it.
        drawAll();
        report(platform::format("卖出 %s×%d 获得 %d%s", Items::item_names[sold], pieces, total, currencyOf(sold)));
    }

    /// A mark at the end of the list steps back with it.
    void shrinkTo(int count) {
        int& stepsBack = m_cursor.top > 0 ? m_cursor.top : m_cursor.row;
        // When 8 goods become 7, a mark on index 7 steps back to 6, by scrolling if the list is
        // scrolled and otherwise by moving the row.
        if (stepsBack > 0 && m_cursor.index() >= count - 1) --stepsBack;
        m_cursor.resize(count);
    }

    bool m_heroSells;
    ListCursor m_cursor;
};

}  // namespace

void UI::Trade(int npc) {
    // A region that runs the trade itself ends it here, before any list is built.
    if (!NPC::isValid(npc) || people::regionTrade(npc)) return;
    const bool buysGoods = NPC::NPC_sell_list[npc].count == NpcShop::kBuysGoods;
    TradeWithNPC(buysGoods, buysGoods ? Player::si()->CopyItemList(true) : NPC::CopyItemList(npc));
}

void UI::TradeWithNPC(bool buyingShop, int count) {
    RepaintMap();
    // An empty list stops here, so a `Shop` opens with an entry under its cursor.
    if (count < 1) return turnAway("没有我想要的东西，还是去其他地方看看吧");
    if (npc_id == NpcId::kZhangBoyu && Player::si()->class_id != SectId::kMaoshan)
        return turnAway(readDialogText(DialogId::kTalismanShopRefuses));
    Input::inputstatus = 0;
    OpenScreen(Shop(buyingShop, count));
}
