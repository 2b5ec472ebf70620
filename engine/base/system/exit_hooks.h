#pragma once
// The exit-hook list: work that must be finished when the program ends (telemetry still queued,
// files still being written). Each hook is registered with a time bound and is asked to finish
// within it; the program's shutdown runs the list once, in registration order.
//
//   XQEXIT_HOOKS::Get()->Register("telemetry", FlushTelemetry, sender, 2.0f);
//   ...
//   XQEXIT_HOOKS::Get()->Run();   // at shutdown, once

#include <cstdint>

#include "engine/base/threads/critical_section.h"

// Finishes the hook's work within `seconds`; true when it did.
using XQEXIT_HOOK = bool (*)(void* user, float seconds);

class XQEXIT_HOOKS {
public:
    static constexpr int32_t MAX_HOOKS = 32;

    XQEXIT_HOOKS();
    ~XQEXIT_HOOKS();
    XQEXIT_HOOKS(const XQEXIT_HOOKS&) = delete;
    XQEXIT_HOOKS& operator=(const XQEXIT_HOOKS&) = delete;

    // The process's list.
    static XQEXIT_HOOKS* Get();

    // "SUCCESS"; "OUT_OF_MEMORY" when the list is full, "NULL" without a hook, "SHUT_DOWN" once the
    // list has run (the hook is not kept).
    uint32_t Register(const char* name, XQEXIT_HOOK hook, void* user, float seconds);
    // Runs every hook once in registration order, each with its own bound; a second call does
    // nothing. Returns the number of hooks that did not finish in time.
    int32_t Run();
    int32_t GetCount();
    bool HasRun();

private:
    struct ENTRY {
        const char* name;
        XQEXIT_HOOK hook;
        void* user;
        float seconds;
    };
    XQCRITICAL_SECTION lock_;
    ENTRY entries_[MAX_HOOKS];
    int32_t count_ = 0;
    bool ran_ = false;
};
