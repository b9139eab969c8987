// The stored and exchanged formats are DES, which the library keeps under its older calls.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "Platform/Ciphers.h"

#include <openssl/aes.h>
#include <openssl/des.h>

#include <array>

namespace platform {
namespace {

enum class Mode { kDesEcb, kDesCbc, kAesEcb };

std::size_t blockOf(Mode mode) {
    return mode == Mode::kAesEcb ? AES_BLOCK_SIZE : sizeof(DES_cblock);
}

/// Runs a cipher over whole blocks, in place.
void transform(std::string& data, std::string_view keyText, Mode mode, bool encrypt) {
    constexpr int kAesBits = 256;
    std::array<unsigned char, kAesBits / 8> key{};
    keyText.copy(reinterpret_cast<char*>(key.data()), key.size());
    auto* bytes = reinterpret_cast<unsigned char*>(data.data());
    const int direction = encrypt ? 1 : 0;
    if (mode == Mode::kAesEcb) {
        AES_KEY schedule;
        (encrypt ? AES_set_encrypt_key : AES_set_decrypt_key)(key.data(), kAesBits, &schedule);
        for (std::size_t at = 0; at < data.size(); at += AES_BLOCK_SIZE)
            AES_ecb_encrypt(bytes + at, bytes + at, &schedule, direction);
        return;
    }
    const auto block = [](unsigned char* first) { return reinterpret_cast<DES_cblock*>(first); };
    DES_key_schedule schedule;
    DES_set_key_unchecked(block(key.data()), &schedule);
    if (mode == Mode::kDesCbc)
        return DES_ncbc_encrypt(bytes, bytes, static_cast<long>(data.size()), &schedule, block(key.data()), direction);
    for (std::size_t at = 0; at < data.size(); at += sizeof(DES_cblock))
        DES_ecb_encrypt(block(bytes + at), block(bytes + at), &schedule, direction);
}

std::string encipher(std::string_view plain, std::string_view key, Mode mode) {
    const std::size_t padding = blockOf(mode) - plain.size() % blockOf(mode);
    std::string data = std::string(plain).append(padding, static_cast<char>(padding));
    transform(data, key, mode, true);
    return data;
}

std::string decipher(std::string_view cipher, std::string_view key, Mode mode) {
    std::string data(cipher.substr(0, cipher.size() - cipher.size() % blockOf(mode)));
    if (data.empty()) return {};
    transform(data, key, mode, false);
    const std::size_t padding = static_cast<unsigned char>(data.back());
    return padding >= 1 && padding <= blockOf(mode) ? data.substr(0, data.size() - padding) : "";
}

}  // namespace

std::string DES_ECB_Encrypt(std::string_view plain, std::string_view key) {
    return encipher(plain, key, Mode::kDesEcb);
}
std::string DES_ECB_Decrypt(std::string_view cipher, std::string_view key) {
    return decipher(cipher, key, Mode::kDesEcb);
}
std::string DES_CBC_Encrypt(std::string_view plain, std::string_view key) {
    return encipher(plain, key, Mode::kDesCbc);
}
std::string DES_CBC_Decrypt(std::string_view cipher, std::string_view key) {
    return decipher(cipher, key, Mode::kDesCbc);
}
std::string AES_ECB_Encrypt(std::string_view plain, std::string_view key) {
    return encipher(plain, key, Mode::kAesEcb);
}
std::string AES_ECB_Decrypt(std::string_view cipher, std::string_view key) {
    return decipher(cipher, key, Mode::kAesEcb);
}

}  // namespace platform
