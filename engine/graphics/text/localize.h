#pragma once
// Localised strings. String tables are resource objects: while loaded they sit in one process-wide
// registry, and the text of a 32-bit string id comes from the most recently loaded table that has
// it. Texts are formatted with numbered placeholders; a placeholder whose argument is a parameter
// handler map names a key ("{0:PLAYER_NAME:short}") and the handler registered for that key
// writes the value.
//
// A string table in memory (little-endian): four 8-byte header fields (next and previous link,
// node array, text base), each stored as a self-relative offset plus one (0: null); nodes of 64
// bytes (key count <= 8, interior flag, first child, 8 ascending 32-bit keys, 8 three-byte text
// offsets in 16-bit units). Tables come from packages and are checked before they are listed.

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"

struct XQFORMAT_ARGUMENT_LIST;
struct XQHEAPINTERFACE;
class XQSTRING;

inline constexpr uint32_t XQLOCALIZE_INVALID_STRING_TABLE = XQHash_Const8("INVALID_STRING_TABLE");

struct XQLOCALIZE_LINK {
    XQLOCALIZE_LINK* Next;
    XQLOCALIZE_LINK* Previous;
};

class XQLOCALIZE_PARAMETER_HANDLER;
// A handler's place in its key's ring.
struct XQLOCALIZE_HANDLER_LINK : XQLOCALIZE_LINK {
    XQLOCALIZE_PARAMETER_HANDLER* Owner;
};

// The registry of loaded tables: a ring anchor.
struct XQLOCALIZE_STRING_TABLE_REGISTRY {
    XQLOCALIZE_LINK Anchor;
};

XQLOCALIZE_STRING_TABLE_REGISTRY* XQLocalize_GetStringTable();
// The 16-bit text of the id, or null.
const char16_t* XQLocalize_FindString(XQLOCALIZE_STRING_TABLE_REGISTRY* registry, uint32_t id);

// Checks a stored table of `size` bytes: every self-relative target inside the object, nodes
// inside the node array with at most 8 keys, children after their parent and inside the object,
// every text 2-byte aligned and terminated inside the object. "SUCCESS" or
// XQLOCALIZE_INVALID_STRING_TABLE.
uint32_t XQLocalize_ValidateStringTable(const void* table, uint64_t size);
// Loading and unloading of a table object (the string-table handler's operations). Loading
// checks the table first: a bad table is refused (0) and never listed. Both return 1 on success.
int XQLocalize_OnStringTableLoaded(void* handler, void* table, uint64_t size);
int XQLocalize_OnStringTableUnloading(void* handler, void* table);

// String tables are resource objects of type "loc". Registering adds the string-table handler to
// the resource database's handler ring: objects of that type are checked and listed when their
// context loads them (a bad table fails the load with the context's handler-failure result) and
// leave the registry when it unloads them.
inline constexpr uint32_t XQLOCALIZE_STRING_TABLE_TYPE = XQHash_Const8("loc");
void XQLocalize_RegisterResourceHandler();

// Reads a parameter key at a 16-bit cursor: returns the case-insensitive name hash of the
// characters up to ':', '}' or the end (0 when empty) and leaves the cursor at the format that
// follows (after the ':', at an empty text for '}', or at the terminator).
uint32_t XQLocalize_ReadParameterKey(const char16_t** cursor);

// Argument formatters: a string id (value: const uint32_t*) appends its text (empty when
// missing) with the placeholder's format; a handler map (value: XQLOCALIZE_PARAMETER_HANDLER_MAP*
// const*) dispatches on the placeholder's key.
void XQLocalize_FormatStringId(XQSTRING* builder, const void* value, const char16_t* format);
void XQLocalize_ProcessParameterArgument(XQSTRING* builder, const void* value, const char16_t* format);

