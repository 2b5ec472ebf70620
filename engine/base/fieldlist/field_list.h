#pragma once
// Typed key/value list. Every key (a 32-bit name hash) holds one field: an inline array of
// elements of one of twenty types. Fields are sorted by key (unsigned order) so every access is a
// binary search; each field is one heap block. Getters never fail: a missing field gives zero or
// null and, while DoErrorOnUndefinedField is set, a "NOT_FOUND" warning. Setters report
// "WRONG_TYPE", "BAD_INDEX" or "OUT_OF_MEMORY". A list travels as JSON text or as a big-endian
// binary packet (field_list_packet.cpp, field_list_json.cpp).

#include <cstdint>

struct XQHEAPINTERFACE;
class XQTEXT_SINK;
class XQSTRING;
class XQFIELDLIST;

using XQDATE = int64_t;

struct XQNETWORKADDRESS {
    uint32_t address;  // IPv4, host order
    uint16_t port;
    uint16_t second;
};
static_assert(sizeof(XQNETWORKADDRESS) == 8);

// Result codes.
inline constexpr uint32_t XQFIELDLIST_SUCCESS = 0x504521A8u;
inline constexpr uint32_t XQFIELDLIST_OUT_OF_MEMORY = 0x213A9091u;
inline constexpr uint32_t XQFIELDLIST_WRONG_TYPE = 0x337E459Du;
inline constexpr uint32_t XQFIELDLIST_BAD_INDEX = 0x0FC344B8u;
inline constexpr uint32_t XQFIELDLIST_UNKNOWN_ERROR = 0x6C160465u;
inline constexpr uint32_t XQFIELDLIST_NOT_FOUND = 0x4B5E8527u;
inline constexpr uint32_t XQFIELDLIST_UNKNOWN_PACKET_FORMAT = 0x67C6E0FBu;
inline constexpr uint32_t XQFIELDLIST_INVALID_PACKET = 0x4E3910C4u;

// Element types.
enum XQFIELDLIST_TYPE : uint32_t {
    XQFIELD_U8 = 0,
    XQFIELD_S8 = 1,
    XQFIELD_U16 = 2,
    XQFIELD_S16 = 3,
    XQFIELD_U32 = 4,
    XQFIELD_S32 = 5,
    XQFIELD_U64 = 6,
    XQFIELD_S64 = 7,
    XQFIELD_U128 = 8,
    XQFIELD_S128 = 9,
    XQFIELD_VECTOR4 = 10,
    XQFIELD_BOOL8 = 11,
    XQFIELD_STRINGCRC = 12,
    XQFIELD_F32 = 13,
    XQFIELD_XQDATE = 14,
    XQFIELD_XQNETWORKADDRESS = 15,
    XQFIELD_STRING8 = 16,
    XQFIELD_STRING16 = 17,
    XQFIELD_BINARY = 18,
    XQFIELD_XQFIELDLIST = 19,
    XQFIELD_TYPE_COUNT = 20,
};

struct XQFIELDLIST_BINARY {
    void* data;
    uint64_t size;
};

struct XQFIELDLIST_FIELD {
    uint32_t key;
    uint32_t header;  // type (bits 0-4), count (bits 5-30), bit 31 kept as written

    uint32_t Type() const { return header & 0x1Fu; }
    int32_t Count() const { return static_cast<int32_t>((header >> 5) & 0x03FFFFFFu); }
    void SetCount(int32_t count) {
        header = (header & 0x8000001Fu) | ((static_cast<uint32_t>(count) & 0x03FFFFFFu) << 5);
    }
    uint8_t* Elements() { return reinterpret_cast<uint8_t*>(this) + ElementOffset(Type()); }
    const uint8_t* Elements() const { return reinterpret_cast<const uint8_t*>(this) + ElementOffset(Type()); }
    static uint32_t ElementWidth(uint32_t type);
    static uint32_t ElementOffset(uint32_t type) { return (type >= 8 && type <= 10) ? 16 : 8; }

