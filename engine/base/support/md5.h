#pragma once
// MD5 digest (RFC 1321), fed in pieces, with the digest as 16 bytes, lowercase hexadecimal text or
// base64 text. Used to check message bodies, never for security.

#include <cstdint>

class XQSTRING;
class XQBASE64;
class XQTEXT_SINK;

class XQMD5 {
public:
    XQMD5() { Init(); }
    void Init();
    // Adds `count` bytes (none: zero bytes).
    void Update(const void* bytes, uint64_t count);
    // One 64-byte block into the chaining words.
    void Transform(const uint8_t* block);
    // Pads the message and writes the digest. Init again before reuse.
    void Final(uint8_t digest[16]);
    // Final, appended to the builder as base64 text (standard alphabet, '=' padding: 24 characters).
    void Base64Digest(XQSTRING* builder);

    uint32_t State[4];
    uint8_t Block[64];
    uint64_t Buffered = 0;  // bytes waiting in Block
    uint64_t BitLength = 0;
};

struct XQMD5_DIGEST {
    uint8_t bytes[16];
};

XQMD5_DIGEST XQMd5_Digest(const void* bytes, uint64_t count);
void XQMd5_DigestTo(const void* bytes, uint64_t count, uint8_t digest[16]);
// 32 lowercase hexadecimal characters and a terminating zero into a 33-byte output.
void XQMd5_HexDigest(const void* bytes, uint64_t count, char output[33]);

// Prepares a base64 writer over a destination: URL-safe last characters ('-', '_'), '=' padding,
// no line limit.
void XQBase64Writer_Init(XQBASE64* writer, XQTEXT_SINK* destination);
