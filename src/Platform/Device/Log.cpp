#include "Platform/Device/Log.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

bool isDebugLogOn() {
    static const bool on = std::getenv("GOOSERIDGE_DEBUG") != nullptr;
    return on;
}

void writeLogLine(std::string_view label, std::string_view message) {
    const std::string line = platform::format("%s: %s\n", label, message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace platform
