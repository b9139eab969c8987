#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// A JSON value that is safe to question whatever it holds: what is missing or of another type gives the fallback.
class Json {
public:
    using Array = std::vector<Json>;
    /// Members in document order.
    using Object = std::vector<std::pair<std::string, Json>>;
    using TextMap = std::map<std::string, std::string>;

    Json() = default;
    Json(bool value) : m_type(Type::kBool), m_integer(value ? 1 : 0) {}
    Json(int value) : m_type(Type::kInteger), m_integer(value) {}
    Json(std::int64_t value) : m_type(Type::kInteger), m_integer(value) {}
    Json(double value) : m_type(Type::kReal), m_real(value) {}
    Json(const char* value) : m_type(Type::kText), m_text(value) {}
    Json(std::string value) : m_type(Type::kText), m_text(std::move(value)) {}
    Json(Array elements);
    Json(Object members);

    /// An object whose members are all texts.
    static Json fromTexts(const TextMap& texts);
    /// The value the text spells, or nothing when it is not JSON or is nested absurdly deep.
    static std::optional<Json> parse(std::string_view text);
    /// The compact text of the value; UTF-8 is not escaped.
    std::string write() const;

    bool isNull() const { return m_type == Type::kNull; }
    bool isBool() const { return m_type == Type::kBool; }
    bool isInteger() const { return m_type == Type::kInteger; }
    bool isReal() const { return m_type == Type::kReal; }
    bool isText() const { return m_type == Type::kText; }
    bool isArray() const { return m_type == Type::kArray; }
    bool isObject() const { return m_type == Type::kObject; }

    /// Whether this is an object with that member.
    bool has(std::string_view name) const;
    /// The member of that name, or null.
    const Json& operator[](std::string_view name) const;
    /// An array's elements; none for anything else.
    const Array& elements() const { return m_elements; }
    /// An object's members; none for anything else.
    const Object& members() const { return m_members; }
    /// Those of an object's members that are texts.
    TextMap textMembers() const;

    /// An integer (saturated), or the number that a text begins with.
    int toInt(int fallback = 0) const;
    /// The same for 64 bits.
    std::int64_t toInt64(std::int64_t fallback = 0) const;
    /// A real number or an integer.
    double toReal(double fallback = 0) const;
    /// A bool, or whether a text begins with a number other than 0.
    bool toBool(bool fallback = false) const;
    /// A text.
    std::string toText(std::string_view fallback = {}) const;

private:
    enum class Type : std::uint8_t { kNull, kBool, kInteger, kReal, kText, kArray, kObject };

    Type m_type = Type::kNull;
    std::int64_t m_integer = 0;
    double m_real = 0;
    std::string m_text;
    Array m_elements;
    Object m_members;
};

}  // namespace platform
