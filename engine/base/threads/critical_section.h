#pragma once
// XQCRITICAL_SECTION: the engine's recursive lock. It records its owner thread and recursion
// count so that a leave by a thread that does not hold it is refused (result 0) instead of
// corrupting the lock, and it can be created disabled, every operation then being a no-op that
// reports success. A plain record embedded by value in its owner; use the functions below.

#include <atomic>
#include <cstdint>

#include "host/os/os.h"

inline constexpr uint32_t XQCRITICAL_SECTION_NO_OWNER = 0xFFFFFFFFu;

struct XQCRITICAL_SECTION {
    // The lock word: 0 free, 1 held, 2 held with threads waiting. Taking a free lock is one
    // compare-exchange and releasing it one exchange; waiters sleep in the kernel (futex) through
    // the atomic's wait/notify. Re-entry by the owner never touches it: the owner id and count
    // below carry the recursion.
    std::atomic<uint32_t> state;
    // Thread holding the lock, XQCRITICAL_SECTION_NO_OWNER when free. Written only by the holder;
    // others read it only to compare with their own id.
    std::atomic<uint32_t> owner;
    uint32_t count;      // how often the owner entered without leaving
    uint32_t enabled;    // zero: every operation is a no-op
    uint32_t spinCount;  // last value given to XQCriticalSection_SetSpinCount
};

// The id the locks record for the calling thread (never XQCRITICAL_SECTION_NO_OWNER).
uint32_t XQCriticalSection_CurrentThreadId();

XQCRITICAL_SECTION* XQCriticalSection_Init(XQCRITICAL_SECTION* lock, int enabled);
void XQCriticalSection_Destroy(XQCRITICAL_SECTION* lock);
int XQCriticalSection_Enter(XQCRITICAL_SECTION* lock);
int XQCriticalSection_TryEnter(XQCRITICAL_SECTION* lock);
int XQCriticalSection_Leave(XQCRITICAL_SECTION* lock);
// The value is kept and the previous one returned; a contended enter spins briefly before it sleeps.
int XQCriticalSection_SetSpinCount(XQCRITICAL_SECTION* lock, int spinCount);
// True when the calling thread holds the (enabled) lock.
bool XQCriticalSection_IsOwnedByCaller(const XQCRITICAL_SECTION* lock);

// Holds a lock for the lifetime of a scope.
class XQCRITICAL_SECTION_SCOPE {
public:
    explicit XQCRITICAL_SECTION_SCOPE(XQCRITICAL_SECTION* lock) : lock_(lock) { XQCriticalSection_Enter(lock_); }
    ~XQCRITICAL_SECTION_SCOPE() { XQCriticalSection_Leave(lock_); }
    XQCRITICAL_SECTION_SCOPE(const XQCRITICAL_SECTION_SCOPE&) = delete;
    XQCRITICAL_SECTION_SCOPE& operator=(const XQCRITICAL_SECTION_SCOPE&) = delete;

private:
    XQCRITICAL_SECTION* lock_;
};