    int8_t GetElement8(int32_t index) const;
    int16_t GetElement16(int32_t index) const;
    int32_t GetElementInt32(int32_t index) const;
    float GetElement32(int32_t index) const;
    void GetElementCrc(uint32_t* out, int32_t index) const;
    int64_t GetElement64(int32_t index) const;
    void GetElementDate(XQDATE* out, int32_t index) const;
    void GetElementAddress(XQNETWORKADDRESS* out, int32_t index) const;
    void GetElement128(void* out16, int32_t index) const;
    void GetElementVector4(float out[4], int32_t index) const;
    const void* GetText(int32_t index) const;
    const void* GetBinaryData(int32_t index) const;
    uint64_t GetBinarySize(int32_t index) const;
    int32_t GetElementAsInt(int32_t index) const;
};

class XQFIELDLIST_READ_ONLY {
public:
    using FIELD = XQFIELDLIST_FIELD;

    uint8_t GetU8(uint32_t key, int32_t index = 0) const;
    int16_t GetS16(uint32_t key, int32_t index = 0) const;
    uint32_t GetU32(uint32_t key, int32_t index = 0) const;
    int32_t GetS32(uint32_t key, int32_t index = 0) const;
    uint64_t GetU64(uint32_t key, int32_t index = 0) const;
    int64_t GetS64(uint32_t key, int32_t index = 0) const;
    void GetVector4(float out[4], uint32_t key, int32_t index = 0) const;
    uint8_t GetBool8(uint32_t key, int32_t index = 0) const;
    float GetF32(uint32_t key, int32_t index = 0) const;
    void GetXQDate(XQDATE* out, uint32_t key, int32_t index = 0) const;
    void GetXQNetworkAddress(XQNETWORKADDRESS* out, uint32_t key, int32_t index = 0) const;
    const char* GetString8(uint32_t key, int32_t index = 0) const;
    const char16_t* GetString16(uint32_t key, int32_t index = 0) const;
    const void* GetBinary(uint32_t key, int32_t index = 0) const;
    const XQFIELDLIST* GetXQFieldList(uint32_t key, int32_t index = 0) const;
    int32_t GetInt(uint32_t key, int32_t index = 0) const;
    double GetDouble(uint32_t key, int32_t index = 0) const;
    void GetStringCrc(uint32_t* out, uint32_t key, int32_t index = 0) const;
    int32_t GetNumberOfElements(uint32_t key) const;
    uint32_t GetRawElement(uint32_t key, int32_t index, const void** data, uint64_t* size) const;

    FIELD* FindField(uint32_t key) const;
    FIELD* FieldAt(int32_t position) const;
    FIELD* FindBinaryField(uint32_t key) const { return FindTyped(key, XQFIELD_BINARY); }
    FIELD* FindBool8Field(uint32_t key) const { return FindTyped(key, XQFIELD_BOOL8); }
    FIELD* FindF32Field(uint32_t key) const { return FindTyped(key, XQFIELD_F32); }
    FIELD* FindIntField(uint32_t key) const;
    FIELD* FindS32Field(uint32_t key) const { return FindTyped(key, XQFIELD_S32); }
    FIELD* FindS64Field(uint32_t key) const { return FindTyped(key, XQFIELD_S64); }
    FIELD* FindString16Field(uint32_t key) const { return FindTyped(key, XQFIELD_STRING16); }
    FIELD* FindString8Field(uint32_t key) const { return FindTyped(key, XQFIELD_STRING8); }
    FIELD* FindStringCrcField(uint32_t key) const { return FindTyped(key, XQFIELD_STRINGCRC); }
    FIELD* FindU32Field(uint32_t key) const { return FindTyped(key, XQFIELD_U32); }
    FIELD* FindU64Field(uint32_t key) const { return FindTyped(key, XQFIELD_U64); }
    FIELD* FindXQDateField(uint32_t key) const { return FindTyped(key, XQFIELD_XQDATE); }
    FIELD* FindXQFieldListField(uint32_t key) const { return FindTyped(key, XQFIELD_XQFIELDLIST); }
    FIELD* FindXQNetworkAddressField(uint32_t key) const { return FindTyped(key, XQFIELD_XQNETWORKADDRESS); }
    FIELD* FindVector4Field(uint32_t key) const { return FindTyped(key, XQFIELD_VECTOR4); }

    int32_t GetCount() const { return m_count; }
    int32_t GetCapacity() const { return m_capacity; }
    XQHEAPINTERFACE* GetHeap() const { return m_heap; }

