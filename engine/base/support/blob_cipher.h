#pragma once
// Blowfish block cipher (16 rounds, 64-bit blocks, the published initial tables) and the
// enciphered data blobs built on it: "EBNH", four zero bytes, then the payload enciphered in
// place block by block (electronic codebook, no chaining, no padding).

#include <cstdint>

struct XQBLOWFISH {
    uint32_t p[18];
    uint32_t s[4][256];
};

// Key schedule over `length` key bytes (the first 72 are used; shorter keys repeat).
void XQBlowfish_Init(XQBLOWFISH* state, const void* key, uint32_t length);
void XQBlowfish_EncryptBlock(const XQBLOWFISH* state, uint32_t* left, uint32_t* right);
void XQBlowfish_DecryptBlock(const XQBLOWFISH* state, uint32_t* left, uint32_t* right);
// Electronic-codebook mode over whole 8-byte blocks (each half read and written big-endian);
// destination and source may be the same buffer. A trailing partial block (length not a
// multiple of 8) is copied unchanged, never read or written past `length`, so any payload
// round-trips.
void XQBlowfish_Encrypt(const XQBLOWFISH* state, void* destination, const void* source, uint64_t length);
void XQBlowfish_Decrypt(const XQBLOWFISH* state, void* destination, const void* source, uint64_t length);

// The blob key: a 36-character GUID text. It is a setting whose default is built in; writers
// and readers must use the same value. SetKey refuses (false) a text that is not 36 characters
// of GUID form. The key bytes are the characters little-endian followed by a 2-byte terminator.
bool XQBlobCipher_SetKey(const char16_t* guidText);
const char16_t* XQBlobCipher_GetKey();
const char16_t* XQBlobCipher_GetDefaultKey();

inline constexpr uint32_t XQBLOB_HEADER_SIZE = 8;
// True when the buffer is longer than 8 bytes and starts with "EBNH".
bool XQBlob_IsEnciphered(const void* buffer, uint64_t size);
// Deciphers an enciphered blob in place and returns the payload (at offset 8); any other buffer
// is returned as it is. `payloadSize` (optional) receives the payload's size.
void* XQBlob_Decipher(void* buffer, uint64_t size, uint64_t* payloadSize);
// Enciphers a buffer whose payload starts at offset 8 (size >= 8): clears the header, enciphers
// the payload in place and stores "EBNH". Returns false for a buffer shorter than 8 bytes.
bool XQBlob_Encipher(void* buffer, uint64_t size);
