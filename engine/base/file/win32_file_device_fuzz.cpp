// Fuzz target: paths given to the disk device come from data files, the network and players.
// Whatever the rest, the machine path the device builds must lie below its root: it starts with
// the root, holds no "." or ".." component after it, or the rest is refused.
//
// Input: one selector byte, then the rest. Selector bit 0: the device's root is a folder (else the
// empty root, where a relative rest must stay relative and an absolute one below "/").
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a few seed paths there at start-up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/file/file.h"
#include "engine/base/file/win32_file_device.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"

namespace {

const char kRoot[] = "/tmp/fc_path_fuzz/root/";

void WriteSeeds(const char* directory) {
    struct {
        int selector;
        const char* path;
    } seeds[] = {{1, "data/../save/./a.bin"}, {0, "/tmp//x/../y"}, {1, "..\\..\\etc/passwd"},
                 {1, "a/b/../../../c"},       {0, "C:/a:b"},       {1, "./././a//b\\\\c/.."}};
    int number = 0;
    for (const auto& seed : seeds) {
        std::string bytes(1, static_cast<char>(seed.selector));
        bytes += seed.path;
        XQFuzz_WriteSeed(directory, number++, bytes.data(), bytes.size());
    }
}

// True when a component of the text (between '/') is "." or "..".
bool HasDotComponent(const char* text) {
    const char* start = text;
    for (const char* p = text;; ++p) {
        if (*p == '/' || *p == 0) {
            size_t length = static_cast<size_t>(p - start);
            if ((length == 1 && start[0] == '.') || (length == 2 && start[0] == '.' && start[1] == '.')) return true;
            if (*p == 0) return false;
            start = p + 1;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    static XQWIN32FILEDEVICE folder(kRoot);
    static XQWIN32FILEDEVICE local;
    std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    XQWIN32FILEDEVICE& device = (data[0] & 1) != 0 ? folder : local;
    char full[4096];
    if (device.MakePath(rest.c_str(), full, sizeof full)) {
        const size_t rootLength = std::strlen(device.Root);
        if (std::strncmp(full, device.Root, rootLength) != 0) __builtin_trap();  // left the root
        if (HasDotComponent(full + rootLength)) __builtin_trap();                // a step left unresolved
        if (rootLength == 0 && (rest.c_str()[0] == '/' || rest.c_str()[0] == '\\') != (full[0] == '/'))
            __builtin_trap();  // a relative path became absolute, or the other way round
        const size_t from = rootLength != 0 ? rootLength - 1 : 2;  // a machine path may start with "//"
        if (std::strlen(full) > from && std::strstr(full + from, "//") != nullptr) __builtin_trap();
    }
    device.IsValidPath(rest.c_str());
    const char* after = nullptr;
    XQFILE::Get()->ParseDevicePrefix(rest.c_str(), &after);
    return 0;
}
