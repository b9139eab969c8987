#include "Core/Combat/FightPoints.h"
#include "Core/Map/MapIds.h"
#include "Core/Map/RegionPoints.h"
#include "Core/Player/HeroPoints.h"
#include "Core/Res/Ids.h"
#include "Core/Res/NpcPoints.h"
#include "Core/Toolkit/ChoiceMenu.h"
#include "Online/Daily/ComExt.h"
#include "Online/Daily/NetTaskExt.h"
#include "Online/Online.h"
#include "Online/Points.h"
#include "Online/UserConfig.h"
#include "Online/VskCloud.h"
#include "cloud/Visitors.h"

namespace {

void registerMapPoints() {
    using namespace MapEvent;
    for (int event = kDesertRanking; event <= kRuinsRanking; ++event)
        points::maps::events.add(event, [](int n) { NetTaskExt::Show_MTTD_Rank(n - kDesertRanking + 1); });
    points::maps::events.add(kMailbox, [](int) {
        UI::OfferBeside({{"查看", NetTaskExt::Show_Mails}, {"收取", NetTaskExt::Pull_Mails}});
    });
    points::maps::events.add(kRewardVideo, [](int) { NetTaskExt::Show_RewardAd(); });
    points::maps::events.add(kOnlineDuel, [](int) { NetTaskExt::Show_OnlineBiwuMenu(); });
    points::maps::loading.add(MapId::kPeaceTown, [] { NetTaskExt::Ad_DidloadCallback(0); });

    points::maps::hooks.communityOpen.fill(Online::showNPC);
    points::maps::hooks.communityShapes.fill([](int mapId) { ComExt::LoadMap_preProcess(mapId); });
}

void registerFightPoints() {
    points::fights::CommunityHooks& community = points::fights::community;
    community.challengeEnded.fill(NetTaskExt::Daliy_MTTD_End);
    community.claimsKill.fill(NetTaskExt::Jinlonggang_npc_killend);
    community.leaderDrop.fill([] { NetTaskExt::ZhangmenKilledItemSet(); });
    community.fightersCopied.fill(ComExt::Battle_After_CopyData);
    community.mayFlee.fill(ComExt::Battle_Can_bEscape);
    community.opponentBreathes.fill(ComExt::Battle_Npc_Xiqi);
    community.roundsRunOut.fill(ComExt::Battle_reason_round_end);
    community.serviceReachable.fill(NetTaskExt::p_checkLocalTimeAndNetwork);
    points::fights::bossMoves.add(NpcId::kGoldenDragonChief, NetTaskExt::Jinlonggang_boss_magicAdd);
}

void registerRecordPoints() {
    points::hero::community.parameter.fill([](const std::string& key, const std::string& fallback) {
        const auto& parameters = UserConfig::getInstance()._onlineParams;
        const auto found = parameters.find(key);
        return found != parameters.end() ? found->second : fallback;
    });
    points::hero::community.serviceAddress.fill([] { return VskCloud::baseUrl; });
    points::hero::community.keepConfiguration.fill([] { UserConfig::getInstance().saveToFile(); });
    points::hero::community.gameCode.fill(cloud::codeOfVisitor);
    points::people::leaderStrength.fill(NetTaskExt::ZhangmenStrengthIfneed);
}

}  // namespace

void online::registerWorldPoints() {
    registerMapPoints();
    registerFightPoints();
    registerRecordPoints();
}
