/*
 * Runs the dialogs for strengthening a piece of gear and for breaking it down, and pays out for
 * gear lost in battle. The two dialog methods first refuse what cannot be done, then open a
 * question whose callback does the work on confirm. Strengthening keeps an EnrichAttempt inside
 * its dialog, where star stones are added and taken back before the roll; breaking down carries a
 * refund worked out beforehand. Changes go straight to the one shared Player.
 */
#include <vector>

#include "Core/Combat/SuitExt.h"
#include "Core/Menus/Enrichment.h"
#include "Core/Menus/UIExt.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/Res.h"
#include "Core/Screen/Video.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Strings.h"

namespace {

constexpr int kIntensifySwitch = 4;
constexpr int kDecomposeSwitch = 8;
constexpr float kBodySize = 5;

// A service is open when its bit is set: 255 opens both, while 4 would open strengthening and
// close breaking down.
bool isSwitchedOn(int service) {
    return (DataSync::online_getInt("mttd_sw", 255) & service) != 0;
}

void refuse(const std::string& reason) {
    UI::DrawTip(reason, UI::RepaintAll);
}

void ask(const std::string& verb, const std::string& heading, const std::string& body, Continuation onKey, int mask) {
    Res::STR_BXEXT_CUSTEM = "   [确认]" + verb + "         [取消]放弃";
    Video::VideoClear();
    UI::DialogBxExtMutli(heading, body, BoxKind::kCustom, false, 4, 2, std::move(onKey), mask, false, 8, kBodySize,
                         true);
}

std::string stockLine(const Player& hero, int material) {
    return platform::format("(库: %d赤炼石 %d%s %d星耀石)", hero.GetItemCount(ItemId::kScarletStone),
                            hero.GetItemCount(material), Items::item_names[material],
                            hero.GetItemCount(ItemId::kStarStone));
}

std::string priceLine(const EnrichAttempt& attempt) {
    const EnrichGoods& price = attempt.price;
    std::string extras;
    if (price.material > 0) extras += platform::format("%d%s ", price.material, Items::item_names[price.materialItem]);
    if (attempt.starStones > 0) extras += platform::format("%d星耀石 ", attempt.starStones);
    return platform::format("%d级 ➢ %d级 (需 %d赤炼石 %s%d%s %d%%成功)", attempt.level, attempt.level + 1, price.stones,
                            extras, price.coins, price.currency(), attempt.chance);
}

/// What the next level brings. Lines are paired up while they would reach the buttons.
std::string gainLines(int item, int level) {
    constexpr int kMostLines = 6;
    const std::vector<std::string> lines =
        platform::split(platform::trim(SuitExt::get_enrich_suit_attr_desc(item, level, level + 1)), "\n");
    std::string text;
    // Eight lines are two too many, so the first four are joined into two pairs and six rows
    // remain. The test on i comes first so that excess drops once per pair, not once per line.
    // Twelve lines are the most that six rows can take.
    for (int i = 0, excess = static_cast<int>(lines.size()) - kMostLines; i < std::ssize(lines); ++i)
        text += lines[i] + (i % 2 == 0 && excess-- > 0 ? "      " : "\n");
    return text;
}

/// Makes the attempt if the hero can pay for it, and says what came of it.
std::string carryOut(const EnrichAttempt& attempt) {
    Player& hero = *Player::si();
    if (std::string lack = attempt.shortfall(hero); !lack.empty()) return lack;
    const bool succeeded = attempt.make(hero);
    // Saved after success and failure alike, before the player sees the result.
    Vesk::WriteSave();
    const BagSlot item = hero.bagAt(attempt.slot);
    return platform::format("%s 强化%s，当前 %d级", Items::item_names[item.id], succeeded ? "成功" : "失败",
                            item.enrichLevel());
}

struct IntensifyDialog {
    void operator()(int key) {
        if (key & Key::kCancel) return UI::RepaintAll();
        if (key & Key::kConfirm) return UI::DrawTip(carryOut(attempt), repeatOrLeave(), Key::kConfirmOrCancel);
        // Keys other than down end in removeStarStone, which answers false when no stone was
        // added, so nothing is redrawn.
        if (key & Key::kDown ? attempt.addStarStone(*Player::si()) : attempt.removeStarStone()) {
            // Repaints the price line alone; its place has to match the second line of the body
            // that do_item_intensify puts together.
            Video::VideoClearRect(5, 22, 150, 6);
            Video::DrawFittedText(priceLine(attempt), 6, 22, kBodySize, 149);
        }
    }

