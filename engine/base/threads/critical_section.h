#pragma once
// XQCRITICAL_SECTION: the engine's recursive lock. It records its owner thread and recursion
// count so that a leave by a thread that does not hold it is refused (result 0) instead of
// corrupting the lock, and it can be created disabled, every operation then being a no-op that
// reports success. A plain record embedded by value in its owner; use the functions below.

#include <atomic>
#include <cstdint>

#include "host/os/os.h"

inline constexpr uint32_t XQCRITICAL_SECTION_NO_OWNER = 0xFFFFFFFFu;

// The lock word under the engine's locks: 0 free, 1 held, 2 held with threads waiting. Taking a
// free lock is one compare-exchange and releasing it one exchange; waiters sleep in the kernel
// (futex) through the atomic's wait/notify.
inline bool XQLockWord_TryAcquire(std::atomic<uint32_t>* word) {
    uint32_t expected = 0;
    return word->compare_exchange_strong(expected, 1, std::memory_order_acquire, std::memory_order_relaxed);
}
// Contended acquire: spins for up to spinRounds pause rounds, looking at the word after 1, 2, 4 ...
// rounds (at most maxBackoff between two looks, so a spinner pulls the word's cache line away from
// the holder less and less often), then sleeps until a release wakes it.
void XQLockWord_AcquireSlow(std::atomic<uint32_t>* word, uint32_t spinRounds, uint32_t maxBackoff);
// Wakes one thread sleeping on the word; called by a release that found waiters.
void XQLockWord_WakeWaiter(std::atomic<uint32_t>* word);
inline void XQLockWord_Acquire(std::atomic<uint32_t>* word, uint32_t spinRounds, uint32_t maxBackoff) {
    if (__builtin_expect(!XQLockWord_TryAcquire(word), 0)) XQLockWord_AcquireSlow(word, spinRounds, maxBackoff);
}
inline void XQLockWord_Release(std::atomic<uint32_t>* word) {
    if (__builtin_expect(word->exchange(0, std::memory_order_release) == 2, 0)) XQLockWord_WakeWaiter(word);
}

struct XQCRITICAL_SECTION {
    // The lock word (XQLockWord_*). Re-entry by the owner never touches it: the owner id and count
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
inline int XQCriticalSection_Enter(XQCRITICAL_SECTION* lock);
int XQCriticalSection_TryEnter(XQCRITICAL_SECTION* lock);
inline int XQCriticalSection_Leave(XQCRITICAL_SECTION* lock);
// The value is kept and the previous one returned; a contended enter spins briefly before it sleeps.
int XQCriticalSection_SetSpinCount(XQCRITICAL_SECTION* lock, int spinCount);
// True when the calling thread holds the (enabled) lock.
bool XQCriticalSection_IsOwnedByCaller(const XQCRITICAL_SECTION* lock);

// Enter and leave are taken around every heap operation, so their uncontended paths are inline:
// one compare-exchange to enter, one exchange to leave, and a thread-local read for the caller's id.
namespace xqcritical_section_detail {
extern constinit thread_local uint32_t t_threadId;  // 0 until the thread first asks
uint32_t AskThreadId();
// Holders keep the lock for a few hundred instructions: a contended enter spins this many pause
// rounds, looking at the word after each, before it sleeps.
inline constexpr uint32_t kSpinRounds = 100;

inline uint32_t ThreadId() {
    uint32_t id = t_threadId;
    return __builtin_expect(id != 0, 1) ? id : AskThreadId();
}
}  // namespace xqcritical_section_detail

inline int XQCriticalSection_Enter(XQCRITICAL_SECTION* lock) {
    if (!lock->enabled) return 1;
    const uint32_t self = xqcritical_section_detail::ThreadId();
    // Only the holder ever writes its own id here, so this is true exactly when we hold it.
    if (lock->owner.load(std::memory_order_relaxed) != self)
        XQLockWord_Acquire(&lock->state, xqcritical_section_detail::kSpinRounds, 1);
    ++lock->count;
    lock->owner.store(self, std::memory_order_relaxed);
    return 1;
}

inline int XQCriticalSection_Leave(XQCRITICAL_SECTION* lock) {
    if (!lock->enabled) return 1;
    if (lock->owner.load(std::memory_order_relaxed) != xqcritical_section_detail::ThreadId()) return 0;
    if (--lock->count == 0) {
        lock->owner.store(XQCRITICAL_SECTION_NO_OWNER, std::memory_order_relaxed);
        XQLockWord_Release(&lock->state);
    }
    return 1;
}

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
