#pragma once
// The reflection registry: static descriptors of the program's structures, unions and
// enumerations, found by the name hash of their type names, and the questions a descriptor
// answers about a concrete object (member lookup, counts, strides, unions, zero tests and value
// access of any width, bit position and byte order).

#include <cstdint>

struct XQHEAPINTERFACE;

using XQREFLECTION_INT128 = __int128;
using XQREFLECTION_UINT128 = unsigned __int128;

struct XQREFLECTIONDATA;
using XQREFLECTION_CONSTRUCT_FN = void (*)(void* object);

struct XQREFLECTIONDATA {
    enum DATATYPE : uint8_t { VOID = 0, FUNCTION, VTABLE, FLOAT, INT, BOOL, CHAR, ENUM, STRUCT, UNION };

    // One per registered type or enumeration (40 bytes).
    struct HEADER {
        uint32_t TypeName;
        uint32_t DataType : 4;
        uint32_t : 28;
        uint32_t AlignLog2 : 6;
        uint32_t : 26;
        uint32_t Constructable : 1;
        uint32_t Polymorphic : 1;
        uint32_t XQBaseClass : 1;
        uint32_t SequentialEnum : 1;
        uint32_t Unsigned : 1;
        uint32_t HasZeroSizeArray : 1;
        uint32_t HasDestructor : 1;
        uint32_t HasPointers : 1;
        uint32_t BigEndian : 1;
        uint32_t MemberBits : 4;
        uint32_t : 19;
        uint32_t MemberCount;
        uint32_t Size;
        uint32_t TypeHash32;
        uint32_t Padding;
        uint64_t TypeHash64;
    };

    // One per array dimension, outermost first (24 bytes).
    struct ARRAY {
        uint32_t Count;
        uint32_t IndexType;
        uint32_t Stride;
        uint32_t Padding;
        XQREFLECTIONDATA* ReflectionData;

        XQREFLECTIONDATA* ResolveIndexType();
    };

    // One per enumerator (12 bytes, packed).
    struct __attribute__((packed)) ENUMVALUE {
        uint32_t Name;
        int64_t Value;
    };

    // One per data member, base classes first (40 bytes).
    struct MEMBER {
        uint32_t Name;
        uint32_t TypeName;
        uint32_t Offset;
        uint32_t ElementSize;
        uint8_t ConstFlags;
        uint8_t BitSize;
        uint8_t BitOffset;
        uint8_t DataType : 4;
        uint8_t AlignLog2 : 4;
        uint8_t Unsigned : 1;
        uint8_t Virtual : 1;
        uint8_t NonSerializable : 1;
        uint8_t ArrayCountMarker : 1;
        uint8_t ZeroTerminate : 1;
        uint8_t TypeSelector : 1;
        uint8_t Extern : 1;
        uint8_t BigEndian : 1;
        uint8_t Public : 1;
        uint8_t Ptr64 : 1;
        uint8_t Reference : 1;
        uint8_t Indirections : 3;
        uint8_t : 2;
        uint8_t Dimensions : 4;
        uint8_t : 4;
        uint8_t Reserved;
        ARRAY* Array;
        XQREFLECTIONDATA* ReflectionData;

        // Canonical builtin name hash ("u32", "float", "bool8" ...) of a FLOAT/INT/BOOL/CHAR member.
        uint32_t GetBuiltinTypeName() const;
        bool ParseBuiltinTypeName(const char* text);
        void FixStrides();
        XQREFLECTIONDATA* ResolveType();

        bool IsEmpty();
        bool IsBaseClass() const;
        bool IsNamedKind() const { return DataType >= ENUM; }
        bool IsScalarKind() const { return DataType >= FLOAT && DataType <= CHAR; }
        int Levels() const { return Dimensions + Indirections; }
        // Address of this member within `object` (follows a Virtual member's stored offset).
        void* AddressIn(void* object) const;

        MEMBER* GetCountMember();
        MEMBER* GetSelectorMember();
        uint64_t GetCount(const void* memberAddress, const void* elementAddress, int level);
        uint64_t GetTotalCount(const void* memberAddress);
        uint64_t GetZeroTerminatedCount(const void* buffer, int level);
        bool IsZeroTerminatedLevel(int level) const;
        uint64_t GetLevelStride(int level) const;
        int GetSelectedAlternative(const void* memberAddress);
        uint32_t GetSelectorName(const void* memberAddress);
        bool IsZero(const void* memberAddress, bool skipNonSerializable);
        bool IsZeroElement(const void* elementAddress, bool skipNonSerializable);

