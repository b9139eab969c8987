/*
 * Decides what the entries of the community menus do for the player: account, guild and marriage.
 * Each entry checks its conditions first, such as age, money, guild or a wait, and answers a
 * refusal with a message. What passes opens a form or the guild list, or goes to `Online`, in
 * several cases with the keys off until the reply. The guild list serves both joining and
 * proposing; `UI::showMarrirMenu` carries the difference from the matchmaker to the row's action.
 */
#include "Online/CommunityMenus.h"

#include <cstdint>
#include <utility>

#include "Core/Npc/NpcMenus.h"
#include "Core/Player/Player.h"
#include "Core/Shell/GameCenter.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/Screen.h"
#include "Core/Toolkit/UI.h"
#include "Core/Toolkit/UIUtils.h"
#include "Online/Online.h"
#include "Platform/Strings.h"

namespace {

/// `cooldown` is an answer of `Online`: minus the seconds left.
std::string waitOf(int cooldown) {
    // Widened before the sign is turned, because the lowest int has no positive counterpart.
    return UI::_format_wait_time(saturate(-std::int64_t{cooldown}));
}

/// Switches the keys off until the reply, which `show` receives with a repainted map and a reason for any failure.
Online::Completion awaitReply(Online::Completion show) {
    // The keys come back on only in the returned function, so whoever receives it has to call it
    // on failure too, or the player is left without input.
    LREventListener::setEnable(false);
    return [show = std::move(show)](bool ok, const std::string& message) {
        LREventListener::setEnable(true);
        UI::RepaintMap();
        show(ok, message.empty() ? "未知错误" : message);
    };
}

void showGuildList(int sex, int minimumAge) {
    UIUtils::ShowGHMenu(Indicator::kBox, 12, 0, 5, 5, 0, 150, MenuType::kGuildList, sex, minimumAge);
}

void registerAccount() {
    const int cooldown = Online::canregiste();
    if (cooldown <= 0) return UI::Say("距离上次注册不到1小时，" + waitOf(cooldown) + "后可以注册！");
    if (Player::si()->money < Online::kRegistrationFee) return UI::Say("注册需要1两黄金");
    Video::VideoLoginOrRegiste(Video::AccountForm::kRegister);
}

void browseGuilds() {
    // A member may look at the list at any time; 1 stands for a wait that is over. The wait after
    // joining concerns players without a guild.
    const int cooldown = Online::hasGroup() ? 1 : Online::canJoinGroup();
    if (cooldown <= 0) return UI::Say("最近已经加入了公会一次，" + waitOf(cooldown) + "后再试吧！");
    showGuildList(Online::kAnySex, 0);
}

void quitGuild() {
    Online::quitGroup(awaitReply([](bool ok, const std::string& reason) {
        UI::Say(ok ? "退出公会成功" : reason);
        // The local guild data goes only once the service has agreed, so a failed request leaves
        // the player a member.
        if (ok) Online::data_quitGroup();
    }));
}

void foundGuild() {
    if (Player::si()->money < Online::kFoundingFee) return UI::Say("创建公会需要10两黄金");
    Video::VideoCreateGroup();
}

void logOut() {
    const int cooldown = Online::canlogout();
    if (cooldown <= 0) return UI::Say(waitOf(cooldown) + "后可以登出");
    UI::Ask("确定登出吗?", Online::logout, {}, UI::kShortQuestion);
}

/// The form asks for the password again, as a login does, and shows how it went.
void deleteAccount() {
    if (Online::autoLogin()) Video::VideoLoginOrRegiste(Video::AccountForm::kDeleteAccount);
}

void divorce() {
    UI::Say("你和" + Online::consortName() + "离婚了，以后大家就各自过日子了！");
    // A copy, so the name does not depend on the marriage data that is changed below.
    const std::string spouse = Player::si()->consort_name;
    // Sent without a completion: the divorce takes effect here whether or not the message arrives.
    if (!spouse.empty()) Online::sendMessage(MarriageWord::kDivorce, "", spouse);
    Online::data_marrirDivorce();
}

void propose(const std::string& member) {
    const auto report = [](bool ok, const std::string& reason) {
        // Called on success alone, so a proposal that failed to go out is not counted as sent.
        if (ok) Online::sendOnceMarrirMsg();
        UI::Announce(ok ? "求婚信息发送成功" : reason);
    };
    Online::uploadSaveAppend();
    // The remainder strips the marriage mark from a sex code: 3 and 1 both give 1.
    Online::sendMessage(MarriageWord::kProposal, std::to_string(Player::si()->sex % 2), member, awaitReply(report));
}

void joinGuild(const std::string& guild) {
    // Read now and captured by value, since the chosen row may have changed by the time the reply
    // comes.
    const std::string title = Online::getGroupTitle(Online::perpareJoinIndex);
    UI::DrawTip("正在加入 " + title);
    Online::joinGroup(guild, awaitReply([title](bool ok, const std::string&) {
                          UI::Announce(ok ? "成功加入 " + title : "加入失败，请稍后再试！");
                      }));
}

}  // namespace

