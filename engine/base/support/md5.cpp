#include "engine/base/support/md5.h"

#include <cstring>
#include <new>

#include "engine/base/support/base64.h"
#include "engine/base/support/string_sink.h"

namespace {

constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr int kShift[64] = {7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
                            14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
                            4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};

uint32_t Rotate(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

void PutLittle32(uint8_t* out, uint32_t v) {
    out[0] = static_cast<uint8_t>(v);
    out[1] = static_cast<uint8_t>(v >> 8);
    out[2] = static_cast<uint8_t>(v >> 16);
    out[3] = static_cast<uint8_t>(v >> 24);
}

}  // namespace

void XQMD5::Init() {
    State[0] = 0x67452301u;
    State[1] = 0xefcdab89u;
    State[2] = 0x98badcfeu;
    State[3] = 0x10325476u;
    std::memset(Block, 0, sizeof Block);
    Buffered = 0;
    BitLength = 0;
}

void XQMD5::Transform(const uint8_t* block) {
    uint32_t m[16];
    for (int i = 0; i < 16; ++i)
        m[i] = uint32_t(block[i * 4]) | (uint32_t(block[i * 4 + 1]) << 8) | (uint32_t(block[i * 4 + 2]) << 16) |
               (uint32_t(block[i * 4 + 3]) << 24);
    uint32_t a = State[0], b = State[1], c = State[2], d = State[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            g = (5 * i + 1) & 15;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) & 15;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) & 15;
        }
        uint32_t next = d;
        d = c;
        c = b;
        b = b + Rotate(a + f + kSine[i] + m[g], kShift[i]);
        a = next;
    }
    State[0] += a;
    State[1] += b;
    State[2] += c;
    State[3] += d;
}

void XQMD5::Update(const void* bytes, uint64_t count) {
    static const uint8_t kZeros[64] = {};
    const uint8_t* p = static_cast<const uint8_t*>(bytes);
    BitLength += count * 8u;
    while (count > 0) {
        uint64_t take = 64 - Buffered;
        if (take > count) take = count;
        if (p != nullptr)
            std::memcpy(Block + Buffered, p, take);
        else
            std::memcpy(Block + Buffered, kZeros, take);  // no bytes given: zero bytes
        Buffered += take;
        count -= take;
        if (p != nullptr) p += take;
        if (Buffered == 64) {
            Transform(Block);
            Buffered = 0;
        }
    }
}

void XQMD5::Final(uint8_t digest[16]) {
    uint64_t bits = BitLength;
    uint8_t pad[72] = {0x80};
    uint64_t padLength = Buffered < 56 ? 56 - Buffered : 120 - Buffered;
    Update(pad, padLength);
    uint8_t length[8];
    PutLittle32(length, static_cast<uint32_t>(bits));
    PutLittle32(length + 4, static_cast<uint32_t>(bits >> 32));
    Update(length, 8);
    for (int i = 0; i < 4; ++i) PutLittle32(digest + i * 4, State[i]);
}

void XQMD5::Base64Digest(XQSTRING* builder) {
    uint8_t digest[16];
    Final(digest);
    if (builder == nullptr) return;
    XQSTRING_SINK sink(builder);
    XQBASE64 writer(&sink);
    writer.SetAlphabet('+', '/', '=', 0x7FFFFFFE);
    writer.Encode(digest, sizeof digest, true);
}

XQMD5_DIGEST XQMd5_Digest(const void* bytes, uint64_t count) {
    XQMD5_DIGEST d;
    XQMd5_DigestTo(bytes, count, d.bytes);
    return d;
}

void XQMd5_DigestTo(const void* bytes, uint64_t count, uint8_t digest[16]) {
    XQMD5 md5;
    md5.Update(bytes, count);
    md5.Final(digest);
}

void XQMd5_HexDigest(const void* bytes, uint64_t count, char output[33]) {
    static const char kHex[] = "0123456789abcdef";
    uint8_t digest[16];
    XQMd5_DigestTo(bytes, count, digest);
    for (int i = 0; i < 16; ++i) {
        output[i * 2] = kHex[digest[i] >> 4];
        output[i * 2 + 1] = kHex[digest[i] & 15];
    }
    output[32] = 0;
}

void XQBase64Writer_Init(XQBASE64* writer, XQTEXT_SINK* destination) {
    if (writer == nullptr) return;
    new (writer) XQBASE64(destination);
    writer->SetAlphabet('-', '_', '=', 0x7FFFFFFE);
}
