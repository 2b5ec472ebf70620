#pragma once
// In-memory JSON document: a tree of fixed-size nodes. Object members keep their order and are
// found by the CRC-32 name hash of their key; every scalar is read through a typed getter that
// takes a default, so a missing or mistyped member never fails a caller. The parser
// (XQJSON_PARSER) builds trees from plain or compressed text and merges texts into existing
// trees; ToText and XQJSON_WRITER (json_writer.h) write them back.

#include <cstdint>

struct XQHEAPINTERFACE;
class XQARENAHEAP;
class XQCHUNKHEAP_CARVER;
class XQTEXT_SINK;

using XQJSON_INT128 = __int128;
using XQJSON_UINT128 = unsigned __int128;

// Four floats (x, y, z, w).
struct XQFLOAT4 {
    float x, y, z, w;
};

enum XQJSON_KIND : uint32_t {
    XQJSON_NONE = 0,
    XQJSON_OBJECT = 1,
    XQJSON_ARRAY = 2,
    XQJSON_STRING = 3,
    XQJSON_STRING_CRC = 4,
    XQJSON_FLOAT = 5,
    XQJSON_INT = 6,
    XQJSON_BOOL = 7,
};

// Node-kind names ("NONE", "OBJECT", ...), indexed by kind.
extern const char* const XQJSON_KIND_NAMES[8];

// Type word bits.
inline constexpr uint32_t XQJSON_KIND_MASK = 0x7u;
inline constexpr uint32_t XQJSON_SIGN_FLAG = 0x8u;
inline constexpr uint32_t XQJSON_OWNED_FLAG = 0x10u;
inline constexpr uint32_t XQJSON_COUNT_SHIFT = 5;

// Text-writer format flags (ToText and XQJSON_WRITER).
inline constexpr uint32_t XQJSON_FORMAT_DEPTH_MASK = 0xFFFFu;
inline constexpr uint32_t XQJSON_FORMAT_COMPACT = 0x10000u;
inline constexpr uint32_t XQJSON_FORMAT_SINGLE_LINE = 0x20000u;
inline constexpr uint32_t XQJSON_FORMAT_BOOL_AS_NUMBER = 0x40000u;
inline constexpr uint32_t XQJSON_FORMAT_SKIP_NULL = 0x80000u;
inline constexpr uint32_t XQJSON_FORMAT_NO_KEYS = 0x100000u;
inline constexpr uint32_t XQJSON_FORMAT_DOUBLE_PRECISION = 0x200000u;
inline constexpr uint32_t XQJSON_FORMAT_RAW_UNICODE = 0x400000u;

struct XQJSON_VALUE {
    XQHEAPINTERFACE* heap;  // null: the global heap
    char* key;              // owned member name, or null
    uint32_t keyHash;       // CRC-32 of the key text; 0 without key
    uint32_t type;          // kind, sign flag, owned flag, child count
    union {
        XQJSON_VALUE* children;
        char* string;
        uint32_t crc;
        double number;
        int64_t integer;
        uint64_t bits;
    } payload;

    XQJSON_KIND Kind() const { return static_cast<XQJSON_KIND>(type & XQJSON_KIND_MASK); }
    uint32_t Count() const { return type >> XQJSON_COUNT_SHIFT; }
    bool IsNegative() const { return (type & XQJSON_SIGN_FLAG) != 0; }
    bool IsEmpty() const {
        return Kind() == XQJSON_NONE || ((Kind() == XQJSON_OBJECT || Kind() == XQJSON_ARRAY) && Count() == 0);
    }
    XQJSON_VALUE* Child(uint32_t index) const { return index < Count() ? &payload.children[index] : nullptr; }
    const char* String() const { return Kind() == XQJSON_STRING ? payload.string : nullptr; }

