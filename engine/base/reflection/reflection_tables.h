#pragma once
// Registration tables: compile-time builders for the static descriptor records of a type or an
// enumeration, the one-object registration record that owns them, and registration groups run
// at start-up in a declared order.
//
// A type is described by a member table built with XQReflect::Member (explicit fields) or the
// XQR_FIELD macros (fields deduced from a C++ member), a name block, and one
// XQREFLECTION_TYPE_REGISTRATION. Everything is constant-initialised static data: registering is
// one list push per type, and nothing is allocated.
//
//   static XQREFLECTIONDATA::MEMBER kLerpMembers[] = {XQR_FIELD(MTH_LERP2, x0), XQR_FIELD(MTH_LERP2, x1)};
//   static XQREFLECTION_TYPE_REGISTRATION kLerp =
//       XQReflect::Type("MTH_LERP2\0x0\0x1\0", sizeof(MTH_LERP2), alignof(MTH_LERP2), XQReflect::C, kLerpMembers);
//   ... kLerp.Register();   // from the group's registration function

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

#include "engine/base/reflection/reflection.h"
#include "engine/base/reflection/reflection_hash.h"
#include "engine/base/typeid/base_class.h"

namespace XQReflect {

using DATA = XQREFLECTIONDATA;

// Header flags.
inline constexpr uint32_t C = 1u << 0;    // Constructable
inline constexpr uint32_t P = 3u << 1;    // Polymorphic together with XQBaseClass
inline constexpr uint32_t SEQ = 1u << 3;  // SequentialEnum
inline constexpr uint32_t UNS = 1u << 4;  // Unsigned (enumerations)
inline constexpr uint32_t ZSA = 1u << 5;  // HasZeroSizeArray
inline constexpr uint32_t D = 1u << 6;    // HasDestructor
inline constexpr uint32_t H = 1u << 7;    // HasPointers
inline constexpr uint32_t BE = 1u << 8;   // BigEndian

// Member options.
inline constexpr uint64_t UNSIGNED = 1ull << 0;
inline constexpr uint64_t NONSERIAL = 1ull << 1;
inline constexpr uint64_t PUBLIC = 1ull << 2;
inline constexpr uint64_t COUNTED = 1ull << 3;  // ArrayCountMarker
inline constexpr uint64_t ZEROTERM = 1ull << 4;
inline constexpr uint64_t SELECTOR = 1ull << 5;  // TypeSelector
inline constexpr uint64_t EXTERN = 1ull << 6;
inline constexpr uint64_t BIGENDIAN = 1ull << 7;
inline constexpr uint64_t VIRTUAL = 1ull << 8;
inline constexpr uint64_t BITFIELD = 1ull << 9;
constexpr uint64_t CONSTS(uint8_t constFlags) { return static_cast<uint64_t>(constFlags) << 16; }
constexpr uint64_t PTR(uint8_t levels) { return static_cast<uint64_t>(levels & 7) << 24; }
constexpr uint64_t ALIGN(uint8_t log2) { return static_cast<uint64_t>(log2 & 15) << 28; }
// A bit-field of `width` bits starting at bit `first` of its storage unit.
constexpr uint64_t BITS(uint8_t width, uint8_t first) {
    return BITFIELD | (static_cast<uint64_t>(width) << 32) | (static_cast<uint64_t>(first) << 40);
}

constexpr uint8_t Log2(uint64_t v) {
    uint8_t r = 0;
    while (v > 1) {
        v >>= 1;
        ++r;
    }
    return r;
}

// A member with `dimCount` array dimensions whose records start at `dims` (outermost first).
// The count is required with a pointer: a table passed by its name goes to the overload below,
// which takes the count from the table itself.
constexpr DATA::MEMBER Member(const char* name, const char* typeName, uint32_t offset, uint32_t elementSize,
                              DATA::DATATYPE kind, uint64_t options, DATA::ARRAY* dims, uint8_t dimCount) {
    DATA::MEMBER m{};
    m.Name = xqreflection_hash::NameHash(name);
    m.TypeName = xqreflection_hash::NameHash(typeName);
    m.Offset = offset;
    m.ElementSize = elementSize;
    m.ConstFlags = static_cast<uint8_t>(options >> 16);
    if (options & BITFIELD) {
        m.BitSize = static_cast<uint8_t>(options >> 32);
        m.BitOffset = static_cast<uint8_t>(options >> 40);
    } else {
        m.BitSize = elementSize * 8u < 256u ? static_cast<uint8_t>(elementSize * 8u) : 0;
        m.BitOffset = 0;
    }
    m.DataType = kind;
    m.AlignLog2 = static_cast<uint8_t>((options >> 28) & 15);
    m.Unsigned = (options & UNSIGNED) ? 1 : 0;
    m.Virtual = (options & VIRTUAL) ? 1 : 0;
    m.NonSerializable = (options & NONSERIAL) ? 1 : 0;
    m.ArrayCountMarker = (options & COUNTED) ? 1 : 0;
    m.ZeroTerminate = (options & ZEROTERM) ? 1 : 0;
    m.TypeSelector = (options & SELECTOR) ? 1 : 0;
    m.Extern = (options & EXTERN) ? 1 : 0;
    m.BigEndian = (options & BIGENDIAN) ? 1 : 0;
    m.Public = (options & PUBLIC) ? 1 : 0;
    m.Indirections = static_cast<uint8_t>((options >> 24) & 7);
    m.Dimensions = dimCount & 15;
    m.Array = dims;
    m.ReflectionData = nullptr;
    return m;
}
// A member that is not an array.
constexpr DATA::MEMBER Member(const char* name, const char* typeName, uint32_t offset, uint32_t elementSize,
                              DATA::DATATYPE kind, uint64_t options = 0) {
    return Member(name, typeName, offset, elementSize, kind, options, nullptr, 0);
}
// An array member with one dimension per record of `dims`.
template <size_t N>
constexpr DATA::MEMBER Member(const char* name, const char* typeName, uint32_t offset, uint32_t elementSize,
                              DATA::DATATYPE kind, uint64_t options, DATA::ARRAY (&dims)[N]) {
    static_assert(N <= 15, "a member has at most 15 array dimensions");
    return Member(name, typeName, offset, elementSize, kind, options, &dims[0], static_cast<uint8_t>(N));
}
// A base-class member: name and type are both the base class's name.
constexpr DATA::MEMBER Base(const char* baseName, uint32_t offset, uint32_t size, uint64_t options = 0) {
    return Member(baseName, baseName, offset, size, DATA::STRUCT, options);
}
// The virtual-table pointer of XQBASECLASS.
constexpr DATA::MEMBER VTablePointer() {
    return Member("__vfptr", "void", 0, 0, DATA::VTABLE, PTR(1) | NONSERIAL | ALIGN(3));
}

// One array dimension; `indexEnum` names the enumeration that indexes it.
constexpr DATA::ARRAY Dim(uint32_t count, const char* indexEnum = nullptr) {
    return DATA::ARRAY{count, xqreflection_hash::NameHash(indexEnum), 0, 0, nullptr};
}

constexpr DATA::ENUMVALUE Value(const char* name, int64_t value) {
    return DATA::ENUMVALUE{xqreflection_hash::NameHash(name), value};
}

// Name hash of the canonical builtin name of a scalar ("int", "float", "u8", "s64", "bool8",
// "char16"); 0 for other kinds.
constexpr uint32_t BuiltinName(uint32_t kind, uint32_t size, bool isUnsigned) {
    char text[16]{};
    int n = 0;
    auto put = [&](const char* s) {
        while (*s) text[n++] = *s++;
    };
    switch (kind) {
        case DATA::FLOAT:
            if (size == 4) return xqreflection_hash::NameHash("float");
            put("f");
            break;
        case DATA::INT:
            if (!isUnsigned && size == 4) return xqreflection_hash::NameHash("int");
            put(isUnsigned ? "u" : "s");
            break;
        case DATA::BOOL:
            put("bool");
            break;
        case DATA::CHAR:
            put("char");
            break;
        default:
            return 0;
    }
    char digits[12]{};
    int d = 0;
    uint32_t bits = size * 8;
    do {
        digits[d++] = static_cast<char>('0' + bits % 10);
        bits /= 10;
    } while (bits);
    while (d) text[n++] = digits[--d];
    return xqreflection_hash::NameHashN(text, static_cast<size_t>(n));
}

// ---- deduction from C++ member types --------------------------------------------------------

template <class T, int N = 0>
struct POINTERS {
    static constexpr int levels = 0;
    using element = std::remove_cv_t<T>;
    static constexpr uint8_t consts = std::is_const_v<T> ? static_cast<uint8_t>(1u << N) : 0;
};
template <class T, int N>
struct POINTERS<T*, N> {
    static constexpr int levels = 1 + POINTERS<T, N + 1>::levels;
    using element = typename POINTERS<T, N + 1>::element;
    static constexpr uint8_t consts = POINTERS<T, N + 1>::consts;
};
template <class T, int N>
struct POINTERS<T* const, N> {
    static constexpr int levels = 1 + POINTERS<T, N + 1>::levels;
    using element = typename POINTERS<T, N + 1>::element;
    static constexpr uint8_t consts = static_cast<uint8_t>((1u << N) | POINTERS<T, N + 1>::consts);
};

template <class E>
constexpr DATA::DATATYPE KindOf() {
    if constexpr (std::is_void_v<E>)
        return DATA::VOID;
    else if constexpr (std::is_function_v<E>)
        return DATA::FUNCTION;
    else if constexpr (std::is_floating_point_v<E>)
        return DATA::FLOAT;
    else if constexpr (std::is_same_v<E, bool>)
        return DATA::BOOL;
    else if constexpr (std::is_same_v<E, char> || std::is_same_v<E, char8_t> || std::is_same_v<E, char16_t> ||
                       std::is_same_v<E, char32_t>)
        return DATA::CHAR;
    else if constexpr (std::is_integral_v<E>)
        return DATA::INT;
    else if constexpr (std::is_enum_v<E>)
        return DATA::ENUM;
    else if constexpr (std::is_union_v<E>)
        return DATA::UNION;
    else
        return DATA::STRUCT;
}
template <class E>
constexpr bool UnsignedOf() {
    if constexpr (std::is_enum_v<E>)
        return std::is_unsigned_v<std::underlying_type_t<E>>;
    else if constexpr (std::is_arithmetic_v<E>)
        return std::is_unsigned_v<E> || std::is_same_v<E, bool>;
    else
        return false;
}
template <class E>
constexpr uint32_t SizeOf() {
    if constexpr (std::is_void_v<E> || std::is_function_v<E>)
        return 0;
    else
        return sizeof(E);
}
template <class E>
constexpr uint32_t AlignOf() {
    if constexpr (std::is_void_v<E> || std::is_function_v<E>)
        return 8;
    else
        return alignof(E);
}

// A member described by its C++ type M. Named kinds (enumerations, structures, unions) pass
// their registered type name; scalars get their builtin name. Fixed arrays pass their dimension
// records (counts and index enumerations).
template <class M>
constexpr DATA::MEMBER Field(const char* name, uint32_t offset, uint64_t options = 0, const char* typeName = nullptr,
                             DATA::ARRAY* dims = nullptr) {
    using U = std::remove_all_extents_t<M>;
    using INFO = POINTERS<U>;
    using E = typename INFO::element;
    uint64_t o = options | PTR(static_cast<uint8_t>(INFO::levels)) | CONSTS(INFO::consts) | ALIGN(Log2(AlignOf<E>()));
    if (UnsignedOf<E>()) o |= UNSIGNED;
    DATA::MEMBER m =
        Member(name, typeName, offset, SizeOf<E>(), KindOf<E>(), o, dims, static_cast<uint8_t>(std::rank_v<M>));
    if (typeName == nullptr) m.TypeName = BuiltinName(m.DataType, m.ElementSize, m.Unsigned);
    return m;
}

}  // namespace XQReflect

