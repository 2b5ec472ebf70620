#include "engine/base/system/build_flavour.h"

#include <atomic>
#include <cstring>

#include "engine/base/system/system.h"

namespace {

struct FLAVOUR {
    const char* executableSuffix;
    const char* directorySuffix;
    uint32_t hash;
};

const FLAVOUR kFlavours[] = {
    {"_DEBUG_UNOPT", "/DEBUG_UNOPT/", XQBUILD_DEBUG_UNOPT},
    {"_DEBUG_OPT", "/DEBUG_OPT/", XQBUILD_DEBUG_OPT},
    {"_CLEAN_OPT", "/CLEAN_OPT/", XQBUILD_CLEAN_OPT},
    {"_CLEAN_PROFILE", "/CLEAN_PROFILE/", XQBUILD_CLEAN_PROFILE},
    {"_SOAK_UNOPT", "/SOAK_UNOPT/", XQBUILD_SOAK_UNOPT},
    {"_SOAK_OPT", "/SOAK_OPT/", XQBUILD_SOAK_OPT},
};

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::atomic<int64_t> g_flavour{-1};

}  // namespace

int XQString_EndsWithNoCase8(const char* text, const char* suffix) {
    if (text == nullptr || suffix == nullptr) return 0;
    size_t n = std::strlen(text);
    size_t m = std::strlen(suffix);
    if (m > n) return 0;
    for (size_t i = 0; i < m; ++i)
        if (Upper(text[n - 1 - i]) != Upper(suffix[m - 1 - i])) return 0;
    return 1;
}

uint32_t XQBuild_FlavourOf(const char* executableName, const char* programDirectory) {
    for (const FLAVOUR& f : kFlavours)
        if (XQString_EndsWithNoCase8(executableName, f.executableSuffix) ||
            XQString_EndsWithNoCase8(programDirectory, f.directorySuffix))
            return f.hash;
    return 0;
}

uint32_t* XQBuild_GetFlavour(uint32_t* out) {
    int64_t flavour = g_flavour.load(std::memory_order_relaxed);
    if (flavour < 0) {
        XQSYSTEM* system = XQSystem();
        flavour = XQBuild_FlavourOf(system->ExecutableName, system->ProgramDirectory);
        g_flavour.store(flavour, std::memory_order_relaxed);
    }
    if (out != nullptr) *out = static_cast<uint32_t>(flavour);
    return out;
}
