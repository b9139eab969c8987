/*
 * Runs the steward's two services: rebuilding the house for money and selling furniture and slots
 * for gems. The menu entry leads to rebuild() or to the shop screen, where a key moves the cursor,
 * a confirm goes through sell(), and the redraw then shows its answer. Prices, limits and counts
 * all hang on the same index, a Good, which picks the row of sell_attrs, the name in sells and the
 * counter in the hero's puren.
 */
#include "Core/Map/Map.h"
#include "Core/Menus/ShortList.h"
#include "Core/Player/Player.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/Input.h"
#include "Core/Toolkit/ListCursor.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Ext/Villa/Taohuayuan.h"
#include "Platform/Strings.h"

// Rows follow the order of Good and each reads base price, limit, price rise, image. The three bag
// slots cost 10, 20 and 30 gems, as the price rises by 10 for each one owned.
const std::array<Taohuayuan::Offer, Taohuayuan::kGoodCount> Taohuayuan::sell_attrs{
    {{10, 3, 10, -1}, {10, 1, 0, ImageId::kLocker}, {5, 1, 0, ImageId::kJadeBed}, {30, 10, 70, -1}}};

namespace {

using platform::format;

/// A dialog after which the steward's menu, still open below it, shows again.
void tell(const std::string& text) {
    UI::Say(text, UI::Refresh);
}

// The level is tested before the money, so a hero at level 10 hears about the level even when he
// is poor. The text's 200 gold equals 2,000,000 units, or 10,000 units to one. The payment and the
// new level are booked before the pause, not in its callback.
void rebuild(Player& hero) {
    constexpr int kHighestLevel = 10;
    constexpr int kPrice = 2'000'000;
    if (hero.puren[Puren::kVillaLevel] >= kHighestLevel) return tell("现在的技术再盖就要倒塌了！");
    if (hero.money < kPrice) return tell("翻盖需要200两黄金！");
    hero.money -= kPrice;
    ++hero.puren[Puren::kVillaLevel];
    UI::DrawTalk("激烈翻盖中...");
    UI::PauseKeys(1, [](int) { tell("您的别墅翻盖好了！"); });
}

// Returns a reference, so deliver() raises the count through it. Reordering Good would make the
// counts already held stand for other goods.
int& owned(Player& hero, int good) {
    return hero.puren[Puren::kBagExtensions + good];
}

// Multiplies in 64 bits so that a large count can't overflow an int. With two skill slots owned,
// the next costs 30 + 70 * 2 = 170.
std::int64_t priceOf(Player& hero, int good) {
    const Taohuayuan::Offer& offer = Taohuayuan::sell_attrs[good];
    return offer.basePrice + std::int64_t{offer.priceRise} * owned(hero, good);
}

std::string refuseMore(const Player& hero, int good) {
    if (good == Taohuayuan::kBagSlots) return format("你的背包栏最多只能升级到%d", hero.package_size);
    if (good == Taohuayuan::kSkillSlot) return format("你的技能栏最多只能升级到%d", hero.enableSkillsCount());
    return format("你最多只能拥有%d个%s", Taohuayuan::sell_attrs[good].most, Taohuayuan::sells[good]);
}

// The count rises first and the answer is built last, so it gives the sizes as they stand after
// the purchase.
std::string deliver(Player& hero, int good) {
    constexpr int kNewLockerSlots = 5;
    ++owned(hero, good);
    if (good == Taohuayuan::kBagSlots) {
        hero.revisePackageSize();
        return format("背包栏已经升级到%d", hero.package_size);
    }
    if (good == Taohuayuan::kSkillSlot) {
        hero.reviseSkillGezi();
        return format("技能栏已经升级到%d", hero.enableSkillsCount());
    }
    // The capacity is set, not added to, which suits a good that can be bought once.
    if (good == Taohuayuan::kLocker) hero.puren[Puren::kBoxCapacity] = kNewLockerSlots;
    return format("拥有 %s×1", Taohuayuan::sells[good]);
}

/// Answers what to tell the player.
std::string sell(Player& hero, int good) {
    const std::int64_t price = priceOf(hero, good);
    // Gems are checked before the limit, so a hero who lacks both hears about the gems.
    if (hero.bs < price) return "宝石不够";
    if (owned(hero, good) >= Taohuayuan::sell_attrs[good].most) return refuseMore(hero, good);
    // The price is at most hero.bs here, so the difference fits an int again.
    hero.bs = static_cast<int>(hero.bs - price);
    return deliver(hero, good);
}

struct FurnitureShop {
    static constexpr int kX = 12;
    static constexpr int kY = Video::SMALL_FONT_SIZE + UI::SYSTEM_MENU_Y;

    void onKey(int key) {
        if (key & Key::kCancel) {
            // Loading the room again puts up what was bought; the steward's menu below shows again.
            KTLR::Map::si()->LoadMap(MapId::kVillaHouse, false);
            return UI::CloseScreen(UI::RepaintAll);
        }
        cursor.move(key);
        // The sale runs before draw(), so the gems and price shown are already the new ones. Any
        // other key passes an empty text, which drops the last answer.
        draw(key & Key::kConfirm ? sell(*Player::si(), cursor.index()) : "");
    }

    void draw(const std::string& message) const {
        constexpr int kWidth = 5 * Video::SMALL_FONT_SIZE + 4;
        constexpr int kLine = Video::SMALL_LINE_H;
        Player& hero = *Player::si();
        const int bottom = kY + cursor.rows * kLine + 2;
        UI::RepaintMap();
        UI::DrawTalk("添几件实用的家具吧！");
        UI::DrawFrame(kX, kY, kWidth, bottom - kY);
        for (int row = 0; row < cursor.shown(); ++row)
            UI::DrawListRow(Taohuayuan::sells[cursor.top + row], kX, kY + row * kLine, kWidth, row == cursor.row);
        Video::VideoClearRect(0, bottom + 1, Video::kWidth, Video::kHeight - bottom - 1);
        Video::DrawFittedText(format("宝石:%d 价格:%d", hero.bs, priceOf(hero, cursor.index())), kX, bottom + 2, 10,
                              Video::kWidth - kX);
        Video::DrawText(message, kX, 66, 8);
    }

    ListCursor cursor{Taohuayuan::kGoodCount};
};

}  // namespace

void Taohuayuan::OnGuanjiaMenu(int entry) {
    if (entry == 0) return rebuild(*Player::si());
    ShowShichang();
}

void Taohuayuan::ShowShichang() {
    Input::inputstatus = 0;
    // Each visit gets a new shop, and with it a new cursor.
    OpenScreen(FurnitureShop{});
}
