#pragma once

#include <functional>
#include <string>

#include "Platform/Device/FatalMessage.h"

namespace platform {

/// Shows a message that ends the program to the user, and returns once he has read it.
using FatalTeller = std::function<void(const FatalMessage& message)>;

/// Has every message that ends the program shown that way as well; empty for standard error alone. A program with a
/// window installs a message box, since a user who started it from a menu has no terminal.
void setFatalTeller(FatalTeller teller);

/// Writes a message that ends the program to standard error under the program's name, in the user's language, hands
/// it to the teller, and answers the exit status that goes with it.
int tellFatal(const std::string& program, const FatalMessage& message);

}  // namespace platform