// Byte offset of a member of a registered class, polymorphic classes included: registrations take
// their offsets from the class itself. (A file that uses it on classes with a table turns off
// -Winvalid-offsetof: the registrations describe the layout this compiler gives those classes.)
#define XQR_AT(OWNER, NAME) static_cast<uint32_t>(offsetof(OWNER, NAME))
// A base-class member of OWNER for its base BASE (registered name NAME), at the part's position.
#define XQR_BASE(NAME, OWNER, BASE) \
    XQReflect::Base(NAME, XQReflect::BaseOffset<OWNER, BASE>(), XQReflect::BaseSize<BASE>())

namespace XQReflect {
// Position of base B's part in class D, where D's cast answers it: a base with storage where the
// compiler puts it, an empty plain marker (AI_CHECKPOINTABLE) right behind the data of the bases
// before it. Worked out on a probe address; nothing is read there.
template <class D, class B>
uint32_t BaseOffset() {
    D* probe = reinterpret_cast<D*>(uintptr_t{1} << 12);
    char* part;
    if constexpr (xqtypeid::kEmptyPlain<B>) {
        part = xqtypeid::EmptyPartOf(probe, typename D::XQBases{});
    } else {
        part = reinterpret_cast<char*>(static_cast<B*>(probe));
    }
    return static_cast<uint32_t>(part - reinterpret_cast<char*>(probe));
}
// Size of a base's part: 0 for an empty plain marker.
template <class B>
constexpr uint32_t BaseSize() {
    if constexpr (xqtypeid::kEmptyPlain<B>) {
        return 0;
    } else {
        return static_cast<uint32_t>(sizeof(B));
    }
}

// Construct-in-place entry that builds a default T in the registry's zero-filled storage: T's
// default constructor stores its table pointers and gives its members their defaults; what it
// does not set stays zero. Null does nothing.
template <class T>
void ConstructInPlace(void* storage) {
    if (storage != nullptr) ::new (storage) T();
}
}  // namespace XQReflect

