#pragma once
// Streaming Base64 codec (RFC 4648) with a configurable 62nd and 63rd character, pad character
// and line length. Unfinished groups are held between calls; a flush finishes the last group.
// Defaults: the URL-safe alphabet ("-", "_"), "=" padding, no line breaks.

#include <cstdint>

#include "engine/base/support/text_sink.h"

class XQBASE64 {
public:
    // Lays the codec's own output over a caller's buffer of `capacity` bytes (the output is kept
    // zero-terminated when room is left).
    XQBASE64(void* buffer, uint64_t capacity);
    // Writes to a caller's sink instead.
    explicit XQBASE64(XQTEXT_SINK* output);

    void SetAlphabet(char c62, char c63, char pad, int32_t maxLineLength);
    // Returns the number of input bytes consumed (all of them).
    uint64_t Encode(const void* data, uint64_t length, bool flush);
    // Returns the number of bytes written; a length of 0 reads up to the terminating zero.
    uint64_t Decode(const char* text, uint64_t length, bool flush, bool skipInvalid);

    XQTEXT_SINK* Output() { return m_output; }
    // Bytes written into the own buffer (buffer form only).
    uint64_t OwnLength() const { return m_own.Length(); }
    bool OwnOverflowed() const { return m_own.Failed(); }

private:
    void WriteEncoded(const char* chars, int count, int* breaks);
    uint64_t FinishGroup();
    int Map(unsigned char c) const;

    uint8_t m_encoderCount = 0;
    uint8_t m_decoderCount = 0;
    uint8_t m_encoderBytes[3] = {};
    uint8_t m_decoderValues[4] = {};
    char m_pad = '=';
    char m_alphabet[64];
    int32_t m_lineLength = 0;
    int32_t m_maxLineLength = 0x7FFFFFFE;
    XQTEXT_SINK* m_output;
    XQTEXT_FIXED_SINK m_own;
};

// Decodes a whole text into a caller's buffer of at least (4 * length + 8) / 3 + 1 bytes
// (URL-safe alphabet, invalid characters skipped). Returns the number of bytes written.
uint64_t XQBase64_DecodeToBuffer(void* buffer, const char* text, uint64_t length);
// Encodes a whole block into a caller's sink with the URL-safe alphabet and padding; returns
// the number of bytes consumed.
uint64_t XQBase64_EncodeToStream(XQTEXT_SINK* stream, const void* data, uint64_t length);
