#include "Platform/Net/Envelope.h"

#include <cctype>
#include <charconv>

#include "Platform/Ciphers.h"
#include "Platform/Strings.h"

namespace platform {

std::string sealEnvelope(std::string_view text, std::string_view key) {
    return encodeBase64(DES_CBC_Encrypt(text, key));
}

std::optional<std::string> openEnvelope(std::string_view sealed, std::string_view key) {
    constexpr std::size_t kBlock = 8;
    const std::string cipher = decodeBase64(sealed).value_or("");
    std::string text = cipher.size() % kBlock == 0 ? DES_CBC_Decrypt(cipher, key) : "";
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char byte : text) {
        if ((byte < 0x80 && std::isalnum(byte) != 0) || byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            encoded += static_cast<char>(byte);
        } else {
            encoded += {'%', kHex[byte / 16], kHex[byte % 16]};
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

std::map<std::string, std::string> parseForm(std::string_view body) {
    std::map<std::string, std::string> fields;
    for (const std::string& field : split(body, "&"))
        if (const std::size_t equals = field.find('='); equals != std::string::npos)
            fields.emplace(percentDecode(field.substr(0, equals)), percentDecode(field.substr(equals + 1)));
    return fields;
}

}  // namespace platform