// Member of OWNER deduced from its declaration; the optional arguments are the options word, the
// registered type name of a named kind and the dimension records of an array.
#define XQR_FIELD(OWNER, NAME, ...) \
    XQReflect::Field<decltype(OWNER::NAME)>(#NAME, static_cast<uint32_t>(offsetof(OWNER, NAME)), ##__VA_ARGS__)

// One registration: the node, header and tables of a type or an enumeration.
struct XQREFLECTION_TYPE_REGISTRATION {
    XQREFLECTIONDATA Node;
    XQREFLECTIONDATA::HEADER Header;
    XQREFLECTIONDATA::MEMBER* Members;
    XQREFLECTIONDATA::ENUMVALUE* Values;
    const char* Names;
    XQREFLECTION_CONSTRUCT_FN Construct;

    // Computes the declaration hashes when the table carries none, then hands the tables to the
    // registry. Registering twice does nothing.
    XQREFLECTIONDATA* Register();
};

namespace XQReflect {

constexpr DATA::HEADER Header(const char* names, DATA::DATATYPE kind, uint32_t size, uint32_t align, uint32_t flags,
                              uint32_t count) {
    DATA::HEADER h{};
    h.TypeName = xqreflection_hash::NameHash(names);
    h.DataType = kind;
    h.AlignLog2 = Log2(align);
    h.Constructable = flags & 1;
    h.Polymorphic = (flags >> 1) & 1;
    h.XQBaseClass = (flags >> 2) & 1;
    h.SequentialEnum = (flags >> 3) & 1;
    h.Unsigned = (flags >> 4) & 1;
    h.HasZeroSizeArray = (flags >> 5) & 1;
    h.HasDestructor = (flags >> 6) & 1;
    h.HasPointers = (flags >> 7) & 1;
    h.BigEndian = (flags >> 8) & 1;
    h.MemberCount = count;
    h.Size = size;
    return h;
}

// A structure (or union, with kind UNION) with members.
template <size_t N>
constexpr XQREFLECTION_TYPE_REGISTRATION Type(const char* names, uint32_t size, uint32_t align, uint32_t flags,
                                              DATA::MEMBER (&members)[N], XQREFLECTION_CONSTRUCT_FN construct = nullptr,
                                              DATA::DATATYPE kind = DATA::STRUCT) {
    return XQREFLECTION_TYPE_REGISTRATION{
        {}, Header(names, kind, size, align, flags, static_cast<uint32_t>(N)), members, nullptr, names, construct};
}
// A structure without members.
constexpr XQREFLECTION_TYPE_REGISTRATION EmptyType(const char* names, uint32_t size, uint32_t align, uint32_t flags,
                                                   XQREFLECTION_CONSTRUCT_FN construct = nullptr) {
    return XQREFLECTION_TYPE_REGISTRATION{
        {}, Header(names, DATA::STRUCT, size, align, flags, 0), nullptr, nullptr, names, construct};
}
// An enumeration. SequentialEnum and Unsigned follow from the values.
template <size_t N>
constexpr XQREFLECTION_TYPE_REGISTRATION Enum(const char* names, uint32_t size, DATA::ENUMVALUE (&values)[N]) {
    bool sequential = true, nonNegative = true;
    for (size_t i = 0; i < N; ++i) {
        int64_t v = values[i].Value;
        if (v != static_cast<int64_t>(i)) sequential = false;
        if (v < 0) nonNegative = false;
    }
    uint32_t flags = C | (sequential ? SEQ : 0) | (nonNegative ? UNS : 0);
    return XQREFLECTION_TYPE_REGISTRATION{
        {}, Header(names, DATA::ENUM, size, size, flags, static_cast<uint32_t>(N)), nullptr, values, names, nullptr};
}

// ---- declaration hashes computed by the compiler --------------------------------------------
//
// The layout hashes of an enumeration whose tables the compiler builds (CountedEnum, ListedEnum)
// are built with the tables, so registering it hashes nothing at start-up. They are the values
// that registration computes for tables that carry none: a CRC-32 and a CRC-64 (both reflected,
// register starting all ones) over the type name, kind, size, flags and count, then each
// enumerator's name hash and 64-bit value, little-endian.

struct CONST_CRC_TABLES {
    uint32_t Crc32[256];
    uint64_t Crc64[256];
};
constexpr CONST_CRC_TABLES MakeConstCrcTables() {
    CONST_CRC_TABLES t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t a = i;
        uint64_t b = i;
        for (int bit = 0; bit < 8; ++bit) {
            a = (a & 1u) ? (a >> 1) ^ 0xEDB88320u : a >> 1;
            b = (b & 1u) ? (b >> 1) ^ 0xC96C5795D7870F42ull : b >> 1;
        }
        t.Crc32[i] = a;
        t.Crc64[i] = b;
    }
    return t;
}
inline constexpr CONST_CRC_TABLES kConstCrcTables = MakeConstCrcTables();

struct CONST_DECLARATION_HASHER {
    uint32_t Crc32 = 0xFFFFFFFFu;
    uint64_t Crc64 = ~0ull;
    constexpr void Word(uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            const uint8_t b = static_cast<uint8_t>(v >> (8 * i));
            Crc32 = (Crc32 >> 8) ^ kConstCrcTables.Crc32[(Crc32 ^ b) & 0xFF];
            Crc64 = (Crc64 >> 8) ^ kConstCrcTables.Crc64[(Crc64 ^ b) & 0xFF];
        }
    }
    // The header words, as registration hashes them.
    constexpr void EnumHeader(const DATA::HEADER& h) {
        Word(h.TypeName, 4);
        Word(h.DataType, 1);
        Word(h.Size, 4);
        Word(h.SequentialEnum | (h.Unsigned << 1) | (h.HasZeroSizeArray << 2) | (h.BigEndian << 3), 1);
        Word(h.MemberCount, 4);
    }
    constexpr void Enumerator(uint32_t name, int64_t value) {
        Word(name, 4);
        Word(static_cast<uint64_t>(value), 8);
    }
    constexpr void Finish(DATA::HEADER& h) const {
        h.TypeHash32 = ~Crc32;
        h.TypeHash64 = ~Crc64;
    }
};

