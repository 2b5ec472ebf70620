#include "engine/base/threads/critical_section.h"

#include <atomic>

namespace xqcritical_section_detail {

// Locks are taken on every allocation: the kernel id is asked once per thread.
constinit thread_local uint32_t t_threadId = 0;

uint32_t AskThreadId() {
    uint32_t kernelId = static_cast<uint32_t>(host::ThreadId());
    t_threadId = kernelId == XQCRITICAL_SECTION_NO_OWNER || kernelId == 0 ? 1u : kernelId;
    return t_threadId;
}

}  // namespace xqcritical_section_detail

void XQLockWord_AcquireSlow(XQLOCK_WORD* word, uint32_t spinRounds, uint32_t maxBackoff) {
    uint32_t backoff = 1;
    for (uint32_t i = 0; i < spinRounds; i += backoff) {
#if defined(__x86_64__) || defined(__i386__)
        for (uint32_t j = 0; j < backoff; ++j) __builtin_ia32_pause();
#endif
        uint32_t expected = 0;
        if (__atomic_load_n(&word->Value, __ATOMIC_RELAXED) == 0 &&
            __atomic_compare_exchange_n(&word->Value, &expected, 1u, true, __ATOMIC_ACQUIRE, __ATOMIC_RELAXED))
            return;
        if (backoff < maxBackoff) backoff *= 2;
    }
    // A word of 2 tells the holder to wake a sleeper when it releases.
    std::atomic_ref<uint32_t> value(word->Value);
    while (value.exchange(2, std::memory_order_acquire) != 0) value.wait(2, std::memory_order_relaxed);
}

void XQLockWord_WakeWaiter(XQLOCK_WORD* word) { std::atomic_ref<uint32_t>(word->Value).notify_one(); }

namespace {

using xqcritical_section_detail::ThreadId;

inline bool TryLockWord(XQCRITICAL_SECTION* lock) { return XQLockWord_TryAcquire(&lock->state); }
using xqcritical_section_detail::SetOwner;

}  // namespace

uint32_t XQCriticalSection_CurrentThreadId() { return ThreadId(); }

XQCRITICAL_SECTION* XQCriticalSection_Init(XQCRITICAL_SECTION* lock, int enabled) {
    XQLockWord_Init(&lock->state);
    SetOwner(lock, XQCRITICAL_SECTION_NO_OWNER);
    lock->count = 0;
    lock->spinCount = 0;
    lock->enabled = enabled != 0 ? 1u : 0u;
    return lock;
}

void XQCriticalSection_Destroy(XQCRITICAL_SECTION* lock) {
    if (!lock->enabled) return;
    if (XQCriticalSection_Owner(lock) == ThreadId()) XQCriticalSection_Leave(lock);
    lock->enabled = 0;
    XQLockWord_Destroy(&lock->state);
}

int XQCriticalSection_TryEnter(XQCRITICAL_SECTION* lock) {
    if (!lock->enabled) return 1;
    const uint32_t self = ThreadId();
    if (XQCriticalSection_Owner(lock) != self && !TryLockWord(lock)) return 0;
    ++lock->count;
    SetOwner(lock, self);
    return 1;
}

int XQCriticalSection_SetSpinCount(XQCRITICAL_SECTION* lock, int spinCount) {
    int previous = static_cast<int>(lock->spinCount);
    lock->spinCount = static_cast<uint32_t>(spinCount);
    return previous;
}

bool XQCriticalSection_IsOwnedByCaller(const XQCRITICAL_SECTION* lock) {
    return lock->enabled && XQCriticalSection_Owner(lock) == ThreadId();
}