    // Reading: "As" reads this node, "Get" the first member with the hash (default when none).
    bool AsBool(bool defaultValue) const;
    double AsDouble(double defaultValue) const;
    float AsFloat(float defaultValue) const;
    int32_t AsInt(int32_t defaultValue) const;
    int64_t AsInt64(int64_t defaultValue) const;
    XQJSON_INT128 AsInt128(const XQJSON_INT128* defaultValue) const;
    XQJSON_UINT128 AsUInt128(const XQJSON_UINT128* defaultValue) const;
    uint32_t AsStringCrc() const;
    XQFLOAT4 AsVector4(const XQFLOAT4& defaultValue) const;
    bool GetBool(uint32_t hash, bool defaultValue) const;
    double GetDouble(uint32_t hash, double defaultValue) const;
    float GetFloat(uint32_t hash, float defaultValue) const;
    int32_t GetInt(uint32_t hash, int32_t defaultValue) const;
    int64_t GetInt64(uint32_t hash, int64_t defaultValue) const;
    uint32_t GetStringCrc(uint32_t hash, uint32_t defaultValue) const;
    const char* GetString(uint32_t hash, const char* defaultValue) const;
    XQFLOAT4 GetVector4(uint32_t hash, const XQFLOAT4* defaultValue) const;

    // Writing: each setter frees an old value of another kind first (the key stays).
    bool SetBool(bool value);
    void SetFloat(float value);
    void SetDouble(double value);
    void SetInt(int32_t value);
    void SetInt64(int64_t value);
    void SetUInt32(uint32_t value);
    void SetUInt64(uint64_t value);
    void SetStringCrc(uint32_t value);
    bool SetString(const char* text);
    bool SetStringN(const char* text, uint64_t length);
    bool SetInt128(XQJSON_INT128 value);
    bool SetUInt128(XQJSON_UINT128 value);
    bool SetVector4(const XQFLOAT4& value);
    bool SetKey(const char* text);

    // Structure.
    XQJSON_VALUE* AppendChild();
    XQJSON_VALUE* AppendElement();
    XQJSON_VALUE* AddMember(const char* name);
    XQJSON_VALUE* GetOrAddMember(const char* name, bool findOnly);
    XQJSON_VALUE* FindMemberNode(uint32_t hash) const;
    int32_t FindMember(uint32_t hash) const;
    int32_t IndexOf(const XQJSON_VALUE* child) const;
    bool RemoveChild(int32_t index);
    void Free(bool keepKey);
    void CopyFrom(const XQJSON_VALUE* other);
    void MoveFrom(XQJSON_VALUE* other);
    bool OwnChildren();

    // Parsing. Returns the text position where the parser stopped, or null for a null text; the
    // node is left empty on failure.
    const char* Parse(const char* text, bool keepKeyText, bool hashStrings);
    const char* ParseWithHeap(const char* text, XQHEAPINTERFACE* heap, bool keepKeyText, bool hashStrings);

    // Text (json_writer.cpp).
    void ToText(XQTEXT_SINK* stream, uint32_t flags) const;

    // Internal: the shared permanently empty node returned by GetOrAddMember on failure.
    static XQJSON_VALUE* EmptyNode();
    void InitEmpty(XQHEAPINTERFACE* owner) {
        heap = owner;
        key = nullptr;
        keyHash = 0;
        type = 0;
        payload.bits = 0;
    }
};
static_assert(sizeof(XQJSON_VALUE) == 32);

// Receives every key and string text the parser decodes (the table of known names).
class XQJSON_NAME_SINK {
public:
    virtual void AddName(const char* text, uint64_t length) = 0;

protected:
    ~XQJSON_NAME_SINK() = default;
};

// Parser result codes.
inline constexpr uint32_t XQJSON_SUCCESS = 0x504521A8u;
inline constexpr uint32_t XQJSON_OUT_OF_MEMORY = 0x213A9091u;
inline constexpr uint32_t XQJSON_EMPTY_TEXT = 0xCF88E5FDu;
inline constexpr uint32_t XQJSON_NOT_A_CONTAINER = 0x7CEE09F2u;
inline constexpr uint32_t XQJSON_UNEXPECTED_END = 0xE26A1D67u;
inline constexpr uint32_t XQJSON_UNBALANCED_CLOSE = 0x2D6768C5u;
inline constexpr uint32_t XQJSON_MISMATCHED_CLOSE = 0x00566636u;
inline constexpr uint32_t XQJSON_NOT_A_VALUE = 0x91B8E19Du;
inline constexpr uint32_t XQJSON_MISSING_SEPARATOR = 0x8705EA4Au;
inline constexpr uint32_t XQJSON_NO_OPENING_QUOTE = 0x523AF546u;
inline constexpr uint32_t XQJSON_NO_CLOSING_QUOTE = 0xC4657E83u;
inline constexpr uint32_t XQJSON_NEGATIVE_LEVEL = 0x98500AEDu;
inline constexpr uint32_t XQJSON_TOO_DEEP = 0xC73BC8E5u;
inline constexpr uint32_t XQJSON_BUFFER_TOO_SHORT = 0x7A49880Cu;
inline constexpr uint32_t XQJSON_BAD_GZIP_HEADER = 0x4642E58Cu;
inline constexpr uint32_t XQJSON_ZLIB_FAILED = 0xA30221DBu;
inline constexpr uint32_t XQJSON_UNKNOWN_BUFFER = 0xB695D690u;
// ZIP or gzip headers whose sizes point past the end of the buffer, or whose declared size is
// implausible (name hash of "TRUNCATED_ARCHIVE").
inline constexpr uint32_t XQJSON_TRUNCATED_ARCHIVE = 0xEBED9415u;

