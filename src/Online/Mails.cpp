// Fetching the mails, among which the players' messages travel, and listing those that are kept.
#include <algorithm>
#include <unordered_set>

#include "Core/Player/DataSync.h"
#include "Online/Online.h"
#include "Online/VskCloud.h"
#include "Platform/Device/Notifications.h"
#include "Platform/Strings.h"

using platform::Json;
using platform::leadingInteger;

namespace {

std::vector<StoredMail>& storedMails() {
    return UserConfig::getInstance()._mails;
}

Json parsed(const std::string& text) {
    return Json::parse(text).value_or(Json());
}

GHMsg messageOf(const Json& entry) {
    const Json letter = entry["award"].isText() ? parsed(entry["award"].toText()) : entry["award"];
    return {.from = letter["from"].toText(),
            .fname = letter["fname"].toText(),
            .msg = letter["msg"].toText(),
            .sub = letter["sub"].toText(),
            .time = UserConfig::unixtime(entry["cttime"].toText())};
}

/// The ids of the stored mails, read as a new entry's id is compared with them.
using KeptIds = std::unordered_set<int>;

KeptIds keptIds() {
    KeptIds kept;
    for (StoredMail& mail : storedMails()) kept.insert(leadingInteger(mail["id"]));
    return kept;
}

/// The service sends a mail at every fetch until it expires.
void keepOnce(const Json& entry, KeptIds& kept) {
    const int id = entry["id"].toInt();
    if (!kept.insert(id).second) return;
    StoredMail& mail = storedMails().emplace_back(entry.textMembers());
    // These two may have come as numbers.
    mail["id"] = std::to_string(id);
    mail["type"] = std::to_string(entry["type"].toInt());
}

void takeEntry(const Json& entry, KeptIds& kept) {
    constexpr int kLastMailType = 10;
    constexpr int kMessageType = 20;
    const int type = entry["type"].toInt();
    if (type == kMessageType) Online::handleMessage(messageOf(entry));
    if (type <= kLastMailType) keepOnce(entry, kept);
}

/// Keeps the stored mails within their bound, the expired ones going first and then the oldest. A deleted mail that
/// goes early would come back if the service still sent it, which it does only with more mails than the bound.
void keepWithinBound() {
    constexpr auto kMost = static_cast<std::ptrdiff_t>(UserConfig::kMostMails);
    std::vector<StoredMail>& mails = storedMails();
    if (std::ssize(mails) <= kMost) return;
    UserConfig::getInstance().checkMails();
    if (std::ssize(mails) > kMost) mails.erase(mails.begin(), mails.end() - kMost);
}

MailUnit unitOf(StoredMail& mail) {
    MailUnit unit{.id = leadingInteger(mail["id"]),
                  .title = mail["title"],
                  .type = leadingInteger(mail["type"]),
                  .cttime = UserConfig::unixtime(mail["cttime"]),
                  .eptime = UserConfig::unixtime(mail["eptime"])};
    const Json attachments = parsed(mail["award"]);
    for (const Json& attachment : attachments.elements())
        unit.award.emplace(attachment["id"].toInt(), attachment["num"].toInt());
    return unit;
}

/// Runs `next` at once, or with `fetch` when the service has been asked.
void afterFetch(bool fetch, const VskCloud::MailsCallback& next) {
    if (fetch) return VskCloud::getMailsInBackgroud(next);
    next(storedMails(), std::nullopt);
}

}  // namespace

std::string MailUnit::getShortTitleStr() const {
    constexpr std::size_t kLongest = 20;
    const std::optional<std::u16string> units = platform::toUtf16(title);
    if (!units) return "???";
    // A cut through the middle of a surrogate pair moves before it.
    const std::optional<std::string> cut = platform::toUtf8(units->substr(0, kLongest));
    return cut ? *cut : platform::toUtf8(units->substr(0, kLongest - 1)).value_or("");
}

void VskCloud::keepMails(const Json& reply) {
    KeptIds kept = keptIds();
    for (const Json& entry : reply["data"].elements()) takeEntry(entry, kept);
    keepWithinBound();
}

void VskCloud::getMailsInBackgroud(MailsCallback callback) {
    auto onReply = [callback = std::move(callback)](const Json& reply, const Failure& failure) {
        keepMails(reply);
        if (callback) callback(storedMails(), failure);
        platform::postNotification(kMailNotification);
    };
    sendCommand("getmail", {{"uid", DataSync::local_visiterId()}}, std::move(onReply));
}

void Online::getMailsCount(bool refresh, MailCountCallback done) {
    if (!done) return;
    afterFetch(refresh, [done = std::move(done)](const auto&, const VskCloud::Failure& failure) {
        const auto unread = std::ranges::count_if(
            storedMails(), [](StoredMail& mail) { return leadingInteger(mail["type"]) > MailUnit::kOpened; });
        done(!failure, static_cast<int>(unread), failure.value_or(""));
    });
}

void Online::getMails(bool refresh, MailsCallback done) {
    afterFetch(refresh, [done = std::move(done)](const auto&, const auto&) {
        allMails.clear();
        for (StoredMail& mail : storedMails())
            if (leadingInteger(mail["type"]) >= MailUnit::kOpened) allMails.push_back(unitOf(mail));
        if (done) done(allMails, "");
    });
}

void Online::setMailReaded(int id, bool deleted) {
    UserConfig::getInstance().setMailReaded(id, deleted);
}
