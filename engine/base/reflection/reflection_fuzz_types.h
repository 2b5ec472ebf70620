#pragma once
// Registered types for the reflection fuzz targets: enumerations (sequential and signed), a
// nested structure, bit-fields, fixed arrays of one and two dimensions, an array indexed by an
// enumeration, character arrays of two widths, counted pointers to values and to structures,
// plain and interior pointers, text pointers, pointers counted up to a zero element, a union
// chosen by a selector, a structure ending in an open array, and polymorphic classes reached
// through a base pointer.

#include <cstddef>
#include <cstdint>
#include <new>

#include "engine/base/reflection/reflection.h"
#include "engine/base/reflection/reflection_tables.h"
#include "engine/base/typeid/base_class.h"

namespace xqfuzz_types {

using namespace XQReflect;
using R = XQREFLECTIONDATA;

enum class FZ_COLOR : uint32_t { RED, GREEN, BLUE };

struct FZ_ITEM {
    int32_t id;
    float weight;
    int16_t pair[2];
    FZ_COLOR color;
};

struct FZ_CHOICE {
    uint32_t kind;
    union {
        int32_t a;
        float b;
        uint8_t c;
    } u;
};

// Ends in an open array counted by `count`.
struct FZ_TAIL {
    uint32_t tag;
    uint32_t count;
    int32_t data[1];
};

class FZ_ANIMAL : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0xF0220001u;
    XQBASECLASS_TYPE_OPERATIONS(FZ_ANIMAL, XQBASECLASS, "FZ_ANIMAL");
    int32_t legs = 4;
};

class FZ_DOG : public FZ_ANIMAL {
public:
    static constexpr uint32_t TYPE_ID = 0xF0220002u;
    XQBASECLASS_TYPE_OPERATIONS(FZ_DOG, FZ_ANIMAL, "FZ_DOG");
    double weight = 0;
    int32_t tricks = 0;
};

struct FZ_ROOT {
    int32_t a;
    float b;
    uint16_t flags;  // low:3, high:9 at bit 3
    FZ_COLOR color;
    int32_t shape;  // FZ_SHAPE
    uint32_t valueCount;
    int32_t* values;
    const char* name;
    uint32_t itemCount;
    FZ_ITEM* items;
    FZ_ITEM* second;
    int16_t* interior;
    double wide[2];
    int8_t grid[2][3];
    float byColor[3];  // indexed by FZ_COLOR
    char text[8];
    char16_t text16[4];
    FZ_ITEM inner;
    FZ_CHOICE choice;
    uint64_t big;
    bool on;
    FZ_ANIMAL* pet;
    const char* StringTableChar8;
};

inline R::ENUMVALUE kColorValues[] = {Value("RED", 0), Value("GREEN", 1), Value("BLUE", 2)};
inline XQREFLECTION_TYPE_REGISTRATION kColor = Enum("FZ_COLOR\0RED\0GREEN\0BLUE\0", 4, kColorValues);
inline R::ENUMVALUE kShapeValues[] = {Value("LOW", -5), Value("MID", 3), Value("HIGH", 100)};
inline XQREFLECTION_TYPE_REGISTRATION kShape = Enum("FZ_SHAPE\0LOW\0MID\0HIGH\0", 4, kShapeValues);

inline R::ARRAY kPairDims[] = {Dim(2)};
inline R::MEMBER kItemMembers[] = {
    XQR_FIELD(FZ_ITEM, id),
    XQR_FIELD(FZ_ITEM, weight),
    XQR_FIELD(FZ_ITEM, pair, 0, nullptr, kPairDims),
    XQR_FIELD(FZ_ITEM, color, 0, "FZ_COLOR"),
};
inline XQREFLECTION_TYPE_REGISTRATION kItem =
    Type("FZ_ITEM\0id\0weight\0pair\0FZ_COLOR\0color\0", sizeof(FZ_ITEM), alignof(FZ_ITEM), C, kItemMembers);

