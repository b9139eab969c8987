/*
 * Consumes a command's arguments from the front of m_rest: the typed readers take their text
 * through word(), so calls must follow argument order, and a rejected word is already gone when
 * Failure is thrown.
 */
#include <charconv>
#include <cmath>
#include <utility>

#include "Platform/Strings.h"
#include "drive/Driver.h"
#include "drive/Keys.h"

namespace drive {

std::string Arguments::word() {
    if (empty()) throw Failure("an argument is missing");
    std::string first = m_rest.substr(0, m_rest.find_first_of(" \t"));
    m_rest = platform::trim(m_rest.substr(first.size()));
    return first;
}

std::int64_t Arguments::integer() {
    const std::string text = word();
    const std::optional<long long> value = platform::parseInteger(text);
    if (!value) throw Failure(text + " is not an integer");
    return *value;
}

int Arguments::id(int count) {
    const std::int64_t value = integer();
    // Checked before narrowing to int, so 4294967296 cannot wrap to 0.
    if (value < 0 || value >= count) throw Failure(platform::format("%d is not from 0 to %d", value, count - 1));
    return static_cast<int>(value);
}

int Arguments::id(const KeyedTable& table) {
    return idIn(table, word());
}

double Arguments::number() {
    const std::string text = word();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character it cannot use, so 1.5x is caught by
    // the end check, and inf by isfinite.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        throw Failure(text + " is not a number");
    return value;
}

std::string Arguments::rest() {
    if (empty()) throw Failure("an argument is missing");
    return std::exchange(m_rest, {});
}

}  // namespace drive
