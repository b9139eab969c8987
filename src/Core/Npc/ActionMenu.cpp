/*
 * Builds the menu shown beside a character and carries out the entry the player picks. NPCMainMenu
 * lists the fixed actions and adds the character's own service when there is a word for it.
 * _def_callback_index then acts on the shared npc_id and npc_type, so these must still describe
 * the same character when the choice arrives. The word and the deed of a service are looked up
 * separately, by character first and by kind second, and the two lookups have to agree.
 */
#include <algorithm>

#include "Core/Menus/MenuWords.h"
#include "Core/Menus/UIExt.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Npc/NpcPoints.h"
#include "Core/Npc/Task.h"
#include "Core/Res/Ids.h"
#include "Core/Toolkit/UIUtils.h"
#include "Platform/Scene/Font.h"

namespace {

/// The word of the sixth entry; empty when there is none.
std::string serviceWord(int npc, int kind) {
    // A word registered for this character wins over the one of his kind, which is read from
    // npc_menu_words with the kind itself as the index.
    if (const auto* word = people::serviceWords.find(npc)) return (*word)();
    return kind >= 1 ? UI::npc_menu_words.at(kind) : "";
}

void serve(int npc, int kind) {
    if (const auto* service = people::services.find(npc)) return (*service)();
    switch (kind) {
        case NpcMenuKind::kConsult: return UI::Consult(npc);
        case NpcMenuKind::kApprentice: return UI::Apprentice(npc);
        // The old tailor shares the trading kind, but his entry opens the list for intensifying
        // and decomposing instead of UI::Trade.
        case NpcMenuKind::kTrade: return npc == NpcId::kOldTailor ? UIExt::show_item_operation() : UI::Trade(npc);
        default: return;
    }
}

}  // namespace

void UI::NPCMainMenu(int npc, int kind, int x) {
    constexpr int kWidth = 34;
    Words entries(npc_menu_words.begin(), npc_menu_words.begin() + NpcAction::kService);
    // Exactly kService words stand before this one, so it gets the index that _def_callback_index
    // tests for.
    if (std::string word = serviceWord(npc, kind); !word.empty()) entries.push_back(std::move(word));
    constexpr float kFontSize = 9;
    constexpr int kTitleSize = 10;
    // The menu's title, the name, takes the strip above the highest box.
    constexpr int kBelowTitle = 1 + Video::SMALL_LINE_H;
    const int rows = static_cast<int>(entries.size());
    const int left = std::clamp(x, TITLE_X, Video::kWidth - TITLE_X - kWidth);
    // Centred, unless a full menu would then cover the end of the name beside it.
    const int height = rows * static_cast<int>(kFontSize + 1) + 2;
    const bool underName = left < TITLE_X + platform::textWidth(npc_name, kTitleSize);
    const int top = underName ? std::max((Video::kHeight - height) / 2, kBelowTitle) : UIUtils::kCentred;
    UIUtils::ShowMenu(Indicator::kBox, 12, std::move(entries), rows, left, top, kWidth, MenuType::kNpcActions,
                      kFontSize);
}

int UI::_def_callback_index(int index) {
    switch (index) {
        case NpcAction::kTalk: TalkWithNPC(npc_id); break;
        case NpcAction::kView: ViewNPC(npc_id, false); break;
        case NpcAction::kDonate: TrainNPC(npc_id); break;
        case NpcAction::kFight: EnterBattle(npc_id); break;
        case NpcAction::kSpar: EnterTryBattle(npc_id); break;
        case NpcAction::kService: serve(npc_id, npc_type); break;
        default: break;
    }
    return index + 1;
}

void UI::TalkWithNPC(int npc) {
    task::Talk(npc);
}
