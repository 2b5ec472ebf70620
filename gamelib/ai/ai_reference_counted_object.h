#pragma once
// The base of the AI's shared objects (animation nodes, behaviours, IK controls, controller
// commands): a 32-bit reference count after the type identity. Counts are not atomic: these
// objects live on the game's main thread. A holder takes a reference before releasing the one it
// replaces; the object destroys itself (and frees its block) when the count reaches 0.

#include <cstdint>

#include "gamelib/ai/ai_checkpointable.h"
#include "gamelib/ai/ai_dynamically_allocated_object.h"

class AI_REFERENCE_COUNTED_OBJECT : public AI_DYNAMICALLY_ALLOCATED_OBJECT, public AI_CHECKPOINTABLE {
public:
    XQBASECLASS_DECLARE(AI_REFERENCE_COUNTED_OBJECT, "AI_REFERENCE_COUNTED_OBJECT", XQ_REFLECTED,
                        AI_DYNAMICALLY_ALLOCATED_OBJECT, AI_CHECKPOINTABLE);

    int32_t ReferenceCount = 0;
    // Fills the record to 16 bytes, so that derived members start at 16 as the registered
    // layouts have them (instead of sharing the base's tail padding).
    int32_t Reserved = 0;
};

inline void AI_AddReference(AI_REFERENCE_COUNTED_OBJECT* object) {
    if (object != nullptr) ++object->ReferenceCount;
}
// Drops one reference; at 0 the object is destroyed and its memory returned to its heap.
inline void AI_ReleaseReference(AI_REFERENCE_COUNTED_OBJECT* object) {
    if (object != nullptr && --object->ReferenceCount == 0) XQBaseClass_Delete(object, XQBASECLASS_DELETE_FREE);
}
// *slot = object, taking the new reference before releasing the old one.
template <class T>
void AI_AssignReference(T** slot, T* object) {
    AI_AddReference(object);
    T* old = *slot;
    *slot = object;
    AI_ReleaseReference(old);
}
