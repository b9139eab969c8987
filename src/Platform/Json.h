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
    Json(bool value) : type_(Type::kBool), integer_(value ? 1 : 0) {}
    Json(int value) : type_(Type::kInteger), integer_(value) {}
    Json(std::int64_t value) : type_(Type::kInteger), integer_(value) {}
    Json(double value) : type_(Type::kReal), real_(value) {}
    Json(const char* value) : type_(Type::kText), text_(value) {}
    Json(std::string value) : type_(Type::kText), text_(std::move(value)) {}
    Json(Array elements);
    Json(Object members);

    /// An object whose members are all texts.
    static Json fromTexts(const TextMap& texts);
    /// The value the text spells, or nothing when it is not JSON or is nested absurdly deep.
    static std::optional<Json> parse(std::string_view text);
    /// The compact text of the value; UTF-8 is not escaped.
    std::string write() const;

    bool isNull() const { return type_ == Type::kNull; }
    bool isBool() const { return type_ == Type::kBool; }
    bool isInteger() const { return type_ == Type::kInteger; }
    bool isReal() const { return type_ == Type::kReal; }
    bool isText() const { return type_ == Type::kText; }
    bool isArray() const { return type_ == Type::kArray; }
    bool isObject() const { return type_ == Type::kObject; }

    /// Whether this is an object with that member.
    bool has(std::string_view name) const;
    /// The member of that name, or null.
    const Json& operator[](std::string_view name) const;
    /// An array's elements; none for anything else.
    const Array& elements() const { return elements_; }
    /// An object's members; none for anything else.
    const Object& members() const { return members_; }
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

    Type type_ = Type::kNull;
    std::int64_t integer_ = 0;
    double real_ = 0;
    std::string text_;
    Array elements_;
    Object members_;
};

}  // namespace platform
