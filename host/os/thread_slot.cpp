#include "host/os/thread_slot.h"

#include <pthread.h>

namespace host {

static_assert(sizeof(pthread_key_t) <= sizeof(uint32_t), "pthread keys must fit a 32-bit slot number");

uint32_t ThreadSlotAlloc(void (*cleanup)(void* value)) {
    pthread_key_t key;
    if (::pthread_key_create(&key, cleanup) != 0) return kInvalidThreadSlot;
    if (static_cast<uint32_t>(key) == kInvalidThreadSlot) {
        // Never hand out the value that means "no slot".
        ::pthread_key_delete(key);
        return kInvalidThreadSlot;
    }
    return static_cast<uint32_t>(key);
}

bool ThreadSlotFree(uint32_t slot) {
    if (slot == kInvalidThreadSlot) return false;
    return ::pthread_key_delete(static_cast<pthread_key_t>(slot)) == 0;
}

void* ThreadSlotGet(uint32_t slot) {
    if (slot == kInvalidThreadSlot) return nullptr;
    return ::pthread_getspecific(static_cast<pthread_key_t>(slot));
}

bool ThreadSlotSet(uint32_t slot, void* value) {
    if (slot == kInvalidThreadSlot) return false;
    return ::pthread_setspecific(static_cast<pthread_key_t>(slot), value) == 0;
}

}  // namespace host
