/*
 * Carries the community's commands to the service and sorts each reply into success or failure.
 * `send` passes the reply through `failureOf`, gives its data to the command's own handler and
 * then reports to the caller; the other functions derive the numbers that describe the hero.
 */
#include "Online/Command.h"

#include "Core/Player/DataSync.h"
#include "Core/Player/Player.h"
#include "Platform/Strings.h"

using platform::Json;

namespace command {

void send(const std::string& name, ValueMap fields, Online::Completion done,
          std::function<void(const Json&)> onSuccess) {
    auto onReply = [done = std::move(done), onSuccess = std::move(onSuccess)](const Json& reply,
                                                                              const VskCloud::Failure& reported) {
        const VskCloud::Failure failure = failureOf(reply, reported);
        // Runs before `report`, so `done` already finds the account or money changed by the
        // command.
        if (!failure && onSuccess) onSuccess(reply["data"]);
        report(done, failure);
    };
    fields.emplace_back("uid", DataSync::local_visiterId());
    VskCloud::sendCommand(name, std::move(fields), std::move(onReply));
}

VskCloud::Failure failureOf(const Json& reply, const VskCloud::Failure& failure) {
    // A failure of the client wins over whatever the reply holds.
    if (failure || reply.has("data")) return failure;
    return reply["desc"].toText("未知错误");
}

void report(const Online::Completion& done, const VskCloud::Failure& failure) {
    if (done) done(!failure, failure.value_or(""));
}

int accountNumber() {
    return platform::leadingInteger(UserConfig::getInstance()._userId);
}

int sexCode() {
    // A sex of 1 becomes 3 with a marriage.
    return Player::si()->sex + (Player::si()->married != 0 ? kMarriedMark : 0);
}

int rankingClass() {
    // For sect 4 and a sex code of 3 this gives 43.
    return Player::si()->GetClassID() * RankUnit::kSectFactor + sexCode();
}

}  // namespace command
