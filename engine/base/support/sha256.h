#pragma once
// SHA-256 digest (FIPS 180-4), fed in pieces. The HTTP client hashes response bodies with it.

#include <cstdint>

class XQSTRING;

struct XQSHA256 {
    uint8_t block[64];    // bytes waiting to be compressed
    uint32_t state[8];    // chaining words
    uint64_t compressed;  // bytes already compressed
    uint64_t buffered;    // bytes waiting in `block`

    // Finishes the digest and appends it to the builder as standard base64 text ('+', '/', '='
    // padding, no line breaks: 44 characters). Initialise again before reuse.
    void Base64Digest(XQSTRING* text);
};

void XQSHA256_Init(XQSHA256* sha);
void XQSHA256_Update(XQSHA256* sha, const void* data, uint64_t length);
// One 64-byte block into the chaining words (message words read big-endian).
void XQSHA256_Compress(XQSHA256* sha, const uint8_t* block);
// Pads the message and writes the 32-byte digest. The state must be initialised again before
// it is reused.
void XQSHA256_Finish(XQSHA256* sha, uint8_t digest[32]);
