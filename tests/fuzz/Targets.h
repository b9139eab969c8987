#pragma once

#include <functional>
#include <map>
#include <string>

namespace fuzz {

/// The readers of what comes from outside, by name. Each must survive any bytes; they need a running game with a hero.
const std::map<std::string, std::function<void(const std::string& bytes)>>& targets();

}  // namespace fuzz