// ---- enumerations known only by their count --------------------------------------------------
//
// An enumeration whose enumerator names are not known, only how many there are, gets the names
// VALUE_0 ... VALUE_{n-1} with the values 0 ... n-1. All of them share one constant value table
// (the name hash of "VALUE_k" and k at index k); the name block of each is generated at compile
// time from its type name and count, so that its registration is one line and registers exactly
// what the spelled-out Enum tables would:
//
//   XQREFLECTION_TYPE_REGISTRATION kTarget = XQReflect::CountedEnum<"CAMERA_TARGET", 4515>(4);

// Enumerators in the shared table: the largest count a counted enumeration may have.
inline constexpr uint32_t COUNTED_ENUM_LIMIT = 6144;

struct COUNTED_ENUM_VALUES {
    DATA::ENUMVALUE Values[COUNTED_ENUM_LIMIT];
};
// {NameHash("VALUE_k"), k} for k = 0 .. COUNTED_ENUM_LIMIT - 1. Read-only: no enumeration may
// change its enumerators through it.
extern const COUNTED_ENUM_VALUES kCountedEnumValues;

// Writes "VALUE_k" (without a terminating NUL) to `out`, which holds at least 16 characters, and
// returns its length.
constexpr size_t CountedValueName(uint32_t k, char* out) {
    const char prefix[] = "VALUE_";
    size_t n = 0;
    for (; prefix[n] != 0; ++n) out[n] = prefix[n];
    char digits[10]{};
    size_t d = 0;
    do {
        digits[d++] = static_cast<char>('0' + k % 10);
        k /= 10;
    } while (k != 0);
    while (d != 0) out[n++] = digits[--d];
    return n;
}

