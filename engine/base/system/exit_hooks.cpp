#include "engine/base/system/exit_hooks.h"

#include "engine/base/atomic/string/name_hash.h"

namespace {

constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");

}  // namespace

XQEXIT_HOOKS::XQEXIT_HOOKS() { XQCriticalSection_Init(&lock_, 1); }

XQEXIT_HOOKS::~XQEXIT_HOOKS() { XQCriticalSection_Destroy(&lock_); }

XQEXIT_HOOKS* XQEXIT_HOOKS::Get() {
    static XQEXIT_HOOKS hooks;
    return &hooks;
}

uint32_t XQEXIT_HOOKS::Register(const char* name, XQEXIT_HOOK hook, void* user, float seconds) {
    if (hook == nullptr) return XQHash_Const8("NULL");
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    if (ran_) return XQHash_Const8("SHUT_DOWN");
    if (count_ >= MAX_HOOKS) return XQHash_Const8("OUT_OF_MEMORY");
    entries_[count_++] = ENTRY{name != nullptr ? name : "", hook, user, seconds < 0.0f ? 0.0f : seconds};
    return kSuccess;
}

int32_t XQEXIT_HOOKS::Run() {
    ENTRY entries[MAX_HOOKS];
    int32_t count = 0;
    {
        XQCRITICAL_SECTION_SCOPE scope(&lock_);
        if (ran_) return 0;
        ran_ = true;
        count = count_;
        for (int32_t i = 0; i < count; ++i) entries[i] = entries_[i];
    }
    // Outside the lock: a hook may take long (up to its bound) and may look at the list.
    int32_t late = 0;
    for (int32_t i = 0; i < count; ++i)
        if (!entries[i].hook(entries[i].user, entries[i].seconds)) ++late;
    return late;
}

int32_t XQEXIT_HOOKS::GetCount() {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    return count_;
}

bool XQEXIT_HOOKS::HasRun() {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    return ran_;
}
