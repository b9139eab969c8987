/*
 * Checks the DES and AES helpers against fixed Base64 answers, and checks the padding and key
 * rules by deciphering altered input. The last test feeds one long-lived DesEncipherer a chain of
 * edits and compares it after each with the plain functions, which keep nothing between calls.
 * What it remembers of an earlier text must therefore never show in its result.
 */
#include "Platform/Ciphers.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Platform/Strings.h"

namespace {

using namespace platform;

// Stored saves and other games depend on these very bytes; the answers are those of `openssl enc`.
TEST(CiphersTest, EachCipherGivesTheStandardBytesAndRefusesWhatHasNoWholeBlock) {
    using Transform = std::string (*)(std::string_view, std::string_view);
    const std::tuple<Transform, Transform, const char*> kCiphers[] = {
        {DES_ECB_Encrypt, DES_ECB_Decrypt, "SN089jwo0uyNgpCufNKi2w=="},
        {DES_CBC_Encrypt, DES_CBC_Decrypt, "tF5fp0eEqVqB6fsLv/WxCQ=="},
        {AES_ECB_Encrypt, AES_ECB_Decrypt, "5Sl/J0KyNzAhVCsLSkCk1A=="}};
    for (const auto& [encipher, decipher, expected] : kCiphers) {
        const std::string cipher = encipher("GooseRidge", "key");
        EXPECT_EQ(encodeBase64(cipher), expected);
        // Four stray bytes after the last whole block are passed over. Seven bytes are less than a
        // block of either cipher, 8 for DES and 16 for AES, and give an empty string.
        EXPECT_EQ(decipher(cipher + "tail", "key"), "GooseRidge");
        EXPECT_EQ(decipher(cipher.substr(0, 7), "key"), "");
    }
}

TEST(CiphersTest, AWholeBlockIsStillPaddedAndALongKeyIsCut) {
    // Eight characters fill a DES block, so a whole block of padding follows and makes 16 bytes.
    // The key has twelve characters, and its first eight suffice to decipher.
    const std::string cipher = DES_CBC_Encrypt("12345678", "abcdefghijkl");
    EXPECT_EQ(cipher.size(), 16U);
    EXPECT_EQ(DES_CBC_Decrypt(cipher, "abcdefgh"), "12345678");
    // The first block alone deciphers to "12345678", whose last byte has the value 56, while
    // padding can be 1 to 8 bytes long.
    EXPECT_EQ(DES_CBC_Decrypt(cipher.substr(0, 8), "abcdefgh"), "") << "'8' is no length of padding";
}

// Each edit changes a different part of the text before: its head, its middle without and with a change of length,
// its tail, its length to a whole block, nothing, and everything; then the key changes.
TEST(CiphersTest, EncipheringAgainGivesTheBytesOfEncipheringAfresh) {
    std::string text(1000, 'a');
    for (std::size_t at = 0; at < text.size(); ++at) text[at] = static_cast<char>('a' + at * 7 % 26);
    // The edits pile up: 1000 characters grow by 8, lose 3, and are cut from 1005 back to 1000, a
    // whole number of blocks.
    const std::vector<std::function<void(std::string&)>> kEdits = {
        [](std::string&) {},
        [](std::string& t) { t[0] = 'X'; },
        [](std::string& t) { t[500] = 'Y'; },
        [](std::string& t) { t.insert(300, "inserted"); },
        [](std::string& t) { t.erase(10, 3); },
        [](std::string& t) { t.back() = 'Z'; },
        [](std::string& t) { t.resize(t.size() / 8 * 8); },
        [](std::string& t) { t += "tail"; },
        [](std::string& t) { t.resize(5); },
        [](std::string& t) { t = std::string(700, 'q'); },
        [](std::string& t) { t.clear(); },
    };
    for (const DesEncipherer::Mode mode : {DesEncipherer::Mode::kEcb, DesEncipherer::Mode::kCbc}) {
        const auto afresh = mode == DesEncipherer::Mode::kEcb ? DES_ECB_Encrypt : DES_CBC_Encrypt;
        DesEncipherer encipherer(mode);
        std::string plain = text;
        for (const char* key : {"abcdefgh", "another key"}) {
            for (std::size_t edit = 0; edit < kEdits.size(); ++edit) {
                kEdits[edit](plain);
                SCOPED_TRACE(testing::Message()
                             << "mode " << static_cast<int>(mode) << ", key " << key << ", edit " << edit);
                EXPECT_EQ(encipherer.encipher(plain, key), afresh(plain, key));
            }
            // The text starts over for the second key but the encipherer does not, so it meets a
            // new key while it still holds the state of the old one.
            plain = text;
        }
    }
}

}  // namespace
