#include "Platform/Ciphers.h"

#include <gtest/gtest.h>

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
        EXPECT_EQ(decipher(cipher + "tail", "key"), "GooseRidge");
        EXPECT_EQ(decipher(cipher.substr(0, 7), "key"), "");
    }
}

TEST(CiphersTest, AWholeBlockIsStillPaddedAndALongKeyIsCut) {
    const std::string cipher = DES_CBC_Encrypt("12345678", "abcdefghijkl");
    EXPECT_EQ(cipher.size(), 16U);
    EXPECT_EQ(DES_CBC_Decrypt(cipher, "abcdefgh"), "12345678");
    EXPECT_EQ(DES_CBC_Decrypt(cipher.substr(0, 8), "abcdefgh"), "") << "'8' is no length of padding";
}

}  // namespace