// A type name passed as a template argument.
template <size_t L>
struct TYPE_NAME_TEXT {
    char Text[L]{};
    constexpr TYPE_NAME_TEXT(const char (&text)[L]) {
        for (size_t i = 0; i < L; ++i) Text[i] = text[i];
    }
};

template <size_t B>
struct COUNTED_NAME_BLOCK {
    char Text[B]{};
};

// The name block "TYPE\0VALUE_0\0...VALUE_{n-1}\0\0" of one counted enumeration.
template <TYPE_NAME_TEXT Name, uint32_t Count>
struct COUNTED_ENUM_NAMES {
    static constexpr size_t NameLength() {
        size_t n = 0;
        while (Name.Text[n] != 0) ++n;
        return n;
    }
    static_assert(NameLength() > 0 && NameLength() + 1 == sizeof(Name.Text),
                  "a counted enumeration needs a type name without embedded NULs");
    static_assert(Count <= COUNTED_ENUM_LIMIT, "counted enumeration larger than the shared value table");

    static constexpr size_t Bytes() {
        char text[16]{};
        size_t n = sizeof(Name.Text) + 1;  // the type name, its NUL and the NUL that ends the block
        for (uint32_t k = 0; k < Count; ++k) n += CountedValueName(k, text) + 1;
        return n;
    }
    static constexpr COUNTED_NAME_BLOCK<Bytes()> Make() {
        COUNTED_NAME_BLOCK<Bytes()> block{};
        size_t n = 0;
        for (size_t i = 0; i < sizeof(Name.Text); ++i) block.Text[n++] = Name.Text[i];
        for (uint32_t k = 0; k < Count; ++k) {
            n += CountedValueName(k, &block.Text[n]);
            block.Text[n++] = 0;
        }
        return block;
    }
    static constexpr COUNTED_NAME_BLOCK<Bytes()> Block = Make();
};

