#pragma once
// XQCONFIG_MANAGER: named JSON configurations with layered overrides. A subsystem registers a
// configuration under a name with its built-in JSON text (the defaults) and later asks for the
// merged tree by the name hash. Three layers are merged over the defaults in this order:
// "PLS:cf.bin" (delivered at run time and kept on disk), "DEBUG:xqconfig.json" and
// "DEBUG:xqconfig_onetime.json" (read once at start-up, then deleted). Each layer is a JSON
// object whose members are named by configuration names. When a configuration's effective text
// changes its tree is rebuilt on the next request and an event (category: name hash of
// "XQCONFIG_MANAGER", event: the configuration's name hash) announces it.
//
// Everything lives on one private heap of a fixed size. One recursive lock guards entries,
// layer texts and trees; a tree returned by Find stays valid until its configuration changes.

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"

struct XQHEAPINTERFACE;
class XQHEAP;
class XQFILE;
class XQEVENT_MANAGER;
struct XQCRITICAL_SECTION;
struct XQJSON_VALUE;
class XQTEXT_BUFFER;

inline constexpr uint32_t XQCONFIG_SUCCESS = 0x504521A8u;
inline constexpr uint32_t XQCONFIG_OUT_OF_MEMORY = 0x213A9091u;
inline constexpr uint32_t XQCONFIG_ALREADY_INITIALIZED = 0xBA484D66u;
inline constexpr uint32_t XQCONFIG_NO_FILE_SYSTEM = 0xDFC544B2u;
inline constexpr uint32_t XQCONFIG_BAD_PARAMETER = 0xDFB1B504u;
inline constexpr uint32_t XQCONFIG_NO_NAME = 0x84E77D57u;
inline constexpr uint32_t XQCONFIG_NOT_FOUND = 0x4B5E8527u;
inline constexpr uint32_t XQCONFIG_NOP = 0x99CF7BE6u;
inline constexpr uint32_t XQCONFIG_NO_EVENT_MANAGER = 0xA29626A8u;
inline constexpr uint32_t XQCONFIG_SHUT_DOWN = 0x65BFB3B6u;
inline constexpr uint32_t XQCONFIG_EVENT_CATEGORY = XQHash_Const8("XQCONFIG_MANAGER");

class XQCONFIG_MANAGER {
public:
    struct ENTRY {
        char* text;
        XQJSON_VALUE* root;
        XQCONFIG_MANAGER* manager;
        uint32_t nameHash;
        uint32_t textHash;
        uint32_t cfBinHash;
        uint32_t configHash;
        uint32_t oneTimeHash;
        uint32_t firstError;
        uint32_t lastError;

        XQJSON_VALUE* GetRoot();
        void RecordError(uint32_t code);
    };

    // Layer files.
    static constexpr const char* CF_BIN_PATH = "PLS:cf.bin";
    static constexpr const char* CONFIG_PATH = "DEBUG:xqconfig.json";
    static constexpr const char* ONE_TIME_PATH = "DEBUG:xqconfig_onetime.json";

    XQCONFIG_MANAGER() = default;
    ~XQCONFIG_MANAGER();
    XQCONFIG_MANAGER(const XQCONFIG_MANAGER&) = delete;
    XQCONFIG_MANAGER& operator=(const XQCONFIG_MANAGER&) = delete;

    uint32_t Init(uint32_t* result, XQHEAPINTERFACE* parentHeap, uint64_t blockSize);
    uint32_t Deinit(uint32_t* result);
    // Registers a configuration or replaces its built-in text.
    uint32_t SetText(uint32_t* result, const char* name, const char* text);
    // The merged tree of a configuration, or null (NO_NAME, NOT_FOUND recorded in the manager).
    XQJSON_VALUE* Find(uint32_t nameHash);
    // Replaces the "cf.bin" layer (saved on "PLS:", or deleted when empty) and refreshes.
    uint32_t SetCfBin(uint32_t* result, const char* text);
    // Announces every configuration whose effective text changed; NOP when none did.
    uint32_t Refresh(uint32_t* result);

    uint32_t LoadFiles(uint32_t* result);
    uint32_t Shutdown(uint32_t* result, uint32_t code);
    ENTRY* FindEntry(const char* name);
    ENTRY* AddEntry(uint32_t nameHash);
    // Writes this configuration's section of a layer into the builder; returns its name hash
    // (0 when the layer has none).
    uint32_t GetCfBinSection(uint32_t nameHash, XQTEXT_BUFFER* builder);
    uint32_t GetConfigFileSection(uint32_t nameHash, XQTEXT_BUFFER* builder);
    uint32_t GetOneTimeSection(uint32_t nameHash, XQTEXT_BUFFER* builder);
    static XQHEAPINTERFACE* OnHeapOutOfMemory(XQHEAPINTERFACE* heap, uint64_t size, uint32_t alignment, uint32_t flags,
                                              uint32_t fileHash, int line);

    void RecordError(uint32_t code);

    XQFILE* fileSystem = nullptr;
    XQEVENT_MANAGER* eventManager = nullptr;
    XQHEAP* heap = nullptr;
    void* heapBlock = nullptr;
    uint64_t blockSize = 0;
    XQCRITICAL_SECTION* lock = nullptr;
    ENTRY** entries = nullptr;
    char* cfBinText = nullptr;
    char* configText = nullptr;
    char* oneTimeText = nullptr;
    int32_t entryCount = 0;
    int32_t entryCapacity = 0;
    uint32_t firstError = 0;
    uint32_t lastError = 0;

private:
    uint32_t GetSection(const char* layerText, uint32_t nameHash, XQTEXT_BUFFER* builder);
    char* LoadLayer(const char* path, bool* present);
    XQHEAPINTERFACE* parentHeap_ = nullptr;
};

// The process's configuration manager, created on first use (null when it cannot start).
XQCONFIG_MANAGER* LibraryScratch_GetContext();
