/*
 * Converts text between UTF-8, UTF-16 and code points, and cuts, compares, parses and Base64-codes
 * byte strings. The functions built on `toCodePoints` repair ill-formed input first and so accept
 * any bytes, while `toUtf16` and `toUtf8` refuse it. No function keeps state between calls.
 */
#include "Platform/Strings.h"

#include <openssl/evp.h>
#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>

namespace platform {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
constexpr char32_t kReplacementMark = 0xFFFD;

// UTF-8 has no form for the surrogates, 0xD800 to 0xDFFF, or for anything above 0x10FFFF.
bool isCharacter(char32_t codePoint) {
    return codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF);
}

}  // namespace

bool isValidUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::string repairUtf8(std::string_view text) {
    std::string repaired;
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired));
    return repaired;
}

std::optional<std::u16string> toUtf16(std::string_view text) {
    // The unchecked conversion trusts each lead byte for the length of its sequence, so a text cut
    // off in the middle of one must not reach it.
    if (!isValidUtf8(text)) return std::nullopt;
    std::u16string units;
    utf8::unchecked::utf8to16(text.begin(), text.end(), std::back_inserter(units));
    return units;
}

std::optional<std::string> toUtf8(std::u16string_view text) {
    // The checked conversion throws at a surrogate without its partner; what was converted up to
    // there is dropped.
    try {
        std::string bytes;
        utf8::utf16to8(text.begin(), text.end(), std::back_inserter(bytes));
        return bytes;
    } catch (const utf8::exception&) {
        return std::nullopt;
    }
}

std::u32string toCodePoints(std::string_view text) {
    // Repaired first, because the unchecked conversion below needs well-formed input.
    const std::string repaired = repairUtf8(text);
    std::u32string codePoints;
    utf8::unchecked::utf8to32(repaired.begin(), repaired.end(), std::back_inserter(codePoints));
    return codePoints;
}

std::string fromCodePoints(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        utf8::unchecked::append(isCharacter(codePoint) ? codePoint : kReplacementMark, std::back_inserter(text));
    }
    return text;
}

int characterCount(std::string_view text) {
    // Counts code points, not what a reader sees as letters: an e followed by the combining accent
    // U+0301 counts as 2.
    return static_cast<int>(toCodePoints(text).size());
}

std::string firstCharacters(std::string_view text, int count) {
    // A negative count must become 0 before the cast, or it would turn into a huge length and
    // return the whole text. A count beyond the end returns what there is.
    return fromCodePoints(toCodePoints(text).substr(0, static_cast<std::size_t>(std::max(count, 0))));
}

bool showsNothing(std::string_view text) {
    // Unicode's separators, controls and format characters, the fillers that stand for nothing, and the variation
    // selectors, in order.
    static constexpr std::pair<char32_t, char32_t> kInvisible[] = {
        {0x0000, 0x0020}, {0x007F, 0x00A0},   {0x00AD, 0x00AD},  {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160},
        {0x1680, 0x1680}, {0x17B4, 0x17B5},   {0x180B, 0x180F},  {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F},
        {0x2800, 0x2800}, {0x3000, 0x3000},   {0x3164, 0x3164},  {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0},
        {0xFFF9, 0xFFFB}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}};
    // True for an empty text as well. Ill-formed bytes arrive here as U+FFFD, which is in none of
    // the ranges, so they count as visible.
    return std::ranges::all_of(toCodePoints(text), [](char32_t character) {
        return std::ranges::any_of(kInvisible, [character](const auto& range) {
            return character >= range.first && character <= range.second;
        });
    });
}

std::size_t firstDifference(std::string_view one, std::string_view other) {
    // A page at a time, which the library compares many times faster than byte by byte.
    constexpr std::size_t kPage = 4096;
    const std::size_t common = std::min(one.size(), other.size());
    for (std::size_t at = 0; at < common; at += kPage) {
        const std::string_view page = one.substr(at, std::min(kPage, common - at));
        // memcmp tells only that the page differs, so the place is then looked for within it. For
        // texts of 5000 bytes that differ at 4500, the first page is equal, the second has 904
        // bytes and differs at 404, and 4096 + 404 is returned.
        if (std::memcmp(page.data(), other.data() + at, page.size()) != 0)
            return at + static_cast<std::size_t>(std::ranges::mismatch(page, other.substr(at)).in1 - page.begin());
    }
    return common;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Empty before the first piece and `to` from then on, so `to` lands only between pieces.
    std::string_view joint;
    for (const std::string& piece : split(text, from)) {
        result.append(joint).append(piece);
        joint = to;
    }
    return result;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 again and again without using up any text, so it
    // skips the loop and the text stays whole.
    while (!separator.empty()) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // What follows the last separator, even when that is nothing: "a,b," split at "," gives "a",
    // "b" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::optional<long long> parseInteger(std::string_view text) {
    long long value = 0;
    // Takes a minus sign but neither a plus sign nor leading blanks. A number too large for the
    // type is an error, and the check of `stop` refuses a rest, as in "12a".
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
    return value;
}

int leadingInteger(std::string_view text) {
    // Copied because strtoll needs a terminating null, which a view need not have. It saturates at
    // the range of long long, and the clamp then narrows that to int.
    const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::string encodeBase64(std::string_view bytes) {
    // Four digits for each three bytes begun: 4 bytes give (4 + 2) / 3 * 4 = 8.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char letter) { return kWhiteSpace.find(letter) != std::string_view::npos; });
    // Counts everything from the first "=" to the end, so "QQ==" has 2. "AB=C" also has 2, but is
    // refused for its last character.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=')) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    const int size =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                        reinterpret_cast<const unsigned char*>(digits.data()), static_cast<int>(digits.size()));
    if (size < 0) return std::nullopt;
    // The decoder turns padding into zero bytes, which are cut off here: "QQ==" decodes to 3
    // bytes, of which 1 stays.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace platform
