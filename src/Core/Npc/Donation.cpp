/*
 * Lets the hero give experience or potential to a character in steps of 10000. TrainNPC offers the
 * two kinds in a small menu, askAmount shows the number input with what can be spared, and donate
 * moves the amount and announces the new total. A Gift ties together the word, the hero's stock
 * and the totals per character, so one path serves both kinds.
 */
#include <cstdint>

#include "Core/Map/Map.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Res/NPC.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"
#include "Platform/Strings.h"

namespace {

constexpr int kUnit = 10000;
/// What the hero always keeps.
constexpr int kReserve = 50000;

struct Gift {
    // The member pointers select the fields, so donate and askAmount need no case for each kind.
    const char* word;
    std::int64_t Player::*stock;
    Player::NpcValues Player::*given;
};

constexpr Gift kGifts[] = {{"经验", &Player::exp, &Player::tnpep}, {"潜能", &Player::potential, &Player::tnppt}};

void donate(const Gift& gift, int npc, int amount) {
    // Also catches 0 and negative amounts, before anything is deducted.
    if (amount < kUnit) return UI::Announce(platform::format("每次需最低捐赠10000%s", gift.word));
    Player& hero = *Player::si();
    hero.*gift.stock -= amount;
    if (gift.stock == &Player::exp) {
        // The underworld counts what was gained since the last capture, and that stays the same.
        int& atCapture = hero.ud[Ud::kCaptureExp];
        // With 200000 experience, 150000 of it at the capture, a gift of 30000 leaves 170000 and
        // 120000: still 50000 gained. A gift larger than the mark sets it to 0.
        atCapture = atCapture < amount ? 0 : atCapture - amount;
    }
    int& total = (hero.*gift.given)[npc];
    addSaturating(total, amount);
    UI::Announce(
        platform::format("本次捐赠%d%s，\n共捐赠%s%d%s", amount, gift.word, NPC::NPC_names[npc], total, gift.word));
}

void askAmount(const Gift& gift, int npc) {
    constexpr int kMargin = UI::TITLE_X;
    constexpr int kFieldWidth = 70;
    UI::RepaintMap();
    UI::DrawFrame(kMargin, kMargin, Video::kWidth - 2 * kMargin, Video::kHeight - 2 * kMargin);
    Video::DrawText(std::string("捐赠") + gift.word, Video::kWidth / 2, kMargin + 10, 10, Align::kCentre);

    std::int64_t spare = Player::si()->*gift.stock;
    addSaturating(spare, -kReserve);
    const auto take = [&gift, npc](int key, int amount) {
        UI::RepaintMap();
        if (key & Key::kConfirm) donate(gift, npc, amount);
    };
    // Rounded down to whole units: 123456 in stock leaves 73456 above the reserve, and 70000 is
    // offered. The stock has 64 bits, so saturate fits it to the int the input works with.
    UIUtils::ShowInputNum(saturate(spare / kUnit * kUnit), kUnit, (Video::kWidth - kFieldWidth) / 2 - 4,
                          Video::kHeight / 2, kFieldWidth, take, 10 * kUnit, kUnit, 1);
}

}  // namespace

void UI::TrainNPC(int npc) {
    constexpr int kServiceBits = 0x16;
    constexpr int kWidth = 2 * Video::SMALL_LINE_H + 12;
    if (!NPC::isValid(npc)) return;
    // The service is closed when all three bits of the mask are clear; any one of them keeps it
    // open, and so does the default of 255.
    if ((DataSync::online_getInt("mttd_sw", 255) & kServiceBits) == 0) return Announce("培养服务暂时关闭", Refresh);

    const auto choose = [npc](int key, int index) {
        if (!(key & Key::kConfirm)) {
            RepaintMap();
            return Refresh();
        }
        LREventListener::PopEventResponder();
        // The menu's responder is popped first, so the number input does not open on top of it.
        // The index follows the order of kGifts, which must match the words given to ShowCVMenu.
        askAmount(kGifts[index], npc);
    };
    const int npcX = KTLR::Map::si()->hitX;
    constexpr int kRoomOnTheLeft = 50;
    constexpr int kPastActionMenu = 32;
    // The menu goes to the left of the character when he stands beyond 50, otherwise to the right:
    // at 40 it begins at 72.
    const int x = npcX > kRoomOnTheLeft ? npcX - kWidth - 2 : npcX + kPastActionMenu;
    UIUtils::ShowCVMenu(Indicator::kBox, 12, {kGifts[0].word, kGifts[1].word}, 2, x, UIUtils::kCentred, kWidth, choose);
}