// The registration of the enumeration `Name` with the `Count` enumerators VALUE_0 = 0 ...
// VALUE_{Count-1} = Count - 1, stored in `size` bytes. Sequential and unsigned, like its Enum
// spelling.
template <TYPE_NAME_TEXT Name, uint32_t Count>
constexpr XQREFLECTION_TYPE_REGISTRATION CountedEnum(uint32_t size) {
    const char* names = COUNTED_ENUM_NAMES<Name, Count>::Block.Text;
    XQREFLECTION_TYPE_REGISTRATION r{};
    r.Header = Header(names, DATA::ENUM, size, size, C | SEQ | UNS, Count);
    CONST_DECLARATION_HASHER hash;
    hash.EnumHeader(r.Header);
    for (uint32_t k = 0; k < Count; ++k) {
        char text[16]{};
        hash.Enumerator(xqreflection_hash::NameHashN(text, CountedValueName(k, text)), k);
    }
    hash.Finish(r.Header);
    r.Values = const_cast<DATA::ENUMVALUE*>(kCountedEnumValues.Values);
    r.Names = names;
    return r;
}

// ---- enumerations listed by name -------------------------------------------------------------
//
// An enumeration whose enumerators are listed in one text of tokens separated by single blanks:
//
//   NAME        the next enumerator; its value is one more than the previous one's (0 at first)
//   NAME=v      an enumerator with the value v (a decimal, possibly negative); the next counts on
//               from v + 1, so several names may share a value, as in C
//   #m          m enumerators whose names are unknown: VALUE_k, k being each one's value
//   PRE{a..b}SUF the names PRE a SUF ... PRE b SUF, numbered a to b; a number is padded with
//               zeros to the width of a when a has a leading zero (TATTOO_{0001..1163})
//
// The name block and the value table are built at compile time, so the registration is one line
// and registers exactly what spelled-out Enum tables would; SequentialEnum and Unsigned follow
// from the values. A generated VALUE_k never shares its value with a listed name.
//
//   XQREFLECTION_TYPE_REGISTRATION k = XQReflect::SequentialEnum<"SIG_SHOT", "BASIC #12 NO_CHANGE">(4);
//   XQREFLECTION_TYPE_REGISTRATION z = XQReflect::ListedEnum<"ZONE", "WING CORNER FIRST=2 POINT=2 LOW">(4);

