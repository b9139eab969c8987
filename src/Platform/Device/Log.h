#pragma once

#include <string_view>

#include "Platform/Strings.h"

// Messages for developers, on standard error. Safe on any thread.
namespace platform {

/// Whether debug lines are written: they are when the environment has GOOSERIDGE_DEBUG.
bool isDebugLogOn();

/// Writes one line under a label such as "error".
void writeLogLine(std::string_view label, std::string_view message);

/// Notes something of interest only while debugging.
template <typename... Arguments>
void logDebug(std::string_view pattern, const Arguments&... arguments) {
    if (isDebugLogOn()) writeLogLine("debug", platform::format(pattern, arguments...));
}

/// Reports something that works, but not as it should until someone puts it right. Always written.
template <typename... Arguments>
void logWarning(std::string_view pattern, const Arguments&... arguments) {
    writeLogLine("warning", platform::format(pattern, arguments...));
}

/// Reports something that went wrong. Always written.
template <typename... Arguments>
void logError(std::string_view pattern, const Arguments&... arguments) {
    writeLogLine("error", platform::format(pattern, arguments...));
}

}  // namespace platform
