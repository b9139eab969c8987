#include "cloud/Visitors.h"

#include <openssl/sha.h>

#include <array>
#include <cctype>
#include <cstdint>

namespace cloud {
namespace {

/// 32 symbols, each five bits: the digits from 2 and the capital letters but I and O.
constexpr std::string_view kSymbols = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr std::size_t kSymbolsInCode = 12;
constexpr std::size_t kSymbolsInGroup = 4;
constexpr int kBitsPerSymbol = 5;
/// Where the first symbol stands in the hash's first 64 bits.
constexpr int kFirstSymbolShift = 64 - kBitsPerSymbol;

/// The hash of the text after a prefix that says what it is for, so that neither hash serves for the other.
std::array<unsigned char, SHA256_DIGEST_LENGTH> digest(std::string_view purpose, std::string_view text) {
    std::string bytes(purpose);
    bytes += '\0';
    bytes += text;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), hash.data());
    return hash;
}

/// The sum by which the last symbol checks the others, by Luhn's rule over the 32 symbols: every other value from the
/// end is doubled, and its two digits in base 32 added. So a mistyped symbol, and almost any two neighbours typed in
/// the wrong order, make a sum that is not a multiple of 32.
std::size_t luhnSum(std::string_view symbols, bool lastIsDoubled) {
    std::size_t sum = 0;
    bool doubled = lastIsDoubled;
    for (auto symbol = symbols.rbegin(); symbol != symbols.rend(); ++symbol, doubled = !doubled) {
        const std::size_t value = kSymbols.find(*symbol) * (doubled ? 2 : 1);
        sum += value / kSymbols.size() + value % kSymbols.size();
    }
    return sum;
}

/// Twelve symbols in groups of four.
std::string grouped(std::string_view symbols) {
    std::string code;
    for (std::size_t at = 0; at < symbols.size(); ++at) {
        if (at > 0 && at % kSymbolsInGroup == 0) code += '-';
        code += symbols[at];
    }
    return code;
}

}  // namespace

std::string storedVisitor(std::string_view visitorId) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : digest("gooseridge visitor", visitorId)) {
        hex += kHexDigits[byte >> 4];
        hex += kHexDigits[byte & 0xF];
    }
    return hex;
}

std::string codeOfStored(std::string_view storedVisitorId) {
    const auto hash = digest("gooseridge code", storedVisitorId);
    std::uint64_t bits = 0;
    for (std::size_t byte = 0; byte < sizeof bits; ++byte) bits = bits << 8 | hash[byte];
    std::string symbols;
    for (std::size_t symbol = 1; symbol < kSymbolsInCode; ++symbol) {
        symbols += kSymbols[bits >> kFirstSymbolShift];
        bits <<= kBitsPerSymbol;
    }
    symbols += kSymbols[(kSymbols.size() - luhnSum(symbols, true) % kSymbols.size()) % kSymbols.size()];
    return grouped(symbols);
}

std::string codeOfVisitor(std::string_view visitorId) {
    return codeOfStored(storedVisitor(visitorId));
}

std::optional<std::string> readCode(std::string_view text) {
    std::string symbols;
    for (const char character : text) {
        if (character == '-' || character == ' ') continue;
        const char capital = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
        if (kSymbols.find(capital) == std::string_view::npos) return std::nullopt;
        symbols += capital;
    }
    if (symbols.size() != kSymbolsInCode || luhnSum(symbols, false) % kSymbols.size() != 0) return std::nullopt;
    return grouped(symbols);
}

}  // namespace cloud
