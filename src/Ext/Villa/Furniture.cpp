/*
 * Runs the bag, the locker and the bed of the villa. A map event opens a menu, whose rows lead to
 * the item screen, to an exercise or to the purchase of another slot, and the item screen and the
 * exercises lead back to the row they came from. In the item screen, ItemMenu asks how many pieces
 * to move, and the move's refusal is written in the list's footer. While the hero exercises on the
 * bed, Taohuayuan::bedRest is 1.
 */
#include <algorithm>

#include "Core/Map/Map.h"
#include "Core/Menus/CellGrid.h"
#include "Core/Menus/InventoryMenus.h"
#include "Core/Menus/TrainingMenus.h"
#include "Core/Player/Player.h"
#include "Core/Res/Res.h"
#include "Core/Shell/VeskTemp.h"
#include "Core/Toolkit/ChoiceMenu.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"
#include "Ext/Villa/Taohuayuan.h"
#include "Platform/Strings.h"

namespace {

// The values are rows of the locker's menu and also the modes of OnExtboxEvent, so they must keep
// the order of the rows.
enum LockerRow : int { kStore, kTakeOut };
enum BedRow : int { kMeditate, kThink, kPractise };

void offerExtension() {
    constexpr int kMostSlots = 100;
    Player& hero = *Player::si();
    const int slots = hero.puren[Puren::kBoxCapacity];
    if (slots >= kMostSlots) return UI::Tell("你的储物柜已经达到100格了，暂无法扩展！");
    // The price depends on the slots already owned: 29 cost 1 gem for the next, 30 cost 2, and 50
    // or more cost 5.
    const int price = slots < 30 ? 1 : slots < 50 ? 2 : 5;
    auto answered = [&hero, price](int key) {
        UI::RepaintMap();
        if (!(key & Key::kConfirm)) return;
        // The gems are checked when the answer comes, before anything is taken.
        if (hero.bs < price) return UI::Tell("宝石不够");
        hero.bs -= price;
        // The increment comes first, so the message names the new capacity that has just been
        // stored.
        UI::Tell(platform::format("你的储物柜已经升级到%d格！", ++hero.puren[Puren::kBoxCapacity]));
    };
    UI::DialogBxExt(platform::format("你的储物柜当前为%d格，你确定花费%d宝石扩展到%d格？", slots, price, slots + 1),
                    BoxKind::kTidy, false, 8, 8, answered, Key::kConfirmOrCancel);
}

void openLocker(int initial) {
    UI::RepaintMap();
    UI::OfferBeside({{"存储", [] { Taohuayuan::OnExtboxEvent(kStore); }},
                     {"取出", [] { Taohuayuan::OnExtboxEvent(kTakeOut); }},
                     {"扩展", offerExtension}},
                    initial);
}

// Declared early because onBed's lambda comes back to the menu that is built from it.
void openBed(int initial);

/// Does an exercise on the bed, and then returns to its `row` of the bed's menu.
template <typename Exercise>
UI::Step onBed(Exercise exercise, BedRow row) {
    // The returned step runs only when its row is picked. bedRest is set before the exercise
    // starts, and the exercise's end reopens the menu at the same row.
    return [exercise, row] {
        Taohuayuan::bedRest = 1;
        exercise([row](int) { openBed(row); });
    };
}

void openBed(int initial) {
    UI::RepaintMap();
    // The last argument is the menu's own callback, which sets bedRest back to 0.
    UI::OfferBeside({{"打坐", onBed(UI::RecoverFP, kMeditate)},
                     {"冥想", onBed(UI::RecoverMP, kThink)},
                     {"练功", onBed(UI::PractMenu, kPractise)}},
                    initial, [] { Taohuayuan::bedRest = 0; });
}

/// Answers why the pieces did not move; null when they did.
const char* transfer(Player& hero, int slot, int count, bool toBox) {
    // A lock matters only on the way into the box, and is checked before anything moves.
    if (toBox && hero.package_isItemLock(slot)) return "无法存入，物品已锁定";
    const int moved = hero.movePackageToExtbox(slot, count, toBox);
    if (moved < 0) return toBox ? "无法存入，储物柜已满" : "无法取出，背包已满";
    // Nothing moved is put down to worn equipment only when storing; any other 0 gives null, as a
    // success does.
    return moved == 0 && toBox && hero.package_isItemAssemble(slot) ? "无法存入，物品已装备" : nullptr;
}

void drawPool(int icon, int y, int value, int maximum) {
    constexpr int kX = 40;
    constexpr float kLength = 90;
    Video::VideoDrawImage(Res::loadimage(icon), kX - 20, y);
    Video::VideoDrawRectangle(kX, y, kLength, 5);
    // A maximum of 0 is taken as 1 to avoid dividing by zero, and the clamp keeps the bar in its
    // frame. 30 of 120 gives a quarter of 90, or 22.5.
    Video::VideoFillRectangle(kX, y, kLength * std::clamp(static_cast<float>(value) / std::max(maximum, 1), 0.0F, 1.0F),
                              5);
}

}  // namespace

