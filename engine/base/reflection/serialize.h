#pragma once
// XQSERIALIZE: saves a root object of a registered type and every object reachable from it
// through pointers as a self-describing bit stream, and loads it back. The stream carries the
// schema of every type it uses, so data written with an older layout of a type loads into the
// current one, converted member by member by name (numbers converted, enumerators matched by
// name); every difference the serialiser cannot settle alone is offered to the caller's
// callback.
//
// Binary stream: a 228-bit header (XQSERIALIZE::FILEHEADER), the schema (full or compact), the
// region table (each region one run of objects, pointers or primitive values), the region
// contents, and a trailer holding the number of bits before it. Least significant bit first.

#include <cstdint>

#include "engine/base/reflection/reflection.h"

class XQREFLECTION_STREAM;
class XQJSON_WRITER;
struct XQJSON_VALUE;
struct XQSERIALIZE_REGION;
struct XQSERIALIZE_BITS;

// Decision callback: (event, information, destination address, destination member, source
// address, source member, level, user data) -> result code. "SUCCESS" means handled.
using XQSERIALIZE_CALLBACK = uint32_t (*)(uint32_t event, void* information, void* destination,
                                          XQREFLECTIONDATA::MEMBER* destinationMember, void* source,
                                          XQREFLECTIONDATA::MEMBER* sourceMember, int level, void* user);

class XQSERIALIZE {
public:
    // The first field of every binary stream (32 bytes in memory, 228 bits in the stream).
    struct FILEHEADER {
        uint32_t Signature;
        uint32_t FileSize;
        uint32_t FileHash;
        uint32_t FileFormatHash;
        uint32_t RootObjectTypeName;
        uint32_t Flags;
        uint32_t Version : 8;
        uint32_t EnumCountBits : 5;
        uint32_t MemberCountBits : 5;
        uint32_t DataTypeBits : 5;
        uint32_t RegionBits : 5;
        uint32_t : 4;
        uint32_t RegionArrayBits : 5;
        uint32_t StringTableCount : 3;
        uint32_t : 24;
    };

    static constexpr uint32_t SIGNATURE = 0xB54628DAu;
    static constexpr uint32_t SIGNATURE_SWAPPED = 0xDA2846B5u;

    // Stream flags.
    static constexpr uint32_t FLAG_EXTERNAL_BITS_MASK = 0x7;  // external reference width: 2^n bits
    static constexpr uint32_t FLAG_BORROWED = 0x8;
    static constexpr uint32_t FLAG_COLLECT_NAMES = 0x10;
    static constexpr uint32_t FLAG_EXTERNAL_NAMES = 0x20;
    static constexpr uint32_t FLAG_HEAP_CHECK = 0x40;
    static constexpr uint32_t FLAG_COMPACT_SCHEMA = 0x80;
    static constexpr uint32_t FLAG_NO_HEADER = 0x100;

    // Region kinds.
    enum REGION_KIND : uint8_t { OBJECT = 0, VAROBJECT, OBJECTS, POINTERS, FLOATS, INTS, BOOLS, STRINGS };

