#include "engine/base/system/system.h"

#include <cstring>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/system/clock.h"
#include "host/os/module.h"
#include "host/os/os.h"

namespace {

constexpr uint32_t kSuccess = 0x504521A8u;
constexpr uint32_t kModuleNotFound = 0xFE8E20C8u;
constexpr uint32_t kModuleListFailed = 0x4D185C9Eu;

// Build identity compiled into the program.
#ifdef NDEBUG
constexpr const char* kExecutableName = "fullcourt_CLEAN_OPT";
#else
constexpr const char* kExecutableName = "fullcourt_DEBUG_UNOPT";
#endif
constexpr const char* kBuildMachineAddress = "127.0.0.1";
constexpr const char* kBuildOutputDirectory = "build/";
constexpr const char* kBuildOutputPath = "build/fullcourt";
constexpr const char* kBuildUser = "fullcourt";
constexpr const char* kBuildMachine = "fullcourt-build";
constexpr const char* kBuildGuid = "6f0c2d1e-5a8b-4c3d-9e7f-102938475650";
constexpr const char* kSecondBuildGuid = "0b1c2d3e-4f50-4617-8293-a4b5c6d7e8f9";

uint32_t Crc32(const char* text) { return text != nullptr ? XQHash_String8(text) : 0; }

// Language hashes by primary language id (the CRC-32 of the language's name).
const uint32_t kLanguageHashes[92] = {
    0x6B99DC6Cu /* Neutral */,
    0x5E99A4E1u /* Arabic */,
    0x5FB46954u /* Bulgarian */,
    0x33CE9EF1u /* Catalan */,
    0xE47181F5u /* Chinese */,
    0x9E564DB9u /* Czech */,
    0x5ADD04E4u /* Danish */,
    0xA5984597u /* German */,
    0x613135AAu /* Greek */,
    0xE33E3B9Cu /* English */,
    0xFBA5CCA8u /* Spanish */,
    0x68CABB43u /* Finnish */,
    0xA8D9CB68u /* French */,
    0x13AA2954u /* Hebrew */,
    0x5D05F2E3u /* Hungarian */,
    0x3C15F7F4u /* Icelandic */,
    0x98045053u /* Italian */,
    0xF3E12338u /* Japanese */,
    0x96F9CCF5u /* Korean */,
    0x69F148B8u /* Dutch */,
    0xF28B53C6u /* Norwegian */,
    0xD7A33283u /* Polish */,
    0x74DC1336u /* Portuguese */,
    0,
    0x55F43381u /* Romanian */,
    0x24DBC8E9u /* Russian */,
    0x9180E9CAu /* Croatian */,
    0xF2A55037u /* Slovak */,
    0x677EAD01u /* Albanian */,
    0x7C9DBAB4u /* Swedish */,
    0x6B675E6Bu /* Thai */,
    0x7E517EF5u /* Turkish */,
    0xAB1CB7A2u /* Urdu */,
    0xB797F314u /* Indonesian */,
    0x3523C29Du /* Ukrainian */,
    0x5A0CA3B4u /* Belarusian */,
    0x91D69022u /* Slovenian */,
    0x181D103Bu /* Estonian */,
    0x0E8343D5u /* Latvian */,
    0xB22181E6u /* Lithuanian */,
    0,
    0xF5028565u /* Farsi */,
    0x0F5A5A41u /* Vietnamese */,
    0x54495E87u /* Armenian */,
    0xC0480D5Fu /* Azeri */,
    0x14294148u /* Basque */,
    0,
    0x86287E6Du /* Macedonian */,
    0,
    0,
    0,
    0,
    0,
    0,
    0x7B7724C4u /* Afrikaans */,
    0xD25F5053u /* Georgian */,
    0x68A92F68u /* Faeroese */,
    0x9F39CD69u /* Hindi */,
    0,
    0,
    0,
    0,
    0xF1295AB9u /* Malay */,
    0x957B0193u /* Kazak */,
    0xE21C369Du /* Kyrgyz */,
    0x79969DC4u /* Swahili */,
    0,
    0xBBEACF22u /* Uzbek */,
    0x193E840Au /* Tatar */,
    0,
    0xBD7F053Eu /* Punjabi */,
    0x020935DEu /* Gujarati */,
    0,
    0x381FAB9Eu /* Tamil */,
    0x5E1689ACu /* Telugu */,
    0x97023564u /* Kannada */,
    0,
    0,
    0xB122CC2Eu /* Marathi */,
    0x47C331DFu /* Sanskrit */,
    0xF51F0482u /* Mongolian */,
    0,
    0,
    0,
    0,
    0,
    0x38D6372Au /* Galician */,
    0x6EE2C49Eu /* Konkani */,
    0,
    0,
    0xE177ABF8u /* Syriac */,
    0,
};

constexpr uint32_t kChineseSimplified = 0xEEB488ECu;

struct IsoLanguage {
    const char* code;
    uint32_t primary;
};

const IsoLanguage kIsoLanguages[] = {
    {"ar", 1},  {"bg", 2},  {"ca", 3},  {"zh", 4},  {"cs", 5},   {"da", 6},   {"de", 7},  {"el", 8},  {"en", 9},
    {"es", 10}, {"fi", 11}, {"fr", 12}, {"he", 13}, {"iw", 13},  {"hu", 14},  {"is", 15}, {"it", 16}, {"ja", 17},
    {"ko", 18}, {"nl", 19}, {"no", 20}, {"nb", 20}, {"nn", 20},  {"pl", 21},  {"pt", 22}, {"ro", 24}, {"ru", 25},
    {"hr", 26}, {"sk", 27}, {"sq", 28}, {"sv", 29}, {"th", 30},  {"tr", 31},  {"ur", 32}, {"id", 33}, {"uk", 34},
    {"be", 35}, {"sl", 36}, {"et", 37}, {"lv", 38}, {"lt", 39},  {"tg", 40},  {"fa", 41}, {"vi", 42}, {"hy", 43},
    {"az", 44}, {"eu", 45}, {"mk", 47}, {"af", 54}, {"ka", 55},  {"fo", 56},  {"hi", 57}, {"ms", 62}, {"kk", 63},
    {"ky", 64}, {"sw", 65}, {"uz", 67}, {"tt", 68}, {"pa", 70},  {"gu", 71},  {"ta", 73}, {"te", 74}, {"kn", 75},
    {"mr", 78}, {"sa", 79}, {"mn", 80}, {"gl", 86}, {"kok", 87}, {"syr", 90},
};

char ToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

char g_tempDirectory[512];
char g_hostName[64];
alignas(XQSYSTEM) unsigned char g_systemMemory[sizeof(XQSYSTEM)];

}  // namespace

