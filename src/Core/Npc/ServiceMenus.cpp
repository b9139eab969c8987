/*
 * Opens the service menus and runs their entries. Each menu goes through `openMenu` with a
 * `MenuType`, and that type comes back to `_other_callback_index` with the chosen index, which
 * picks the action. Types without a case of their own are looked up in `people::menuEntries`, so
 * their words here and their handlers must agree on the order.
 */
#include <algorithm>

#include "Core/Map/Map.h"
#include "Core/Menus/MenuWords.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Npc/NpcPoints.h"
#include "Core/Player/Player.h"
#include "Core/Res/NPC.h"
#include "Core/Shell/ServicePoints.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UIUtils.h"
#include "Platform/Strings.h"

namespace {

constexpr int kUsualX = 80;

/// A menu as wide as its longest word, below the place of a greeting.
void openMenu(MenuType type, UI::Words entries, int x, std::string greeting = {}) {
    constexpr int kY = 28;
    constexpr int kInset = 12;
    // The longest word is picked by its bytes but measured in characters, so "加玩家群" makes a box of
    // 4 * SMALL_LINE_H + 12.
    const int characters = platform::characterCount(std::ranges::max(entries, {}, &std::string::size));
    // Counted before the call, since `entries` is moved in the same argument list and could be
    // empty by then.
    const int rows = static_cast<int>(entries.size());
    UIUtils::ShowMenu(Indicator::kBox, kInset, std::move(entries), rows, x, kY,
                      characters * Video::SMALL_LINE_H + kInset, type, Video::SMALL_FONT_SIZE, std::move(greeting));
}

void offerRowAction(int row) {
    openMenu(MenuType::kConfirmation, {people::guildRowAction(row)}, kUsualX);
}

}  // namespace

void UI::NPCPuRenMenu() {
    openMenu(MenuType::kHouse, {"翻盖", "家具"}, kUsualX, "您来啦！~");
}

void UI::NPCOnlineMenu() {
    constexpr const char* kWelcome = "欢迎来到世界大陆!";
    if (!service::community.loggedIn())
        return openMenu(MenuType::kAccountLoggedOut, {"登录", "注册", "加玩家群"}, kUsualX, kWelcome);
    const bool member = service::community.inGuild();
    openMenu(MenuType::kAccountLoggedIn,
             {member ? "公会成员" : "加入公会", member ? "退出公会" : "创建公会", "登出", "删除账号"}, kUsualX,
             kWelcome);
}

void UI::NPCMarrirMenu() {
    openMenu(MenuType::kMarriage, Player::si()->married < 1 ? Words{"求婚"} : Words{"分道", "扬镳"}, kUsualX,
             "请选择下列选项:");
}

void UI::NPCConsortMenu() {
    // The lowest bit of `sex` chooses the greeting: 1 gives "老婆好！", 0 gives the other.
    openMenu(MenuType::kSpouse, {"请教"}, kUsualX, Player::si()->sex & 1 ? "老婆好！" : "老公好！");
}

void UI::WeaponCastMenu() {
    openMenu(MenuType::kWeaponForge, {"锻造", "重铸"}, 75);
}

void UI::WeaponEnchantMenu() {
    openMenu(MenuType::kEnchant, {"附魔", "祈祷"}, 30);
}

void UI::WeaponDescViewMenu() {
    openMenu(MenuType::kWeaponView, {"等级", "属性"}, 90);
}

void UI::WulinViewMenu() {
    openMenu(MenuType::kTournamentView, {"战绩", "奖励"}, 90);
}

int UI::_other_callback_index(int index, MenuType type) {
    KTLR::Map& map = *KTLR::Map::si();
    // The map is redrawn first, so that whatever the entry draws stays on top.
    RepaintMap();
    switch (type) {
        case MenuType::kGuildList: offerRowAction(index); break;
        case MenuType::kSpouse: Consult(NPC::kSpouse); break;
        case MenuType::kWeaponForge: map.weapon_cast(index); break;
        case MenuType::kEnchant: map.weapon_enchant(index); break;
        case MenuType::kWeaponView: map.weapon_desc_view(index); break;
        default:
            // A type with no handler does nothing.
            if (const auto* entry = people::menuEntries.find(type)) (*entry)(index);
            break;
    }
    return 0;
}

std::string UI::_format_wait_time(int seconds) {
    constexpr int kHour = 3600;
    constexpr int kDay = 24 * kHour;
    if (seconds <= 0) return "00分";
    const int hours = seconds % kDay / kHour;
    // The minute already begun is counted, so 20 seconds read "01分" and 3725 seconds, 1 hour and
    // 125 seconds, read "1时03分".
    const int minutes = seconds % kHour / 60 + 1;
    if (seconds >= kDay) return platform::format("%d天%02d时%02d分", seconds / kDay, hours, minutes);
    return hours == 0 ? platform::format("%02d分", minutes) : platform::format("%d时%02d分", hours, minutes);
}
