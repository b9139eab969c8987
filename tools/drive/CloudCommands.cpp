/*
 * Drives the built-in cloud service and the player's account from a script. Parameters and mail go
 * straight to the running service, while the account command uses the game's own online calls and
 * waits for their replies.
 */
#include "App/GameApp.h"
#include "Online/BuiltInService.h"
#include "Online/Online.h"
#include "Platform/Net/Http.h"
#include "cloud/Service.h"
#include "drive/Commands.h"
#include "drive/Driver.h"

namespace drive {
namespace {

cloud::Service& service() {
    if (BuiltInService::running() == nullptr) throw Failure("the built-in service is not running");
    return *BuiltInService::running();
}

void setParameter(Arguments& arguments) {
    const std::string name = arguments.word();
    service().setParameter(name, arguments.empty() ? "" : arguments.rest());
    GameApp::doCheckBanbenNeedSj(false);
}

void sendMail(Arguments& arguments) {
    cloud::Mail mail{arguments.word()};
    // What follows the first word comes in pairs of id and number: "5 2 7 1" sets attachment 5 to
    // 2 and attachment 7 to 1. A repeated id keeps its last number.
    while (!arguments.empty()) {
        const int id = static_cast<int>(arguments.integer());
        mail.attachments[id] = static_cast<int>(arguments.integer());
    }
    service().sendMail(mail);
}

void logIn(Arguments& arguments) {
    const std::string name = arguments.word();
    Online::registe(name, "password", name + "@example.org", {});
    Online::login(name, "password", "", {});
    // The replies must be in before autoLogin is asked for the outcome.
    platform::waitForReplies();
    if (!Online::autoLogin()) throw Failure("the login failed");
}

}  // namespace

void addCloudCommands(Driver& driver) {
    driver.addCommand("param", setParameter);
    driver.addCommand("mail", sendMail);
    driver.addCommand("account", logIn);
}

}  // namespace drive
