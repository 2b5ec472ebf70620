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
