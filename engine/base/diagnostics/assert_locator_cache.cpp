#include "engine/base/diagnostics/assert_locator_cache.h"

#include <atomic>
#include <new>

#include "engine/base/diagnostics/handler_config.h"
#include "engine/base/heap/heap.h"

namespace {
constexpr uint32_t kFileTag = XQHash_Const8("xqassert_locator_cache");
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
std::atomic<XQASSERT_LOCATOR_CACHE*> g_cache{nullptr};
}  // namespace

XQASSERT_LOCATOR_CACHE::XQASSERT_LOCATOR_CACHE()
    : configHandler_(SECTION, this, [](void* owner, uint32_t* result) {
          return static_cast<XQASSERT_LOCATOR_CACHE*>(owner)->OnConfigChanged(result);
      }) {
    XQCriticalSection_Init(&lock_, 1);
}

XQASSERT_LOCATOR_CACHE::~XQASSERT_LOCATOR_CACHE() {
    Unlink();
    XQASSERT_LOCATOR_CACHE* self = this;
    g_cache.compare_exchange_strong(self, nullptr);
    XQCriticalSection_Destroy(&lock_);
}

XQASSERT_LOCATOR_CACHE* XQASSERT_LOCATOR_CACHE::Get() { return g_cache.load(); }

XQASSERT_LOCATOR_CACHE* XQASSERT_LOCATOR_CACHE::Create() {
    XQASSERT_LOCATOR_CACHE* cache = g_cache.load();
    if (cache == nullptr) {
        void* memory = XQHeap_AllocateDefault(sizeof(XQASSERT_LOCATOR_CACHE), kFileTag, __LINE__, 16, 1);
        if (memory == nullptr) return nullptr;
        XQASSERT_LOCATOR_CACHE* created = new (memory) XQASSERT_LOCATOR_CACHE();
        XQASSERT_LOCATOR_CACHE* expected = nullptr;
        if (!g_cache.compare_exchange_strong(expected, created)) {
            XQBaseClass_Delete(created, XQBASECLASS_DELETE_FREE);
            return expected;
        }
        cache = created;
        XQDiagnostics_StoreHandlerDefaults(SECTION, DEFAULT_CONFIG);
        uint32_t result = 0;
        cache->OnConfigChanged(&result);
    }
    XQDiagnostics_StoreHandlerDefaults(SECTION, DEFAULT_CONFIG);
    return cache;
}

int XQASSERT_LOCATOR_CACHE::Locate(int, uint64_t messageId, const char*, const char*, const char*, int) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    for (const ENTRY& entry : entries_) {
        if (entry.messageId == messageId && entry.state == XQASSERT_ACTION_IGNORE) return 1;
    }
    return 0;
}

void XQASSERT_LOCATOR_CACHE::ActionTaken(uint32_t, int, uint64_t messageId, const char*, const char*, const char*,
                                         int) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    for (ENTRY& entry : entries_) {
        if (entry.messageId == messageId && (entry.state != 0 || messageId != 0)) {
            entry.state = XQASSERT_ACTION_IGNORE;
            return;
        }
    }
    entries_[nextSlot_] = ENTRY{XQASSERT_ACTION_IGNORE, messageId};
    nextSlot_ = (nextSlot_ + 1) % ENTRY_COUNT;
}

void XQASSERT_LOCATOR_CACHE::ApplyRegistration(int32_t registered) {
    if (registered && !IsLinked()) XQASSERT_DISPATCHER::Get()->AddLocatorFunction(this, 0);
    if (!registered && IsLinked()) Unlink();
    registered_ = registered ? 1 : 0;
}

uint32_t* XQASSERT_LOCATOR_CACHE::OnConfigChanged(uint32_t* result) {
    ApplyRegistration(XQDiagnostics_ReadRegisterHandler(SECTION, 1));
    *result = kSuccess;
    return result;
}
