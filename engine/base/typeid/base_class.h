#pragma once
// XQBASECLASS: the root of every polymorphic class of the engine and the game. Type queries go
// through its virtual operations instead of the language's run-time type information: every
// class has a fixed 32-bit type id, answers its size, casts itself to any class of its chain by
// that id, and names the reflection descriptor of its dynamic class (the serialiser saves an
// object reached through a base pointer under that descriptor).

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"

struct XQREFLECTIONDATA;

class XQBASECLASS {
public:
    // Type id of the root; a cast to it always succeeds.
    static constexpr uint32_t TYPE_ID = 0x0AC7B71Du;

    XQBASECLASS() = default;
    virtual ~XQBASECLASS() = default;

    // Writes the class's type id into `out` and returns `out`.
    virtual uint32_t* GetTypeId(uint32_t* out) const {
        *out = TYPE_ID;
        return out;
    }
    // Size of the most derived object in bytes.
    virtual uint64_t GetObjectSize() const { return sizeof(XQBASECLASS); }
    // The object (or the sub-object) whose class or base has the given id; null when none has.
    virtual void* CastByTypeId(uint32_t typeId) { return typeId == TYPE_ID ? this : nullptr; }
    // Reflection descriptor of the most derived class that registered one; null for the root and
    // for classes that answer as a base without a descriptor.
    virtual XQREFLECTIONDATA* GetReflectionData() const { return nullptr; }

    // Convenience: the id written by GetTypeId.
    uint32_t TypeId() const {
        uint32_t id = 0;
        return *GetTypeId(&id);
    }
    const void* CastByTypeId(uint32_t typeId) const { return const_cast<XQBASECLASS*>(this)->CastByTypeId(typeId); }
};

// Flags of XQBaseClass_Delete.
inline constexpr uint32_t XQBASECLASS_DELETE_FREE = 0x1u;  // give the memory back to its heap
inline constexpr uint32_t XQBASECLASS_DELETE_KEEP = 0x4u;  // keep the memory even when bit 0 is set

// Runs the object's virtual destructor, then frees its memory through XQHeap_Free when `flags`
// has bit 0 and not bit 2. Null does nothing. The object must have been placed at the start of
// a block from the allocation entry points when its memory is freed.
void XQBaseClass_Delete(XQBASECLASS* object, uint32_t flags);

// Cast by type id: `T` must declare `static constexpr uint32_t TYPE_ID`. Null in, null out.
template <class T>
T* XQTypeCast(XQBASECLASS* object) {
    return object == nullptr ? nullptr : static_cast<T*>(object->CastByTypeId(T::TYPE_ID));
}
template <class T>
const T* XQTypeCast(const XQBASECLASS* object) {
    return object == nullptr ? nullptr : static_cast<const T*>(object->CastByTypeId(T::TYPE_ID));
}

// The registered descriptor whose type name has this name hash; null when none is registered.
XQREFLECTIONDATA* XQBaseClass_FindReflectionData(uint32_t typeName);

// Declares the type operations of a class derived (singly) from `Base`, with the class's own
// `TYPE_ID`. Use inside the class body, after `static constexpr uint32_t TYPE_ID = ...;`. The
// optional third argument is the name the class's descriptor is registered under (for example
// "AI_TEAM"): the reflection query then answers that descriptor. Without it the class answers
// as its base does.
#define XQBASECLASS_TYPE_OPERATIONS(Class, Base, ...)                                                          \
    uint32_t* GetTypeId(uint32_t* out) const override {                                                        \
        *out = Class::TYPE_ID;                                                                                 \
        return out;                                                                                            \
    }                                                                                                          \
    uint64_t GetObjectSize() const override { return sizeof(Class); }                                          \
    void* CastByTypeId(uint32_t typeId) override {                                                             \
        return typeId == Class::TYPE_ID ? static_cast<void*>(this) : Base::CastByTypeId(typeId);               \
    }                                                                                                          \
    XQREFLECTIONDATA* GetReflectionData() const override {                                                     \
        constexpr uint32_t reflectedName = XQHash_Const8("" __VA_ARGS__);                                      \
        return reflectedName != 0 ? XQBaseClass_FindReflectionData(reflectedName) : Base::GetReflectionData(); \
    }                                                                                                          \
    using Base::CastByTypeId
