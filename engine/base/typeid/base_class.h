#pragma once
// XQBASECLASS: the root of every polymorphic class of the engine and the game. Type queries go
// through its virtual operations instead of the language's run-time type information: every
// class has a fixed 32-bit type id, answers the size of the complete object, casts itself to the
// part of any of its bases by that base's id, and names the reflection node of its class.
//
// Every class declares itself once, inside its body, with its qualified name, whether it has a
// reflection node, and its direct bases in declaration order:
//
//     class TEAM : public DYNAMIC_OBJECT, public CHECKPOINT_MARKER {
//     public:
//         XQBASECLASS_DECLARE(TEAM, "MATCH::TEAM", XQ_REFLECTED, DYNAMIC_OBJECT, CHECKPOINT_MARKER);
//     };
//
// The id is the name hash of the qualified name ("::" kept, case kept). A few engine classes keep
// an id fixed by an older contract: they declare `TYPE_ID` themselves and use
// XQBASECLASS_TYPE_OPERATIONS. Plain structures without a table that still answer as bases (such
// as AI_CHECKPOINTABLE) declare themselves with XQBASECLASS_PLAIN. The build refuses two
// declarations with the same id (apps/typeidcheck).
//
// The generated Cast is a fixed chain of comparisons, unrolled from the declared bases at compile
// time: no table, no allocation, no call. Through any base pointer the compiler's adjustor entries
// reach the complete class's operations, so GetTypeId, GetSize and Cast answer for the complete
// object.

#include <cstdint>
#include <new>

#include "engine/base/atomic/string/name_hash.h"

struct XQREFLECTIONDATA;
class XQSTRING;

// The direct bases of a class, in declaration order.
template <class... Bases>
struct XQTypeList {};

class XQBASECLASS {
public:
    // Type id of the root; every class answers it.
    static constexpr uint32_t TYPE_ID = 0x0AC7B71Du;
    using XQBases = XQTypeList<>;

    XQBASECLASS() = default;
    // The first entry of every table: destroys the object (XQBaseClass_Delete adds the flags).
    virtual ~XQBASECLASS() = default;

    // Writes the complete object's type id into `out` and returns `out`.
    virtual uint32_t* GetTypeId(uint32_t* out) const {
        *out = TYPE_ID;
        return out;
    }
    // Size of the complete object in bytes.
    virtual uint32_t GetSize() const { return sizeof(XQBASECLASS); }
    // The part of this object that belongs to the class with `typeId`, or null. For the root id
    // the address chooses among several root parts: the one whose table pointer occupies it.
    // Callers pass the pointer they call through as the address.
    virtual void* Cast(uint32_t typeId, [[maybe_unused]] const void* address) const {
        return typeId == TYPE_ID ? const_cast<XQBASECLASS*>(this) : nullptr;
    }
    // The reflection node of the complete object's class; null for a class without one.
    virtual XQREFLECTIONDATA* GetReflectionNode() const { return nullptr; }
    // Writes the name hash of this instance's name (0: no name) into `out` and returns `out`.
    virtual uint32_t* GetNameHash(uint32_t* out) const;
    // Two pointer-valued queries; null unless a class holds something to answer.
    virtual void* QueryPointer0() const;
    virtual void* QueryPointer1() const;
    // Appends a comma-separated description of the fields to a 16-bit text builder; classes write
    // more groups the higher the level. The root writes nothing.
    virtual void Describe(XQSTRING* text, int32_t level) const;
    // Two out-word queries that write 0, and two queries that answer 0.
    virtual uint32_t* QueryWord0(uint32_t* out) const;
    virtual uint32_t* QueryWord1(uint32_t* out) const;
    virtual uint32_t QueryZero0() const;
    virtual uint32_t QueryZero1() const;

    // Convenience: the id written by GetTypeId.
    uint32_t TypeId() const {
        uint32_t id = 0;
        return *GetTypeId(&id);
    }
};

// Flags of XQBaseClass_Delete.
inline constexpr uint32_t XQBASECLASS_DELETE_FREE = 0x1u;  // give the memory back to its heap
inline constexpr uint32_t XQBASECLASS_DELETE_KEEP = 0x4u;  // keep the memory even when bit 0 is set