void community::onGuestEntry(int index) {
    enum { kLogIn, kRegister, kJoinChat };
    const Player& hero = *Player::si();
    // Tested before the age, so the chat is open to a hero who is too young for an account.
    if (index == kJoinChat) {
        GameCenter::joinQQGroup();
    } else if (hero.age() < hero.adult_age) {
        UI::Say("这么嫩的小伢仔闯荡江湖，等年纪大点再来吧！");
    } else if (index == kLogIn) {
        Video::VideoLoginOrRegiste(Video::AccountForm::kLogin);
    } else {
        registerAccount();
    }
}

void community::onMemberEntry(int index) {
    enum { kBrowse, kQuitOrFound, kLogOut, kDelete };
    switch (index) {
        case kBrowse: return browseGuilds();
        case kQuitOrFound:
            // Quitting asks for a confirmation first; founding goes straight to the check of the
            // fee.
            return Online::hasGroup() ? UI::Ask("确定退出公会吗?", quitGuild, {}, UI::kShortQuestion) : foundGuild();
        case kLogOut: return logOut();
        case kDelete: return UI::Ask("确定删除账号吗?", deleteAccount, {}, UI::kShortQuestion);
        default: return;
    }
}

void community::onMarriageEntry() {
    const Player& hero = *Player::si();
    // The same entry serves both ends of a marriage, so a married hero never reaches the
    // conditions for a proposal below.
    if (hero.married > 0) return UI::Ask("确定分开吗?", divorce, {}, UI::kShortQuestion);
    if (!Online::hasGroup()) return UI::Say("你必须先加入一个公会！");
    const int cooldown = Online::canSendMarrir();
    if (cooldown <= 0) return UI::Say("最近已经发送了一次请求，" + waitOf(cooldown) + "后在来吧！");
    // Set just before the list opens, so that `rowAction` and `onRowAction` treat its rows as
    // candidates rather than as guilds.
    UI::showMarrirMenu = true;
    // Asks for the other sex, 1 for a hero of 0 and 0 for any other, and for members no younger
    // than the hero's own adult age.
    showGuildList(hero.sex == 0 ? 1 : 0, hero.adult_age);
}

// Has to name what `onRowAction` will do: without a guild it is joining, whatever the flag says.
const char* community::rowAction() {
    if (!Online::hasGroup()) return "加入";
    return UI::showMarrirMenu ? "确认求婚" : "切磋";
}

void community::onRowAction() {
    // Read and cleared in one step, so that a later action on a plain list is not taken for a
    // proposal.
    const bool proposing = std::exchange(UI::showMarrirMenu, false);
    const bool sparring = Online::hasGroup() && !proposing;
    const std::string id = Online::getGroupId(Online::perpareJoinIndex);
    // The list takes a confirm as the sign that it has the screen back.
    if (id.empty() && !sparring) return LREventListener::KeyTirgger(Key::kConfirm);

    UI::CloseScreen();
    if (sparring) return UI::Announce("敬请期待...");
    if (Online::hasGroup()) return propose(id);
    joinGuild(id);
}