        uint64_t GetValue(const void* element) const;
        int64_t GetSignedValue(const void* element) const;
        void SetValue(void* element, uint64_t value) const;
        XQREFLECTION_UINT128 GetValue128(const void* element) const;
        XQREFLECTION_INT128 GetSignedValue128(const void* element) const;
        void SetValue128(void* element, XQREFLECTION_UINT128 value) const;
        double GetFloat(const void* element) const;
        void SetFloat(void* element, double value) const;
    };

    int32_t MemberCount;
    MEMBER* Members;
    int32_t ValueCount;
    ENUMVALUE* Values;
    HEADER* Header;
    const char* Names;
    XQREFLECTION_CONSTRUCT_FN Construct;
    XQREFLECTIONDATA* Next;

    uint32_t TypeName() const { return Header->TypeName; }
    uint32_t Kind() const { return Header->DataType; }
    uint32_t Size() const { return Header->Size; }
    bool IsEnum() const { return Header->DataType == ENUM; }
    bool IsUnion() const { return Header->DataType == UNION; }
    // The construct function without the serialiser's walk mark.
    XQREFLECTION_CONSTRUCT_FN GetConstruct() const;
    void ConstructObject(void* object) const;

    uint32_t GetLayoutHash32(bool includePointers);
    uint64_t GetLayoutHash64(bool includePointers);

    MEMBER* FindMember(uint32_t name);
    int GetMemberIndex(uint32_t name);
    ENUMVALUE* FindEnumValueByName(uint32_t name);
    int GetEnumIndexByName(uint32_t name);
    ENUMVALUE* FindEnumValueByValue(int64_t value);
    int GetEnumIndexByValue(int64_t value);
    int GetSerializableMemberCount();
    int GetTrailingEmptyMemberCount();
    bool IsNameHashWrapper() const;
    int64_t GetBaseClassOffset(uint32_t typeName);
    MEMBER* FindTrailingArray(uint64_t* offset);
    uint64_t GetTrailingArrayCount(const void* object);
    uint64_t GetSizeWithTrailingArray(const void* object);
    uint64_t GetSizeForTrailingCount(uint64_t count);
    bool IsZero(const void* object, bool skipNonSerializable);
    int64_t GetEnumValue(const void* value) const;
    void SetEnumValue(void* value, int64_t v) const;
};

static_assert(sizeof(XQREFLECTIONDATA::HEADER) == 40);
static_assert(sizeof(XQREFLECTIONDATA::MEMBER) == 40);
static_assert(sizeof(XQREFLECTIONDATA::ARRAY) == 24);
static_assert(sizeof(XQREFLECTIONDATA::ENUMVALUE) == 12);
static_assert(sizeof(XQREFLECTIONDATA) == 64);

struct XQREFLECTION_REGISTRY {
    XQREFLECTIONDATA* Head;
    XQREFLECTIONDATA** IndexNodes;
    uint32_t* IndexKeys;
    int32_t Count;
    int32_t DuplicateCount;
    uint64_t DuplicateBytes;
    uint64_t TotalBytes;

    // Builds the lookup index when none exists; null means the process default heap.
    void BuildIndex(XQHEAPINTERFACE* heap);
    XQREFLECTIONDATA* Find(uint32_t typeName);
};
static_assert(sizeof(XQREFLECTION_REGISTRY) == 48);

// Object-directory key of the registry.
inline constexpr uint32_t XQREFLECTION_REGISTRY_KEY = 0x38E711D0u;

XQREFLECTION_REGISTRY* XQREFLECTION_GetRegistry();
XQREFLECTIONDATA* XQREFLECTION_RegisterEnum(XQREFLECTIONDATA* node, XQREFLECTIONDATA::HEADER* header,
                                            XQREFLECTIONDATA::ENUMVALUE* values, const char* names);
XQREFLECTIONDATA* XQREFLECTION_RegisterType(XQREFLECTIONDATA* node, XQREFLECTIONDATA::HEADER* header,
                                            XQREFLECTIONDATA::MEMBER* members, const char* names,
                                            XQREFLECTION_CONSTRUCT_FN construct);
// Finds a registered type by name hash (the registry's Find).
XQREFLECTIONDATA* XQREFLECTION_Find(uint32_t typeName);

// Bits needed for the values 0..n-1 and 0..n.
int XQReflection_IndexWidth(uint64_t n);
int XQReflection_ValueWidth(uint64_t n);
// Descriptor bytes of one node as the registry counts them.
uint64_t XQReflection_NodeBytes(const XQREFLECTIONDATA* node);