    // Result codes named by their text.
    static constexpr uint32_t SUCCESS = 0x504521A8u;
    static constexpr uint32_t NO_INPUT = 0xFFF0B77Eu;
    static constexpr uint32_t NO_OUTPUT = 0x589DF79Fu;
    static constexpr uint32_t TRUNCATED_FILE = 0x68D3B853u;
    static constexpr uint32_t READ_ERROR = 0x0E6ED8ACu;
    static constexpr uint32_t WRITE_ERROR = 0xA3FE0E7Eu;
    static constexpr uint32_t INVALID_FILE_HASH = 0x140B0B88u;
    static constexpr uint32_t CORRUPT_FILE = 0x10DC7395u;
    static constexpr uint32_t OUT_OF_MEMORY = 0x213A9091u;
    static constexpr uint32_t UNRESOLVED_POINTER = 0x3E1B46C6u;
    static constexpr uint32_t MISSING_POINTER = 0x7AC20775u;
    static constexpr uint32_t MISSING_MEMBER = 0x04BD6CFFu;
    static constexpr uint32_t MISSING_ARRAY_ELEMENT = 0x11C2ECF2u;
    static constexpr uint32_t MISSING_ENUM_VALUE = 0xEC81ABD4u;
    static constexpr uint32_t INVALID_ENUM_VALUE = 0xDF484994u;
    static constexpr uint32_t INVALID_POINTER = 0xC2798358u;
    static constexpr uint32_t MISSING_ROOT_OBJECT = 0x012DC736u;
    static constexpr uint32_t NON_CONSTRUCTABLE_TYPE = 0x29FC2A3Du;
    static constexpr uint32_t OUT_OF_RANGE_ENUM_VALUE = 0xA9579A92u;
    static constexpr uint32_t INVALID_STRING_TABLE = 0xD3029F87u;
    static constexpr uint32_t INVALID_TYPE_SELECTOR = 0x4F6364C2u;
    // Result codes known by number only.
    static constexpr uint32_t FORMAT_HASH_MISMATCH = 0x05596FD3u;
    static constexpr uint32_t STREAM_TOO_LONG = 0x587AFA3Fu;
    static constexpr uint32_t TYPE_NOT_FOUND = 0x7A485B86u;
    static constexpr uint32_t COMPACT_HASH_MISMATCH = 0xC0007C8Eu;
    static constexpr uint32_t BAD_SCHEMA = 0x50C9F501u;
    static constexpr uint32_t KIND_DISAGREES_ENUM = 0x8EA1D6D6u;
    static constexpr uint32_t KIND_DISAGREES_UNION = 0xBB11A09Au;
    static constexpr uint32_t REGION_TYPE_NOT_FOUND = 0x94D5CFD9u;
    static constexpr uint32_t EMPTY_REGION = 0xF052A2BCu;
    static constexpr uint32_t BAD_ROOT_REGION = 0x9C1B3E03u;
    static constexpr uint32_t UNREACHED_REGION = 0xCD66E0D7u;
    static constexpr uint32_t MEMBER_DROPPED = 0x0BE14DCBu;
    static constexpr uint32_t EXTRA_ARRAY_ELEMENT = 0x720FD364u;
    static constexpr uint32_t VALUE_CHANGED = 0xEC4BE564u;
    static constexpr uint32_t CALLBACK_ANSWERED_ZERO = 0x89EE94CEu;
    static constexpr uint32_t MISSING_MEMBER_ACCEPTED = 0x61523E2Du;
    static constexpr uint32_t DIMENSIONS_DIFFER = 0x0396C661u;
    static constexpr uint32_t INDIRECTIONS_DIFFER = 0x7D18CB0Fu;
    static constexpr uint32_t EXTERN_DIFFERS = 0x8764C852u;
    static constexpr uint32_t INDEX_ENUM_DIFFERS = 0xE3446D5Eu;
    static constexpr uint32_t KINDS_INCOMPATIBLE = 0xEAD0923Du;
    static constexpr uint32_t NOT_A_STRUCTURE = 0x39F5243Cu;
    static constexpr uint32_t NOT_AN_ENUMERATION = 0xFA804FFCu;
    static constexpr uint32_t BAD_POINTER_VALUE = 0x93B5AEB8u;
    static constexpr uint32_t SKIPPED_POINTER = 0x07AA7E30u;
    static constexpr uint32_t NO_ROOT_TYPE = 0xFD13CAA1u;
    static constexpr uint32_t ROOT_NOT_BASECLASS = 0x8CE48C3Du;
    static constexpr uint32_t ROOT_NOT_ADDED = 0xC8CC2045u;
    static constexpr uint32_t NO_REGIONS = 0x949F4B91u;
    static constexpr uint32_t EXTERNAL_ID_TOO_WIDE = 0x78ECE1F6u;
    static constexpr uint32_t POINTER_MISMATCH = 0xC1BAB307u;
    static constexpr uint32_t STREAM_TYPE_IN_USE = 0xAB6F6550u;
    static constexpr uint32_t MISSING_STRING_TABLE_8 = 0x94E94A56u;
    static constexpr uint32_t MISSING_STRING_TABLE_16 = 0x4EE6DCD6u;
    static constexpr uint32_t MISSING_STRING_TABLE_32 = 0x7BBD7A4Du;
    // Polymorphic objects: a first word that cannot be a virtual-table pointer; an array whose
    // elements are not all of one class; an array of a class derived from the declared one; an
    // object that does not derive from the type it is reached through.
    static constexpr uint32_t BAD_VTABLE = 0xD5EEACE7u;
    static constexpr uint32_t MIXED_CLASSES_IN_ARRAY = 0x14BDA560u;
    static constexpr uint32_t DERIVED_CLASS_IN_ARRAY = 0x5EA71665u;
    static constexpr uint32_t DYNAMIC_CAST_FAILED = 0x2704F36Du;