// The scalar deleting destructor: runs the object's virtual destructor, then frees the complete
// object's memory through XQHeap_Free when `flags` has bit 0 and not bit 2. Null does nothing.
// Any base pointer may be passed; the complete object must start a block from the allocation
// entry points when its memory is freed.
void XQBaseClass_Delete(XQBASECLASS* object, uint32_t flags);

// True when two objects are of the same class (equal GetTypeId words).
bool XQBaseClass_SameClass(const XQBASECLASS* a, const XQBASECLASS* b);

// Cast by type id through this pointer: `T` must declare its type (XQBASECLASS_DECLARE and the
// like). Null in, null out.
template <class T>
T* XQTypeCast(XQBASECLASS* object) {
    return object == nullptr ? nullptr : static_cast<T*>(object->Cast(T::TYPE_ID, object));
}
template <class T>
const T* XQTypeCast(const XQBASECLASS* object) {
    return object == nullptr ? nullptr : static_cast<const T*>(object->Cast(T::TYPE_ID, object));
}

// The registered node whose type name has this name hash; null for 0 or when none is registered.
XQREFLECTIONDATA* XQBaseClass_FindReflectionNode(uint32_t typeName);

// Record of one declared class, linked into a list at start-up so that tests and tools can walk
// every class a program declares.
struct XQTYPEID_CLASS_INFO {
    const char* Name;  // qualified name, or null for a class with a fixed id
    uint32_t TypeId;
    uint32_t Size;
    uint32_t ReflectedName;  // name hash of its reflection node, 0 without one
    int32_t RootCount;       // number of root sub-objects
    // Constructs a default object in zero-filled storage of Size bytes and gives its start (where
    // its first table pointer lies); null for abstract classes and classes with a fixed id.
    void* (*Construct)(void* storage);
    // Writes the ids this class answers besides the root (own, then bases) into `ids`; gives the
    // count (at most `capacity` are written).
    int32_t (*ListIds)(uint32_t* ids, int32_t capacity);
    // Writes the addresses of the root sub-objects of `object` (its start, given as a pointer to
    // the complete class) into `parts`; gives the count.
    int32_t (*ListRoots)(const void* object, const void** parts, int32_t capacity);
};
struct XQTYPEID_CLASS_LINK {
    const XQTYPEID_CLASS_INFO* (*Info)();
    const XQTYPEID_CLASS_LINK* Next;
    explicit XQTYPEID_CLASS_LINK(const XQTYPEID_CLASS_INFO* (*info)());
};
// First link of the list of declared classes (most recently linked first).
const XQTYPEID_CLASS_LINK* XQTypeId_FirstClass();

inline constexpr bool XQ_REFLECTED = true;
inline constexpr bool XQ_UNREFLECTED = false;

