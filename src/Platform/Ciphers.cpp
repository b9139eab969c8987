// The stored and exchanged formats are DES, which the library keeps under its older calls.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "Platform/Ciphers.h"

#include <openssl/aes.h>
#include <openssl/des.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "Platform/Strings.h"

namespace platform {
namespace {

enum class Mode { kDesEcb, kDesCbc, kAesEcb };

// 16 bytes for AES, 8 for DES. Padding, trimming and the check of the padding all go by this size.
std::size_t blockOf(Mode mode) {
    return mode == Mode::kAesEcb ? AES_BLOCK_SIZE : sizeof(DES_cblock);
}

/// Runs a cipher over whole blocks, in place.
void transform(std::string& data, std::string_view keyText, Mode mode, bool encrypt) {
    constexpr int kAesBits = 256;
    // Starts as zeros, so a short key is zero-padded by the copy below. DES reads only the first 8
    // of these 32 bytes.
    std::array<unsigned char, kAesBits / 8> key{};
    keyText.copy(reinterpret_cast<char*>(key.data()), key.size());
    // The length must be a multiple of the block, or the loops below would run past the end.
    // encipher() sees to it by padding, decipher() by trimming.
    auto* bytes = reinterpret_cast<unsigned char*>(data.data());
    const int direction = encrypt ? 1 : 0;
    // AES needs a different key schedule for each direction; DES uses one for both and is told the
    // direction with each call.
    if (mode == Mode::kAesEcb) {
        AES_KEY schedule;
        (encrypt ? AES_set_encrypt_key : AES_set_decrypt_key)(key.data(), kAesBits, &schedule);
        for (std::size_t at = 0; at < data.size(); at += AES_BLOCK_SIZE)
            AES_ecb_encrypt(bytes + at, bytes + at, &schedule, direction);
        return;
    }
    const auto block = [](unsigned char* first) { return reinterpret_cast<DES_cblock*>(first); };
    DES_key_schedule schedule;
    // The unchecked call takes the bytes as they are. The checking one refuses wrong parity and
    // weak keys, which a key made from text can easily have.
    DES_set_key_unchecked(block(key.data()), &schedule);
    // The key's bytes are passed as the initialisation vector, and the call overwrites them with
    // the last cipher block. That can happen here because the schedule is already made and the
    // array is a local copy.
    if (mode == Mode::kDesCbc)
        return DES_ncbc_encrypt(bytes, bytes, static_cast<long>(data.size()), &schedule, block(key.data()), direction);
    for (std::size_t at = 0; at < data.size(); at += sizeof(DES_cblock))
        DES_ecb_encrypt(block(bytes + at), block(bytes + at), &schedule, direction);
}

/// The text with its PKCS#7 padding, in place.
void pad(std::string& data, std::size_t block) {
    // Runs from 1 to a full block, never 0: with blocks of 8, 5 bytes gain three bytes of value 3,
    // and 8 bytes gain eight of value 8. Deciphering can thus count on a last byte that tells the
    // padding.
    const std::size_t padding = block - data.size() % block;
    data.append(padding, static_cast<char>(padding));
}

/// The key as the ciphers take it: cut or zero-padded to a DES key, which is also the CBC initialisation vector.
void setDesKey(DES_cblock& key, std::string_view keyText) {
    // Without this, a key shorter than 8 bytes would leave the rest of the array undefined.
    std::memset(key, 0, sizeof key);
    keyText.copy(reinterpret_cast<char*>(key), sizeof key);
}

std::string encipher(std::string_view plain, std::string_view key, Mode mode) {
    std::string data(plain);
    pad(data, blockOf(mode));
    transform(data, key, mode, true);
    return data;
}

std::string decipher(std::string_view cipher, std::string_view key, Mode mode) {
    // Drops an incomplete block at the end: of 21 bytes under DES, 16 are kept.
    std::string data(cipher.substr(0, cipher.size() - cipher.size() % blockOf(mode)));
    if (data.empty()) return {};
    transform(data, key, mode, false);
    const std::size_t padding = static_cast<unsigned char>(data.back());
    // The last byte alone decides: under DES a 3 drops three bytes, while 0 or 9 gives an empty
    // text.
    return padding >= 1 && padding <= blockOf(mode) ? data.substr(0, data.size() - padding) : "";
}

}  // namespace

// Defined here so that the header needs nothing from OpenSSL.
struct DesEncipherer::Schedule {
    DES_key_schedule keys;
};

DesEncipherer::DesEncipherer(Mode mode) : m_mode(mode), m_schedule(std::make_unique<Schedule>()) {}
// Has to stand where Schedule is complete, since the unique_ptr deletes it.
DesEncipherer::~DesEncipherer() = default;

// Between calls m_plain, m_cipher and the schedule belong together: the padded last text, its
// cipher, and the key that made it. Both branches reuse cipher blocks on that ground, so a change
// to one of the three must carry the others along.
const std::string& DesEncipherer::encipher(std::string_view plain, std::string_view key) {
    constexpr std::size_t kBlock = sizeof(DES_cblock);
    DES_cblock iv;
    setDesKey(iv, key);
    if (key != m_key) {
        m_key = key;
        DES_set_key_unchecked(&iv, &m_schedule->keys);
        // The old cipher was made with another key. With no text to compare against, every block
        // counts as changed.
        m_plain.clear();
    }
    const auto block = [](unsigned char* first) { return reinterpret_cast<DES_cblock*>(first); };
    if (m_mode == Mode::kCbc) {
        // Each block is chained to the cipher of the one before, so all blocks up to the first change are as they
        // were, and the text is changed in place from there.
        const std::size_t from = firstDifference(plain, m_plain) / kBlock * kBlock;
        m_plain.resize(from);
        m_plain.append(plain.substr(from));
        pad(m_plain, kBlock);
        m_cipher.resize(m_plain.size());
        // Taken after the resize, which may move the buffer.
        auto* out = reinterpret_cast<unsigned char*>(m_cipher.data());
        // Resumes the chain with the cipher block just before the change. When the change is in
        // the first block, iv still holds the key, as a fresh start requires.
        if (from > 0) std::memcpy(iv, out + from - kBlock, kBlock);
        DES_ncbc_encrypt(reinterpret_cast<unsigned char*>(m_plain.data()) + from, out + from,
                         static_cast<long>(m_plain.size() - from), &m_schedule->keys, &iv, DES_ENCRYPT);
        return m_cipher;
    }
    // Each block stands alone: only those that changed are enciphered again.
    std::string& fresh = m_spare;
    // Built in the spare buffer because the loop still compares with the old text in m_plain; the
    // swap at the end then makes it the last text.
    fresh.assign(plain);
    pad(fresh, kBlock);
    m_cipher.resize(fresh.size());
    for (std::size_t at = 0; at < fresh.size(); at += kBlock) {
        // Where the new text is longer than the old, the start is clamped to the old end, as
        // substr throws beyond it. The comparison is then with an empty text, so each further
        // block is enciphered.
        const std::string_view before = std::string_view(m_plain).substr(std::min(at, m_plain.size()));
        // Skips the unchanged blocks: from 0 with a first difference at byte 19, it moves to 16,
        // enciphers that block, and the loop goes on at 24.
        at += firstDifference(std::string_view(fresh).substr(at), before) / kBlock * kBlock;
        // An unchanged tail carries the position to the end, where no block is left.
        if (at < fresh.size())
            DES_ecb_encrypt(block(reinterpret_cast<unsigned char*>(fresh.data()) + at),
                            block(reinterpret_cast<unsigned char*>(m_cipher.data()) + at), &m_schedule->keys,
                            DES_ENCRYPT);
    }
    std::swap(m_plain, m_spare);
    return m_cipher;
}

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
