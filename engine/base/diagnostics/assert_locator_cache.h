#pragma once
// XQASSERT_LOCATOR_CACHE: lets each assert or warning be reported once. Every message that ran
// through the dispatcher up to its action is remembered by its message id (the last 256 distinct
// ids, in a ring); a later occurrence of a remembered id is silenced before any log, display or
// action function sees it. Switched on and off by the configuration entry "REGISTER_HANDLER" of
// the section "XQASSERT_LOCATOR_CACHE".

#include <cstdint>

#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/diagnostics/handler_config.h"
#include "engine/base/threads/critical_section.h"

class XQASSERT_LOCATOR_CACHE : public XQASSERT_LOCATOR_FUNCTION {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQASSERT_LOCATOR_CACHE");
    XQBASECLASS_TYPE_OPERATIONS(XQASSERT_LOCATOR_CACHE, XQASSERT_LOCATOR_FUNCTION);

    static constexpr int32_t ENTRY_COUNT = 256;
    static constexpr const char* SECTION = "XQASSERT_LOCATOR_CACHE";
    static constexpr const char* DEFAULT_CONFIG = "\n{\n\t\"REGISTER_HANDLER\" :  true,\n}\n";

    // Creates the process's cache on first call and applies its configuration; later calls only
    // store the default configuration again. Returns the cache (null when it cannot be allocated).
    static XQASSERT_LOCATOR_CACHE* Create();
    static XQASSERT_LOCATOR_CACHE* Get();

    XQASSERT_LOCATOR_CACHE();
    ~XQASSERT_LOCATOR_CACHE() override;

    int Locate(int isWarning, uint64_t messageId, const char* function, const char* path, const char* fileName,
               int line) override;
    void ActionTaken(uint32_t action, int isWarning, uint64_t messageId, const char* function, const char* path,
                     const char* fileName, int line) override;
    // Reads "REGISTER_HANDLER" and links or unlinks the cache. Always SUCCESS.
    uint32_t* OnConfigChanged(uint32_t* result);
    // Links (registered nonzero) or unlinks the cache; the ids already recorded are kept.
    void ApplyRegistration(int32_t registered);
    int32_t IsRegistered() const { return registered_; }

private:
    struct ENTRY {
        uint32_t state;
        uint64_t messageId;
    };
    ENTRY entries_[ENTRY_COUNT] = {};
    int32_t nextSlot_ = 0;
    XQCRITICAL_SECTION lock_;
    // Applies later changes of the section.
    XQDIAGNOSTICS_CONFIG_HANDLER configHandler_;
    int32_t registered_ = 0;
};
