#include "Core/Combat/FightPoints.h"
#include "Core/Map/MapIds.h"
#include "Core/Map/RegionPoints.h"
#include "Core/Player/HeroPoints.h"
#include "Core/Res/Ids.h"
#include "Ext/Arcade/mini_game_1.h"
#include "Ext/Arcade/mini_game_2.h"
#include "Ext/Castle/Tangmen.h"
#include "Ext/Points.h"
#include "Ext/Tournament/Wulin.h"
#include "Ext/Town/Qixiazhen.h"
#include "Ext/Underworld/YwdExt.h"
#include "Ext/Villa/Taohuayuan.h"

namespace {

/// Gives the events from `first` to `last` one handler.
void addEvents(int first, int last, const points::Handlers<int, void(int)>::Handler& handler) {
    for (int event = first; event <= last; ++event) points::maps::events.add(event, handler);
}

void registerMapEvents() {
    using namespace MapEvent;
    points::maps::events.add(kTournamentRing, [](int) { Wulin::OnLeitai(); });
    points::maps::events.add(kRaceTrack, [](int) { Qixiazhen::Duma_look(); });
    points::maps::events.add(kEldersBook, [](int) {
        if (!Tangmen::isRoom6Unlock()) Tangmen::tapRoom6Book();
    });
    addEvents(kVillaFirst, kVillaLast, [](int n) { Taohuayuan::MapEvent(n - kVillaFirst); });
    addEvents(kStudentFirst, kStudentLast, Qixiazhen::WG_onenter_student);
    addEvents(kYouthWell, kMirrorPlatform, YwdExt::MapEvent);
    addEvents(kFloorMark1, kFloorMark6, [](int n) { Tangmen::stepOnFloorMark(n - kFloorMark1 + 1); });

    points::maps::arcadeGames.add(SkillId::kBasicLight, mini_game_2::GameMain);
    points::maps::arcadeGames.add(SkillId::kBasicParry, mini_game_1::GameMain);
    points::maps::hotspots.add(Hotspot::kInnJar, Qixiazhen::KZ_yugang_talk);
    points::maps::loading.add(MapId::kTangPuzzleRoom, Tangmen::loadAnqiFang);
    points::maps::loading.add(MapId::kTangEldersHall, [] {
        if (!Tangmen::isRoom6Unlock()) Tangmen::refreshRoom6MapInfo();
    });
}

void registerMapHooks() {
    points::maps::MapHooks& hooks = points::maps::hooks;
    hooks.mayUseEvent.fill(Qixiazhen::HFZ_can_do_event);
    hooks.mayEnterMap.fill(Tangmen::canEnterMap);
    hooks.patrolStops.fill(Qixiazhen::HFZ_Pass_xunshi);
    hooks.tollStops.fill(Qixiazhen::PassLigui);
    hooks.npcShown.fill(Qixiazhen::HFZ_get_npcshow);
    hooks.meetingTaken.fill(Qixiazhen::HFZ_f4_onEnter);
    hooks.keptInRoom.fill(Qixiazhen::YW_a_must_in_room);
    hooks.reapersCome.fill(YwdExt::CanShowHeibai);
    hooks.reservedSlot.fill([](int mapId) { Qixiazhen::XY_bt_loadMap(mapId); });
    hooks.regionShapes.fill([](int mapId) {
        Qixiazhen::HFZ_map_process(mapId);
        YwdExt::ProcessMap(mapId, false);
    });
    hooks.firstDrawn.fill(Qixiazhen::Biaoju);
    hooks.escorting.fill([] { return Qixiazhen::val_Biaoju(0) >= 0; });
    hooks.drawMark.fill(Tangmen::drawAnqiFangTitleIfneed);
}

void registerFightHooks() {
    points::fights::RegionHooks& regions = points::fights::regions;
    regions.arranged.fill([] { return Tangmen::qianghuaQianjijiaBattle; });
    regions.settleArranged.fill([](int opponent, int result, const Continuation& done) {
        if (opponent == Wulin::wl_npc_id) return Wulin::BattleEnd(result, done);
        Tangmen::qianjijiaBattleEnd(result, done);
    });
    regions.generatedName.fill(Wulin::GetNpcName);
    regions.harmless.fill(Qixiazhen::HFZ_is_fight_cannotdead);
    regions.claimsKill.fill([](int npc, const Continuation& done) {
        return Qixiazhen::XY_bt_killend(npc, done) || Qixiazhen::Boss_killend(npc, done);
    });
    regions.won.fill([](int npc) {
        constexpr int kWon = 1;
        YwdExt::BattleEnd(kWon, npc);
        Tangmen::BattleEnd(kWon, npc);
    });
    regions.enterUnderworld.fill(YwdExt::InitEnterYwd);
    regions.opponentTurn.fill(YwdExt::BattleStepNpcHeadProcess);
    regions.brushStroke.fill(YwdExt::doMagicIfTaskGetSkill66);
    regions.cardHeld.fill([](int card) { return Qixiazhen::XDJ_get_cardcount(card, CardGrade::kAny) >= 1; });
}

void registerItemUses() {
    using points::hero::SpecialUse;
    points::hero::itemUses.add(SpecialUse::kCardAlbum, [](int) { Qixiazhen::XDJ_show_cardbook(); });
    points::hero::itemUses.add(SpecialUse::kBossClue, Qixiazhen::Boss_use_package);
    points::hero::itemUses.add(SpecialUse::kSoup, [](int slot) { YwdExt::UseItem(slot); });
    points::hero::itemUses.add(SpecialUse::kCardPack, Qixiazhen::XDJ_use_package);
}

}  // namespace

void ext::registerWorldPoints() {
    registerMapEvents();
    registerMapHooks();
    registerFightHooks();
    registerItemUses();
}
