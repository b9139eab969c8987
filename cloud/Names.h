#pragma once

#include <string>
#include <string_view>

namespace cloud {

/// The form in which two account names count as the same: compatibility-normalised and case-folded, with the
/// characters that show nothing dropped; so "CARL", "ｃａｒｌ" and "carl" are one name.
std::string foldName(std::string_view name);

/// The form in which two folded names look alike: letters that are drawn the same, such as the Latin "a" and the
/// Cyrillic "а", or "rn" and "m", are one letter in it.
std::string lookOfName(std::string_view foldedName);

/// Why a new account may not take `name`, in words for the player; empty when it may. Malformed UTF-8 is left to the
/// request's own checks.
std::string faultInNewName(std::string_view name);

}  // namespace cloud
