#include <string>
#include <utility>

#include "Core/Menus/MenuPoints.h"
#include "Core/Npc/NpcPoints.h"
#include "Core/Res/Ids.h"
#include "Core/Screen/ScreenPoints.h"
#include "Core/Shell/ServicePoints.h"
#include "Core/Shell/ShellPoints.h"
#include "Online/CommunityMenus.h"
#include "Online/Daily/ComExt.h"
#include "Online/Daily/NetTaskExt.h"
#include "Online/Online.h"
#include "Online/Points.h"
#include "Online/VskCloud.h"

namespace {

/// Hands the device's report to the request that waits for it, once.
void complete(Online::Completion& waiting, bool ok, const std::string& text) {
    if (waiting) std::exchange(waiting, {})(ok, text);
}

void registerCommunity() {
    service::Community& community = service::community;
    community.loggedIn.fill(Online::autoLogin);
    community.canSendMessage.fill(Online::canSendMessage);
    community.logOut.fill(Online::logout);
    community.spouseName.fill(Online::consortName);
    community.backUpSave.fill(Online::backsaveToCloudIfneed);
    community.address.fill([] { return VskCloud::baseUrl; });
    community.chatConnected.fill([](bool ok, const std::string& text) { complete(Online::imLoginComplete, ok, text); });
    community.messageSent.fill(
        [](bool ok, const std::string& text) { complete(Online::imSendMessageComplete, ok, text); });
    community.messageArrived.fill([](const std::string& senderId, const std::string& senderName,
                                     const std::string& text, const std::string& subject, int sentAt) {
        Online::handleMessage({senderId, senderName, text, subject, 0, sentAt});
    });
    community.inGuild.fill(Online::hasGroup);
    community.guildName.fill(Online::myGroupName);
    community.loadGuilds.fill(
        [](int page, int pageSize, int sex, int minimumAge) { Online::getGroups(page, pageSize, sex, minimumAge); });
    community.allGuildsLoaded.fill([] { return Online::nomore; });
    community.guildCount.fill(Online::getLoadGroupCount);
    community.guildRow.fill([](int row) {
        return service::GuildRow{Online::getGroupId(row), Online::getGroupTitle(row), Online::getGroupRightTitle(row),
                                 Online::isSelfId(row)};
    });
    screen::tipClosed.fill(Online::canShowMsg);

    people::menuEntries.add(MenuType::kAccountLoggedOut, community::onGuestEntry);
    people::menuEntries.add(MenuType::kAccountLoggedIn, community::onMemberEntry);
    people::menuEntries.add(MenuType::kMarriage, [](int) { community::onMarriageEntry(); });
    people::menuEntries.add(MenuType::kConfirmation, [](int) { community::onRowAction(); });
    people::guildRowAction.fill([](int row) {
        Online::perpareJoinIndex = row;
        return community::rowAction();
    });
}

/// The militia's sign-in and challenges, and the postmaster's expedition.
void registerDailyActivities() {
    const auto offer = [](int npc, const char* word, void (*serve)()) {
        people::serviceWords.add(npc, [word] { return std::string(word); });
        people::services.add(npc, serve);
    };
    offer(NpcId::kMilitiaInstructor, "签到", NetTaskExt::Show_Daliy_Sign);
    offer(NpcId::kMilitiaman, "副本", NetTaskExt::Show_Daliy_MTTD);
    offer(NpcId::kPostmaster, "出征", NetTaskExt::onMenu_Chuzheng);
    people::talks.add(NpcId::kDockCoolie, [](int) { NetTaskExt::Jinlonggang_kuli_talk(); });
    people::activityFight.fill([](int npc, bool spar) {
        return NetTaskExt::Jinlonggang_npc_EnterBattle(npc, spar) ||
               (!spar && NetTaskExt::ZhangmenBattleCheckIfneed(npc, false));
    });
    shell::mayRevive.fill(ComExt::AutoAlive_isNpc_can_alive);
    service::rewardVideoEnded.fill(NetTaskExt::Ad_GetRewardCallback);

    menus::marketGate.fill([] { return NetTaskExt::p_checkLocalTimeAndNetwork("无法进入", {}); });
    menus::marketDayTurned.fill([] {
        const int today = NetTaskExt::p_getFactDateDaysInYear();
        if (today == NetTaskExt::p_getBMResetDaysInYear()) return false;
        NetTaskExt::p_setBMResetDaysInYear(today);
        return true;
    });
    menus::suitPurchases.fill(NetTaskExt::p_getBMSuitBuyCount);
    menus::recordSuitPurchases.fill(NetTaskExt::p_setBMSuitBuyCount);
}

}  // namespace

void online::registerScenePoints() {
    registerCommunity();
    registerDailyActivities();
}
