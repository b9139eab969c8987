#pragma once

#include <array>
#include <string>

#include "Core/Res/Ids.h"

/// Suggests names for a new hero. The lists are in content/names/.
class RandName {
public:
    static const std::array<const char*, TableSize::kSurnames> xing;    ///< surnames
    static const std::array<const char*, TableSize::kGivenNames> ming;  ///< given names

    /// A random surname followed by a random given name.
    static std::string GetName();
};