uint32_t XQSystem_LanguageFromLangId(uint32_t langId) {
    uint32_t primary = langId & 0x3FFu;
    uint32_t sub = (langId >> 10) & 0x3Fu;
    if (primary >= 92) return 0;
    if (primary == 4 && (sub == 2 || sub == 4)) return kChineseSimplified;
    return kLanguageHashes[primary];
}

uint32_t XQSystem_LangIdFromIsoCode(const char* code) {
    if (code == nullptr) return 0;
    char language[8] = {};
    size_t n = 0;
    const char* p = code;
    while (*p && *p != '-' && *p != '_' && n < sizeof(language) - 1) language[n++] = ToLower(*p++);
    char region[4] = {};
    if (*p == '-' || *p == '_') {
        ++p;
        for (size_t i = 0; i < 3 && *p && *p != '.' && *p != '@'; ++i) region[i] = ToUpper(*p++);
    }
    for (const IsoLanguage& entry : kIsoLanguages) {
        if (std::strcmp(entry.code, language) != 0) continue;
        uint32_t sub = 1;
        if (entry.primary == 4) {
            if (std::strcmp(region, "CN") == 0)
                sub = 2;
            else if (std::strcmp(region, "HK") == 0)
                sub = 3;
            else if (std::strcmp(region, "SG") == 0)
                sub = 4;
            else if (std::strcmp(region, "MO") == 0)
                sub = 5;
            else if (region[0] == 0 || std::strcmp(region, "HANS") == 0)
                sub = 2;
        }
        return entry.primary | (sub << 10);
    }
    return 0;
}

