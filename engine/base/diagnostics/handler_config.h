#pragma once
// Diagnostic handlers switch themselves on and off through a configuration section named like the
// handler class, with the boolean entry "REGISTER_HANDLER".

#include <cstdint>

// Stores the section's default text with the configuration manager (which re-reads only when the
// text changes). Nothing happens when there is no configuration manager.
void XQDiagnostics_StoreHandlerDefaults(const char* section, const char* defaultText);
// The section's "REGISTER_HANDLER": false when the entry is absent; `whenNoManager` when the
// process has no configuration manager.
int32_t XQDiagnostics_ReadRegisterHandler(const char* section, int32_t whenNoManager);
