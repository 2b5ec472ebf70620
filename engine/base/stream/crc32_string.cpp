#include "engine/base/stream/crc32_string.h"

#include "engine/base/atomic/string/name_hash.h"

XQCRC32_STRING::XQCRC32_STRING(uint32_t* reg) : XQSTRING(bytes_, sizeof bytes_, 1), reg_(reg) {}

XQCRC32_STRING::~XQCRC32_STRING() { Flush(); }

void XQCRC32_STRING::Flush() {
    const int32_t length = GetLength();
    if (length == 0) return;
    *reg_ = XQCrc32_UpdateString8(*reg_, bytes_, length);
    Clear();
}

uint32_t XQCRC32_STRING::GetCrc() {
    Flush();
    return ~*reg_;
}

void XQCRC32_STRING::OnCapacityExceeded(uint64_t) { Flush(); }
