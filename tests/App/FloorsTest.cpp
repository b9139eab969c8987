/*
 * Registers the floors and then checks that each listed point has been filled, naming those that
 * have not. The list is kept by hand, so a point is watched only once it stands here.
 */
#include <gtest/gtest.h>

#include <utility>

#include "App/Floors.h"
#include "Core/Menus/MenuPoints.h"
#include "Core/Npc/NpcPoints.h"
#include "Core/Screen/ScreenPoints.h"
#include "Core/Shell/ServicePoints.h"
#include "Core/Shell/ShellPoints.h"

namespace {

// A point that no floor fills in quietly gives the world's own answer, which no other test may happen to notice.
#define POINT(point)             \
    std::pair {                  \
#point, (point).filled() \
    }

TEST(FloorsTest, FillInEveryPointThatThePeopleTheMenusTheShellAndTheScreenDeclare) {
    // Must come before the table, whose entries ask filled() while it is being built, not in the
    // loop at the end.
    registerFloors();
    // The macro also prints its argument as the name, so this alias keeps both the rows and the
    // failure messages short.
    const service::Community& community = service::community;
    // POINT(shell::tick) becomes the pair of "shell::tick" and shell::tick.filled().
    const std::pair<const char*, bool> points[] = {
        POINT(people::regionTalk),
        POINT(people::specialTalkClaim),
        POINT(people::regionFight),
        POINT(people::activityFight),
        POINT(people::regionTrade),
        POINT(people::guildRowAction),
        POINT(people::tournamentSignUp),
        POINT(menus::meditationBegins),
        POINT(menus::meditationStep),
        POINT(menus::lockerChoice),
        POINT(menus::marketGate),
        POINT(menus::marketDayTurned),
        POINT(menus::suitPurchases),
        POINT(menus::recordSuitPurchases),
        POINT(shell::tick),
        POINT(shell::minute),
        POINT(shell::mayRevive),
        POINT(shell::worldReset),
        POINT(shell::placeHero),
        POINT(shell::checkForUpdate),
        POINT(screen::showAlert),
        POINT(screen::openAccountForm),
        POINT(screen::openGuildForm),
        POINT(screen::tipClosed),
        POINT(service::rewardVideoEnded),
        POINT(community.loggedIn),
        POINT(community.canSendMessage),
        POINT(community.logOut),
        POINT(community.spouseName),
        POINT(community.backUpSave),
        POINT(community.address),
        POINT(community.chatConnected),
        POINT(community.messageSent),
        POINT(community.messageArrived),
        POINT(community.inGuild),
        POINT(community.guildName),
        POINT(community.loadGuilds),
        POINT(community.allGuildsLoaded),
        POINT(community.guildCount),
        POINT(community.guildRow),
    };
    // An expectation, not an assertion, so one run names all the gaps instead of stopping at the
    // first.
    for (const auto& [name, filled] : points) EXPECT_TRUE(filled) << name;
}

#undef POINT

}  // namespace
