#pragma once
// Byte streams the reflection readers and writers work on: a small interface (read n bytes,
// write n bytes, bytes left) and a memory stream over an attached buffer or a growing one of its
// own. Temporary: this stands in for the engine's stream classes until they exist; the readers
// only need these four operations.

#include <cstdint>

struct XQHEAPINTERFACE;
class XQSTREAM;

class XQREFLECTION_STREAM {
public:
    virtual ~XQREFLECTION_STREAM() = default;
    // Reads up to n bytes; returns the number read.
    virtual uint64_t Read(void* destination, uint64_t n) = 0;
    // Writes n bytes; returns the number written.
    virtual uint64_t Write(const void* source, uint64_t n) = 0;
    // Bytes that can still be read, or ~0 when the stream cannot tell.
    virtual uint64_t Remaining() const { return ~0ull; }
    // Result code of the last failed read or write ("READ_ERROR" when the stream ran short).
    virtual uint32_t LastError() const { return 0x0E6ED8ACu; }
};

class XQREFLECTION_MEMORY_STREAM : public XQREFLECTION_STREAM {
public:
    // A growing buffer of its own on `heap` (null: the default heap).
    explicit XQREFLECTION_MEMORY_STREAM(XQHEAPINTERFACE* heap = nullptr);
    // Reads from (and, when writable, writes into) the caller's buffer.
    XQREFLECTION_MEMORY_STREAM(const void* data, uint64_t size);
    ~XQREFLECTION_MEMORY_STREAM() override;
    XQREFLECTION_MEMORY_STREAM(const XQREFLECTION_MEMORY_STREAM&) = delete;
    XQREFLECTION_MEMORY_STREAM& operator=(const XQREFLECTION_MEMORY_STREAM&) = delete;

    uint64_t Read(void* destination, uint64_t n) override;
    uint64_t Write(const void* source, uint64_t n) override;
    uint64_t Remaining() const override { return m_Size - m_Position; }

    const uint8_t* Data() const { return m_Data; }
    uint64_t Size() const { return m_Size; }
    uint64_t Position() const { return m_Position; }
    void Seek(uint64_t position) { m_Position = position <= m_Size ? position : m_Size; }
    // Bit 0: an allocation failed.
    uint32_t Flags() const { return m_Flags; }

private:
    XQHEAPINTERFACE* m_Heap = nullptr;
    uint8_t* m_Data = nullptr;
    uint64_t m_Size = 0;
    uint64_t m_Capacity = 0;
    uint64_t m_Position = 0;
    bool m_Owned = false;
    bool m_ReadOnly = false;
    uint32_t m_Flags = 0;
};

// Reads from and writes to an engine stream (a file, a compressor, a string builder) at its
// current position.
class XQREFLECTION_ENGINE_STREAM : public XQREFLECTION_STREAM {
public:
    explicit XQREFLECTION_ENGINE_STREAM(XQSTREAM* stream) : m_Stream(stream) {}
    uint64_t Read(void* destination, uint64_t n) override;
    uint64_t Write(const void* source, uint64_t n) override;
    uint64_t Remaining() const override;

private:
    XQSTREAM* m_Stream;
};