void XQSystem_ParseProgramPath(const char* commandLine, char* directory, char* path) {
    directory[0] = 0;
    path[0] = 0;
    if (commandLine == nullptr) return;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(commandLine);
    while (*p >= 1 && *p <= 32) ++p;
    const unsigned char* begin = p;
    const unsigned char* end;
    if (*p == '"') {
        begin = ++p;
        while (*p && *p != '"') ++p;
        end = p;
    } else {
        while (*p && *p != ' ') ++p;
        end = p;
    }
    while (begin < end && *begin >= 1 && *begin <= 32) ++begin;
    while (end > begin && end[-1] >= 1 && end[-1] <= 32) --end;

    size_t n = 0;
    for (const unsigned char* q = begin; q < end && n < 260; ++q) {
        char c = static_cast<char>(*q == '\\' ? '/' : *q);
        if (c == '/' && n > 0 && path[n - 1] == '/') continue;
        path[n++] = c;
    }
    path[n] = 0;

    size_t last = n;
    for (size_t i = n; i > 0; --i) {
        if (path[i - 1] == '/') {
            last = i - 1;
            break;
        }
    }
    size_t d = last;
    while (d > 0 && path[d - 1] == '/') --d;
    std::memcpy(directory, path, d);
    directory[d] = 0;
}

void XQSystem_GetProgramPath(const char** directory, const char** path) {
    static char s_directory[261];
    static char s_path[261];
    static const bool s_done = [] {
        // The executable's full path stands where the program part of the command line would.
        char exe[300];
        size_t n = host::ExecutablePath(exe, sizeof(exe));
        char line[304];
        line[0] = '"';
        std::memcpy(line + 1, exe, n);
        line[n + 1] = '"';
        line[n + 2] = 0;
        XQSystem_ParseProgramPath(n > 0 ? line : "", s_directory, s_path);
        return true;
    }();
    (void)s_done;
    if (directory) *directory = s_directory;
    if (path) *path = s_path;
}

uint32_t XQSystem_FindOwnModule(uint32_t* result, uint64_t* base, uint64_t* size) {
    static const int s_marker = 0;
    uint64_t b = 0, s = 0;
    if (base) *base = 0;
    if (size) *size = 0;
    host::ModuleSearch search = host::FindModuleContaining(&s_marker, &b, &s);
    uint32_t code = search == host::ModuleSearch::kFound      ? kSuccess
                    : search == host::ModuleSearch::kNotFound ? kModuleNotFound
                                                              : kModuleListFailed;
    if (code == kSuccess) {
        if (base) *base = b;
        if (size) *size = s;
    }
    if (result) *result = code;
    return code;
}

XQSYSTEM::XQSYSTEM()
    : BuildMachineAddress(kBuildMachineAddress),
      ExecutableName(kExecutableName),
      ProgramDirectory(kBuildOutputDirectory),
      ProgramPath(kBuildOutputPath),
      BuildUser(kBuildUser),
      BuildMachine(kBuildMachine),
      BuildTime(__DATE__ " " __TIME__),
      BuildGuid(kBuildGuid),
      SecondBuildGuid(kSecondBuildGuid) {
    const char* identity[9] = {BuildMachineAddress, ExecutableName, ProgramDirectory, ProgramPath,    BuildUser,
                               BuildMachine,        BuildTime,      BuildGuid,        SecondBuildGuid};
    for (int i = 0; i < 9; ++i) IdentityHashes[i] = Crc32(identity[i]);
    PlatformHash = Crc32(PlatformName);
    ProfilerColour = XQUPDATE_LIST_DEFAULT_COLOUR;
    Priority = 0;
}

XQSYSTEM::~XQSYSTEM() {
    while (Observers.Next != &Observers) Observers.Next->Unlink();
    XQUpdateList_Remove(nullptr, this);
}

