#pragma once
// XQCRC32_STRING: a string builder that hashes whatever is written into it without keeping it.
// Text collects in a 256-byte buffer inside the object; whenever the buffer is full, and when it
// is flushed or destroyed, its bytes continue a CRC-32 register owned by the caller (start it at
// 0xFFFFFFFF, or at the complement of a previous CRC to continue that one).

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/stream/string_builder.h"

class XQCRC32_STRING : public XQSTRING {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQCRC32_STRING");
    XQBASECLASS_TYPE_OPERATIONS(XQCRC32_STRING, XQSTRING);

    explicit XQCRC32_STRING(uint32_t* reg);
    ~XQCRC32_STRING() override;

    // Feeds the buffered bytes into the register and empties the buffer.
    void Flush();
    // Flushes, then returns the complement of the register.
    uint32_t GetCrc();
    void OnCapacityExceeded(uint64_t characters) override;

private:
    uint32_t* reg_;
    char bytes_[256];
};
