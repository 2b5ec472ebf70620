#include "engine/base/support/sha256.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/base/stream/string_builder.h"

namespace {

std::string Hex(const uint8_t* bytes, int n) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < n; ++i) {
        s += digits[bytes[i] >> 4];
        s += digits[bytes[i] & 15];
    }
    return s;
}

std::string Digest(const std::string& message) {
    XQSHA256 sha;
    XQSHA256_Init(&sha);
    XQSHA256_Update(&sha, message.data(), message.size());
    uint8_t out[32];
    XQSHA256_Finish(&sha, out);
    return Hex(out, 32);
}

TEST(Sha256, PublishedVectors) {
    EXPECT_EQ(Digest(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Digest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Digest("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(
        Digest(
            "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrst"
            "nopqrstu"),
        "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1");
    EXPECT_EQ(Digest(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha256, Base64DigestUsesTheStandardAlphabetWithPadding) {
    struct CASE {
        const char* message;
        const char* base64;
    } cases[] = {
        {"", "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU="},
        {"abc", "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0="},
    };
    for (const CASE& c : cases) {
        XQSHA256 sha;
        XQSHA256_Init(&sha);
        XQSHA256_Update(&sha, c.message, std::strlen(c.message));
        XQSTRING text;
        sha.Base64Digest(&text);
        EXPECT_STREQ(text.GetText8(), c.base64) << c.message;
    }
}

TEST(Sha256, PiecewiseUpdateMatchesOneUpdate) {
    uint8_t data[64];
    for (int i = 0; i < 64; ++i) data[i] = static_cast<uint8_t>(i * 7);
    XQSHA256 whole, pieces;
    XQSHA256_Init(&whole);
    XQSHA256_Update(&whole, data, 64);
    XQSHA256_Init(&pieces);
    XQSHA256_Update(&pieces, data, 63);
    EXPECT_EQ(pieces.compressed, 0u);
    EXPECT_EQ(pieces.buffered, 63u);
    XQSHA256_Update(&pieces, data + 63, 1);
    EXPECT_EQ(pieces.compressed, 64u);
    EXPECT_EQ(pieces.buffered, 0u);
    EXPECT_EQ(std::memcmp(whole.state, pieces.state, sizeof(whole.state)), 0);

    // Odd piece sizes across block boundaries give the one-shot digest.
    std::string message(1000, 'x');
    for (size_t i = 0; i < message.size(); ++i) message[i] = static_cast<char>(i * 31);
    XQSHA256 odd;
    XQSHA256_Init(&odd);
    for (size_t at = 0, step = 1; at < message.size(); at += step, step = step % 97 + 13)
        XQSHA256_Update(&odd, message.data() + at, std::min(step, message.size() - at));
    uint8_t a[32];
    XQSHA256_Finish(&odd, a);
    EXPECT_EQ(Hex(a, 32), Digest(message));
}

}  // namespace
