// The mailbox in the first town: the list of mails, and the claiming of what is attached to them.
#include <algorithm>

#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Core/Player/SafeStore.h"
#include "Core/Res/Items.h"
#include "Core/Shell/Saturate.h"
#include "Core/Toolkit/Prompts.h"
#include "Core/Toolkit/Screen.h"
#include "Online/Daily/Activity.h"
#include "Online/Daily/NetTaskExt.h"
#include "Online/Online.h"
#include "Online/VskCloud.h"
#include "Platform/Device/Clock.h"
#include "Platform/Strings.h"

using platform::format;

namespace {

constexpr _VKInset kInset(4, 4, 4, 4, 15, 5);

/// The kinds of attachment that are not items.
enum Kind { kMoney = 10000, kExperience, kPotential, kGems, kHitPoints, kForce, kHit, kDodge, kFame };
constexpr int kMostGems = 300;

template <typename Field>
std::string increase(Field& field, int count, const char* word) {
    addSaturating(field, count);
    return format("%s ×%d", word, count);
}

/// Answers what was gained, in words; nothing for a kind that this version does not know.
std::string grant(Player& hero, int kind, int count) {
    switch (kind) {
        case kMoney: return increase(hero.money, count, "金钱");
        case kExperience: return increase(hero.exp, count, "经验");
        case kPotential: return increase(hero.potential, count, "潜能");
        // The gems are limited before they are added, so the announcement shows the limited
        // figure: 500 becomes 300, and a negative count becomes 0.
        case kGems: return increase(hero.bs, std::clamp(count, 0, kMostGems), "宝石");
        case kHitPoints: return increase(hero.lasting_tasks[Lasting::kHpBonus], count, "血量");
        case kForce: return increase(hero.fp_level, count, "内力");
        case kHit: return increase(hero.hit, count, "命中");
        case kDodge: return increase(hero.avoid, count, "闪避");
        case kFame: return increase(hero.puren[Puren::kFame], count, "声望");
        default: break;
    }
    // The empty answer makes claim leave an unknown kind out of its announcement.
    if (!daily::isItem(kind)) return {};
    daily::gainPieces(kind, count);
    return format("%s ×%d", Items::item_names[kind], count);
}

// Grants each entry and joins the gains with commas. When nothing was recognised, no announcement
// appears.
void claim(const std::map<int, int>& attachment) {
    std::string gains;
    for (const auto& [kind, count] : attachment)
        if (const std::string gain = grant(*Player::si(), kind, count); !gain.empty())
            gains += (gains.empty() ? "" : ", ") + gain;
    if (!gains.empty()) UI::Announce("获得 " + gains, UI::Refresh);
}

/// How many more bag slots the attachment's items need than are free.
int slotsLacking(const std::map<int, int>& attachment) {
    // Limits the trial list, since the counts come with the mail and one large number could make
    // it huge.
    constexpr int kMostEntries = 128;
    std::vector<ItemGain> pieces;
    for (const auto& [kind, count] : attachment) {
        if (!daily::isItem(kind)) continue;
        // An item with a positive item_repeat needs one entry whatever its count; others need one
        // for each piece, so 3 of them make 3 entries.
        const int slots = Items::item_repeat[kind] > 0 ? 1 : count;
        // Adds no more entries than the list has room for: with 120 already in it, a count of 20
        // adds 8. The upper bound cannot fall below 0, as the list never passes 128.
        pieces.insert(pieces.end(), std::clamp(slots, 0, kMostEntries - static_cast<int>(pieces.size())), {kind});
    }
    // A negative answer is the shortage, so -3 becomes 3 and anything from 0 up becomes 0.
    return std::max(-Player::si()->canGainItems(pieces), 0);
}

std::string tagOf(const MailUnit& mail) {
    switch (mail.type) {
        case MailUnit::kNotice: return "公告";
        case MailUnit::kWithAttachment: return "附件";
        case MailUnit::kOpened: return "已读";
        default: return {};
    }
}

void drawRow(_VKCellRect cell) {
    const MailUnit& mail = Online::allMails.at(cell.row);
    const platform::CalendarTime end = platform::localCalendar(mail.eptime);
    const std::uint32_t ink = cell.selected ? Ink::kBackground : Ink::kForeground;
    constexpr float kExpiryRoom = 36;
    // The bar goes down before the texts, which are then drawn in the background's ink to stand
    // out on it.
    if (cell.selected) Video::VideoFillRectangle(cell.x, cell.y, cell.width, cell.height);
    // The title is fitted into what the expiry time at the right edge leaves over.
    Video::DrawFittedText(format("%d. [%s]%s", cell.row + 1, tagOf(mail), mail.getShortTitleStr()), cell.x + 2,
                          cell.y + 2, 6, cell.width - kExpiryRoom - 4, ink);
    Video::VideoDrawStringSingleLine(format("%d月%d日%d时过期", end.month, end.day, end.hour), cell.x + cell.width - 3,
                                     cell.y + 3, ink, 4, Align::kRight);
}

void showMail(const MailUnit& mail, bool expired) {
    // The id is captured instead of the mail, because the button is pressed later and the row may
    // have moved or gone by then.
    const auto onButton = [id = mail.id](int button) {
        if (button != 0) return false;
        std::erase_if(Online::allMails, [id](const MailUnit& listed) { return listed.id == id; });
        Online::setMailReaded(id, true);
        return false;
    };
    UIUtils::ShowCommonAlert(tagOf(mail) + (expired ? "（已过期）" : ""), mail.title, "[确认]删除         [取消]取消",
                             kInset, onButton, [](int) { UI::Refresh(); });
}

// Shows a mail and pays its attachment once. An expired or already opened mail can still be read
// but pays nothing.
void openMail(MailUnit& mail) {
    // Must come before the mail is marked as read, so that a full bag leaves the attachment to be
    // claimed later.
    if (const int lacking = slotsLacking(mail.award); lacking > 0)
        return UI::Announce(format("背包空间不足，预计差%d个", lacking), UI::Refresh);
    // The last second still counts: a mail expires when the time has passed eptime, not when it
    // reaches it.
    const bool expired = SafeStore::timeOfNow() > mail.eptime;
    Online::setMailReaded(mail.id, false);
    showMail(mail, expired);
    if (mail.type != MailUnit::kOpened && !expired) claim(mail.award);
    // Set after the test above, which needs the old type; from now on the attachment counts as
    // claimed.
    mail.type = MailUnit::kOpened;
}

void showList(const std::vector<MailUnit>& mails, const std::string& message) {
    // Gives back the keys that Show_Mails switched off. It comes first so that the empty case,
    // which returns early, gives them back too.
    LREventListener::setEnable(true);
    UI::RepaintMap();
    if (mails.empty()) return UI::Say(message.empty() ? "没有更多信息" : message);
    // Counts Online::allMails at each call, so the list shrinks once showMail has deleted a mail.
    const auto count = [] { return static_cast<int>(Online::allMails.size()); };
    const auto onSelect = [](int row) {
        openMail(Online::allMails.at(row));
        return true;
    };
    const auto onExit = [](int) {
        Online::allMails = {};
        UI::RepaintMap();
    };
    UIUtils::ShowCommonList("邮箱", "没有获取到数据", "获取中...", kInset, count, drawRow, onSelect, onExit);
    UI::Refresh();
}

bool isMailboxOpen() {
    // The clock and network come first; then any value of the setting but 0 closes the mailbox.
    // Without a served value it is open.
    return NetTaskExt::p_checkLocalTimeAndNetwork("无法打开邮箱", {}) &&
           daily::require(DataSync::online_getInt("xmail", 0) == 0, "邮箱服务暂时关闭");
}

}  // namespace

void NetTaskExt::Show_Mails() {
    if (!isMailboxOpen()) return;
    // The hero is not to walk off, or into a fight, before the list opens.
    LREventListener::setEnable(false);
    UIUtils::ShowLoading(Video::kWidth / 2);
    // The keys stay off until showList runs with the reply.
    Online::getMails(true, showList);
}

void NetTaskExt::Pull_Mails() {
    if (isMailboxOpen()) VskCloud::getMailsInBackgroud({});
}
