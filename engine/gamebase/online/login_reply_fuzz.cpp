// Fuzz target: the security service's login reply is outside input. Any binary field list given
// to the session as a finished login reply (SERVICES, FEATURECODES, XQCONFIG, dates, the
// environment) must be applied or refused without reading outside it, and leave the session
// either logged in with a key or logged out.
//
// Input: a binary field-list packet (the reply). Inputs that do not parse are skipped.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/featurecode/feature_codes.h"
#include "engine/base/file/file.h"
#include "engine/base/file/file_support.h"
#include "engine/base/net/http.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/system/system.h"
#include "engine/gamebase/online/security_session.h"

namespace {

XQONLINE_SERVICE_MANAGER* g_manager = nullptr;
XQONLINE_SECURITY_SESSION* g_session = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    XQAssert_GetStandardErrorLog()->Unlink();
    char pattern[] = "/tmp/fc_login_fuzz_XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    static XQFILE_FOLDER_DEVICE pls(pattern);
    uint32_t unregistered = 0;
    XQFILE::Get()->UnregisterDeviceByName(&unregistered, XQHash_Const8("PLS:"));
    pls.SetNamePrefix("PLS:");
    XQFILE::Get()->RegisterDevice(&pls);
    static XQHTTP http(get_global_heap(), "fuzz", 1);
    g_manager = new XQONLINE_SERVICE_MANAGER(XQOnline_EngineTimer(), XQSystem(), &http, get_global_heap(), nullptr);
    g_manager->Logging = false;
    g_session = new XQONLINE_SECURITY_SESSION("https://127.0.0.1:1/Session", g_manager, nullptr,
                                              XQFEATURECODES::GetInstance(), nullptr, get_global_heap());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    XQFIELDLIST reply(get_global_heap());
    if (reply.ParseBinaryPacket(data, size) != XQONLINE_SUCCESS) return 0;
    g_session->Environment = 0;
    g_session->UserId = 0xBEEF0001u;
    uint32_t r = 0;
    g_session->ApplyReply(&r, &reply);
    float countdown = g_session->Countdown;
    if (!(countdown >= 0.0f && countdown <= 28800.0f)) __builtin_trap();
    if (r == XQONLINE_SUCCESS && !g_session->HasSessionKey()) __builtin_trap();
    g_session->Reset(&r, XQSECURITY_PLATFORM_REFRESH, 1);
    g_session->LastError = 0;
    return 0;
}
