#include <algorithm>

#include "Core/Map/Map.h"
#include "Core/Menus/CellGrid.h"
#include "Core/Menus/InventoryMenus.h"
#include "Core/Menus/TrainingMenus.h"
#include "Core/Player/Player.h"
#include "Core/Res/Res.h"
#include "Core/Shell/VeskTemp.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"
#include "Ext/Villa/Taohuayuan.h"
#include "Platform/Strings.h"

namespace {

constexpr int kLeft = -1;

/// A menu beside the piece that the hero faces. `chosen` receives the row, or `kLeft`, over the repainted room.
void offer(const UI::Words& words, int initial, void (*chosen)(int row)) {
    constexpr int kWidth = 2 * Video::SMALL_LINE_H + 12;
    const int x = std::clamp(KTLR::Map::si()->hitX, 0, Video::kWidth - kWidth);
    auto answered = [chosen](int key, int row) {
        UI::RepaintMap();
        chosen(key & Key::kConfirm ? row : kLeft);
    };
    UI::RepaintMap();
    UIUtils::ShowCVMenu(Indicator::kBox, 12, words, static_cast<int>(words.size()), x, UIUtils::kCentred, kWidth, answered, initial);
}

void offerExtension() {
    constexpr int kMostSlots = 100;
    Player& hero = *Player::si();
    const int slots = hero.puren[Puren::kBoxCapacity];
    if (slots >= kMostSlots) return UI::Tell("你的储物柜已经达到100格了，暂无法扩展！");
    const int price = slots < 30 ? 1 : slots < 50 ? 2 : 5;
    auto answered = [&hero, price](int key) {
        UI::RepaintMap();
        if (!(key & Key::kConfirm)) return;
        if (hero.bs < price) return UI::Tell("宝石不够");
        hero.bs -= price;
        UI::Tell(platform::format("你的储物柜已经升级到%d格！", ++hero.puren[Puren::kBoxCapacity]));
    };
    UI::DialogBxExt(platform::format("你的储物柜当前为%d格，你确定花费%d宝石扩展到%d格？", slots, price, slots + 1),
                    BoxKind::kTidy, false, 8, 8, answered, Key::kConfirmOrCancel);
}

void openLocker(int initial) {
    offer({"存储", "取出", "扩展"}, initial, [](int row) {
        constexpr int kExtendRow = 2;
        if (row != kLeft) row == kExtendRow ? offerExtension() : Taohuayuan::OnExtboxEvent(row);
    });
}

void openBed(int initial) {
    offer({"打坐", "冥想", "练功"}, initial, [](int row) {
        constexpr std::array kExercises{UI::RecoverFP, UI::RecoverMP, UI::PractMenu};
        Taohuayuan::bedRest = row == kLeft ? 0 : 1;
        if (row != kLeft) kExercises[row]([row](int) { openBed(row); });
    });
}

/// Answers why the pieces did not move; null when they did.
const char* transfer(Player& hero, int slot, int count, bool toBox) {
    if (toBox && hero.package_isItemLock(slot)) return "无法存入，物品已锁定";
    const int moved = hero.movePackageToExtbox(slot, count, toBox);
    if (moved < 0) return toBox ? "无法存入，储物柜已满" : "无法取出，背包已满";
    return moved == 0 && toBox && hero.package_isItemAssemble(slot) ? "无法存入，物品已装备" : nullptr;
}

void drawPool(int icon, int y, int value, int maximum) {
    constexpr int kX = 40;
    constexpr float kLength = 90;
    Video::VideoDrawImage(Res::loadimage(icon), kX - 20, y);
    Video::VideoDrawRectangle(kX, y, kLength, 5);
    Video::VideoFillRectangle(kX, y, kLength * std::clamp(static_cast<float>(value) / std::max(maximum, 1), 0.0F, 1.0F), 5);
}

}  // namespace

void Taohuayuan::MapEvent(int event) {
    switch (::MapEvent::kVillaFirst + event) {
        case ::MapEvent::kVillaBag: return UI::PlayerItem(UI::ThenRepaintMap);
        case ::MapEvent::kVillaLocker: return openLocker(0);
        case ::MapEvent::kVillaBed: return openBed(0);
        default: break;
    }
}

void Taohuayuan::OnExtboxEvent(int mode) {
    UI::PlayerItem([mode](int state) { state < 0 ? openLocker(mode) : UI::RepaintMap(); },
                   mode == 0 ? ItemScreenMode::kDeposit : ItemScreenMode::kWithdraw);
}

void Taohuayuan::ItemMenu(int firstVisible, int cursor, int mode) {
    const int slot = VeskTemp::temp_array_ta_2.at(firstVisible + cursor).id;
    auto answered = [slot, toBox = static_cast<ItemScreenMode>(mode) == ItemScreenMode::kDeposit](int key, int row) {
        const char* refusal = key & Key::kConfirm ? transfer(*Player::si(), slot, row == 0 ? 1 : Player::kWholeStack, toBox) : nullptr;
        UI::Refresh();
        if (refusal == nullptr) return;
        UI::ClearListFooter();
        Video::DrawText(refusal, UI::kListFooterX, UI::kListFooterY + 2, 9);
    };
    UIUtils::ShowCVMenu(Indicator::kBox, 10, {"单个", "全部"}, 2, 96, 16, 38, answered);
}

void Taohuayuan::DrawBedRest() {
    enum Icon { kHp = 2000, kForce, kMana };
    const Player& hero = *Player::si();
    Video::VideoClear();
    UI::DrawTalk("你躺上寒玉床上休息，体力正在迅速恢复！");
    drawPool(kHp, 42, hero.hp, hero.hp_max);
    drawPool(kForce, 50, hero.fp, hero.fp_level);
    if (hero.mp_level > 0) drawPool(kMana, 58, hero.mp, hero.mp_level);
}
