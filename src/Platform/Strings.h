#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

/// One value for format(), remembered with its type. Text is only referred to, so it lives no longer than the call.
struct FormatArgument {
    enum class Kind : std::uint8_t { kSigned, kUnsigned, kReal, kText };

    template <typename Integer>
    requires std::is_integral_v<Integer> || std::is_enum_v<Integer> FormatArgument(Integer value)
        : kind(std::is_unsigned_v<Integer> ? Kind::kUnsigned : Kind::kSigned),
          wide(sizeof(Integer) > sizeof(std::int32_t)),
          integer(static_cast<long long>(value)) {}
    FormatArgument(double value) : kind(Kind::kReal), real(value) {}
    FormatArgument(std::string_view value) : kind(Kind::kText), text(value) {}
    FormatArgument(const std::string& value) : kind(Kind::kText), text(value) {}
    FormatArgument(const char* value) : kind(Kind::kText), text(value != nullptr ? value : "") {}

    Kind kind;
    bool wide = false;
    long long integer = 0;
    double real = 0;
    std::string_view text;
};

/// The work of format(), for callers that already hold their arguments as a list.
std::string formatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// printf into a string, safely: %d takes an integer of any width, %s any string, an argument of another type than its
/// directive is converted, spare arguments are ignored, and a directive that is unknown or has no argument stays as is.
template <typename... Arguments>
std::string format(std::string_view pattern, const Arguments&... arguments) {
    return formatArguments(pattern, {FormatArgument(arguments)...});
}

/// Whether the bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view text);
/// The text with each ill-formed sequence replaced by U+FFFD.
std::string repairUtf8(std::string_view text);
/// The text as UTF-16, or nothing when it is ill-formed.
std::optional<std::u16string> toUtf16(std::string_view text);
/// The text as UTF-8, or nothing when it holds half a surrogate pair.
std::optional<std::string> toUtf8(std::u16string_view text);
/// The code points of the text, U+FFFD standing for whatever is ill-formed.
std::u32string toCodePoints(std::string_view text);
/// The code points as UTF-8, U+FFFD standing for whatever is no character.
std::string fromCodePoints(std::u32string_view codePoints);
/// How many code points the text holds.
int characterCount(std::string_view text);
/// The first `count` code points of the text; never cuts one in half.
std::string firstCharacters(std::string_view text, int count);
/// Whether the text shows nothing: it holds only blanks, controls, fillers and marks that steer other characters,
/// such as U+200D, U+3000 or a direction override.
bool showsNothing(std::string_view text);

/// Where the two texts first differ, or the length of the shorter when it begins the other.
std::size_t firstDifference(std::string_view one, std::string_view other);
/// The text with every `from` replaced by `to`. Replacements are not searched again; an empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// The pieces between separators, empty ones included; an empty text is one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// The text without the ASCII white space at its ends.
std::string_view trim(std::string_view text);
/// The decimal integer that is the whole text, or nothing.
std::optional<long long> parseInteger(std::string_view text);
/// The integer the text begins with, as atoi reads it (0 when there is none), but saturating.
int leadingInteger(std::string_view text);

/// Standard Base64, padded, on one line.
std::string encodeBase64(std::string_view bytes);
/// The bytes of standard Base64, white space ignored; nothing when it is malformed.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace platform
