#pragma once
// XQSCENE_BINARY: the file data an effect or material description comes from, as far as the
// effect reader needs it: the status of the read (the first failure is kept, the last result is
// always updated) and the archive members that hold compiled shaders and expression scripts.
// Attaching file data (ZIP or plain JSON text) is not part of this record yet; a binary without
// an archive has no members.

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"

inline constexpr uint32_t XQSCENE_RESULT_SUCCESS = XQHash_Const8("SUCCESS");

// One archive member: its bytes (owned by the binary) and its source hash.
struct XQSCENE_MEMBER {
    const uint8_t* data;
    uint64_t size;
    uint32_t sourceHash;
};

struct XQSCENE_BINARY {
    uint32_t firstFailure = XQSCENE_RESULT_SUCCESS;
    uint32_t lastResult = XQSCENE_RESULT_SUCCESS;

    XQSCENE_BINARY() = default;
    XQSCENE_BINARY(const XQSCENE_BINARY&) = delete;
    XQSCENE_BINARY& operator=(const XQSCENE_BINARY&) = delete;
    virtual ~XQSCENE_BINARY() = default;

    // Clears the record, then fills it with the named member: 1, or 0 when there is no archive,
    // no name or no such member.
    virtual int ReadMember(const char* name, XQSCENE_MEMBER* member);

    // Records a result: it becomes the last result, and the first failure while none is kept.
    void Record(uint32_t result) {
        lastResult = result;
        if (firstFailure == XQSCENE_RESULT_SUCCESS) firstFailure = result;
    }
};
