#pragma once
// Append-only output for encoders and writers (JSON text, Base64, field-list text). The fast
// path appends into the window [cursor, limit) inline; when the window is full the sink's
// Overflow takes the rest. Interim stand-in for the engine's text stream: the string builder
// will derive from this shape or replace it.

#include <cstdint>
#include <cstring>

struct XQHEAPINTERFACE;

class XQTEXT_SINK {
public:
    void Write(const void* data, uint64_t length) {
        if (static_cast<uint64_t>(m_limit - m_cursor) >= length) {
            if (length) std::memcpy(m_cursor, data, length);
            m_cursor += length;
        } else {
            Overflow(static_cast<const char*>(data), length);
        }
    }
    void WriteChar(char c) {
        if (m_cursor < m_limit)
            *m_cursor++ = c;
        else
            Overflow(&c, 1);
    }
    void WriteText(const char* text) {
        if (text) Write(text, std::strlen(text));
    }
    // True once any write could not be stored.
    bool Failed() const { return m_failed; }

protected:
    XQTEXT_SINK() = default;
    ~XQTEXT_SINK() = default;
    virtual void Overflow(const char* data, uint64_t length) = 0;

    char* m_cursor = nullptr;
    char* m_limit = nullptr;
    bool m_failed = false;
};

// Writes into a caller's fixed buffer and keeps it zero-terminated; what does not fit is
// dropped and marks the sink failed.
class XQTEXT_FIXED_SINK : public XQTEXT_SINK {
public:
    XQTEXT_FIXED_SINK(void* buffer, uint64_t capacity);
    virtual ~XQTEXT_FIXED_SINK() = default;
    const char* Data() const { return m_start; }
    uint64_t Length() const { return static_cast<uint64_t>(m_cursor - m_start); }
    // Terminates the text (when room is left) and returns it.
    const char* Text();

protected:
    void Overflow(const char* data, uint64_t length) override;

private:
    char* m_start;
};

// Growable text on a heap (null: the global heap). The text stays zero-terminated after
// Text(); Detach hands the block to the caller (free with XQHeap_Free).
class XQTEXT_BUFFER : public XQTEXT_SINK {
public:
    explicit XQTEXT_BUFFER(XQHEAPINTERFACE* heap = nullptr);
    virtual ~XQTEXT_BUFFER();
    XQTEXT_BUFFER(const XQTEXT_BUFFER&) = delete;
    XQTEXT_BUFFER& operator=(const XQTEXT_BUFFER&) = delete;

    const char* Text();
    uint64_t Length() const { return static_cast<uint64_t>(m_cursor - m_start); }
    // Grows the buffer to hold at least `capacity` bytes; false when it cannot.
    bool Reserve(uint64_t capacity);
    void Clear() { m_cursor = m_start; }
    // The zero-terminated text, now owned by the caller; the sink is left empty. Null when the
    // terminator cannot be stored.
    char* Detach(uint64_t* length = nullptr);

protected:
    void Overflow(const char* data, uint64_t length) override;

private:
    XQHEAPINTERFACE* m_heap;
    char* m_start = nullptr;
};