inline R::ENUMVALUE kChoiceKindValues[] = {Value("c", 0), Value("a", 1), Value("b", 2)};
inline XQREFLECTION_TYPE_REGISTRATION kChoiceKind = Enum("FZ_CHOICE_KIND\0c\0a\0b\0", 4, kChoiceKindValues);
inline R::MEMBER kChoiceUnionMembers[] = {
    Member("a", "int", 0, 4, R::INT),
    Member("b", "float", 0, 4, R::FLOAT),
    Member("c", "u8", 0, 1, R::INT, UNSIGNED),
};
inline XQREFLECTION_TYPE_REGISTRATION kChoiceUnion =
    Type("FZ_CHOICE::__t\0a\0b\0c\0", 4, 4, C, kChoiceUnionMembers, nullptr, R::UNION);
inline R::MEMBER kChoiceMembers[] = {
    Member("kind", "FZ_CHOICE_KIND", 0, 4, R::ENUM, UNSIGNED | SELECTOR),
    Member("u", "FZ_CHOICE::__t", 4, 4, R::UNION, SELECTOR),
};
inline XQREFLECTION_TYPE_REGISTRATION kChoice = Type("FZ_CHOICE\0kind\0u\0", 8, 4, C, kChoiceMembers);

inline R::ARRAY kTailDims[] = {Dim(0)};
inline R::MEMBER kTailMembers[] = {
    XQR_FIELD(FZ_TAIL, tag),
    XQR_FIELD(FZ_TAIL, count, COUNTED),
    Member("data", "int", offsetof(FZ_TAIL, data), 4, R::INT, COUNTED, kTailDims),
};
inline XQREFLECTION_TYPE_REGISTRATION kTail =
    Type("FZ_TAIL\0tag\0count\0data\0", offsetof(FZ_TAIL, data), 4, C | ZSA, kTailMembers);

inline uint32_t OffsetIn(const void* object, const void* field) {
    return static_cast<uint32_t>(static_cast<const uint8_t*>(field) - static_cast<const uint8_t*>(object));
}

inline R::ARRAY kWideDims[] = {Dim(2)};
inline R::ARRAY kGridDims[] = {Dim(2), Dim(3)};
inline R::ARRAY kByColorDims[] = {Dim(3, "FZ_COLOR")};
inline R::ARRAY kTextDims[] = {Dim(8)};
inline R::ARRAY kText16Dims[] = {Dim(4)};
inline R::MEMBER kRootMembers[] = {
    XQR_FIELD(FZ_ROOT, a),
    XQR_FIELD(FZ_ROOT, b),
    Member("low", "u16", offsetof(FZ_ROOT, flags), 2, R::INT, UNSIGNED | BITS(3, 0)),
    Member("high", "u16", offsetof(FZ_ROOT, flags), 2, R::INT, UNSIGNED | BITS(9, 3)),
    XQR_FIELD(FZ_ROOT, color, 0, "FZ_COLOR"),
    Member("shape", "FZ_SHAPE", offsetof(FZ_ROOT, shape), 4, R::ENUM),
    XQR_FIELD(FZ_ROOT, valueCount, COUNTED),
    XQR_FIELD(FZ_ROOT, values, COUNTED),
    XQR_FIELD(FZ_ROOT, name),
    XQR_FIELD(FZ_ROOT, itemCount, COUNTED),
    XQR_FIELD(FZ_ROOT, items, COUNTED, "FZ_ITEM"),
    XQR_FIELD(FZ_ROOT, second, 0, "FZ_ITEM"),
    XQR_FIELD(FZ_ROOT, interior),
    XQR_FIELD(FZ_ROOT, wide, 0, nullptr, kWideDims),
    XQR_FIELD(FZ_ROOT, grid, 0, nullptr, kGridDims),
    XQR_FIELD(FZ_ROOT, byColor, 0, nullptr, kByColorDims),
    XQR_FIELD(FZ_ROOT, text, 0, nullptr, kTextDims),
    XQR_FIELD(FZ_ROOT, text16, 0, nullptr, kText16Dims),
    XQR_FIELD(FZ_ROOT, inner, 0, "FZ_ITEM"),
    XQR_FIELD(FZ_ROOT, choice, 0, "FZ_CHOICE"),
    XQR_FIELD(FZ_ROOT, big),
    XQR_FIELD(FZ_ROOT, on),
    Member("pet", "FZ_ANIMAL", offsetof(FZ_ROOT, pet), sizeof(FZ_ANIMAL), R::STRUCT, PTR(1)),
    XQR_FIELD(FZ_ROOT, StringTableChar8),
};
inline XQREFLECTION_TYPE_REGISTRATION kRoot = Type(
    "FZ_ROOT\0a\0b\0low\0high\0FZ_COLOR\0color\0shape\0valueCount\0values\0name\0itemCount\0FZ_ITEM\0items\0"
    "FZ_ITEM\0second\0interior\0wide\0grid\0byColor\0text\0text16\0FZ_ITEM\0inner\0FZ_CHOICE\0choice\0big\0on\0"
    "FZ_ANIMAL\0pet\0StringTableChar8\0",
    sizeof(FZ_ROOT), alignof(FZ_ROOT), C | H, kRootMembers);

