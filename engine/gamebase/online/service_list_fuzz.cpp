// Fuzz target: the local service list ("DEBUG:xqservicelist.json") and the server's service
// list are outside input. Any text must give a complete list or none, and any field list must
// give configurations with readable rate limits or be refused, without reading outside either.
//
// Input: byte 0 bit 0 selects the server's list as a binary field list (else the local list as
// JSON text); the rest is the list.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/net/http.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/system/system.h"
#include "engine/gamebase/online/service_manager.h"

namespace {

int64_t g_now = 1000;
int64_t Ticks() { return g_now += 1000; }
double PerTick() { return 1e-6; }
const XQONLINE_TIMER kTimer{Ticks, PerTick};
XQONLINE_SERVICE_MANAGER* g_manager = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    XQAssert_GetStandardErrorLog()->Unlink();
    static XQHTTP http(get_global_heap(), "fuzz", 1);
    g_manager = new XQONLINE_SERVICE_MANAGER(&kTimer, XQSystem(), &http, get_global_heap(), nullptr);
    g_manager->Logging = false;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    XQFIELDLIST* list = nullptr;
    XQFIELDLIST parsed(get_global_heap());
    if (data[0] & 1) {
        if (parsed.ParseBinaryPacket(data + 1, size - 1) != XQONLINE_SUCCESS) return 0;
        list = &parsed;
    } else {
        std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
        list = XQONLINE_SERVICE_MANAGER::ParseLocalServiceList(text.c_str(), get_global_heap());
        if (list == nullptr) return 0;
    }
    uint32_t r = 0;
    g_manager->AddServiceConfigurations(&r, list);
    for (XQSERVICE_MANAGER_SERVICE_CONFIG* c = g_manager->Configs->Next; c != g_manager->Configs; c = c->Next) {
        g_manager->CheckThrottle(&r, c->Name);
        g_manager->StartThrottle(&r, c->Name);
        g_manager->CheckThrottle(&r, c->Name);
        if (!(c->MinThrottle <= c->MaxThrottle) && c->MinThrottle == c->MinThrottle) __builtin_trap();
    }
    g_manager->RemoveAllServiceConfigurations(&r);
    if (list != &parsed) {
        list->~XQFIELDLIST();
        XQHeap_Free(list);
    }
    return 0;
}
