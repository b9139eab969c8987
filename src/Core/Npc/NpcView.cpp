/*
 * Composes the description of an NPC from its stored data and from strengths that a short-lived
 * battle works out. `ViewNPC` checks the id, lets `describe` build the text and shows it unless
 * only the text is wanted. The name is the shared `UI::npc_name`, so `npc` should be the character
 * whose menu is open.
 */
#include <algorithm>

#include "Core/Combat/Battle.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Items.h"
#include "Core/Res/NPC.h"
#include "Core/Res/Res.h"
#include "Core/Res/VeskData.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Platform/Strings.h"

namespace {

/// Keys, maps, manuals and the like are not carried where a stranger can see them.
bool isConcealed(int item) {
    const auto within = [item](int first, int last) { return item >= first && item <= last; };
    return item == ItemId::kOverseasElixir || within(ItemId::kFistManual, ItemId::kHandCopy) ||
           within(ItemId::kSelfMadeWeapon, ItemId::kWhiteTigerMap) || within(ItemId::kSnakeGall, ItemId::kBeastToken) ||
           std::ranges::count(Items::item_visable, item) > 0;
}

std::string carriedItems(int npc) {
    std::string names;
    for (const NpcItem& item : NPC::NPC_item[npc])
        if (item.id > 0 && Items::isValid(item.id) && !isConcealed(item.id)) names += Items::item_names[item.id] + " ";
    return names;
}

std::string describe(int npc) {
    // The battle is made only to rate the opponent, so its data is copied in first and every
    // rating is taken before it is deleted.
    const auto battle = Battle::NewIfNeedDeleteBattle(npc, 0, false, 1);
    battle->CopyNPCData(npc);
    const std::string& skill = VeskData::levelWord(battle->CalcFighterLevel(Battle::kOpponent));
    const std::string& blows = VeskData::attack_level_name.at(battle->CalcAttackLevel(Battle::kOpponent));
    const std::string moves = battle->getMagicDesc(Battle::kOpponent);
    Battle::DeleteBattle();

    // Rounds the age down to its decade and never below ten: 37 gives 30, and 7 gives 10.
    const int decade = std::max(NPCINFO::NPC_attribute[npc].age, 10) / 10 * 10;
    return platform::format(Res::message(Message::kNpcView), UI::npc_name, decade, skill, blows, moves,
                            carriedItems(npc), NPC::GetNPCDesc(npc));
}

}  // namespace

std::string UI::ViewNPC(int npc, bool textOnly) {
    if (!NPC::isValid(npc)) return {};
    std::string text = describe(npc);
    if (!textOnly) {
        RepaintMap();
        DrawLongTip(text, 9, 2, SYSTEM_MENU_Y + 2);
    }
    return text;
}
