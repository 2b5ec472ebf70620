#include "engine/base/support/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Encode(const std::string& data, char c62 = '-', char c63 = '_', char pad = '=', int32_t line = 0x7FFFFFFE) {
    char out[512];
    XQBASE64 codec(out, sizeof(out));
    codec.SetAlphabet(c62, c63, pad, line);
    codec.Encode(data.data(), data.size(), true);
    return std::string(out, codec.OwnLength());
}

TEST(Base64, EncodesRfcExamples) {
    EXPECT_EQ(Encode("abc"), "YWJj");
    EXPECT_EQ(Encode("a"), "YQ==");
    EXPECT_EQ(Encode("a", '-', '_', 0), "YQ");
    EXPECT_EQ(Encode("foobar", '+', '/'), "Zm9vYmFy");
    EXPECT_EQ(Encode("fooba", '+', '/'), "Zm9vYmE=");
    EXPECT_EQ(Encode(std::string("\xfb\xff", 2)), "-_8=");
    EXPECT_EQ(Encode(std::string("\xfb\xff", 2), '+', '/'), "+/8=");
}

TEST(Base64, PiecesEncodeLikeOneBlock) {
    char out[64];
    XQBASE64 codec(out, sizeof(out));
    codec.Encode("a", 1, false);
    codec.Encode("bc", 2, true);
    EXPECT_EQ(std::string(out, codec.OwnLength()), "YWJj");
}

TEST(Base64, LineBreakFollowsTheGroupThatPassesTheLimit) {
    std::string data(120, 'x');
    std::string text = Encode(data, '+', '/', '=', 76);
    size_t first = text.find('\n');
    EXPECT_EQ(first, 80u);
    EXPECT_EQ(text.back(), '\n');
}

TEST(Base64, Decodes) {
    struct Case {
        const char* text;
        bool flush;
        std::string expected;
    } cases[] = {
        {"YQ==", true, "a"}, {"YQ", true, "a"}, {"YWJj", false, "abc"}, {"Zm9vYmFy", true, "foobar"}, {"Y", true, "`"},
    };
    for (const Case& c : cases) {
        char out[64];
        XQBASE64 codec(out, sizeof(out));
        uint64_t n = codec.Decode(c.text, 0, c.flush, true);
        EXPECT_EQ(std::string(out, n), c.expected) << c.text;
    }
    // Without flush a partial group is held for the next call.
    char out[16];
    XQBASE64 codec(out, sizeof(out));
    EXPECT_EQ(codec.Decode("YQ", 0, false, true), 0u);
    EXPECT_EQ(codec.Decode("==", 0, true, true), 1u);
    EXPECT_EQ(out[0], 'a');
}

TEST(Base64, InvalidCharactersAndPads) {
    char buffer[64];
    // "+" and "/" are invalid in the default alphabet: dropped at a group boundary, and they end
    // a group early inside one.
    uint64_t n = XQBase64_DecodeToBuffer(buffer, "YWJj+YQ==", 0);
    EXPECT_EQ(std::string(buffer, n), "abca");
    n = XQBase64_DecodeToBuffer(buffer, "YW/Jj", 0);
    EXPECT_EQ(n, 2u);  // "YW" -> one byte, then "Jj" -> one byte
    // A pad in the first or second position is an invalid character, copied without skipping.
    char out[16];
    XQBASE64 codec(out, sizeof(out));
    n = codec.Decode("=YQ", 0, true, false);
    EXPECT_EQ(std::string(out, n), "=a");
}

TEST(Base64, EncodeToStreamUsesUrlSafeAlphabet) {
    XQTEXT_BUFFER text;
    XQBase64_EncodeToStream(&text, "\xfb\xff\xfe", 3);
    EXPECT_STREQ(text.Text(), "-__-");
}

}  // namespace
