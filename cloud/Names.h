#pragma once

#include <string>
#include <string_view>

namespace cloud {

/// Loads the tables by which `foldName` folds Chinese characters, which every name is compared by; throws a
/// `std::runtime_error` that says which is missing. The service calls it as it starts, so as never to compare names
/// without them. Safe on any thread, as everything here is.
void loadNameFolding();

/// The form in which two names count as the same: compatibility-normalised and case-folded, with the characters that
/// show nothing dropped, and those that only stretch the writing between letters, such as the Arabic tatweel; and
/// with every Chinese character in one of its forms, traditional, simplified or variant. So "CARL", "ｃａｒｌ" and
/// "carl" are one name, and so are "張三" and "张三".
std::string foldName(std::string_view name);

/// The forms in which two names look alike, of which it is enough that one of one name's equals one of the other's.
struct Looks {
    /// The look of the folded name: letters that are drawn the same, such as the Latin "a" and the Cyrillic "а", or
    /// "rn" and "m", are one letter in it.
    std::string folded;
    /// The look of the name as it is written, taken before folding: the Greek "Τ" looks like the Latin "T", while
    /// the "τ" that folding makes of it no longer looks like "t".
    std::string written;
};

Looks looksOfName(std::string_view name);

/// Why a new account, guild or hero on a ranking may not take `name`, in words for the player, who knows that name as
/// `label`; empty when it may. Malformed UTF-8 is left to the request's own checks.
std::string faultInNewName(std::string_view name, std::string_view label);

}  // namespace cloud
