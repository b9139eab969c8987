/*
 * Writes the message to standard error first and only then calls the teller, so the text is out
 * even while a teller waits for the user.
 */
#include "Platform/Device/Fatal.h"

#include <iostream>
#include <utility>

namespace platform {
namespace {

FatalTeller& teller() {
    static FatalTeller installed;
    return installed;
}

}  // namespace

void setFatalTeller(FatalTeller replacement) {
    teller() = std::move(replacement);
}

int tellFatal(const std::string& program, const FatalMessage& message) {
    std::cerr << program << ": " << message.in(userLanguage()) << std::endl;
    if (teller()) teller()(message);
    return 1;
}

}  // namespace platform
