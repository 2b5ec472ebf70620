#pragma once
// XQSTRING_TABLE: the append-only pool that turns name hashes back into text. Texts are stored
// once under their CRC-32 (the name hash of their UTF-8 form), found again by hash or by text,
// and never removed one by one. One shared table serves the whole process (logs, diagnostics,
// text output of reflected values); components may keep private tables. A table can be filled
// from a strings file (one quoted text per line, optionally preceded by its hash, in UTF-8,
// UTF-16 or UTF-32 with a byte-order mark) and written back to one.

#include <cstdint>

#include "engine/base/threads/critical_section.h"

struct XQHEAPINTERFACE;
struct XQFORMAT_ARGUMENT_LIST;
class XQSTREAM;
class XQSTRING;

inline constexpr uint32_t XQSTRING_TABLE_SUCCESS = 0x504521A8u;
inline constexpr uint32_t XQSTRING_TABLE_NOT_FOUND = 0x4B5E8527u;
inline constexpr uint32_t XQSTRING_TABLE_OUT_OF_MEMORY = 0x213A9091u;
inline constexpr uint32_t XQSTRING_TABLE_SHORT_READ = 0x0E6ED8ACu;
inline constexpr uint32_t XQSTRING_TABLE_UNTERMINATED = 0x5C783FFAu;
inline constexpr uint32_t XQSTRING_TABLE_SHORT_WRITE = 0xA3FE0E7Eu;

struct XQSTRING_TABLE_ENTRY {
    XQSTRING_TABLE_ENTRY* Next;  // next entry of the same bucket
    uint32_t Hash;
    uint32_t Length;  // bytes, without the terminator
    uint32_t Ordinal;
    uint8_t Depth;
    uint8_t Preferred;
    char Text[2];  // UTF-8, zero-terminated; the entry continues past the declared size

    const char* GetText() const { return Text; }
};

struct XQSTRING_TABLE_BLOCK {
    XQSTRING_TABLE_BLOCK* Prev;
    XQSTRING_TABLE_BLOCK* Next;
    uint64_t Allocated;
    XQSTRING_TABLE_ENTRY* First;
    XQSTRING_TABLE_ENTRY* Last;
    char* End;
};
static_assert(sizeof(XQSTRING_TABLE_BLOCK) == 48);

class XQSTRING_TABLE {
public:
    using ADDED_CALLBACK = void (*)(XQSTRING_TABLE_ENTRY* entry, void* userData);
    using FILE_OPEN_CALLBACK = int (*)(const char* path, void* userData);

    XQSTRING_TABLE();
    virtual ~XQSTRING_TABLE();
    XQSTRING_TABLE(const XQSTRING_TABLE&) = delete;
    XQSTRING_TABLE& operator=(const XQSTRING_TABLE&) = delete;

    // The core insert; returns the stored entry (an equal one when the text is known), null when
    // storage cannot be had.
    XQSTRING_TABLE_ENTRY* AddEntry(const char* text, uint32_t length, int preferred, uint32_t hash);
    // Length 0 measures the text. Null, empty texts give null.
    XQSTRING_TABLE_ENTRY* AddString8(const char* text, int32_t length = 0, int preferred = 0);
    XQSTRING_TABLE_ENTRY* AddString16(const char16_t* text, int32_t length = 0, int preferred = 0);
    XQSTRING_TABLE_ENTRY* AddString32(const char32_t* text, int32_t length = 0, int preferred = 0);
    XQSTRING_TABLE_ENTRY* AddLower8(const char* text, int32_t length = 0);
    XQSTRING_TABLE_ENTRY* AddUpper8(const char* text, int32_t length = 0);
    XQSTRING_TABLE_ENTRY* AddUpper16(const char16_t* text, int32_t length = 0);
    XQSTRING_TABLE_ENTRY* AddFormat16(const char16_t* format, XQFORMAT_ARGUMENT_LIST* arguments);
    // printf-style formats (the engine's printf of format arguments).
    XQSTRING_TABLE_ENTRY* AddPrintf8(const char* format, XQFORMAT_ARGUMENT_LIST* arguments);
    XQSTRING_TABLE_ENTRY* AddPrintf16(const char16_t* format, XQFORMAT_ARGUMENT_LIST* arguments);

    XQSTRING_TABLE_ENTRY* FindByHash(uint32_t hash);
    XQSTRING_TABLE_ENTRY* Find8(const char* text, int32_t length = 0);
    XQSTRING_TABLE_ENTRY* Find16(const char16_t* text, int32_t length = 0);
    XQSTRING_TABLE_ENTRY* Find32(const char32_t* text, int32_t length = 0);
    // The text for a hash, a preferred one first; null when unknown.
    const char* Lookup(uint32_t hash);

