// Sect badges and vouchers, six of which make a random item.
#include <vector>

#include "Core/Combat/FightPoints.h"
#include "Core/Combat/SuitExt.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/VeskData.h"
#include "Core/Shell/Vesk.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Device/Random.h"
#include "Platform/Strings.h"

namespace {

constexpr int kPiecesNeeded = 6;
/// The dearest prize of each voucher, which also gives nothing of a higher quality than its own.
constexpr int kPriceLimits[] = {1000, 3000, 10000, 100000, 1000000};

int drawSetPiece() {
    const int sect = 1 + platform::randomBelow(VeskData::ct_class);
    return SuitExt::setPiece(sect, platform::randomBelow(SuitExt::kSetPieces));
}

/// 0 when nothing suits the voucher.
int drawVoucherPrize(int voucher) {
    const int quality = voucher - ItemId::kCommonVoucher;
    if (quality < 0 || quality >= std::ssize(kPriceLimits)) return 0;
    std::vector<int> prizes;
    for (int item = 1; item < Items::kCount; ++item) {
        const ITEMATTRIB& row = Items::item_attribs[item];
        if (row.subtype == GoodsType::kMaterial || row.isGemPriced()) continue;
        if (row.quality <= quality && row.price <= kPriceLimits[quality]) prizes.push_back(item);
    }
    return prizes.empty() ? 0 : prizes[platform::randomBelow(std::ssize(prizes))];
}

/// Waits a moment, so that the item screen has redrawn before the tip covers it.
void announce(int prize) {
    UI::PauseKeys(0.01F, [prize](int) { UI::DrawTip("获得 " + Items::item_names[prize] + " x1", UI::ThenRefresh); });
}

}  // namespace

std::string SuitExt::UseItem(int bagSlot) {
    if (!points::fights::community.serviceReachable("无法使用", UI::ThenRefresh)) return "无法使用";

    Player& hero = *Player::si();
    const int item = hero.package_getItemId(bagSlot);
    const bool badge = item == ItemId::kSectBadge;
    if (!badge && DataSync::online_getInt("liquanX", 0) != 0) return "礼券服务暂时关闭";
    if (hero.package_getItemCount(bagSlot) < kPiecesNeeded) {
        return platform::format(badge ? "需要%d块碎片才可以使用" : "需要%d张礼券才可以使用", kPiecesNeeded);
    }

    const int prize = badge ? drawSetPiece() : drawVoucherPrize(item);
    if (prize == 0) return "无法合成，没有候选合成物品";
    if (hero.isPackageFull(prize) < 0) return "背包已满，请扩展背包";
    hero.LosePackage(bagSlot, kPiecesNeeded);
    hero.GainOneItem(prize);
    Vesk::WriteSave();
    announce(prize);
    return {};
}
