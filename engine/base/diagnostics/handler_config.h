#pragma once
// Diagnostic handlers switch themselves on and off through a configuration section named like the
// handler class, with the boolean entry "REGISTER_HANDLER".

#include <cstdint>

#include "engine/base/events/event_manager.h"

// Stores the section's default text with the configuration manager (which re-reads only when the
// text changes). Nothing happens when there is no configuration manager.
void XQDiagnostics_StoreHandlerDefaults(const char* section, const char* defaultText);
// The section's "REGISTER_HANDLER": false when the entry is absent; `whenNoManager` when the
// process has no configuration manager.
int32_t XQDiagnostics_ReadRegisterHandler(const char* section, int32_t whenNoManager);

// The subscription of a handler to its section's change events from the configuration manager:
// when the section changes, the owner's configuration operation runs on the changing thread.
// Registered with the process's event manager on construction, unregistered on destruction.
class XQDIAGNOSTICS_CONFIG_HANDLER : public XQEVENT_MANAGER::HANDLER {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQDIAGNOSTICS_CONFIG_HANDLER");
    XQBASECLASS_TYPE_OPERATIONS(XQDIAGNOSTICS_CONFIG_HANDLER, XQEVENT_MANAGER::HANDLER);
    using CHANGED = uint32_t* (*)(void* owner, uint32_t* result);

    XQDIAGNOSTICS_CONFIG_HANDLER(const char* section, void* owner, CHANGED changed);

    void Receive(uint32_t* result, XQEVENT_MANAGER::LIST_HEAD* context, uint32_t category, uint32_t event,
                 XQFIELDLIST* payload, XQFIELDLIST* response) override;

private:
    void* owner_;
    CHANGED changed_;
};