template <TYPE_NAME_TEXT Name, TYPE_NAME_TEXT Names>
struct SEQUENTIAL_ENUM_TABLES {
    // Writes the decimal n into out, padded with zeros to `width` digits; returns its length.
    static constexpr size_t Decimal(int64_t n, size_t width, char* out) {
        char digits[24]{};
        size_t d = 0;
        bool negative = n < 0;
        uint64_t u = negative ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
        do {
            digits[d++] = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u != 0);
        while (d < width) digits[d++] = '0';
        size_t k = 0;
        if (negative) out[k++] = '-';
        while (d != 0) out[k++] = digits[--d];
        return k;
    }
    static constexpr int64_t Number(const char* t, size_t from, size_t to) {
        bool negative = from < to && t[from] == '-';
        int64_t v = 0;
        for (size_t i = negative ? from + 1 : from; i < to; ++i) v = v * 10 + (t[i] - '0');
        return negative ? -v : v;
    }
    // Calls visit(text, length, value, generated) for every enumerator in order, each name in a
    // scratch buffer (the hash may not look into the template argument at compile time).
    template <typename VISIT>
    static constexpr void ForEach(VISIT visit) {
        const char* t = Names.Text;
        int64_t value = 0;
        size_t i = 0;
        while (t[i] != 0) {
            size_t end = i;
            while (t[end] != 0 && t[end] != ' ') ++end;
            size_t equals = end, open = end, dots = end, close = end;
            for (size_t c = i; c < end; ++c) {
                if (t[c] == '=' && equals == end) equals = c;
                if (t[c] == '{' && open == end) open = c;
                if (t[c] == '.' && t[c + 1] == '.' && dots == end) dots = c;
                if (t[c] == '}' && close == end) close = c;
            }
            char text[256]{};  // longer names fail to compile: out of bounds in a constant expression
            if (t[i] == '#') {
                int64_t m = Number(t, i + 1, end);
                for (int64_t k = 0; k < m; ++k, ++value) {
                    char generated[16]{};
                    visit(generated, CountedValueName(static_cast<uint32_t>(value), generated), value, true);
                }
            } else if (open < dots && dots < close && close < end) {
                int64_t a = Number(t, open + 1, dots), b = Number(t, dots + 2, close);
                size_t width = t[open + 1] == '0' ? dots - open - 1 : 0;
                for (int64_t k = a; k <= b; ++k, ++value) {
                    size_t n = 0;
                    for (size_t c = i; c < open; ++c) text[n++] = t[c];
                    n += Decimal(k, width, &text[n]);
                    for (size_t c = close + 1; c < end; ++c) text[n++] = t[c];
                    visit(text, n, value, false);
                }
            } else {
                if (equals != end) value = Number(t, equals + 1, end);
                for (size_t c = i; c < equals; ++c) text[c - i] = t[c];
                visit(text, equals - i, value, false);
                ++value;
            }
            i = t[end] == ' ' ? end + 1 : end;
        }
    }
    static constexpr uint32_t Count() {
        uint32_t n = 0;
        ForEach([&](const char*, size_t, int64_t, bool) { ++n; });
        return n;
    }
    static constexpr size_t Bytes() {
        size_t n = sizeof(Name.Text) + 1;  // the type name, its NUL and the NUL that ends the block
        ForEach([&](const char*, size_t length, int64_t, bool) { n += length + 1; });
        return n;
    }
    struct VALUES {
        DATA::ENUMVALUE Values[Count()];
    };
    static constexpr COUNTED_NAME_BLOCK<Bytes()> MakeBlock() {
        COUNTED_NAME_BLOCK<Bytes()> block{};
        size_t n = 0;
        for (size_t i = 0; i < sizeof(Name.Text); ++i) block.Text[n++] = Name.Text[i];
        ForEach([&](const char* text, size_t length, int64_t, bool) {
            for (size_t i = 0; i < length; ++i) block.Text[n++] = text[i];
            block.Text[n++] = 0;
        });
        return block;
    }
    static constexpr VALUES MakeValues() {
        VALUES values{};
        uint32_t k = 0;
        ForEach([&](const char* text, size_t length, int64_t value, bool) {
            values.Values[k++] = DATA::ENUMVALUE{xqreflection_hash::NameHashN(text, length), value};
        });
        return values;
    }
    static constexpr bool Sequential() {
        bool sequential = true;
        int64_t k = 0;
        ForEach([&](const char*, size_t, int64_t value, bool) { sequential = sequential && value == k++; });
        return sequential;
    }
    static constexpr bool NonNegative() {
        bool nonNegative = true;
        ForEach([&](const char*, size_t, int64_t value, bool) { nonNegative = nonNegative && value >= 0; });
        return nonNegative;
    }
    // True when a generated VALUE_k shares its value with a listed name. Without `=v` tokens the
    // values only grow, so nothing can collide.
    static constexpr bool GeneratedBesideListed() {
        bool explicitValues = false;
        for (size_t i = 0; Names.Text[i] != 0; ++i) explicitValues = explicitValues || Names.Text[i] == '=';
        if (!explicitValues) return false;
        bool collide = false;
        ForEach([&](const char*, size_t, int64_t generatedValue, bool generated) {
            if (!generated) return;
            ForEach([&](const char*, size_t, int64_t value, bool other) {
                if (!other && value == generatedValue) collide = true;
            });
        });
        return collide;
    }
    static_assert(Count() > 0, "an enumeration needs enumerators");
    static_assert(!GeneratedBesideListed(), "a generated VALUE_k name shares its value with a listed name");
    static constexpr COUNTED_NAME_BLOCK<Bytes()> Block = MakeBlock();
    static constexpr VALUES Values = MakeValues();
};

