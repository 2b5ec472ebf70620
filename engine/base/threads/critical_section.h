#pragma once
// XQCRITICAL_SECTION: the engine's recursive lock. It records its owner thread and recursion
// count so that a leave by a thread that does not hold it is refused (result 0) instead of
// corrupting the lock, and it can be created disabled, every operation then being a no-op that
// reports success. A plain record embedded by value in its owner; use the functions below.
//
// Every heap header includes this one, so it stays light: the lock word is a plain integer
// changed through the compiler's atomic builtins, and sleeping and waking are out of line.

#include <cstdint>

#include "host/os/os.h"

// ThreadSanitizer builds tell the sanitizer when a lock word is taken and released, so that it
// sees the engine's locks as locks: it checks the order in which they are taken and reports
// inversions. Other builds compile none of it.
#if defined(__SANITIZE_THREAD__)
#define XQ_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define XQ_THREAD_SANITIZER 1
#endif
#endif
#ifndef XQ_THREAD_SANITIZER
#define XQ_THREAD_SANITIZER 0
#endif
#if XQ_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

inline constexpr uint32_t XQCRITICAL_SECTION_NO_OWNER = 0xFFFFFFFFu;

// The lock word under the engine's locks: 0 free, 1 held, 2 held with threads waiting. Taking a
// free lock is one compare-exchange and releasing it one exchange; waiters sleep in the kernel
// (futex) until a release wakes them. Only the XQLockWord_* functions touch the value.
struct XQLOCK_WORD {
    uint32_t Value = 0;
};

// Makes the word a free lock; Destroy ends its life as a lock (the memory may then become
// anything else, another lock included).
inline void XQLockWord_Init(XQLOCK_WORD* word) {
    __atomic_store_n(&word->Value, 0u, __ATOMIC_RELAXED);
#if XQ_THREAD_SANITIZER
    __tsan_mutex_create(word, 0);
#endif
}
inline void XQLockWord_Destroy(XQLOCK_WORD* word) {
#if XQ_THREAD_SANITIZER
    __tsan_mutex_destroy(word, 0);
#else
    (void)word;
#endif
}

inline bool XQLockWord_TryAcquireRaw(XQLOCK_WORD* word) {
    uint32_t expected = 0;
    return __atomic_compare_exchange_n(&word->Value, &expected, 1u, false, __ATOMIC_ACQUIRE, __ATOMIC_RELAXED);
}
// Contended acquire: spins for up to spinRounds pause rounds, looking at the word after 1, 2, 4 ...
// rounds (at most maxBackoff between two looks, so a spinner pulls the word's cache line away from
// the holder less and less often), then sleeps until a release wakes it.
void XQLockWord_AcquireSlow(XQLOCK_WORD* word, uint32_t spinRounds, uint32_t maxBackoff);
// Wakes one thread sleeping on the word; called by a release that found waiters.
void XQLockWord_WakeWaiter(XQLOCK_WORD* word);

inline bool XQLockWord_TryAcquire(XQLOCK_WORD* word) {
#if XQ_THREAD_SANITIZER
    __tsan_mutex_pre_lock(word, __tsan_mutex_try_lock);
    bool taken = XQLockWord_TryAcquireRaw(word);
    __tsan_mutex_post_lock(word, taken ? __tsan_mutex_try_lock : __tsan_mutex_try_lock | __tsan_mutex_try_lock_failed,
                           0);
    return taken;
#else
    return XQLockWord_TryAcquireRaw(word);
#endif
}
inline void XQLockWord_Acquire(XQLOCK_WORD* word, uint32_t spinRounds, uint32_t maxBackoff) {
#if XQ_THREAD_SANITIZER
    __tsan_mutex_pre_lock(word, 0);
#endif
    if (__builtin_expect(!XQLockWord_TryAcquireRaw(word), 0)) XQLockWord_AcquireSlow(word, spinRounds, maxBackoff);
#if XQ_THREAD_SANITIZER
    __tsan_mutex_post_lock(word, 0, 0);
#endif
}
inline void XQLockWord_Release(XQLOCK_WORD* word) {
#if XQ_THREAD_SANITIZER
    __tsan_mutex_pre_unlock(word, 0);
#endif
    if (__builtin_expect(__atomic_exchange_n(&word->Value, 0u, __ATOMIC_RELEASE) == 2, 0)) XQLockWord_WakeWaiter(word);
#if XQ_THREAD_SANITIZER
    __tsan_mutex_post_unlock(word, 0);
#endif
}

struct XQCRITICAL_SECTION {
    // The lock word (XQLockWord_*). Re-entry by the owner never touches it: the owner id and count
    // below carry the recursion.
    XQLOCK_WORD state;
    // Thread holding the lock, XQCRITICAL_SECTION_NO_OWNER when free. Written only by the holder
    // (relaxed atomic stores); others read it (relaxed atomic loads) only to compare with their
    // own id. Read it through XQCriticalSection_Owner.
    uint32_t owner;
    uint32_t count;      // how often the owner entered without leaving
    uint32_t enabled;    // zero: every operation is a no-op
    uint32_t spinCount;  // last value given to XQCriticalSection_SetSpinCount
};

// An enabled, free lock for static storage: constant-initialised, so it is usable before any
// constructor runs and from a crash path, with nothing to set up on first use:
//   constinit XQCRITICAL_SECTION g_lock = XQCRITICAL_SECTION_STATIC_INIT;
inline constexpr XQCRITICAL_SECTION XQCRITICAL_SECTION_STATIC_INIT = {{}, XQCRITICAL_SECTION_NO_OWNER, 0, 1, 0};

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
// The thread holding the lock, XQCRITICAL_SECTION_NO_OWNER when free.
inline uint32_t XQCriticalSection_Owner(const XQCRITICAL_SECTION* lock) {
    return __atomic_load_n(&lock->owner, __ATOMIC_RELAXED);
}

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
inline void SetOwner(XQCRITICAL_SECTION* lock, uint32_t owner) { __atomic_store_n(&lock->owner, owner, __ATOMIC_RELAXED); }
}  // namespace xqcritical_section_detail

inline int XQCriticalSection_Enter(XQCRITICAL_SECTION* lock) {
    if (!lock->enabled) return 1;
    const uint32_t self = xqcritical_section_detail::ThreadId();
    // Only the holder ever writes its own id here, so this is true exactly when we hold it.
    if (XQCriticalSection_Owner(lock) != self)
        XQLockWord_Acquire(&lock->state, xqcritical_section_detail::kSpinRounds, 1);
    ++lock->count;
    xqcritical_section_detail::SetOwner(lock, self);
    return 1;
}

inline int XQCriticalSection_Leave(XQCRITICAL_SECTION* lock) {
    if (!lock->enabled) return 1;
    if (XQCriticalSection_Owner(lock) != xqcritical_section_detail::ThreadId()) return 0;
    if (--lock->count == 0) {
        xqcritical_section_detail::SetOwner(lock, XQCRITICAL_SECTION_NO_OWNER);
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
