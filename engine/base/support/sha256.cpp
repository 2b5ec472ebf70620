#include "engine/base/support/sha256.h"

#include <cstring>

#include "engine/base/support/base64.h"
#include "engine/base/support/string_sink.h"

namespace {

constexpr uint32_t kRound[64] = {
    0x428a2f98u, 0x71374491u, 0xb5c0fbcfu, 0xe9b5dba5u, 0x3956c25bu, 0x59f111f1u, 0x923f82a4u, 0xab1c5ed5u,
    0xd807aa98u, 0x12835b01u, 0x243185beu, 0x550c7dc3u, 0x72be5d74u, 0x80deb1feu, 0x9bdc06a7u, 0xc19bf174u,
    0xe49b69c1u, 0xefbe4786u, 0x0fc19dc6u, 0x240ca1ccu, 0x2de92c6fu, 0x4a7484aau, 0x5cb0a9dcu, 0x76f988dau,
    0x983e5152u, 0xa831c66du, 0xb00327c8u, 0xbf597fc7u, 0xc6e00bf3u, 0xd5a79147u, 0x06ca6351u, 0x14292967u,
    0x27b70a85u, 0x2e1b2138u, 0x4d2c6dfcu, 0x53380d13u, 0x650a7354u, 0x766a0abbu, 0x81c2c92eu, 0x92722c85u,
    0xa2bfe8a1u, 0xa81a664bu, 0xc24b8b70u, 0xc76c51a3u, 0xd192e819u, 0xd6990624u, 0xf40e3585u, 0x106aa070u,
    0x19a4c116u, 0x1e376c08u, 0x2748774cu, 0x34b0bcb5u, 0x391c0cb3u, 0x4ed8aa4au, 0x5b9cca4fu, 0x682e6ff3u,
    0x748f82eeu, 0x78a5636fu, 0x84c87814u, 0x8cc70208u, 0x90befffau, 0xa4506cebu, 0xbef9a3f7u, 0xc67178f2u};

constexpr uint32_t kInitial[8] = {0x6a09e667u, 0xbb67ae85u, 0x3c6ef372u, 0xa54ff53au,
                                  0x510e527fu, 0x9b05688cu, 0x1f83d9abu, 0x5be0cd19u};

inline uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

}  // namespace

void XQSHA256_Init(XQSHA256* sha) {
    std::memset(sha->block, 0, sizeof(sha->block));
    std::memcpy(sha->state, kInitial, sizeof(kInitial));
    sha->compressed = 0;
    sha->buffered = 0;
}

void XQSHA256_Compress(XQSHA256* sha, const uint8_t* block) {
    uint32_t w[64];
    for (int i = 0; i < 16; ++i)
        w[i] = (uint32_t(block[4 * i]) << 24) | (uint32_t(block[4 * i + 1]) << 16) | (uint32_t(block[4 * i + 2]) << 8) |
               uint32_t(block[4 * i + 3]);
    for (int i = 16; i < 64; ++i) {
        uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = sha->state[0], b = sha->state[1], c = sha->state[2], d = sha->state[3];
    uint32_t e = sha->state[4], f = sha->state[5], g = sha->state[6], h = sha->state[7];
    for (int i = 0; i < 64; ++i) {
        uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
        uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    sha->state[0] += a;
    sha->state[1] += b;
    sha->state[2] += c;
    sha->state[3] += d;
    sha->state[4] += e;
    sha->state[5] += f;
    sha->state[6] += g;
    sha->state[7] += h;
}

void XQSHA256_Update(XQSHA256* sha, const void* data, uint64_t length) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    if (sha->buffered > 0) {
        uint64_t take = 64 - sha->buffered;
        if (take > length) take = length;
        std::memcpy(sha->block + sha->buffered, p, take);
        sha->buffered += take;
        p += take;
        length -= take;
        if (sha->buffered < 64) return;
        XQSHA256_Compress(sha, sha->block);
        sha->compressed += 64;
        sha->buffered = 0;
    }
    while (length >= 64) {
        XQSHA256_Compress(sha, p);
        sha->compressed += 64;
        p += 64;
        length -= 64;
    }
    if (length > 0) {
        std::memcpy(sha->block, p, length);
        sha->buffered = length;
    }
}

void XQSHA256_Finish(XQSHA256* sha, uint8_t digest[32]) {
    uint64_t bits = (sha->compressed + sha->buffered) * 8;
    uint8_t pad[72] = {0x80};
    uint64_t padLength = (sha->buffered < 56) ? 56 - sha->buffered : 120 - sha->buffered;
    for (int i = 0; i < 8; ++i) pad[padLength + i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
    XQSHA256_Update(sha, pad, padLength + 8);
    for (int i = 0; i < 8; ++i) {
        digest[4 * i] = static_cast<uint8_t>(sha->state[i] >> 24);
        digest[4 * i + 1] = static_cast<uint8_t>(sha->state[i] >> 16);
        digest[4 * i + 2] = static_cast<uint8_t>(sha->state[i] >> 8);
        digest[4 * i + 3] = static_cast<uint8_t>(sha->state[i]);
    }
}

void XQSHA256::Base64Digest(XQSTRING* text) {
    uint8_t digest[32];
    XQSHA256_Finish(this, digest);
    if (text == nullptr) return;
    XQSTRING_SINK sink(text);
    XQBASE64 writer(&sink);
    writer.SetAlphabet('+', '/', '=', 0x7FFFFFFE);
    writer.Encode(digest, sizeof digest, true);
}
