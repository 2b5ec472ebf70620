#include "engine/base/support/base64.h"

#include <cstring>

namespace {
constexpr uint8_t kPadMark = 0x80;
}

XQBASE64::XQBASE64(void* buffer, uint64_t capacity) : m_output(nullptr), m_own(buffer, capacity) {
    m_output = &m_own;
    SetAlphabet('-', '_', '=', 0x7FFFFFFE);
}

XQBASE64::XQBASE64(XQTEXT_SINK* output) : m_output(output), m_own(nullptr, 0) {
    SetAlphabet('-', '_', '=', 0x7FFFFFFE);
}

void XQBASE64::SetAlphabet(char c62, char c63, char pad, int32_t maxLineLength) {
    for (int i = 0; i < 26; ++i) {
        m_alphabet[i] = static_cast<char>('A' + i);
        m_alphabet[26 + i] = static_cast<char>('a' + i);
    }
    for (int i = 0; i < 10; ++i) m_alphabet[52 + i] = static_cast<char>('0' + i);
    m_alphabet[62] = c62;
    m_alphabet[63] = c63;
    m_pad = pad;
    m_maxLineLength = maxLineLength;
}

void XQBASE64::WriteEncoded(const char* chars, int count, int* breaks) {
    m_output->Write(chars, static_cast<uint64_t>(count));
    m_lineLength += count;
    if (m_lineLength > m_maxLineLength) {
        m_output->WriteChar('\n');
        m_lineLength = 0;
        ++*breaks;
    }
}

uint64_t XQBASE64::Encode(const void* data, uint64_t length, bool flush) {
    const uint8_t* in = static_cast<const uint8_t*>(data);
    int breaks = 0;
    for (uint64_t i = 0; i < length; ++i) {
        m_encoderBytes[m_encoderCount++] = in[i];
        if (m_encoderCount == 3) {
            uint32_t v = (uint32_t(m_encoderBytes[0]) << 16) | (uint32_t(m_encoderBytes[1]) << 8) | m_encoderBytes[2];
            char out[4] = {m_alphabet[(v >> 18) & 63], m_alphabet[(v >> 12) & 63], m_alphabet[(v >> 6) & 63],
                           m_alphabet[v & 63]};
            WriteEncoded(out, 4, &breaks);
            m_encoderCount = 0;
        }
    }
    if (flush && m_encoderCount > 0) {
        uint32_t v = uint32_t(m_encoderBytes[0]) << 16;
        if (m_encoderCount == 2) v |= uint32_t(m_encoderBytes[1]) << 8;
        char out[4];
        int n = 0;
        out[n++] = m_alphabet[(v >> 18) & 63];
        out[n++] = m_alphabet[(v >> 12) & 63];
        if (m_encoderCount == 2) out[n++] = m_alphabet[(v >> 6) & 63];
        if (m_pad != 0)
            while (n < 4) out[n++] = m_pad;
        WriteEncoded(out, n, &breaks);
        m_encoderCount = 0;
    }
    if (flush && breaks > 0 && m_lineLength > 0) {
        m_output->WriteChar('\n');
        m_lineLength = 0;
    }
    return length;
}

int XQBASE64::Map(unsigned char c) const {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == static_cast<unsigned char>(m_alphabet[62])) return 62;
    if (c == static_cast<unsigned char>(m_alphabet[63])) return 63;
    if (m_pad != 0 && c == static_cast<unsigned char>(m_pad) && m_decoderCount >= 2) return kPadMark;
    return -1;
}

uint64_t XQBASE64::FinishGroup() {
    for (int i = m_decoderCount; i < 4; ++i) m_decoderValues[i] = kPadMark;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 6) | (m_decoderValues[i] == kPadMark ? 0u : (m_decoderValues[i] & 63u));
    int n = 4;
    while (n > 0 && m_decoderValues[n - 1] == kPadMark) --n;
    m_decoderCount = 0;
    uint8_t bytes[3] = {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    int count = n == 0 ? 0 : (n <= 2 ? 1 : n - 1);
    if (count) m_output->Write(bytes, static_cast<uint64_t>(count));
    return static_cast<uint64_t>(count);
}

uint64_t XQBASE64::Decode(const char* text, uint64_t length, bool flush, bool skipInvalid) {
    if (text == nullptr) return 0;
    if (length == 0) length = std::strlen(text);
    uint64_t written = 0;
    for (uint64_t i = 0; i < length; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int value = Map(c);
        if (value >= 0) {
            m_decoderValues[m_decoderCount++] = static_cast<uint8_t>(value);
            if (m_decoderCount == 4) written += FinishGroup();
            continue;
        }
        if (!flush && m_decoderCount > 0) return written;  // held values wait for the next call
        if (m_decoderCount > 0) written += FinishGroup();
        if (!flush) return written;
        if (!skipInvalid) {
            m_output->WriteChar(static_cast<char>(c));
            ++written;
        }
    }
    if (flush && m_decoderCount > 0) written += FinishGroup();
    return written;
}

uint64_t XQBase64_DecodeToBuffer(void* buffer, const char* text, uint64_t length) {
    if (text != nullptr && length == 0) length = std::strlen(text);
    // The decoded bytes (at most 3 per 4 characters, plus one for a lone trailing character) stay
    // well inside this capacity, which also leaves room for the terminator.
    XQBASE64 codec(buffer, (4 * length + 8) / 3 + 1);
    uint64_t written = codec.Decode(text, length, true, true);
    codec.Encode(nullptr, 0, true);
    return written;
}

uint64_t XQBase64_EncodeToStream(XQTEXT_SINK* stream, const void* data, uint64_t length) {
    XQBASE64 codec(stream);
    codec.SetAlphabet('-', '_', '=', 0x7FFFFFFE);
    return codec.Encode(data, length, true);
}