// The registration of the enumeration `Name` with the enumerators listed in `Names` (see above),
// stored in `size` bytes.
template <TYPE_NAME_TEXT Name, TYPE_NAME_TEXT Names>
constexpr XQREFLECTION_TYPE_REGISTRATION ListedEnum(uint32_t size) {
    using TABLES = SEQUENTIAL_ENUM_TABLES<Name, Names>;
    XQREFLECTION_TYPE_REGISTRATION r{};
    uint32_t flags = C | (TABLES::Sequential() ? SEQ : 0) | (TABLES::NonNegative() ? UNS : 0);
    r.Header = Header(TABLES::Block.Text, DATA::ENUM, size, size, flags, TABLES::Count());
    CONST_DECLARATION_HASHER hash;
    hash.EnumHeader(r.Header);
    constexpr uint32_t count = TABLES::Count();
    for (uint32_t k = 0; k < count; ++k) hash.Enumerator(TABLES::Values.Values[k].Name, TABLES::Values.Values[k].Value);
    hash.Finish(r.Header);
    r.Values = const_cast<DATA::ENUMVALUE*>(TABLES::Values.Values);
    r.Names = TABLES::Block.Text;
    return r;
}

// A listed enumeration whose values are 0 ... n-1 in order (no `=v` token breaks the sequence).
template <TYPE_NAME_TEXT Name, TYPE_NAME_TEXT Names>
constexpr XQREFLECTION_TYPE_REGISTRATION SequentialEnum(uint32_t size) {
    static_assert(SEQUENTIAL_ENUM_TABLES<Name, Names>::Sequential(), "the listed values are not 0, 1, 2 ... in order");
    return ListedEnum<Name, Names>(size);
}

}  // namespace XQReflect

// Registration groups: each subsystem hands one group (a function that registers its tables in
// a fixed order) to XQReflection_AddRegistrationGroup before start-up runs the registrations.
// Groups run in ascending Order (ties are refused by the consistency check), so the result never
// depends on the order in which static objects of different files were initialised.
struct XQREFLECTION_REGISTRATION_GROUP {
    const char* Name;
    uint32_t Order;
    void (*Register)();
    XQREFLECTION_REGISTRATION_GROUP* Next;
    uint32_t Done;
};

// Order keys of the groups known to the engine base.
inline constexpr uint32_t XQREFLECTION_ORDER_ENGINE_BASE = 0;

void XQReflection_AddRegistrationGroup(XQREFLECTION_REGISTRATION_GROUP* group);
// Runs the engine base group and every added group not yet run, in order, builds the registry's
// index and checks the layouts (XQReflection_CheckRegistry without the name blocks). Returns the
// number of problems the check found.
int XQReflection_RunRegistrations();
// Consistency check of everything registered: member records within their owners, enumeration
// flags, duplicate names and, with `names`, every name hash against its name block. Each problem
// is reported as a warning on the "XQLIBRARY"/"REFLECTION" channel; returns the number of
// problems. The name blocks and their hashes are both fixed when the tables are compiled, so
// comparing them (some 60,000 names) is the tests' work, not every start-up's.
int XQReflection_CheckRegistry(bool names = true);
// The same check for one registered type.
int XQReflection_CheckType(XQREFLECTIONDATA* node, bool names = true);
// The engine base group: the registry's own records and the engine's base types.
void XQReflection_RegisterEngineBaseTypes();
