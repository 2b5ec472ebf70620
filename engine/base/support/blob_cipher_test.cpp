#include "engine/base/support/blob_cipher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

TEST(Blowfish, PublishedVectors) {
    struct Case {
        uint8_t key[8];
        uint32_t plainLeft, plainRight, cipherLeft, cipherRight;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, 0, 0, 0x4EF99745u, 0x6198DD78u},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFFu, 0xFFFFFFFFu, 0x51866FD5u, 0xB85ECB8Au},
        {{0x30, 0, 0, 0, 0, 0, 0, 0}, 0x10000000u, 0x00000001u, 0x7D856F9Au, 0x613063F2u},
        {{0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}, 0x01234567u, 0x89ABCDEFu, 0x0ACEAB0Fu, 0xC6A0A28Du},
    };
    for (const Case& c : cases) {
        XQBLOWFISH state;
        XQBlowfish_Init(&state, c.key, 8);
        uint32_t l = c.plainLeft, r = c.plainRight;
        XQBlowfish_EncryptBlock(&state, &l, &r);
        EXPECT_EQ(l, c.cipherLeft);
        EXPECT_EQ(r, c.cipherRight);
        XQBlowfish_DecryptBlock(&state, &l, &r);
        EXPECT_EQ(l, c.plainLeft);
        EXPECT_EQ(r, c.plainRight);
    }
}

TEST(Blowfish, BufferIsBigEndianCodebook) {
    XQBLOWFISH state;
    const uint8_t key[8] = {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10};
    XQBlowfish_Init(&state, key, 8);
    uint8_t data[16] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    uint8_t out[16];
    XQBlowfish_Encrypt(&state, out, data, 16);
    const uint8_t expected[8] = {0x0A, 0xCE, 0xAB, 0x0F, 0xC6, 0xA0, 0xA2, 0x8D};
    EXPECT_EQ(std::memcmp(out, expected, 8), 0);
    EXPECT_EQ(std::memcmp(out + 8, expected, 8), 0);  // no chaining
}

TEST(BlobCipher, RoundTripsAnyLengthWithoutTouchingBytesBeyondThePayload) {
    for (uint64_t payload : {0u, 1u, 7u, 8u, 13u, 64u, 1001u}) {
        std::vector<uint8_t> plain(8 + payload);
        for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(i * 13 + 5);
        // Guard bytes after the buffer must survive both directions.
        std::vector<uint8_t> buffer(plain.size() + 8, 0xA5);
        std::memcpy(buffer.data(), plain.data(), plain.size());
        ASSERT_TRUE(XQBlob_Encipher(buffer.data(), plain.size()));
        EXPECT_EQ(std::memcmp(buffer.data(), "EBNH\0\0\0\0", 8), 0);
        for (int g = 0; g < 8; ++g) EXPECT_EQ(buffer[plain.size() + g], 0xA5);
        uint64_t size = 0;
        uint8_t* decoded = static_cast<uint8_t*>(XQBlob_Decipher(buffer.data(), plain.size(), &size));
        if (payload == 0) {
            // An 8-byte buffer is taken as it is.
            EXPECT_EQ(decoded, buffer.data());
            continue;
        }
        ASSERT_EQ(decoded, buffer.data() + 8);
        ASSERT_EQ(size, payload);
        EXPECT_EQ(std::memcmp(decoded, plain.data() + 8, payload), 0);
        for (int g = 0; g < 8; ++g) EXPECT_EQ(buffer[plain.size() + g], 0xA5);
    }
}

TEST(BlobCipher, BuffersWithoutMagicAreLeftAlone) {
    uint8_t data[16] = {'E', 'B', 'N', 'X', 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    uint8_t copy[16];
    std::memcpy(copy, data, 16);
    uint64_t size = 0;
    EXPECT_EQ(XQBlob_Decipher(data, 16, &size), data);
    EXPECT_EQ(size, 16u);
    EXPECT_EQ(std::memcmp(data, copy, 16), 0);
}

TEST(BlobCipher, KeyIsASettingWithABuiltInDefault) {
    EXPECT_EQ(std::u16string(XQBlobCipher_GetKey()), std::u16string(XQBlobCipher_GetDefaultKey()));
    EXPECT_FALSE(XQBlobCipher_SetKey(u"not-a-guid"));
    EXPECT_FALSE(XQBlobCipher_SetKey(nullptr));
    std::vector<uint8_t> buffer(24, 0x42);
    ASSERT_TRUE(XQBlob_Encipher(buffer.data(), buffer.size()));
    std::vector<uint8_t> withDefault = buffer;
    ASSERT_TRUE(XQBlobCipher_SetKey(u"00112233-4455-6677-8899-aabbccddeeff"));
    XQBlob_Decipher(buffer.data(), buffer.size(), nullptr);
    EXPECT_NE(buffer[8], 0x42);  // another key reads other bytes
    ASSERT_TRUE(XQBlobCipher_SetKey(XQBlobCipher_GetDefaultKey()));
    XQBlob_Decipher(withDefault.data(), withDefault.size(), nullptr);
    EXPECT_EQ(withDefault[8], 0x42);
}

}  // namespace
