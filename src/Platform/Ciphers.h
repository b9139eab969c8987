#pragma once

#include <memory>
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

/// Enciphers one text after another under DES, each result the same as `DES_ECB_Encrypt` or `DES_CBC_Encrypt` would
/// give, but enciphering again only what differs from the text before: in ECB the blocks that changed, in CBC every
/// block from the first that changed on. For one thread.
class DesEncipherer {
public:
    enum class Mode { kEcb, kCbc };
    explicit DesEncipherer(Mode mode);
    ~DesEncipherer();

    /// The cipher of that text; it stays valid until the next call.
    const std::string& encipher(std::string_view plain, std::string_view key);

private:
    Mode m_mode;
    std::string m_key;
    struct Schedule;
    std::unique_ptr<Schedule> m_schedule;
    std::string m_plain;  ///< the last text, padded
    std::string m_spare;  ///< the buffer of the next, kept to spare its allocation
    std::string m_cipher;
};

}  // namespace platform
