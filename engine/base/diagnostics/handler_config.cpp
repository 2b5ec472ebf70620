#include "engine/base/diagnostics/handler_config.h"

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/config/config_manager.h"
#include "engine/base/json/json_value.h"

void XQDiagnostics_StoreHandlerDefaults(const char* section, const char* defaultText) {
    XQCONFIG_MANAGER* config = LibraryScratch_GetContext();
    if (config == nullptr || section == nullptr || defaultText == nullptr) return;
    uint32_t result = 0;
    config->SetText(&result, section, defaultText);
}

int32_t XQDiagnostics_ReadRegisterHandler(const char* section, int32_t whenNoManager) {
    XQCONFIG_MANAGER* config = LibraryScratch_GetContext();
    if (config == nullptr || section == nullptr) return whenNoManager;
    XQJSON_VALUE* root = config->Find(XQHash_String8(section));
    if (root == nullptr) return 0;
    const XQJSON_VALUE* entry = root->FindMemberNode(XQHash_Const8("REGISTER_HANDLER"));
    return entry != nullptr && entry->AsBool(false) ? 1 : 0;
}

XQDIAGNOSTICS_CONFIG_HANDLER::XQDIAGNOSTICS_CONFIG_HANDLER(const char* section, void* owner, CHANGED changed)
    : HANDLER(XQEVENT_MANAGER::Get(), TYPE_ID, XQCONFIG_EVENT_CATEGORY,
              section != nullptr ? XQHash_String8(section) : 0),
      owner_(owner),
      changed_(changed) {}

void XQDIAGNOSTICS_CONFIG_HANDLER::Receive(uint32_t* result, XQEVENT_MANAGER::LIST_HEAD*, uint32_t, uint32_t,
                                           XQFIELDLIST*, XQFIELDLIST*) {
    if (owner_ == nullptr || changed_ == nullptr) {
        *result = XQEVENT_NOP;
        return;
    }
    changed_(owner_, result);
}
