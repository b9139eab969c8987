#pragma once

#include <string>
#include <string_view>

// Block ciphers with PKCS#7 padding, keyed by a text that is cut or zero-padded to the key's size. Deciphering reads
// whole blocks only and gives an empty text when there is none or the padding is impossible; a wrong key is not
// detected beyond that. Safe on any thread.
namespace platform {

std::string DES_ECB_Encrypt(std::string_view plain, std::string_view key);
std::string DES_ECB_Decrypt(std::string_view cipher, std::string_view key);

/// The key is also the initialisation vector.
std::string DES_CBC_Encrypt(std::string_view plain, std::string_view key);
std::string DES_CBC_Decrypt(std::string_view cipher, std::string_view key);

/// AES-256.
std::string AES_ECB_Encrypt(std::string_view plain, std::string_view key);
std::string AES_ECB_Decrypt(std::string_view cipher, std::string_view key);

}  // namespace platform
