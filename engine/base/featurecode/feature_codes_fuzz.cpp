// Fuzz target: the developer override files ("DEBUG:xqfeaturecodes.dbg" and the one-time file,
// JSON) and the service overrides ("PLS:fc.bin", a field-list packet) are outside input. Any
// file must set registered feature codes to values of their registered types or be refused,
// never reading outside the file or the registry's lists.
//
// Input: one selector byte, then the file. Selector bit 0: the bytes are "PLS:fc.bin" instead
// of "DEBUG:xqfeaturecodes.dbg"; bit 1: they are the one-time file.
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed corpus there at start-up.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/featurecode/feature_codes.h"
#include "engine/base/file/file.h"
#include "engine/base/file/file_support.h"
#include "engine/base/support/fuzz_heaps.h"

namespace {

std::string g_folder;

void Put(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
}

void WriteSeeds(const char* directory) {
    const std::string seeds[] = {
        std::string("\x00", 1) +
            "{\"FZ_FLAG\": true, \"FZ_SCALE\": 2.5, \"FZ_COUNT\": [1, 2, 3], \"FZ_OFFSET\": -4, "
            "\"FZ_MODE\": \"SLOW\", \"FZ_NAME\": \"text\", \"FZ_HOST\": \"10.1.2.3:99\", \"UNKNOWN\": 1}",
        std::string("\x02{\"FZ_MODE\": [\"FAST\", \"SLOW\"], \"FZ_NAME\": [\"a\", \"b\"]}"),
    };
    for (size_t i = 0; i < sizeof seeds / sizeof seeds[0]; ++i) {
        std::string path = std::string(directory) + "/seed" + std::to_string(i);
        Put(path, reinterpret_cast<const uint8_t*>(seeds[i].data()), seeds[i].size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    char pattern[] = "/tmp/fc_fuzz_XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::abort();
    g_folder = pattern;
    static XQFILE_FOLDER_DEVICE debug(g_folder.c_str());
    static XQFILE_FOLDER_DEVICE pls(g_folder.c_str());
    uint32_t unregistered = 0;
    XQFILE::Get()->UnregisterDeviceByName(&unregistered, XQHash_Const8("DEBUG:"));
    XQFILE::Get()->UnregisterDeviceByName(&unregistered, XQHash_Const8("PLS:"));
    debug.SetNamePrefix("DEBUG:");
    pls.SetNamePrefix("PLS:");
    XQFILE::Get()->RegisterDevice(&debug);
    XQFILE::Get()->RegisterDevice(&pls);
    XQAssert_GetStandardErrorLog()->Unlink();  // warnings about the input are expected
    static XQFEATURECODE_INSTANCE codes[] = {
        XQFEATURECODE_INSTANCE(XQHash_Const8("FZ_FLAG"), false),
        XQFEATURECODE_INSTANCE(XQHash_Const8("FZ_SCALE"), 1.0f),
        XQFEATURECODE_INSTANCE(XQHash_Const8("FZ_COUNT"), uint64_t{7}),
        XQFEATURECODE_INSTANCE(XQHash_Const8("FZ_OFFSET"), int64_t{-1}),
        XQFEATURECODE_INSTANCE(XQHash_Const8("FZ_MODE"), XQFEATURECODE_CRC_LIST{}, XQHash_Const8("FAST")),
        XQFEATURECODE_INSTANCE(XQHash_Const8("FZ_NAME"), "default"),
        XQFEATURECODE_INSTANCE(XQHash_Const8("FZ_HOST"), XQNETWORKADDRESS{0, 0, 0}),
    };
    (void)codes;
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    XQFEATURECODES* registry = XQFEATURECODES::GetInstance();
    uint32_t result = 0;
    if (data[0] & 1) {
        Put(g_folder + "/fc.bin", data + 1, size - 1);
        registry->LoadOverrides(&result, XQFILE::Get());
    } else {
        Put(g_folder + ((data[0] & 2) ? "/xqfeaturecodes_onetime.dbg" : "/xqfeaturecodes.dbg"), data + 1, size - 1);
        registry->LoadDebugFiles();
        std::remove((g_folder + "/xqfeaturecodes.dbg").c_str());
        std::remove((g_folder + "/xqfeaturecodes_onetime.dbg").c_str());
    }
    // The values keep their registered types.
    registry->GetBool8(XQHash_Const8("FZ_FLAG"), 0);
    registry->GetF32(XQHash_Const8("FZ_SCALE"), 0.0f);
    registry->GetU64(XQHash_Const8("FZ_COUNT"), 0);
    XQNETWORKADDRESS address{0, 0, 0};
    registry->GetNetworkAddress(&address, XQHash_Const8("FZ_HOST"), &address);
    return 0;
}
