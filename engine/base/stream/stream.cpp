#include "engine/base/stream/stream.h"

#include "engine/base/atomic/string/name_hash.h"

namespace {
constexpr uint32_t kNotImplemented = XQHash_Const8("NOT_IMPLEMENTED");
}

uint32_t* XQSTREAM::Read(uint32_t* result, void*, uint64_t, uint64_t, uint64_t* done, float) {
    if (done != nullptr) *done = 0;
    *result = kNotImplemented;
    return result;
}

uint32_t* XQSTREAM::Write(uint32_t* result, const void*, uint64_t, uint64_t, uint64_t* done, float) {
    if (done != nullptr) *done = 0;
    *result = kNotImplemented;
    return result;
}

uint64_t XQSTREAM::Peek(void*, uint64_t) { return 0; }
bool XQSTREAM::Seek(uint64_t) { return false; }
int32_t XQSTREAM::Append32(const char32_t*, int32_t) { return 0; }
int32_t XQSTREAM::Append16(const char16_t*, int32_t) { return 0; }
int32_t XQSTREAM::Append8(const char*, int32_t) { return 0; }

uint64_t XQSTREAM::ReadHere(void* destination, uint64_t count) {
    uint32_t result = 0;
    uint64_t done = 0;
    Read(&result, destination, GetPosition(), count, &done, 3.402823466e38f);
    return done;
}

uint64_t XQSTREAM::WriteHere(const void* source, uint64_t count) {
    uint32_t result = 0;
    uint64_t done = 0;
    Write(&result, source, GetPosition(), count, &done, 3.402823466e38f);
    return done;
}
