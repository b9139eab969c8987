#include <algorithm>

#include "Core/Map/Map.h"
#include "Core/Menus/MenuWords.h"
#include "Core/Npc/CommunityMenus.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Player/Player.h"
#include "Core/Res/NPC.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UIUtils.h"
#include "Ext/Tournament/Wulin.h"
#include "Ext/Villa/Taohuayuan.h"
#include "Online/Online.h"
#include "Platform/Strings.h"

namespace {

constexpr int kUsualX = 80;

/// A menu as wide as its longest word, below the place of a greeting.
void openMenu(MenuType type, UI::Words entries, int x, std::string greeting = {}) {
    constexpr int kY = 28;
    constexpr int kInset = 12;
    const int characters = platform::characterCount(std::ranges::max(entries, {}, &std::string::size));
    const int rows = static_cast<int>(entries.size());
    UIUtils::ShowMenu(Indicator::kBox, kInset, std::move(entries), rows, x, kY,
                      characters * Video::SMALL_LINE_H + kInset, type, Video::SMALL_FONT_SIZE, std::move(greeting));
}

void offerRowAction(int row) {
    Online::perpareJoinIndex = row;
    openMenu(MenuType::kConfirmation, {community::rowAction()}, kUsualX);
}

}  // namespace

void UI::NPCPuRenMenu() {
    openMenu(MenuType::kHouse, {"翻盖", "家具"}, kUsualX, "您来啦！~");
}

void UI::NPCOnlineMenu() {
    constexpr const char* kWelcome = "欢迎来到世界大陆!";
    if (!Online::autoLogin())
        return openMenu(MenuType::kAccountLoggedOut, {"登录", "注册", "加玩家群"}, kUsualX, kWelcome);
    const bool member = Online::hasGroup();
    openMenu(MenuType::kAccountLoggedIn,
             {member ? "公会成员" : "加入公会", member ? "退出公会" : "创建公会", "登出", "删除账号"}, kUsualX,
             kWelcome);
}

void UI::NPCMarrirMenu() {
    openMenu(MenuType::kMarriage, Player::si()->married < 1 ? Words{"求婚"} : Words{"分道", "扬镳"}, kUsualX,
             "请选择下列选项:");
}

void UI::NPCConsortMenu() {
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
    RepaintMap();
    switch (type) {
        case MenuType::kHouse: Taohuayuan::OnGuanjiaMenu(index); break;
        case MenuType::kAccountLoggedOut: community::onGuestEntry(index); break;
        case MenuType::kAccountLoggedIn: community::onMemberEntry(index); break;
        case MenuType::kMarriage: community::onMarriageEntry(); break;
        case MenuType::kGuildList: offerRowAction(index); break;
        case MenuType::kConfirmation: community::onRowAction(); break;
        case MenuType::kSpouse: Consult(NPC::kSpouse); break;
        case MenuType::kWeaponForge: map.weapon_cast(index); break;
        case MenuType::kEnchant: map.weapon_enchant(index); break;
        case MenuType::kWeaponView: map.weapon_desc_view(index); break;
        case MenuType::kTournamentView: Wulin::OnViewMenu(index); break;
        default: break;
    }
    return 0;
}
