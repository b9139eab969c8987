#include "Platform/Json.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace platform {
namespace {

constexpr int kDeepest = 32;
using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

std::string textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

Json convert(const rapidjson::Value& value, int depth) {
    if (value.IsString()) return textOf(value);
    if (value.IsBool()) return value.GetBool();
    if (value.IsInt64()) return value.GetInt64();
    if (value.IsNumber()) return value.GetDouble();
    if (value.IsNull() || depth > kDeepest) return {};
    if (value.IsArray()) {
        Json::Array elements;
        for (const auto& element : value.GetArray()) elements.push_back(convert(element, depth + 1));
        return elements;
    }
    Json::Object members;
    for (const auto& member : value.GetObject())
        members.emplace_back(textOf(member.name), convert(member.value, depth + 1));
    return members;
}

void writeText(Writer& writer, const std::string& text) {
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void writeValue(Writer& writer, const Json& value) {
    if (value.isObject()) {
        writer.StartObject();
        for (const auto& [name, member] : value.members()) {
            writeText(writer, name);
            writeValue(writer, member);
        }
        writer.EndObject();
    } else if (value.isArray()) {
        writer.StartArray();
        for (const Json& element : value.elements()) writeValue(writer, element);
        writer.EndArray();
    } else if (value.isText()) {
        writeText(writer, value.toText());
    } else if (value.isBool()) {
        writer.Bool(value.toBool());
    } else if (value.isInteger()) {
        writer.Int64(value.toInt64());
    } else {
        value.isReal() && std::isfinite(value.toReal()) ? writer.Double(value.toReal()) : writer.Null();
    }
}

/// Whether a number outside the texts is long enough to overflow the library's own arithmetic.
bool hasAbsurdNumber(std::string_view text) {
    constexpr int kMostDigits = 40;
    constexpr int kMostExponentDigits = 2;
    bool quoted = false;
    int digitsLeft = kMostDigits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char byte = text[i];
        if (byte == '"') quoted = !quoted;
        if (quoted) {
            i += byte == '\\' ? 1 : 0;
        } else if (byte >= '0' && byte <= '9') {
            if (--digitsLeft < 0) return true;
        } else if (byte != '+' && byte != '-') {
            digitsLeft = byte == 'e' || byte == 'E' ? kMostExponentDigits : kMostDigits;
        }
    }
    return false;
}

}  // namespace

Json::Json(Array elements) : m_type(Type::kArray), m_elements(std::move(elements)) {}
Json::Json(Object members) : m_type(Type::kObject), m_members(std::move(members)) {}

Json Json::fromTexts(const TextMap& texts) {
    return Object(texts.begin(), texts.end());
}

std::optional<Json> Json::parse(std::string_view text) {
    if (text.empty() || hasAbsurdNumber(text)) return std::nullopt;
    rapidjson::GenericDocument<rapidjson::UTF8<>> document;
    document.Parse<rapidjson::kParseIterativeFlag>(std::string(text).c_str());
    return document.HasParseError() ? std::nullopt : std::optional(convert(document, 0));
}

std::string Json::write() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writeValue(writer, *this);
    return {buffer.GetString(), buffer.GetSize()};
}

bool Json::has(std::string_view name) const {
    return std::ranges::count(m_members, name, &Object::value_type::first) > 0;
}

const Json& Json::operator[](std::string_view name) const {
    static const Json kMissing;
    const auto found = std::ranges::find(m_members, name, &Object::value_type::first);
    return found != m_members.end() ? found->second : kMissing;
}

Json::TextMap Json::textMembers() const {
    TextMap texts;
    for (const auto& [name, member] : m_members)
        if (member.isText()) texts[name] = member.m_text;
    return texts;
}

int Json::toInt(int fallback) const {
    return static_cast<int>(
        std::clamp<std::int64_t>(toInt64(fallback), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::int64_t Json::toInt64(std::int64_t fallback) const {
    return isInteger() ? m_integer : isText() ? std::strtoll(m_text.c_str(), nullptr, 10) : fallback;
}
double Json::toReal(double fallback) const {
    return isReal() ? m_real : isInteger() ? static_cast<double>(m_integer) : fallback;
}
bool Json::toBool(bool fallback) const {
    return isBool() ? m_integer != 0 : isText() ? toInt() != 0 : fallback;
}
std::string Json::toText(std::string_view fallback) const {
    return isText() ? m_text : std::string(fallback);
}

}  // namespace platform
