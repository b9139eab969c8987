// Shapes the maps by the hero's progress: how far the corridors reach, and where the ghosts and the poet are.
#include <algorithm>

#include "Core/Map/Map.h"
#include "Core/Player/Player.h"
#include "Core/Res/Ids.h"
#include "Core/Res/Res.h"
#include "Ext/Underworld/Progress.h"
#include "Ext/Underworld/YwdExt.h"
#include "Platform/Device/Random.h"

using namespace underworld;
using KTLR::Map;

namespace {

struct Corridor {
    int map;
    int lastJudge;
};

constexpr Corridor kCorridors[] = {
    {MapId::kFirstCorridor, NpcId::kKingSongdi},
    {MapId::kSecondCorridor, NpcId::kKingBiancheng},
    {MapId::kThirdCorridor, NpcId::kKingPingdeng},
    {MapId::kLastCorridor, NpcId::kKingZhuanlun},
};

/// By the number of judges beaten: the position at which the corridor of the next one ends.
constexpr int kLastPositions[] = {16, 22, 30, 14, 20, 26, 12, 18, 24, 16};

constexpr int kGhostMothersPlace = 14;

constexpr const char* kPoetAmongTheLiving =
    "姜夔与范成大交好时，成大有一歌妓叫小红，此歌女演绎姜夔创作的《暗香》、《疏影》二曲尤为清婉美妙，大成便将小红赠予姜"
    "夔。"
    "两人坐船回家，路过垂虹桥时，姜夔吹起箫，小红便轻轻唱和着，在箫声与歌声中，小船载着他们驶过一生中最美的一段旅程。"
    "姜夔也为此作下了那首《过垂虹》。";

/// -1 when he is not on the map.
int positionOf(const Map& map, int npc) {
    const auto found = std::ranges::find(map.events, npc);
    return found != map.events.end() ? static_cast<int>(found - map.events.begin()) : -1;
}

void endAtNextCourt(Map& map, const Corridor& corridor) {
    const int stage = Player::si()->ud[Ud::kUnderworldStage];
    if (stage >= 1 && !hasBeatenJudge(corridor.lastJudge)) map.cutRows(kLastPositions[stage - 1] + 1);
}

/// The dancer is there with or without the hunt; once she is beaten, the mirror shows what she is.
void settleGhost(Map& map, int position, int ghost) {
    const bool dancer = ghost == NpcId::kMeiSanniang;
    if (isHunting() ? !isCaught(ghost) : dancer) return;
    if (dancer && !isCaught(NpcId::kPaintedSkin) && Player::si()->HasItem(ItemId::kDemonMirror, ItemPlace::kBagOrBox)) {
        return map.setSlot(position, ImageId::kGhost, NpcId::kPaintedSkin);
    }
    map.setSlot(position, blankElement(1), EventCode::kNothing);
}

void letSwiftGhostWander(Map& map) {
    if (!isWanted(NpcId::kSwiftGhost) || platform::randomBelow(100) >= 30) return;
    const bool cameBefore = map.elements.size() > MapInfo::GetMapElem(map.mapId).size();
    if (cameBefore || positionOf(map, NpcId::kSwiftGhost) >= 0) return;

    int gapsToPass = platform::randomBelow(10) + 4;
    for (int position = 0; position < map.slotCount(); ++position) {
        if (map.elementAt(position) >= 0 || gapsToPass-- > 0) continue;
        map.insertSlot(position + 1, ImageId::kGhost, NpcId::kSwiftGhost);
        map.insertSlot(position + 2, blankElement(8), EventCode::kNothing);
        return;
    }
}

void movePoet(Map& map) {
    if (map.mapId == MapId::kThirdCorridor) {
        map.setSlot(positionOf(map, NpcId::kJiangKui), blankElement(16), EventCode::kNothing);
    }
    if (const int singer = positionOf(map, NpcId::kXiaohong); map.mapId == MapId::kFluteBower && singer >= 0) {
        map.setElement(singer + 1, blankElement(6));
        map.setSlot(singer + 2, ImageId::kPoet, NpcId::kJiangKui);
        Res::resReplace(TextTable::kNpcDescriptions, NpcId::kJiangKui, kPoetAmongTheLiving);
    }
}

}  // namespace

void YwdExt::ProcessMap(int mapId, bool reload) {
    Map& map = *Map::si();
    if (mapId == MapId::kUnderworldGate && isWanted(NpcId::kGhostMother)) {
        map.setSlot(kGhostMothersPlace, ImageId::kGhostMother, NpcId::kGhostMother);
    }
    if (const auto* corridor = std::ranges::find(kCorridors, mapId, &Corridor::map); corridor != std::end(kCorridors)) {
        // The swift ghost shifts the positions, so only fresh rows can be cut.
        if (!reload) endAtNextCourt(map, *corridor);
        for (int position = 0; position < map.slotCount(); ++position) {
            if (isEscapedGhost(map.eventAt(position))) settleGhost(map, position, map.eventAt(position));
        }
        letSwiftGhostWander(map);
    }
    if (isPoetReturned()) movePoet(map);
}