    Continuation repeatOrLeave() const {
        // Captures copies, as the dialog may be gone by the time the key comes. Going through
        // do_item_intensify again checks the new level and starts with a new price and no star
        // stones.
        return [slot = attempt.slot, isWeapon = weapon](int key) {
            UI::RepaintAll();
            if (key & Key::kConfirm) UIExt::do_item_intensify(slot, isWeapon);
        };
    }

    EnrichAttempt attempt;
    bool weapon;
};

void decompose(int slot, const EnrichGoods& refund) {
    Player& hero = *Player::si();
    if (hero.package_isItemAssemble(slot)) return refuse("物品已装备，无法分解");
    if (hero.package_isItemLock(slot)) return refuse("物品被锁定，无法分解");
    // The piece's own slot is free for what it gives back, but that may not be enough.
    std::vector<ItemGain> pieces(refund.stones, ItemGain{ItemId::kScarletStone});
    pieces.resize(pieces.size() + refund.material, ItemGain{refund.materialItem});
    // The item has to leave the bag before the room is counted, and the copy brings the whole bag
    // back when the pieces do not fit. The grant comes last because it drops what finds no room.
    const auto before = hero.item_package;
    hero.DeleteOneItem(slot);
    if (hero.canGainItems(pieces) < 0) {
        hero.item_package = before;
        return refuse(Player::kBagFull);
    }
    grant(hero, refund);
    UI::RepaintAll();
}

}  // namespace

void UIExt::do_item_intensify(int slot, bool weapon) {
    const Player& hero = *Player::si();
    const BagSlot item = hero.bagAt(slot);
    if (!isSwitchedOn(kIntensifySwitch)) return refuse("强化服务暂时关闭");
    if (item.empty()) return refuse("物品不存在");
    const int level = item.enrichLevel();
    if (level >= maxEnrichLevel(item.quality())) return refuse("此物品已强化到最高等级");

    const EnrichAttempt attempt(hero, slot, weapon);
    ask("强化", platform::format("强化 %s %d级", Items::item_names[item.id], level),
        stockLine(hero, attempt.price.materialItem) + "\n" + priceLine(attempt) + "\n" + gainLines(item.id, level),
        IntensifyDialog{attempt, weapon}, Key::kConfirmOrCancel | Key::kUp | Key::kDown);
}

void UIExt::do_item_decompose(int slot, bool weapon) {
    const BagSlot item = Player::si()->bagAt(slot);
    if (!isSwitchedOn(kDecomposeSwitch)) return refuse("分解服务暂时关闭");
    if (item.empty()) return refuse("物品不存在");
    // enrichRefund looks up the step below the item's level, so level 0 must stop here.
    if (item.enrichLevel() < 1) return refuse("物品未强化过");

    // Worked out once and copied into the callback, so what the box promises is what is granted.
    const EnrichGoods refund = enrichRefund(item.enrichLevel(), weapon);
    const std::string material =
        refund.material > 0 ? platform::format("%s×%d、", Items::item_names[refund.materialItem], refund.material) : "";
    auto answered = [slot, refund](int key) { (key & Key::kConfirm) ? decompose(slot, refund) : UI::RepaintAll(); };
    ask("分解", platform::format("分解%s(%d级)", Items::item_names[item.id], item.enrichLevel()),
        platform::format("分解将获得：赤炼石×%d、%s%d%s", refund.stones, material, refund.coins, refund.currency()),
        answered, Key::kConfirmOrCancel);
}

// Asks no question and does not check for room first. Whether the weapon material is due comes
// from the item's kind, and the item itself is not taken out of its slot here.
void UIExt::do_battle_item_lost(int slot) {
    Player& hero = *Player::si();
    const BagSlot item = hero.bagAt(slot);
    if (!isSwitchedOn(kDecomposeSwitch) || item.empty() || item.enrichLevel() < 1) return;
    grant(hero, enrichRefund(item.enrichLevel(), Items::item_attribs[item.id].kind == ItemKind::kWeapon));
    hero.package_setItemAssemble(slot, false);
    hero.package_setItemLock(slot, false);
}
