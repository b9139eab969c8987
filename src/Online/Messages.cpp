// Messages between players: sending one, and the queue in which those that arrive wait for the screen.
#include "Core/Shell/Vesk.h"
#include "Interface/Golbal.h"
#include "Online/Command.h"

namespace {

/// Set while the oldest message's turn is on its way, so that no second one slips through beside it.
bool g_turnPending = false;

bool isMessageDue() {
    return Golbal::curTips == 0 && !Online::handleMessageList.empty();
}

void takeTurn(int /*timer*/) {
    g_turnPending = false;
    if (!isMessageDue()) return;
    const GHMsg message = std::move(Online::handleMessageList.front());
    Online::handleMessageList.pop_front();
    Online::receiveMessage(message);
    // One that was ignored has opened no tip whose closing would call the next.
    Online::canShowMsg();
}

/// A sender's id may be written into the save as the spouse's, so it must be nothing but an id.
bool isAccountId(const std::string& text) {
    return !text.empty() && text.size() <= Online::kLongestAccountId &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

void Online::handleMessage(GHMsg message) {
    handleMessageList.push_back(std::move(message));
    canShowMsg();
}

void Online::canShowMsg() {
    // Long enough for the code that delivered the message, or closed the tip, to have returned.
    constexpr float kSecondsUntilTurn = 0.01F;
    if (g_turnPending || !isMessageDue()) return;
    g_turnPending = true;
    Vesk::VeskDelay(kSecondsUntilTurn, takeTurn);
}

void Online::receiveMessage(const GHMsg& message) {
    if (!isAccountId(message.from)) return;
    if (message.msg == MarriageWord::kProposal) marrirRequest(message);
    if (message.msg == MarriageWord::kConsent) marrirAgreeOrReject(message, true);
    if (message.msg == MarriageWord::kRefusal) marrirAgreeOrReject(message, false);
    if (message.msg == MarriageWord::kDivorce) marrirDivorce(message);
}

void Online::sendMessage(const std::string& msg, const std::string& sub, const std::string& to, Completion done) {
    imSendMessageComplete = {};
    if (to.empty()) return command::report(done, "send to incorrect id");
    imSendMessageComplete = done;
    const UserConfig& user = UserConfig::getInstance();
    const ValueMap letter{{"msg", msg}, {"sub", sub}, {"fname", user._userName}, {"from", user._userId}, {"to", to}};
    command::send("vsk_message", {{"ext", letter}}, std::move(done));
}
