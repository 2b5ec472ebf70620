#pragma once
// XQSCENE_BINARY: the file data an effect or material description comes from. The data is
// either a ZIP archive whose member "metadata.json" holds the description (its other members
// hold compiled shaders and expression scripts) or the JSON text itself; the text is trimmed of
// trailing control bytes and spaces and parsed into a tree. The binary also keeps the status of
// a read: the first failure and the last result.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/json/json_value.h"

class XQZIP;
class XQMEMORYSTREAM;

inline constexpr uint32_t XQSCENE_RESULT_SUCCESS = XQHash_Const8("SUCCESS");
inline constexpr uint32_t XQSCENE_RESULT_OUT_OF_MEMORY = XQHash_Const8("OUT_OF_MEMORY");
inline constexpr uint32_t XQSCENE_RESULT_NO_DATA = 0x0A92B7C5u;
inline constexpr uint32_t XQSCENE_RESULT_EMPTY_DATA = 0xE3BEDA19u;
inline constexpr uint32_t XQSCENE_RESULT_EMPTY_TEXT = 0x5569CDA3u;

// One archive member: its bytes (owned by the binary's archive) and its source hash.
struct XQSCENE_MEMBER {
    const uint8_t* data;
    uint64_t size;
    uint32_t sourceHash;
};

struct XQSCENE_BINARY {
    uint32_t firstFailure = XQSCENE_RESULT_SUCCESS;
    uint32_t lastResult = XQSCENE_RESULT_SUCCESS;
    // The parsed description (its key is left for the caller to name).
    XQJSON_VALUE tree;

    XQSCENE_BINARY();
    XQSCENE_BINARY(const XQSCENE_BINARY&) = delete;
    XQSCENE_BINARY& operator=(const XQSCENE_BINARY&) = delete;
    virtual ~XQSCENE_BINARY();

    // Attaches file data, which must outlive the binary (archive members are read from it on
    // demand): 1, or 0 with the result recorded. No data, length 0, an empty text and a
    // description that does not parse (the parser's code) each fail; a ZIP archive that does not
    // open fails with the archive's code.
    int SetFileData(const void* data, uint64_t length);
    // Clears the record, then fills it with the named member: 1, or 0 when there is no archive,
    // no name or no such member.
    virtual int ReadMember(const char* name, XQSCENE_MEMBER* member);
    // Frees the tree, forgets the text and closes the archive.
    void Deinit();

    // The trimmed text in use.
    const std::string& Text() const { return text_; }

    // Records a result: it becomes the last result, and the first failure while none is kept.
    void Record(uint32_t result) {
        lastResult = result;
        if (firstFailure == XQSCENE_RESULT_SUCCESS) firstFailure = result;
    }

private:
    std::unique_ptr<XQMEMORYSTREAM> stream_;
    std::unique_ptr<XQZIP> archive_;
    std::string text_;
};
