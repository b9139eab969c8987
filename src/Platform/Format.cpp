#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "Platform/Strings.h"

namespace platform {
namespace {

using Kind = FormatArgument::Kind;

constexpr int kWidestField = 4096;

/// One `%...` of a pattern.
struct Directive {
    std::string flags;
    int width = 0;
    int precision = -1;
    char conversion = 0;
};

bool isOneOf(char letter, std::string_view letters) {
    return letters.find(letter) != std::string_view::npos;
}

long long asInteger(const FormatArgument& argument) {
    constexpr double kLimit = 9.2e18;
    if (argument.kind != Kind::kReal) return argument.integer;
    return std::isnan(argument.real) ? 0 : static_cast<long long>(std::clamp(argument.real, -kLimit, kLimit));
}

template <typename Value>
std::string printNumber(const Directive& directive, const std::string& conversion, Value value) {
    const std::string pattern = "%" + directive.flags + "*.*" + conversion;
    const auto print = [&](char* buffer, std::size_t size) {
        return std::snprintf(buffer, size, pattern.c_str(), directive.width, directive.precision, value);
    };
    std::string text(static_cast<std::size_t>(std::max(print(nullptr, 0), 0)), '\0');
    print(text.data(), text.size() + 1);
    return text;
}

std::string printText(const Directive& directive, std::string_view text) {
    if (directive.precision >= 0) text = text.substr(0, static_cast<std::size_t>(directive.precision));
    const auto width = static_cast<std::size_t>(std::abs(directive.width));
    const std::string padding(width > text.size() ? width - text.size() : 0, ' ');
    const bool leftAligned = directive.width < 0 || isOneOf('-', directive.flags);
    return leftAligned ? std::string(text) + padding : padding + std::string(text);
}

std::string print(const Directive& directive, const FormatArgument& argument) {
    const std::string conversion(1, directive.conversion);
    if (argument.kind == Kind::kText) return printText(directive, argument.text);
    if (isOneOf(directive.conversion, "feEgG")) {
        const double real = argument.kind == Kind::kReal ? argument.real : static_cast<double>(argument.integer);
        return printNumber(directive, conversion, real);
    }
    const long long integer = asInteger(argument);
    if (directive.conversion == 'c') return printText(directive, std::string(1, static_cast<char>(integer)));
    const unsigned long long bits =
        argument.wide ? static_cast<unsigned long long>(integer) : static_cast<std::uint32_t>(integer);
    if (isOneOf(directive.conversion, "uxXo")) return printNumber(directive, "ll" + conversion, bits);
    if (argument.kind == Kind::kUnsigned) return printNumber(directive, "llu", bits);
    return printNumber(directive, "lld", integer);
}

/// Walks a pattern and its arguments side by side.
class Formatter {
public:
    Formatter(std::string_view pattern, std::initializer_list<FormatArgument> arguments)
        : m_rest(pattern), m_next(arguments.begin()), m_end(arguments.end()) {}

    std::string run() {
        std::string text;
        while (!m_rest.empty()) {
            const std::string_view literal = m_rest.substr(0, m_rest.find('%'));
            text += literal;
            m_rest.remove_prefix(literal.size());
            if (!m_rest.empty()) text += expandDirective();
        }
        return text;
    }

private:
    std::string expandDirective() {
        const std::string_view start = m_rest;
        m_rest.remove_prefix(1);
        if (take("%") != 0) return "%";
        const Directive directive = readDirective();
        if (directive.conversion != 0 && m_next != m_end) return print(directive, *m_next++);
        return std::string(start.substr(0, start.size() - m_rest.size()));
    }

    Directive readDirective() {
        Directive directive;
        while (const char flag = take("-+ #0")) directive.flags += flag;
        directive.width = readCount();
        if (take(".") != 0) directive.precision = readCount();
        while (take("hlzjt") != 0) continue;
        directive.conversion = take("diuxXocsfeEgG");
        return directive;
    }

    int readCount() {
        if (take("*") != 0 && m_next != m_end) {
            return static_cast<int>(std::clamp<long long>(asInteger(*m_next++), -kWidestField, kWidestField));
        }
        int count = 0;
        while (const char digit = take("0123456789")) count = std::min(count * 10 + (digit - '0'), kWidestField);
        return count;
    }

    /// Consumes and returns the next letter if it is one of these; 0 otherwise.
    char take(std::string_view letters) {
        if (m_rest.empty() || !isOneOf(m_rest.front(), letters)) return 0;
        const char letter = m_rest.front();
        m_rest.remove_prefix(1);
        return letter;
    }

    std::string_view m_rest;
    const FormatArgument* m_next;
    const FormatArgument* m_end;
};

}  // namespace

std::string formatArguments(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    return Formatter(pattern, arguments).run();
}

}  // namespace platform