namespace xqtypeid {

template <class T>
inline constexpr bool kRooted = __is_base_of(XQBASECLASS, T);

template <class T>
constexpr int32_t RootCount();
template <class... B>
constexpr int32_t RootCountOf(XQTypeList<B...>) {
    return (0 + ... + RootCount<B>());
}
template <class T>
constexpr int32_t RootCount() {
    if constexpr (__is_same(T, XQBASECLASS)) {
        return 1;
    } else if constexpr (!kRooted<T>) {
        return 0;
    } else {
        return RootCountOf(typename T::XQBases{});
    }
}

// The ids below T (T's own and its bases'), each compared in turn; the root is answered apart.
template <class T>
[[gnu::always_inline]] inline void* CastTree(T* part, uint32_t id);
// An empty plain base (a marker such as AI_CHECKPOINTABLE) has no storage of its own: its part lies
// right behind the data of the bases before it in the object, whatever address the compiler gives
// the empty subobject. It is the end of the highest of the class's other direct base parts.
template <class B>
inline constexpr bool kEmptyPlain = !kRooted<B> && __is_empty(B);
template <class T, class... B>
[[gnu::always_inline]] inline char* EmptyPartOf(T* part, XQTypeList<B...>) {
    char* end = reinterpret_cast<char*>(part);
    (
        [&] {
            if constexpr (!kEmptyPlain<B>) {
                char* behind = reinterpret_cast<char*>(static_cast<B*>(part)) + sizeof(B);
                if (behind > end) end = behind;
            }
        }(),
        ...);
    return end;
}
template <class T, class B>
[[gnu::always_inline]] inline void* CastBase(T* part, uint32_t id) {
    if constexpr (kEmptyPlain<B>) {
        if (id != B::TYPE_ID || part == nullptr) return nullptr;
        return EmptyPartOf(part, typename T::XQBases{});
    } else {
        return CastTree<B>(static_cast<B*>(part), id);
    }
}
template <class T, class... B>
[[gnu::always_inline]] inline void* CastBases([[maybe_unused]] T* part, [[maybe_unused]] uint32_t id,
                                              XQTypeList<B...>) {
    void* found = nullptr;
    (void)((... || ((found = CastBase<T, B>(part, id)) != nullptr)));
    return found;
}
template <class T>
[[gnu::always_inline]] inline void* CastTree(T* part, uint32_t id) {
    if constexpr (__is_same(T, XQBASECLASS)) {
        return nullptr;
    } else {
        if (id == T::TYPE_ID) return part;
        return CastBases(part, id, typename T::XQBases{});
    }
}

// The root part whose table pointer occupies `address` (compared unsigned), or null.
template <class T>
[[gnu::always_inline]] inline void* FindRoot(T* part, uintptr_t address);
template <class T, class... B>
[[gnu::always_inline]] inline void* FindRootBases([[maybe_unused]] T* part, [[maybe_unused]] uintptr_t address,
                                                  XQTypeList<B...>) {
    void* found = nullptr;
    (void)((... || (RootCount<B>() != 0 && (found = FindRoot<B>(static_cast<B*>(part), address)) != nullptr)));
    return found;
}
template <class T>
[[gnu::always_inline]] inline void* FindRoot(T* part, uintptr_t address) {
    if constexpr (__is_same(T, XQBASECLASS)) {
        return address - reinterpret_cast<uintptr_t>(part) < sizeof(void*) ? part : nullptr;
    } else if constexpr (RootCount<T>() == 0) {
        return nullptr;
    } else {
        return FindRootBases(part, address, typename T::XQBases{});
    }
}

// The whole cast of class T, for object `self` (may be null).
template <class T>
[[gnu::always_inline]] inline void* Cast(const T* self, uint32_t id, const void* address) {
    T* object = const_cast<T*>(self);
    if (id == XQBASECLASS::TYPE_ID) {
        if constexpr (RootCount<T>() <= 1) {
            return object;
        } else {
            if (object == nullptr) return nullptr;
            return FindRoot<T>(object, reinterpret_cast<uintptr_t>(address));
        }
    }
    return CastTree<T>(object, id);
}

// Id list and root parts for the class records.
template <class T>
void ListIds(uint32_t* ids, int32_t capacity, int32_t* count);
template <class... B>
void ListIdsOf([[maybe_unused]] uint32_t* ids, [[maybe_unused]] int32_t capacity, [[maybe_unused]] int32_t* count,
               XQTypeList<B...>) {
    (ListIds<B>(ids, capacity, count), ...);
}
template <class T>
void ListIds([[maybe_unused]] uint32_t* ids, [[maybe_unused]] int32_t capacity, [[maybe_unused]] int32_t* count) {
    if constexpr (!__is_same(T, XQBASECLASS)) {
        if (*count < capacity) ids[*count] = T::TYPE_ID;
        ++*count;
        ListIdsOf(ids, capacity, count, typename T::XQBases{});
    }
}
template <class T>
void ListRoots(T* part, const void** parts, int32_t capacity, int32_t* count);
template <class T, class... B>
void ListRootsOf([[maybe_unused]] T* part, [[maybe_unused]] const void** parts, [[maybe_unused]] int32_t capacity,
                 [[maybe_unused]] int32_t* count, XQTypeList<B...>) {
    (ListRoots<B>(static_cast<B*>(part), parts, capacity, count), ...);
}
template <class T>
void ListRoots([[maybe_unused]] T* part, [[maybe_unused]] const void** parts, [[maybe_unused]] int32_t capacity,
               [[maybe_unused]] int32_t* count) {
    if constexpr (__is_same(T, XQBASECLASS)) {
        if (*count < capacity) parts[*count] = part;
        ++*count;
    } else if constexpr (RootCount<T>() != 0) {
        ListRootsOf(part, parts, capacity, count, typename T::XQBases{});
    }
}

template <class T>
void* ConstructDefault(void* storage) {
    if constexpr (__is_abstract(T) || !__is_constructible(T)) {
        (void)storage;
        return nullptr;
    } else {
        return ::new (storage) T();
    }
}

template <class T, bool Constructible>
const XQTYPEID_CLASS_INFO* Info() {
    static const XQTYPEID_CLASS_INFO info = {
        T::XQTypeName(),
        T::TYPE_ID,
        static_cast<uint32_t>(sizeof(T)),
        T::XQReflectedName(),
        RootCount<T>(),
        Constructible ? &ConstructDefault<T> : nullptr,
        [](uint32_t* ids, int32_t capacity) {
            int32_t count = 0;
            ListIds<T>(ids, capacity, &count);
            return count;
        },
        [](const void* object, const void** parts, int32_t capacity) {
            int32_t count = 0;
            ListRoots<T>(static_cast<T*>(const_cast<void*>(object)), parts, capacity, &count);
            return count;
        },
    };
    return &info;
}

}  // namespace xqtypeid