    XQSERIALIZE();
    ~XQSERIALIZE();
    XQSERIALIZE(const XQSERIALIZE&) = delete;
    XQSERIALIZE& operator=(const XQSERIALIZE&) = delete;

    // Settings the caller fills before an operation.
    XQHEAPINTERFACE* ObjectHeap = nullptr;   // loaded objects and string tables
    XQHEAPINTERFACE* WorkingHeap = nullptr;  // the serialiser's own tables
    XQSERIALIZE_CALLBACK Callback = nullptr;
    void* CallbackUserData = nullptr;
    uint32_t AllocationFile = 0;
    int AllocationLine = 0;

    // form: 0 binary (the only form this build writes).
    uint32_t Save(XQREFLECTION_STREAM* target, void* root, XQREFLECTIONDATA* rootType, int form, uint32_t flags);
    uint32_t Load(XQREFLECTION_STREAM* source, bool useStreamTypes, uint32_t allocationFile, int allocationLine);
    // One object as JSON without schema or regions (pointer members are skipped with a
    // warning), and read back into `object` (zero-filled and constructed first).
    uint32_t WriteSingleObject(XQJSON_WRITER* json, const void* object, XQREFLECTIONDATA* type);
    uint32_t ReadSingleObject(const XQJSON_VALUE* value, void* object, XQREFLECTIONDATA* type);
    // The loaded root; ownership passes to the caller (null with the borrowed-data flag).
    void* TakeRoot();
    // Frees every table and every region still owned (loaded objects that were not taken).
    void Reset();

    void* Root() const { return m_Root; }
    XQREFLECTIONDATA* RootType() const { return m_RootType; }
    uint32_t FirstError() const { return m_FirstError; }
    uint32_t LastError() const { return m_LastError; }
    uint32_t FirstWarning() const { return m_FirstWarning; }
    uint32_t LastWarning() const { return m_LastWarning; }
    uint32_t StreamFlags() const { return m_Flags; }

private:
    friend struct XQSERIALIZE_WRITER;
    friend struct XQSERIALIZE_READER;
    friend struct XQSERIALIZE_JSON_OUT;
    friend struct XQSERIALIZE_JSON_IN;

    void Error(uint32_t code);
    void Warning(uint32_t code);
    uint32_t Outcome() const;
    // Asks the callback; records and returns the answer ("SUCCESS" when handled).
    uint32_t Ask(uint32_t event, void* information, void* destination, XQREFLECTIONDATA::MEMBER* destinationMember,
                 void* source, XQREFLECTIONDATA::MEMBER* sourceMember, int level);
    void* AllocWorking(uint64_t bytes);
    void FreeRegions(bool keepRoot);

    void* m_Root = nullptr;
    XQREFLECTIONDATA* m_RootType = nullptr;
    uint32_t m_Flags = 0;
    uint32_t m_FirstError = SUCCESS, m_LastError = SUCCESS, m_FirstWarning = SUCCESS, m_LastWarning = SUCCESS;

    // Regions of a load (owned allocations) and the stream types built for it.
    XQSERIALIZE_REGION* m_Regions = nullptr;
    uint64_t m_RegionCount = 0;
    void** m_WorkingBlocks = nullptr;
    uint64_t m_WorkingBlockCount = 0;
    uint64_t m_WorkingBlockCapacity = 0;
};