void XQSYSTEM::Platform_Init() {
    size_t hostLength = host::HostName(g_hostName, 32);
    if (hostLength > 0) {
        HostName = g_hostName;
        HostNameHash = Crc32(g_hostName);
    }

    if (Language != XQSYSTEM_LANGUAGE_ENGLISH) SetLanguage(XQSYSTEM_LANGUAGE_ENGLISH);
    char language[32];
    host::UserLanguage(language, sizeof(language));
    uint32_t hash = XQSystem_LanguageFromLangId(XQSystem_LangIdFromIsoCode(language));
    if (hash != 0) SetLanguage(hash);

    // The start instant, in universal time.
    int64_t wallNanoseconds = host::WallClockNanoseconds();
    int64_t tick = XQTime_GetTicks();
    // 1970-01-01 00:00 UTC is Julian day 2440588 at midnight, 12 hours before that day's noon.
    StartTime = (2440588ll * 86400000ll - 43200000ll) + wallNanoseconds / 1000000ll;
    StartTick = tick;

    ProcessId = host::ProcessId();

    const char* directory = nullptr;
    const char* path = nullptr;
    XQSystem_GetProgramPath(&directory, &path);
    ProgramDirectory = directory;
    ProgramPath = path;
    IdentityHashes[2] = Crc32(ProgramDirectory);
    IdentityHashes[3] = Crc32(ProgramPath);

    // The temporary directory: TEMP, else TMPDIR, else /tmp, followed by a slash.
    int64_t n = host::GetEnvironment("TEMP", g_tempDirectory, sizeof(g_tempDirectory) - 1);
    if (n <= 0) n = host::GetEnvironment("TMPDIR", g_tempDirectory, sizeof(g_tempDirectory) - 1);
    if (n <= 0) {
        std::strcpy(g_tempDirectory, "/tmp");
        n = 4;
    }
    size_t length = std::strlen(g_tempDirectory);
    g_tempDirectory[length] = '/';
    g_tempDirectory[length + 1] = 0;
    TempDirectory = g_tempDirectory;
}

void XQSYSTEM::GetCurrentTime(XQDATE* out) const {
    if (out == nullptr) return;
    // Whole milliseconds from the tick count in integer arithmetic, so the value stays exact
    // however long the process has been running.
    int64_t elapsed = XQTime_GetTicks() - StartTick;
    uint64_t frequency = XQTime_GetTickFrequency();
    int64_t milliseconds = static_cast<int64_t>((static_cast<__int128>(elapsed) * 1000) / frequency);
    *out = StartTime + milliseconds;
}

void XQSYSTEM::SetStartTime(XQDATE value) {
    StartTime = value;
    StartTick = XQTime_GetTicks();
}

void XQSYSTEM::SetServerTime(XQDATE value) {
    XQDATE now = 0;
    GetCurrentTime(&now);
    // One offset rather than a value and a tick, so a reader never pairs halves of two settings.
    ServerTimeOffset.store(value - now, std::memory_order_relaxed);
    ServerTimeKnown.store(1, std::memory_order_release);
}

bool XQSYSTEM::GetServerTime(XQDATE* out) const {
    if (out == nullptr) return false;
    if (ServerTimeKnown.load(std::memory_order_acquire) == 0) {
        *out = 0;
        return false;
    }
    XQDATE now = 0;
    GetCurrentTime(&now);
    *out = now + ServerTimeOffset.load(std::memory_order_relaxed);
    return true;
}

uint32_t XQSYSTEM::SetLanguage(uint32_t language) {
    if (language == Language) return language;
    Language = language;
    for (XQSYSTEM_OBSERVER* o = Observers.Next; o != &Observers;) {
        XQSYSTEM_OBSERVER* next = o->Next;
        o->OnLanguageChanged(this, language);
        o = next;
    }
    return kSuccess;
}

uint32_t XQSYSTEM::AddObserver(XQSYSTEM_OBSERVER* observer) {
    if (observer == nullptr || observer == &Observers) return kSuccess;
    observer->Unlink();
    XQSYSTEM_OBSERVERS::PushBack(&Observers, observer);
    return kSuccess;
}

XQSYSTEM* XQSystem() {
    // Built once and kept for the whole process: threads and events may still be closed by
    // static destructors and count themselves out here.
    static XQSYSTEM* system = [] {
        XQSYSTEM* s = new (g_systemMemory) XQSYSTEM();
        s->Platform_Init();
        return s;
    }();
    return system;
}

uint32_t GetOperatingEnvironment() { return XQSystem()->OperatingEnvironment; }