    // When not 0, a getter that finds no usable field reports a warning.
    int32_t DoErrorOnUndefinedField = 1;

protected:
    XQFIELDLIST_READ_ONLY() = default;
    ~XQFIELDLIST_READ_ONLY() = default;
    // Binary search; returns the position of the key or, when absent, where it would go.
    bool Search(uint32_t key, int32_t* position) const;
    FIELD* FindTyped(uint32_t key, uint32_t type) const;
    // The field for a getter: of an accepted type (mask of type bits), else null with a warning.
    const FIELD* Lookup(uint32_t key, uint32_t acceptedTypes, const char* function) const;
    void Warn(uint32_t key, const char* function) const;

    FIELD** m_fields = nullptr;
    XQHEAPINTERFACE* m_heap = nullptr;
    int32_t m_count = 0;
    int32_t m_capacity = 0;
    int32_t m_initialCapacity = 0;
};

class XQFIELDLIST : public XQFIELDLIST_READ_ONLY {
public:
    explicit XQFIELDLIST(XQHEAPINTERFACE* heap = nullptr, int32_t initialCapacity = 0);
    ~XQFIELDLIST();
    XQFIELDLIST(const XQFIELDLIST&) = delete;
    XQFIELDLIST& operator=(const XQFIELDLIST&) = delete;

    void Clear();
    void Assign(const XQFIELDLIST* other);
    uint32_t Take(XQFIELDLIST* other, uint32_t* result);

    void SetU8(uint32_t* result, uint32_t key, uint8_t value, int32_t index = 0);
    void SetS8(uint32_t* result, uint32_t key, int8_t value, int32_t index = 0);
    void SetU16(uint32_t* result, uint32_t key, uint16_t value, int32_t index = 0);
    void SetS16(uint32_t* result, uint32_t key, int16_t value, int32_t index = 0);
    void SetU32(uint32_t* result, uint32_t key, uint32_t value, int32_t index = 0);
    void SetS32(uint32_t* result, uint32_t key, int32_t value, int32_t index = 0);
    void SetU64(uint32_t* result, uint32_t key, uint64_t value, int32_t index = 0);
    void SetS64(uint32_t* result, uint32_t key, int64_t value, int32_t index = 0);
    void SetU128(uint32_t* result, uint32_t key, const void* value16, int32_t index = 0);
    void SetS128(uint32_t* result, uint32_t key, const void* value16, int32_t index = 0);
    void SetVector4(uint32_t* result, uint32_t key, const float* value4, int32_t index = 0);
    void SetBool8(uint32_t* result, uint32_t key, uint8_t value, int32_t index = 0);
    void SetStringCrc(uint32_t* result, uint32_t key, uint32_t value, int32_t index = 0);
    void SetF32(uint32_t* result, uint32_t key, float value, int32_t index = 0);
    void SetXQDate(uint32_t* result, uint32_t key, const XQDATE* value, int32_t index = 0);
    void SetXQNetworkAddress(uint32_t* result, uint32_t key, XQNETWORKADDRESS value, int32_t index = 0);
    void SetString8(uint32_t* result, uint32_t key, const char* text, int32_t index = 0);
    void SetString8N(uint32_t* result, uint32_t key, const char* text, uint64_t maxLength, int32_t index = 0);
    void SetString16(uint32_t* result, uint32_t key, const char16_t* text, int32_t index = 0);
    void SetBinary(uint32_t* result, uint32_t key, const void* data, uint64_t size, int32_t index = 0);
    void SetXQFieldList(uint32_t* result, uint32_t key, const XQFIELDLIST* list, int32_t index = 0);

    void InsertField(uint32_t* result, FIELD* field);
    void SetField(uint32_t* result, uint32_t key, const FIELD* field);
    void Merge(uint32_t* result, const XQFIELDLIST* other);
    void MergeElement(uint32_t* result, const XQFIELDLIST* other, int32_t index);
    void Remove(uint32_t* result, uint32_t key);
    void RemoveAt(uint32_t* result, int32_t position);
    XQFIELDLIST* CreateXQFieldList(uint32_t key, int32_t index = 0);
    // Nested list at element `index` of the key, created when absent (null on failure).
    XQFIELDLIST* GetOrCreateXQFieldList(uint32_t key, int32_t index);