class XQLOCALIZESTRINGBUFFER {
public:
    // Formats the text of `id` into the builder with the argument list given as the one variadic
    // argument (an XQFORMAT_ARGUMENT_LIST*, or null); the list's cursor is reset first. A missing
    // id asserts "unable to localize string" and leaves the builder unchanged.
    static void Format(XQSTRING* buffer, uint32_t id, ...);
};

struct XQLOCALIZE_PARAMETER_HANDLER_MAP;

// A handler for one parameter key; concrete handlers are the game's. The first reference
// registers it in the global map, the last release removes it.
class XQLOCALIZE_PARAMETER_HANDLER {
public:
    explicit XQLOCALIZE_PARAMETER_HANDLER(const char* key);
    virtual ~XQLOCALIZE_PARAMETER_HANDLER();
    XQLOCALIZE_PARAMETER_HANDLER(const XQLOCALIZE_PARAMETER_HANDLER&) = delete;
    XQLOCALIZE_PARAMETER_HANDLER& operator=(const XQLOCALIZE_PARAMETER_HANDLER&) = delete;

    // Writes the parameter's text; `format` is the placeholder's text after the key.
    virtual void ProcessParameter(XQLOCALIZE_PARAMETER_HANDLER_MAP* map, XQSTRING* builder, const char16_t* format) = 0;

    int32_t AddRef();
    int32_t Release();

    XQLOCALIZE_HANDLER_LINK Link;
    uint32_t Key;
    int32_t References = 0;
};

struct XQLOCALIZE_PARAMETER_HANDLER_LIST {
    XQLOCALIZE_LINK Link;
    static constexpr uint32_t TYPE_ID = 0xEA3A83A5u;
    // Runs the handler of the key named at the start of `format`.
    static void FindAndProcessParameter(XQSTRING* builder, XQLOCALIZE_PARAMETER_HANDLER_MAP* const* map,
                                        const char16_t* format);
};

inline constexpr int32_t XQLOCALIZE_HANDLER_MAP_CAPACITY = 256;

struct XQLOCALIZE_PARAMETER_HANDLER_MAP {
    XQLOCALIZE_PARAMETER_HANDLER_LIST Anchors[XQLOCALIZE_HANDLER_MAP_CAPACITY];
    uint32_t Keys[XQLOCALIZE_HANDLER_MAP_CAPACITY];
    XQLOCALIZE_PARAMETER_HANDLER_LIST* Values[XQLOCALIZE_HANDLER_MAP_CAPACITY];
    int32_t LargestProbe;
    int32_t KeyCount;
    int32_t ReportMissingHandlers;
    int32_t HighWater;
    int32_t Capacity;

    static void Create(XQLOCALIZE_PARAMETER_HANDLER_MAP** out, XQHEAPINTERFACE* heap);
    static void Destroy(XQLOCALIZE_PARAMETER_HANDLER_MAP** holder);
    static void InsertKey(XQLOCALIZE_PARAMETER_HANDLER_MAP* map, uint32_t key);
    static void RemoveKey(XQLOCALIZE_PARAMETER_HANDLER_MAP* map, uint32_t key);
    static void Prepend(XQLOCALIZE_PARAMETER_HANDLER_MAP** holder, XQLOCALIZE_PARAMETER_HANDLER* handler);
    static void Remove(XQLOCALIZE_PARAMETER_HANDLER_MAP** holder, XQLOCALIZE_PARAMETER_HANDLER* handler);
    // The list of a key, or null when the key is not in the map.
    XQLOCALIZE_PARAMETER_HANDLER_LIST* Find(uint32_t key);
};

// The process-wide map (created on first use from the localisation budget's heap).
XQLOCALIZE_PARAMETER_HANDLER_MAP** XQLocalize_GetGlobalHandlerMap();
// The heap of the localisation memory budget. The game library installs the provider at
// start-up; without one the global heap is used.
void XQLocalize_SetBudgetHeapProvider(XQHEAPINTERFACE* (*provider)(int32_t budget));
