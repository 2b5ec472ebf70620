#pragma once
// Per-thread storage slots with a clean-up routine that runs when a thread ends holding a
// non-null value. Stands in for the kernel's fiber-local storage.

#include <cstdint>

namespace host {

// Slot value meaning "no slot".
inline constexpr uint32_t kInvalidThreadSlot = 0xFFFFFFFFu;

// Allocates a slot. `cleanup` (may be null) is called with the ending thread's value when a
// thread other than the process's last one ends while its value is non-null. Returns
// kInvalidThreadSlot when the system has no slot left.
uint32_t ThreadSlotAlloc(void (*cleanup)(void* value));
// Releases a slot; values still stored in other threads are not cleaned up.
bool ThreadSlotFree(uint32_t slot);
// The calling thread's value (null when never set or the slot is invalid).
void* ThreadSlotGet(uint32_t slot);
// Stores the calling thread's value; false when the slot is invalid.
bool ThreadSlotSet(uint32_t slot, void* value);

}  // namespace host