// The operations of a class, generated from its declaration. `Class` is the class's own name as
// written inside its body; XQBases, TYPE_ID and the two name queries come from the declaring
// macro.
#define XQBASECLASS_OPERATIONS_(Class, Constructible)                                                              \
    uint32_t* GetTypeId(uint32_t* out) const override {                                                            \
        *out = Class::TYPE_ID;                                                                                     \
        return out;                                                                                                \
    }                                                                                                              \
    uint32_t GetSize() const override { return static_cast<uint32_t>(sizeof(Class)); }                             \
    void* Cast(uint32_t typeId, const void* address) const override {                                              \
        return ::xqtypeid::Cast<Class>(this, typeId, address);                                                     \
    }                                                                                                              \
    XQREFLECTIONDATA* GetReflectionNode() const override {                                                         \
        return Class::XQReflectedName() != 0 ? XQBaseClass_FindReflectionNode(Class::XQReflectedName()) : nullptr; \
    }                                                                                                              \
    /* The generated cast as a function of the object, for callers holding a possibly null pointer. */             \
    static void* CastObject(const Class* self, uint32_t typeId, const void* address) {                             \
        return ::xqtypeid::Cast<Class>(self, typeId, address);                                                     \
    }                                                                                                              \
    static inline const XQTYPEID_CLASS_LINK XQClassLink_ { &::xqtypeid::Info<Class, Constructible> }

// Declares class `Class` with its qualified name (a string literal), whether it has a reflection
// node (XQ_REFLECTED: the node registered under the qualified name), and its direct bases in
// declaration order. Its id is the name hash of the qualified name.
#define XQBASECLASS_DECLARE(Class, QualifiedName, Reflected, ...)                      \
    static constexpr uint32_t TYPE_ID = XQHash_Const8(QualifiedName);                  \
    using XQBases = XQTypeList<__VA_ARGS__>;                                           \
    static constexpr const char* XQTypeName() { return QualifiedName; }                \
    static constexpr uint32_t XQReflectedName() { return (Reflected) ? TYPE_ID : 0u; } \
    XQBASECLASS_OPERATIONS_(Class, true)

// The same for a class whose `TYPE_ID` is fixed by an older contract and declared by the class
// itself, with a single base. The optional third argument is the name its reflection node is
// registered under (for example "XQSTREAM").
#define XQBASECLASS_TYPE_OPERATIONS(Class, Base, ...)                                     \
    using XQBases = XQTypeList<Base>;                                                     \
    static constexpr const char* XQTypeName() { return nullptr; }                         \
    static constexpr uint32_t XQReflectedName() { return XQHash_Const8("" __VA_ARGS__); } \
    XQBASECLASS_OPERATIONS_(Class, false)

// A class with these direct bases and no members: its size is where the members of a class with
// the same bases begin. Classes whose registered layout is known before their members are written
// fill up to it with storage of (registered size - sizeof(XQTYPEID_BASES<...>)) bytes.
template <class... Bases>
struct XQTYPEID_BASES : Bases... {};
// That storage; none when the bases already fill the registered size.
template <unsigned long Bytes>
struct XQTYPEID_LAYOUT {
    uint8_t Storage[Bytes] = {};
};
template <>
struct XQTYPEID_LAYOUT<0> {};

// A plain structure without a table that answers as a base of the classes derived from it.
#define XQBASECLASS_PLAIN(QualifiedName)                              \
    static constexpr uint32_t TYPE_ID = XQHash_Const8(QualifiedName); \
    using XQBases = XQTypeList<>
