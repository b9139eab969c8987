// The soup of forgetting.
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Screen/Video.h"
#include "Core/Toolkit/NameEntry.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Ext/Underworld/YwdExt.h"
#include "Platform/Widgets/EditBox.h"

namespace {

constexpr const char* kNameless = "无名";
constexpr int kLongestName = 8;

void rename(Player& hero, const std::string& typed) {
    hero.LoseItem(ItemId::kMengPoSoup, 1);
    if (hero.orig_pn.empty()) hero.orig_pn = hero.player_name;
    hero.player_name = Player::typedName(typed, kNameless);
}

/// Owns the edit box, which goes however the question ends: in a fight, auto attack closes it without an answer.
struct NameBox {
    NameBox() = default;
    NameBox(const NameBox&) = delete;
    NameBox& operator=(const NameBox&) = delete;
    ~NameBox() { field->removeFromParent(); }

    const std::shared_ptr<platform::EditBox> field = UI::AddNameBox(kNameless, kLongestName);
};

void askForName(int /*unused*/) {
    const auto answer = [box = std::make_shared<NameBox>()](int key) {
        if (key == Key::kConfirm) rename(*Player::si(), box->field->text());
        UI::RepaintAll();
    };
    Video::VideoClear();
    UI::DialogBxExt("修改姓名：", BoxKind::kConfirm, false, 8, 8, answer, Key::kConfirmOrCancel);
}

}  // namespace

bool YwdExt::UseItem(int bagSlot) {
    if (Player::si()->package_getItemId(bagSlot) != ItemId::kMengPoSoup) return false;
    // The item screen redraws first.
    UI::PauseKeys(0.1F, askForName);
    return true;
}
