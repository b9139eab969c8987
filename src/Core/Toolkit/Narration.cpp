/*
 * Plays texts on a timer without the player's keys, and builds the message shown after a won
 * battle. The death scene is one such narration, and its continuation moves the player to another
 * map.
 */
#include <ranges>

#include "Core/Map/Map.h"
#include "Core/Res/DialogIds.h"
#include "Core/Res/Items.h"
#include "Core/Res/Res.h"
#include "Core/Shell/LREventListener.h"
#include "Core/Shell/RunLoop.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Strings.h"

void UI::DrawLikeDead(std::vector<std::string> texts, Continuation cont, bool normal, int size, float interval,
                      bool runNow) {
    // The closure keeps its own place in next, so each tick shows one text. Three texts take four
    // ticks: the fourth finds none left, turns the keys on, stops the clock and calls cont.
    auto step = [texts = std::move(texts), cont = std::move(cont), normal, size,
                 next = std::size_t{0}](float seconds) mutable {
        if (seconds < 0) return;
        LREventListener::setEnable(next == texts.size());
        if (next < texts.size()) return ShowDialog2(texts[next++], normal, size);
        // Stopped before cont runs, so that a narration started by cont under the same clock id is
        // not removed.
        RunLoop::RemoveCallBack(ClockId::kNarration);
        if (cont) cont(0);
    };
    LREventListener::setEnable(false);
    RunLoop::AddRunLoopCallBack(std::move(step), ClockId::kNarration, interval, runNow);
}

std::vector<std::string> UI::readDialogTexts(int first, int count) {
    std::vector<std::string> texts;
    for (int row = first; row < first + count; ++row) texts.push_back(readDialogText(row));
    return texts;
}

void UI::DrawDead() {
    constexpr int kDeathTexts = 11;
    DrawLikeDead(
        readDialogTexts(DialogId::kDeathDarkness, kDeathTexts),
        [](int) { KTLR::Map::si()->arriveAt(MapId::kPeaceTown); }, false, 12, 1.5F, false);
}

void UI::BattleWin(int money, const std::vector<Spoil>& items, bool bagFull, Continuation cont) {
    constexpr int kMostItems = 16;
    std::string list;
    for (const Spoil& spoil : items | std::views::take(kMostItems)) {
        // Item 0 ends the list, even if entries follow it. A count shows only above 1, so a single
        // item is its bare name and three of it end in "x3".
        if (spoil.item == 0) break;
        list += " " + Items::item_names.at(spoil.item) + (spoil.count > 1 ? platform::format("x%d", spoil.count) : "");
    }
    if (bagFull) list += " (背包已满)";
    DialogBx(platform::format(Res::message(Message::kVictory), money, list), TITLE_X, SYSTEM_MENU_Y, std::move(cont),
             Key::kConfirmOrCancel);
}
