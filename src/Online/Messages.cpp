// Messages between players: sending one, and the queue in which those that arrive wait for the screen.
#include "Core/Screen/Golbal.h"
#include "Core/Shell/Vesk.h"
#include "Online/Command.h"

namespace {

/// Set while a message's turn is on its way, so that no second one is shown beside it.
bool g_turnPending = false;

/// Whether a message may be shown now: no tip is open and none is about to be.
bool isScreenFree() {
    return Golbal::curTips == 0 && !g_turnPending;
}

/// Hands a message to its handler once the code that delivered it, or closed the tip, has returned.
void giveTurn(GHMsg message) {
    constexpr float kSecondsUntilTurn = 0.01F;
    g_turnPending = true;
    Vesk::VeskDelay(kSecondsUntilTurn, [message = std::move(message)](int) {
        g_turnPending = false;
        Online::receiveMessage(message);
    });
}

bool isMarriageWord(const std::string& word) {
    return word == MarriageWord::kProposal || word == MarriageWord::kConsent || word == MarriageWord::kRefusal ||
           word == MarriageWord::kDivorce;
}

/// A sender's id may be written into the save as the spouse's, so it must be nothing but an id.
bool isAccountId(const std::string& text) {
    return !text.empty() && text.size() <= Online::kLongestAccountId &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

void Online::handleMessage(GHMsg message) {
    // One that finds the screen free goes ahead of those still waiting.
    if (!isScreenFree()) return handleMessageList.push_back(std::move(message));
    giveTurn(std::move(message));
}

void Online::canShowMsg() {
    if (!isScreenFree() || handleMessageList.empty()) return;
    GHMsg oldest = std::move(handleMessageList.front());
    handleMessageList.pop_front();
    giveTurn(std::move(oldest));
}

void Online::receiveMessage(const GHMsg& message) {
    // A message of no known word is dropped, and the ones behind it wait until a tip closes.
    if (!isMarriageWord(message.msg)) return;
    if (isAccountId(message.from)) {
        if (message.msg == MarriageWord::kProposal) marrirRequest(message);
        if (message.msg == MarriageWord::kConsent) marrirAgreeOrReject(message, true);
        if (message.msg == MarriageWord::kRefusal) marrirAgreeOrReject(message, false);
        if (message.msg == MarriageWord::kDivorce) marrirDivorce(message);
    }
    // A marriage message that was ignored opened no tip whose closing would let the next one through.
    canShowMsg();
}

void Online::sendMessage(const std::string& msg, const std::string& sub, const std::string& to, Completion done) {
    imSendMessageComplete = {};
    if (to.empty()) return command::report(done, "send to incorrect id");
    imSendMessageComplete = done;
    const UserConfig& user = UserConfig::getInstance();
    const ValueMap letter{{"msg", msg}, {"sub", sub}, {"fname", user._userName}, {"from", user._userId}, {"to", to}};
    command::send("vsk_message", {{"ext", letter}}, std::move(done));
}