inline constexpr int XQJSON_MAX_LEVELS = 64;
inline constexpr int XQJSON_SCRATCH_NODES = 64;

// ScanToken results.
inline constexpr int XQJSON_TOKEN_CLOSE = 0;
inline constexpr int XQJSON_TOKEN_OPEN = 1;
inline constexpr int XQJSON_TOKEN_VALUE = 2;
inline constexpr int XQJSON_TOKEN_STOP = 3;

struct XQJSON_PARSER {
    const char* start = nullptr;
    const char* cursor = nullptr;
    int32_t depth = -1;
    int32_t line = 1;
    uint32_t result = XQJSON_SUCCESS;
    uint8_t keepKeyText = 1;
    uint8_t hashStrings = 0;
    XQHEAPINTERFACE* heap = nullptr;
    XQJSON_NAME_SINK* names = nullptr;
    XQJSON_VALUE* poolStart = nullptr;
    XQJSON_VALUE* poolEnd = nullptr;
    // End of the text: the parser never reads at or past it (a zero byte also ends the text).
    const char* end = nullptr;
    // Largest text ParseBuffer decompresses (0: the compression limit, 1 GiB). A declared size
    // above it is refused; below it, the output still grows only with what the data decodes to.
    // Callers that take buffers from the network set a limit of their own far below it.
    uint64_t expandLimit = 0;

    uint32_t ParseInto(uint32_t* result, XQJSON_VALUE* node, const char* text);
    // Parses `length` bytes of text (which need not be zero-terminated).
    uint32_t ParseIntoN(uint32_t* result, XQJSON_VALUE* node, const char* text, uint64_t length);
    XQJSON_VALUE* ParseNew(const char* text);
    uint32_t ParseBuffer(uint32_t* result, XQJSON_VALUE* node, const void* buffer, uint64_t length);
    XQJSON_VALUE* ParseBufferNew(const void* buffer, uint64_t length);
    uint64_t ExpandLimit() const;

    int Begin(const char* text, XQJSON_VALUE* token, bool wantFirstChild);
    int ScanToken(XQJSON_VALUE* token);

    void SkipSpace();
    bool IsDone() const { return depth < 0 || result != XQJSON_SUCCESS; }
    static bool IsWordChar(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    }

private:
    // The parse heap when texts are carved from it directly (set for the length of a parse).
    XQARENAHEAP* arena_ = nullptr;
    // Carves texts and children arrays bound for the global heap (set for the length of a parse).
    XQCHUNKHEAP_CARVER* carver_ = nullptr;

    char* CopyText(const char* text, uint64_t length);
    // Gives a closed container children of its own, exactly as many as it has.
    bool OwnChildren(XQJSON_VALUE* container);
    uint32_t TakeString(const char* begin, const char* close, bool escaped, char** text, uint64_t* length);
    uint32_t TakeStringHash(const char* begin, const char* close, bool escaped, uint32_t* hash);
    // Stores a located string as the token's value (STRING, or STRING_CRC when hashing strings)
    // and checks the separator after it.
    int TakeStringValue(XQJSON_VALUE* token, const char* begin, const char* close, bool escaped);
    bool LocateString(const char** begin, const char** close, bool* escaped);
    bool ReadNumber(XQJSON_VALUE* token);
    int ExpectSeparator();
    void Reset(const char* text, uint64_t length);
    uint32_t Build(XQJSON_VALUE* node);
    uint32_t DecodeEscaped(const char* begin, const char* close, char** text, uint64_t* length);
};
