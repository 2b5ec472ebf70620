#pragma once
// XQREFLECTION_JSON_WRITER: writes any object of a registered type as JSON text through the JSON
// writer: members become keys named by their registered names, enumerations their value names,
// arrays JSON arrays (objects keyed by enumerator names where an enumeration indexes them), byte
// arrays Base64 text on request, and polymorphic objects carry their type name under
// "__type_name". Names come from the descriptors' name blocks through a private string table
// filled on demand; name-hash values the table does not know are looked up in the global string
// table.

#include <cstdint>

#include "engine/base/reflection/reflection.h"

class XQJSON_WRITER;
class XQSTRING_TABLE;

struct XQREFLECTION_JSON_WRITER {
    static constexpr uint32_t SUCCESS = 0x504521A8u;
    static constexpr uint32_t MISSING_INPUT = 0x69212F35u;
    static constexpr uint32_t NO_DESCRIPTOR = 0x57C25A19u;
    static constexpr uint32_t MODE_ZERO = 0x71440953u;
    static constexpr uint32_t OUT_OF_MEMORY = 0x213A9091u;
    static constexpr uint32_t NAME_WITHOUT_TEXT = 0xC6855AD6u;
    static constexpr uint32_t INDEX_BEYOND_ENUM = 0xA9579A92u;
    static constexpr uint32_t DYNAMIC_ARRAY = 0x1DAC2355u;
    static constexpr uint32_t FLAGGED_MEMBER = 0xBCFE216Au;
    static constexpr uint32_t BAD_SELECTOR = 0x365EA7A4u;
    static constexpr uint32_t BAD_KIND = 0x54CEA78Bu;
    static constexpr uint32_t BAD_BASIC_KIND = 0x031A0059u;
    static constexpr uint32_t MISSING_DATA = 0xFF4958A0u;

    uint8_t AllowDynamicArrays = 1;
    uint8_t AllowFlaggedMembers = 1;  // Extern members
    uint8_t OwnsTable = 0;
    uint8_t SplitByteText = 0;  // unsigned byte arrays as Base64 text
    uint8_t WriteAll = 0;
    uint32_t Result = SUCCESS;
    uint64_t Allocation[2] = {};
    int FormatMode = 1;  // 0 nothing, 1 normal, 2 outermost members without braces
    XQHEAPINTERFACE* Heap = nullptr;
    XQSTRING_TABLE* Table = nullptr;

    XQREFLECTION_JSON_WRITER() = default;
    ~XQREFLECTION_JSON_WRITER() { ReleaseTable(); }
    XQREFLECTION_JSON_WRITER(const XQREFLECTION_JSON_WRITER&) = delete;
    XQREFLECTION_JSON_WRITER& operator=(const XQREFLECTION_JSON_WRITER&) = delete;

    uint32_t Write(uint32_t* result, XQREFLECTIONDATA* type, const void* object, XQJSON_WRITER* json, int mode);
    int WriteObject(XQREFLECTIONDATA* type, const void* object, XQJSON_WRITER* json, const char* key, bool asMember,
                    bool outermost, int firstMember);
    int WriteArray(XQREFLECTIONDATA::MEMBER* member, const char* key, int dimension, const uint8_t* data,
                   XQJSON_WRITER* json, const uint8_t* memberAddress);
    int WriteBasic(XQREFLECTIONDATA::MEMBER* member, XQREFLECTIONDATA* type, const uint8_t* data, const char* key,
                   bool asArray, uint64_t count, uint64_t stride, XQJSON_WRITER* json);
    // Text of a name hash: "" for 0, null when unknown (after adding `type`'s names).
    const char* GetName(uint32_t hash, XQREFLECTIONDATA* type);
    int AddTypeNames(XQREFLECTIONDATA* type);
    // A caller-owned name table to use instead of a private one.
    void SetTable(XQSTRING_TABLE* table);
    void ReleaseTable();

private:
    int Fail(uint32_t code) {
        Result = code;
        return 0;
    }
    const char* IndexKey(XQREFLECTIONDATA::MEMBER* member, int dimension, uint64_t index, bool* ok);
};

// Bytes between elements of a dimension: the record's stride for fixed dimensions, the element
// size for the last pointer level, 8 for the pointer levels before it, 0 beyond.
uint64_t XQReflection_GetDimensionStride(const XQREFLECTIONDATA::MEMBER* member, int dimension);
// 0 when every byte of `count` elements of `size` bytes is zero, else 1.
int XQMemory_IsAllZero(const void* data, uint64_t count, uint64_t size);

// Name tables: private string tables (from `heap`, null meaning the temporary heap) holding the
// texts of name blocks. Several texts may share a hash: Find prefers one that starts like a name
// (a letter, "_" or "$"), among those the shortest, then the first added.
XQSTRING_TABLE* XQReflectionNameTable_Create(XQHEAPINTERFACE* heap);
void XQReflectionNameTable_Destroy(XQSTRING_TABLE* table);
bool XQReflectionNameTable_Add(XQSTRING_TABLE* table, const char* text);
const char* XQReflectionNameTable_Find(XQSTRING_TABLE* table, uint32_t hash);
// Text of a name-hash value: the name table's, else the global string table's; null when
// neither knows it.
const char* XQReflectionNameTable_FindValue(XQSTRING_TABLE* table, uint32_t hash);