    // Appends the text of *hash to the builder (with the format spec, when given): the entry's
    // text and SUCCESS; the empty text and SUCCESS for hash 0; otherwise "<crc>xxxxxxxx</crc>"
    // and NOT_FOUND.
    uint32_t* GetText(uint32_t* result, XQSTRING* target, const uint32_t* hash, const char16_t* formatSpec);

    uint32_t* LoadFile(uint32_t* result, const char* path, int preferred, int rawQuotes);
    uint32_t* LoadText(uint32_t* result, const void* bytes, uint64_t count, int preferred, int rawQuotes);
    uint32_t* Write(uint32_t* result, XQSTREAM* output, int preferredOnly, int withHash, int sorted);

    void Rehash(int64_t wanted);
    void Release();
    static int CompareEntries(const XQSTRING_TABLE_ENTRY* a, const XQSTRING_TABLE_ENTRY* b);

    void SetHeap(XQHEAPINTERFACE* heap) { Heap = heap; }
    void SetAddedCallback(ADDED_CALLBACK callback, void* userData) {
        AddedCallback = callback;
        AddedUserData = userData;
    }
    void SetFileOpenCallback(FILE_OPEN_CALLBACK callback, void* userData) {
        FileOpenCallback = callback;
        FileOpenUserData = userData;
    }

    int32_t BlockSize = 0x3FFC00;
    int32_t BucketCount = 0;
    int32_t EntryCount = 0;
    int32_t CollisionCount = 0;
    int32_t ChainedBucketCount = 0;
    int32_t LongestChain = 0;
    uint8_t AutoGrow = 1;
    uint8_t MayAllocateBuckets = 1;
    uint8_t LookupsEnabled = 1;
    uint8_t StringFileRequested = 0;
    uint8_t Notify = 1;
    // Start-up state of the shared table: registered in the object directory, its file enabled,
    // start-up run (XQStringTable_Start).
    uint8_t Registered = 0;
    uint8_t Enabled = 0;
    uint8_t Started = 0;
    XQSTRING_TABLE_ENTRY** Buckets = nullptr;
    XQSTRING_TABLE_BLOCK* FirstBlock = nullptr;
    XQSTRING_TABLE_BLOCK* CurrentBlock = nullptr;
    XQSTRING_TABLE_ENTRY* LastEntry = nullptr;
    XQHEAPINTERFACE* Heap = nullptr;
    uint64_t TotalBlockBytes = 0;
    uint64_t TotalEntryBytes = 0;
    ADDED_CALLBACK AddedCallback = nullptr;
    void* AddedUserData = nullptr;
    FILE_OPEN_CALLBACK FileOpenCallback = nullptr;
    void* FileOpenUserData = nullptr;
    XQCRITICAL_SECTION Lock;

private:
    void LinkEntry(XQSTRING_TABLE_ENTRY* entry);
    XQSTRING_TABLE_ENTRY* AddConverted(const uint32_t* codePoints, int32_t count, int preferred);
};

// Walks the entries in the order of adding. Holds the table's lock from a successful First
// until Next runs off the end: a walk must be completed.
class XQSTRING_TABLE_ITERATOR {
public:
    XQSTRING_TABLE_ENTRY* First(XQSTRING_TABLE* table);
    XQSTRING_TABLE_ENTRY* Next();

private:
    XQSTRING_TABLE* table_ = nullptr;
    XQSTRING_TABLE_BLOCK* block_ = nullptr;
    XQSTRING_TABLE_ENTRY* entry_ = nullptr;
};

// The shared table, created on first use and registered in the object directory; it also
// answers the formatter's name-hash look-ups.
XQSTRING_TABLE* XQStringTable_GetGlobal();
// The text registered for a name hash in the shared table (created on first use): a preferred
// entry first, else the first found; the empty text when the hash is unknown or look-ups are
// off. The formatter's name-hash handler prints this text.
const char* XQStringTable_FindText(uint32_t hash);

// The strings file the shared table loads at start-up.
inline constexpr const char* XQSTRINGTABLE_FILE = "DEBUG:stringtable.txt";
inline constexpr uint32_t XQSTRINGTABLE_NOT_REGISTERED = 0xE88A2E16u;
inline constexpr uint32_t XQSTRINGTABLE_DISABLED = 0xE6032385u;
inline constexpr uint32_t XQSTRINGTABLE_FEATURE = 0x3F4821E7u;
// The shared table's start-up, run by the first look-up that misses: in development and tool
// builds, or when the feature code 0x3F4821E7 is set, the strings file is loaded. Results:
// NOT_REGISTERED for a table that is not the registered one, DISABLED, or the load's result.
uint32_t XQStringTable_Start(XQSTRING_TABLE* table, uint32_t* result);