    // Packets and JSON text (field_list_packet.cpp).
    uint32_t ToPacket(uint32_t* result, uint32_t format, void** buffer, uint64_t* size, XQFIELDLIST* names,
                      XQHEAPINTERFACE* heap) const;
    void WriteJSON(XQTEXT_SINK* text, XQFIELDLIST* names) const;
    uint32_t FromJSON(uint32_t* result, const char* text, XQFIELDLIST* names);
    uint64_t GetBinaryPacketSize(uint64_t* dataOffset = nullptr) const;
    uint32_t WriteBinaryPacket(void* buffer, uint64_t capacity, uint64_t* size) const;
    uint32_t ToBinaryPacket(uint32_t* result, void** buffer, uint64_t* size, XQHEAPINTERFACE* heap) const;
    // A compressed packet is inflated into a buffer that grows with what it decodes to, up to
    // `maxInflated` bytes (0: the compression limit, 1 GiB); callers that take packets from the
    // network pass a limit of their own.
    uint32_t FromBinaryPacket(uint32_t* result, const void* data, uint64_t size, uint32_t compression,
                              uint64_t maxInflated = 0);
    uint32_t ParseBinaryPacket(const void* data, uint64_t size);

    // Message-argument handler (format_argument.h) whose value is a field record: writes every
    // element as an unsigned 64-bit number in decimal, one directly after another. Elements
    // narrower than 8 bytes are widened (the signed types by their sign), wider ones give their
    // first 8 bytes; a record of an unknown type writes nothing.
    static void FormatElements64(XQSTRING* destination, const void* field, const char16_t* format);

    // Copies element `index` of a field into element `toIndex` of this list's field of `key`.
    void CopyElement(uint32_t* result, uint32_t key, const FIELD* field, int32_t index, int32_t toIndex);

private:
    FIELD* PrepareElement(uint32_t* result, uint32_t key, uint32_t type, int32_t index);
    void ReleaseField(FIELD* field);
    void ClearKeepingSlots();
    // Grows the slot array, doubling as one insertion at a time would, until it holds `needed`.
    bool GrowSlots(uint32_t* result, int64_t needed);
};

// Packet format identifiers of ToPacket.
inline constexpr uint32_t XQFIELDLIST_FORMAT_JSON = 0x5D92C8F1u;
inline constexpr uint32_t XQFIELDLIST_FORMAT_BINARY = 0xB6C95773u;

// Number of "NOT_FOUND" warnings the getters have reported (diagnostics and tests).
uint64_t XQFieldList_WarningCount();

// Element operations of the String8, String16 and nested-list fields (records of 8-byte slots).
XQFIELDLIST_FIELD* XQFieldArray_ResizeString8(XQFIELDLIST_FIELD* array, XQHEAPINTERFACE* heap, int32_t count);
XQFIELDLIST_FIELD* XQFieldArray_ResizeString16(XQFIELDLIST_FIELD* array, XQHEAPINTERFACE* heap, int32_t count);
XQFIELDLIST_FIELD* XQFieldArray_ResizeFieldLists(XQFIELDLIST_FIELD* array, XQHEAPINTERFACE* heap, int32_t count);
uint32_t XQFieldArray_SetString8(XQFIELDLIST_FIELD* array, const char* text, XQHEAPINTERFACE* heap, int32_t index);
uint32_t XQFieldArray_SetString8N(XQFIELDLIST_FIELD* array, const char* text, uint64_t length, XQHEAPINTERFACE* heap,
                                  int32_t index);
uint32_t XQFieldArray_SetString16(XQFIELDLIST_FIELD* array, const char16_t* text, XQHEAPINTERFACE* heap, int32_t index);
uint32_t XQFieldArray_SetFieldList(XQFIELDLIST_FIELD* array, const XQFIELDLIST* list, XQHEAPINTERFACE* heap,
                                   int32_t index);
int64_t XQFieldArray_GetString8Size(const XQFIELDLIST_FIELD* array, int32_t index);
XQFIELDLIST_FIELD* XQFieldArray_InitFieldLists(XQFIELDLIST_FIELD* record, uint32_t key, int32_t count);
void XQFieldArray_ClearFieldLists(XQFIELDLIST_FIELD* array);
