// The confirm key: an object's event, a hotspot, or a character's menu.

#include "Core/Map/Map.h"
#include "Core/Map/RegionPoints.h"
#include "Core/Npc/NpcMenus.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/NPC.h"
#include "Core/Shell/Input.h"

namespace KTLR {

// Works only while the hero faces into the scene. With no slot in front of him the hotspots are
// tried; otherwise the slot's code decides. A code that is neither an event nor a character, such
// as a door, is ignored here.
void Map::KeyEnter() {
    if (posture != Posture::kFacingIn) return;
    const int index = get_event_index();
    if (index < 0) {
        map_expand_event(get_expand_event());
    } else if (const int code = events[index]; EventCode::isEvent(code)) {
        map_event(code - EventCode::kEventBase);
    } else if (EventCode::npcOf(code) >= 0) {
        meetNpc(EventCode::npcOf(code));
    }
}

// A registered handler takes precedence over the tournament board, which stays silent until the
// stored entry reaches 3.
void Map::map_expand_event(int hotspot) {
    constexpr int kFirstEnteredYear = 3;
    if (const auto* handler = points::maps::hotspots.find(hotspot)) {
        (*handler)();
    } else if (hotspot == Hotspot::kTournamentBoard &&
               Player::si()->lasting_tasks[Lasting::kTournamentEntry] >= kFirstEnteredYear) {
        UI::WulinViewMenu();
    }
}

// The hook is asked only about characters who are present, and a meeting it takes over opens no
// menu.
void Map::meetNpc(int npc) {
    if (!isNpcPresent(npc) || points::maps::hooks.meetingTaken(npc)) return;
    UI::npc_image_id = hitImage;
    // Must precede the menu, because this call also fills in the id and name kept in `UI`.
    UI::npc_type = read_NPC_menu_type(npc);
    DrawMap(-1);
    UI::NPCMainMenu(npc, UI::npc_type, hitX + 2);
    Input::inputstatus = 0;
}

// More than a lookup: for a valid character it also sets `UI::npc_id` and `UI::npc_name`. An
// invalid one leaves both as they were.
int Map::read_NPC_menu_type(int npc) {
    constexpr int kSwornAbove = 10;
    if (!NPC::isValid(npc)) return NpcMenuKind::kNone;
    const Player& hero = *Player::si();
    UI::npc_id = npc;
    UI::npc_name = NPC::NPC_names[npc];
    // Comes before the sect tests, so that a sworn bond overrides whatever menu the character's
    // sect would give.
    if (npc == NpcId::kZhaoGuangxian && hero.ud[Ud::kSwornSibling] > kSwornAbove) return NpcMenuKind::kConsult;

    const int sect = NPCINFO::NPC_attribute[npc].class_id;
    if (sect == NPCATTRIB::kTrader) return NpcMenuKind::kTrade;
    // The hero's own teacher is consulted; other members of a sect offer apprenticeship.
    if (sect != 0) return hero.teacher_id == npc ? NpcMenuKind::kConsult : NpcMenuKind::kApprentice;
    const bool teachesAnyone = npc == NpcId::kLoneHero || npc == NpcId::kShiShuweng;
    return teachesAnyone ? NpcMenuKind::kConsult : NpcMenuKind::kNone;
}

}  // namespace KTLR
