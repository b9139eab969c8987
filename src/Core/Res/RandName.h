#pragma once

#include <array>
#include <string>

/// Suggests names for a new hero. The lists are in content/names/.
class RandName {
public:
    static const std::array<const char*, 307> xing;   ///< surnames
    static const std::array<const char*, 1938> ming;  ///< given names

    /// A random surname followed by a random given name.
    static std::string GetName();
};
