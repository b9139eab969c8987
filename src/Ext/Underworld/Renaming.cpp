// The soup of forgetting.
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Toolkit/NameEntry.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Ext/Underworld/YwdExt.h"
#include "Platform/Widgets/EditBox.h"

namespace {

constexpr const char* kNameless = "无名";

void rename(Player& hero, const std::string& typed) {
    hero.LoseItem(ItemId::kMengPoSoup, 1);
    if (hero.orig_pn.empty()) hero.orig_pn = hero.player_name;
    const std::string name = Player::cleanName(typed);
    hero.player_name = name.empty() ? kNameless : name;
}

void askForName(int /*unused*/) {
    const auto answer = [box = UI::AddNameBox(kNameless, 8)](int key) {
        if (key == Key::kConfirm) rename(*Player::si(), box->text());
        box->removeFromParent();
        UI::RepaintAll();
    };
    UI::DialogBxExt("修改姓名：", BoxKind::kConfirm, false, 8, 8, answer, Key::kConfirmOrCancel);
}

}  // namespace

bool YwdExt::UseItem(int bagSlot) {
    if (Player::si()->package_getItemId(bagSlot) != ItemId::kMengPoSoup) return false;
    // The item screen redraws first.
    UI::PauseKeys(0.1F, askForName);
    return true;
}
