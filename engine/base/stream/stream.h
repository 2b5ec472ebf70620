#pragma once
// XQSTREAM: the engine's byte-stream base. Files, compressors and the string builder are streams;
// code that only moves bytes takes an XQSTREAM and works with any of them. Results of the transfer
// operations are name hashes written to the caller's result word ("SUCCESS", "EOF", ...); a stream
// that does not support an operation answers "NOT_IMPLEMENTED" (transfers) or 0.

#include <cstdint>

#include "engine/base/typeid/base_class.h"

class XQSTREAM : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0x325B92F5u;
    XQBASECLASS_TYPE_OPERATIONS(XQSTREAM, XQBASECLASS);

    // Reads `count` bytes at `position` into `destination`; `done` (may be null) receives the bytes
    // read. The time limit is in seconds; callers without one pass the largest finite float.
    virtual uint32_t* Read(uint32_t* result, void* destination, uint64_t position, uint64_t count, uint64_t* done,
                           float timeLimit);
    // Writes `count` bytes from `source` at `position`.
    virtual uint32_t* Write(uint32_t* result, const void* source, uint64_t position, uint64_t count, uint64_t* done,
                            float timeLimit);
    // Copies up to `count` bytes from the current position without moving it; returns the count.
    virtual uint64_t Peek(void* destination, uint64_t count);
    // Size of the stream's data. Not const: on a const stream, GetSize names the type operation
    // (the size of the object), which every class has beside this one.
    virtual uint64_t GetSize() { return 0; }
    virtual uint64_t GetPosition() const { return 0; }
    // Moves the position; true on success.
    virtual bool Seek(uint64_t position);
    // Text writers: append text of the given width (converted to the stream's own) and return the
    // characters written. Streams that hold no text write nothing.
    virtual int32_t Append32(const char32_t* text, int32_t count);
    virtual int32_t Append16(const char16_t* text, int32_t count);
    virtual int32_t Append8(const char* text, int32_t count);
    // log2 of the stream's character size (0 for byte streams).
    virtual int GetCharSizeShift() const { return 0; }
    // The last character written, 0 when there is none.
    virtual uint32_t GetLastChar() { return 0; }

    // Reads or writes at the current position and returns the bytes moved.
    uint64_t ReadHere(void* destination, uint64_t count);
    uint64_t WriteHere(const void* source, uint64_t count);
};
