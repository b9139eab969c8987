// The left and right keys, and those who stand in the way.

#include <algorithm>

#include "Core/Map/Map.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/NPC.h"
#include "Core/Screen/Video.h"
#include "Ext/Town/Qixiazhen.h"

namespace KTLR {
namespace {

struct Gatekeeper {
    int npc;
    int pass;  ///< The item he wants to see.
};

// Both passOf and MapPassable look characters up here, so one row names the pass and makes
// MapPassable bar the way without it.
constexpr Gatekeeper kGatekeepers[] = {
    {NpcId::kHouseGuard, ItemId::kAzureDragonMap},    {NpcId::kKongxu, ItemId::kEarthStarMap},
    {NpcId::kBlueCultist, ItemId::kVermilionBirdMap}, {NpcId::kHunterLi, ItemId::kMountainMistMap},
    {NpcId::kYebi, ItemId::kBlackTortoiseMap},        {NpcId::kPilgrim, ItemId::kPurpleFiendMap},
    {NpcId::kQingfeng, ItemId::kFaintStarMap},        {NpcId::kSiqi, ItemId::kWhiteTigerMap},
    {NpcId::kCrocodileGod, ItemId::kBeastToken},      {NpcId::kMasterLiusun, ItemId::kMaoshanToken},
};

// Thirst and hunger count separately: a step of 4 becomes 3 with water or food below 1, and 2 with
// both.
int weakened(int step) {
    const Player& hero = *Player::si();
    return step - (hero.water < 1 ? 1 : 0) - (hero.food < 1 ? 1 : 0);
}

}  // namespace

int Map::passOf(int npc) {
    const auto* keeper = std::ranges::find(kGatekeepers, npc, &Gatekeeper::npc);
    return keeper != std::end(kGatekeepers) ? keeper->pass : 0;
}

bool Map::MapPassable(int npc) {
    const auto* keeper = std::ranges::find(kGatekeepers, npc, &Gatekeeper::npc);
    if (keeper != std::end(kGatekeepers)) return Player::si()->ExistItem(keeper->pass, 1) < 0;
    // The range test needs these ids to stay consecutive; each of them bars the way while alive.
    if (npc >= NpcId::kEarthStarMinion && npc <= NpcId::kDarkMinion4) return !si()->isNpcDead(npc);
    return npc == NpcId::kXuFu;
}

bool Map::SurPlaceEvent(int code) {
    if (code == EventCode::kNothing || code == passEvent) return false;
    const bool patrol = code == NpcId::kBlackWindSentry || code == NpcId::kBlackWindWarden;
    if (patrol && !isNpcDead(code)) return Qixiazhen::HFZ_Pass_xunshi(&passEvent);
    if (std::ranges::count(NPC::NPC_AliveNotPass, code) > 0 && !isNpcDead(code)) return true;
    // Recorded before the toll is asked, so the same code is let through on the next step; the
    // toll gets the address and can change that.
    passEvent = code;
    return code == NpcId::kLiGui && Qixiazhen::PassLigui(&passEvent);
}

bool Map::isWayBarred() {
    constexpr float kRightUpToIt = 0.8F;
    // The hit test comes first because it sets the overlap and width read below. A zone 20 wide
    // counts as reached from 16 pixels on, while a guard can bar at any hit.
    const int code = eventAt(get_event_index());
    const bool reached = static_cast<float>(hitOverlap) >= kRightUpToIt * static_cast<float>(hitWidth);
    if (reached && SurPlaceEvent(code)) return true;
    return EventCode::isGuard(code) && MapPassable(EventCode::npcOf(code));
}

void Map::startStep(int direction) {
    posture = direction;
    walkFrame = 1 - walkFrame;
}

void Map::DirLeft(int step) {
    startStep(Posture::kWalkingLeft);
    step = weakened(step);
    // At scroll 0 the hero walks to the edge of the screen. Otherwise he walks as far as the
    // margin, and from there the strip moves instead: at x 34 a step of 4 stops at 32, and the
    // next one scrolls.
    if (scroll == 0) {
        playerX = std::max(playerX - step, 0);
    } else if (playerX > leftMargin) {
        playerX = std::max(playerX - step, leftMargin);
    } else {
        scroll = std::max(scroll - step, 0);
    }
    DrawMap(-1);
}

void Map::DirRight(int step) {
    constexpr int kScrollFrom = Video::kWidth - rightMargin;
    startStep(Posture::kWalkingRight);
    // A barred hero still turns, changes his walking frame and is redrawn; he just gains no
    // ground.
    step = isWayBarred() ? 0 : weakened(step);
    if (playerX < kScrollFrom) {
        playerX = std::min(playerX + step, kScrollFrom);
    } else if (scroll >= maxScroll()) {
        playerX = std::min(playerX + step, kMaxPlayerX);
    } else {
        scroll = std::min(scroll + step, maxScroll());
    }
    DrawMap(-1);
}

}  // namespace KTLR