void Taohuayuan::MapEvent(int event) {
    // Events arrive counted from the villa's first, so that is added back before comparing;
    // unknown ones do nothing.
    switch (::MapEvent::kVillaFirst + event) {
        case ::MapEvent::kVillaBag: return UI::PlayerItem(UI::ThenRepaintMap);
        case ::MapEvent::kVillaLocker: return openLocker(kStore);
        case ::MapEvent::kVillaBed: return openBed(kMeditate);
        default: break;
    }
}

void Taohuayuan::OnExtboxEvent(int mode) {
    // The list calls this to have its background repainted as well as when it closes.
    const auto underneath = [mode](int state) {
        // Only kRemoved means that the list has closed. The mode is also the row, so the locker's
        // menu opens where the hero left it.
        if (state == Key::kRemoved) return openLocker(mode);
        UI::RepaintMap();
    };
    UI::PlayerItem(underneath, mode == kStore ? ItemScreenMode::kDeposit : ItemScreenMode::kWithdraw);
}

void Taohuayuan::ItemMenu(int firstVisible, int cursor, int mode) {
    // The place on the screen plus the scroll offset finds the list entry, whose id is the slot to
    // move from. at() throws if the sum is past the end.
    const int slot = VeskTemp::temp_array_ta_2.at(firstVisible + cursor).id;
    const bool toBox = static_cast<ItemScreenMode>(mode) == ItemScreenMode::kDeposit;
    auto answered = [slot, toBox](int key, int row) {
        const int count = row == 0 ? 1 : Player::kWholeStack;
        const char* refusal = key & Key::kConfirm ? transfer(*Player::si(), slot, count, toBox) : nullptr;
        // The list is refreshed after the move and before any refusal is written, so that the
        // refresh does not paint over the text.
        UI::Refresh();
        if (refusal == nullptr) return;
        UI::ClearListFooter();
        Video::DrawText(refusal, UI::kListFooterX, UI::kListFooterY + 2, 9);
    };
    UIUtils::ShowCVMenu(Indicator::kBox, 10, {"单个", "全部"}, 2, 96, 16, 38, answered);
}

void Taohuayuan::DrawBedRest() {
    // The icons are numbered in sequence: 2000, 2001 and 2002.
    enum Icon { kHp = 2000, kForce, kMana };
    const Player& hero = *Player::si();
    Video::VideoClear();
    UI::DrawTalk("你躺上寒玉床上休息，体力正在迅速恢复！");
    drawPool(kHp, 42, hero.hp, hero.hp_max);
    drawPool(kForce, 50, hero.fp, hero.fp_level);
    // A hero with no mana level gets no third bar.
    if (hero.mp_level > 0) drawPool(kMana, 58, hero.mp, hero.mp_level);
}