// Pointers counted up to a zero element: a plain character pointer and a zero-terminated array.
struct FZ_TEXTS {
    char* chars;
    int16_t* terms;
};
inline R::MEMBER kTextsMembers[] = {
    XQR_FIELD(FZ_TEXTS, chars),
    XQR_FIELD(FZ_TEXTS, terms, ZEROTERM),
};
inline XQREFLECTION_TYPE_REGISTRATION kTexts =
    Type("FZ_TEXTS\0chars\0terms\0", sizeof(FZ_TEXTS), alignof(FZ_TEXTS), C | H, kTextsMembers);

// Registers every type once; returns the root type.
inline R* Register() {
    static R* root = [] {
        XQReflection_RunRegistrations();
        static FZ_DOG dog;
        static R::MEMBER animalMembers[] = {Base("XQBASECLASS", 0, sizeof(XQBASECLASS)),
                                            Member("legs", "int", OffsetIn(&dog, &dog.legs), 4, R::INT)};
        static R::MEMBER dogMembers[] = {Base("FZ_ANIMAL", 0, sizeof(FZ_ANIMAL)),
                                         Member("weight", "f64", OffsetIn(&dog, &dog.weight), 8, R::FLOAT),
                                         Member("tricks", "int", OffsetIn(&dog, &dog.tricks), 4, R::INT)};
        static XQREFLECTION_TYPE_REGISTRATION animal =
            Type("FZ_ANIMAL\0legs\0", sizeof(FZ_ANIMAL), alignof(FZ_ANIMAL), C | P | D | H, animalMembers,
                 [](void* p) { new (p) FZ_ANIMAL(); });
        static XQREFLECTION_TYPE_REGISTRATION dogType =
            Type("FZ_DOG\0weight\0tricks\0", sizeof(FZ_DOG), alignof(FZ_DOG), C | P | D | H, dogMembers,
                 [](void* p) { new (p) FZ_DOG(); });
        for (XQREFLECTION_TYPE_REGISTRATION* r : {&kColor, &kShape, &kItem, &kChoiceKind, &kChoiceUnion, &kChoice,
                                                  &kTail, &animal, &dogType, &kRoot, &kTexts})
            r->Register();
        return XQREFLECTION_Find(xqreflection_hash::NameHash("FZ_ROOT"));
    }();
    return root;
}

inline R* Find(const char* name) { return XQREFLECTION_Find(xqreflection_hash::NameHash(name)); }

}  // namespace xqfuzz_types
