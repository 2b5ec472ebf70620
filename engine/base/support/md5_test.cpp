#include "engine/base/support/md5.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/base/stream/string_builder.h"
#include "engine/base/support/base64.h"
#include "engine/base/support/string_sink.h"

namespace {

// The RFC 1321 test suite, with the base64 form of each digest.
struct Vector {
    const char* message;
    const char* hex;
    const char* base64;
} const kSuite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e", "1B2M2Y8AsgTpgAmY7PhCfg=="},
    {"a", "0cc175b9c0f1b6a831c399e269772661", "DMF1ucDxtqgxw5niaXcmYQ=="},
    {"abc", "900150983cd24fb0d6963f7d28e17f72", "kAFQmDzST7DWlj99KOF/cg=="},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0", "+WtpfXy3k41SWi8xqvFh0A=="},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b", "w/zT12GS5AB9+0lsymfhOw=="},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f",
     "0XSrmNJ32fWlYRwsn0Gdnw=="},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a", "V+30oivjyVWsSdouIQe2eg=="},
};

TEST(Md5, RfcSuiteInBytesHexAndBase64) {
    for (const Vector& v : kSuite) {
        size_t n = std::strlen(v.message);
        char hex[33];
        std::memset(hex, 'Z', sizeof hex);
        XQMd5_HexDigest(v.message, n, hex);
        EXPECT_STREQ(hex, v.hex) << v.message;
        XQMD5_DIGEST d = XQMd5_Digest(v.message, n);
        char fromBytes[33];
        for (int i = 0; i < 16; ++i) std::snprintf(fromBytes + i * 2, 3, "%02x", d.bytes[i]);
        EXPECT_STREQ(fromBytes, v.hex);
        XQMD5 md5;
        md5.Update(v.message, n);
        XQSTRING text;
        md5.Base64Digest(&text);
        EXPECT_STREQ(text.GetText8(), v.base64) << v.message;
    }
}

TEST(Md5, PiecesOfAnySizeGiveTheSameDigest) {
    std::string data(1000, 0);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 31 + 7);
    uint8_t whole[16];
    XQMd5_DigestTo(data.data(), data.size(), whole);
    for (size_t piece : {1u, 3u, 63u, 64u, 65u, 127u, 999u}) {
        XQMD5 md5;
        for (size_t at = 0; at < data.size(); at += piece)
            md5.Update(data.data() + at, std::min(piece, data.size() - at));
        uint8_t digest[16];
        md5.Final(digest);
        EXPECT_EQ(std::memcmp(digest, whole, 16), 0) << piece;
    }
    // No bytes stand for zero bytes.
    std::string zeros(70, 0);
    uint8_t a[16], b[16];
    XQMd5_DigestTo(zeros.data(), zeros.size(), a);
    XQMd5_DigestTo(nullptr, 70, b);
    EXPECT_EQ(std::memcmp(a, b, 16), 0);
}

TEST(Md5, Base64WriterIsUrlSafe) {
    XQSTRING text;
    XQSTRING_SINK sink(&text);
    alignas(XQBASE64) unsigned char memory[sizeof(XQBASE64)];
    XQBASE64* writer = reinterpret_cast<XQBASE64*>(memory);
    XQBase64Writer_Init(writer, &sink);
    const unsigned char bytes[] = {0xFB, 0xFF, 0xBF};
    writer->Encode(bytes, 3, true);
    EXPECT_STREQ(text.GetText8(), "-_-_");
    writer->~XQBASE64();
}

}  // namespace
