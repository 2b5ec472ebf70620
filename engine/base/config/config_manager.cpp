#include "engine/base/config/config_manager.h"

#include <atomic>
#include <cstring>
#include <new>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/events/event_manager.h"
#include "engine/base/file/file.h"
#include "engine/base/file/file_support.h"
#include "engine/base/heap/free_list_heap.h"
#include "engine/base/heap/heap.h"
#include "engine/base/json/json_value.h"
#include "engine/base/support/text_sink.h"
#include "engine/base/threads/critical_section.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("engine/base/config/config_manager.cpp");
constexpr const char* kChannel = "XQCONFIG_MANAGER";

uint32_t HashText(const char* text) { return text != nullptr ? XQHash_String8(text) : 0; }

bool SameText(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return std::strcmp(a, b) == 0;
}

char* CopyText(XQHEAPINTERFACE* heap, const char* text) {
    if (text == nullptr) return nullptr;
    uint64_t length = std::strlen(text);
    char* copy = static_cast<char*>(XQHeap_Allocate(heap, length + 1, 1, 0, kFileHash, __LINE__, 0));
    if (copy != nullptr) std::memcpy(copy, text, length + 1);
    return copy;
}

void Warn(const char* function, int line, const char16_t* message, const char* path, uint32_t code) {
    XQFORMAT_ARGUMENTS<2> arguments{XQFORMAT_ARGUMENT{&path, XQFormat_String8},
                                    XQFORMAT_ARGUMENT{&code, XQFormat_NameHash}};
    XQDebugMessage_Warning("false", kChannel, kChannel, function, __FILE__, line, message, arguments.List());
}

}  // namespace

XQCONFIG_MANAGER::~XQCONFIG_MANAGER() {
    if (heap != nullptr || lock != nullptr) {
        uint32_t result;
        Shutdown(&result, XQCONFIG_SHUT_DOWN);
    }
}

void XQCONFIG_MANAGER::RecordError(uint32_t code) {
    if (firstError == 0) firstError = code;
    lastError = code;
}

void XQCONFIG_MANAGER::ENTRY::RecordError(uint32_t code) {
    if (firstError == 0) firstError = code;
    lastError = code;
}

XQHEAPINTERFACE* XQCONFIG_MANAGER::OnHeapOutOfMemory(XQHEAPINTERFACE*, uint64_t size, uint32_t, uint32_t, uint32_t,
                                                     int) {
    // The private heap never grows: report the request and let the allocation fail.
    XQFORMAT_ARGUMENTS<1> arguments{XQFORMAT_ARGUMENT{&size, XQFormat_UInt64}};
    XQDebugMessage_Warning("false", kChannel, kChannel, "XQCONFIG_MANAGER::OnHeapOutOfMemory", __FILE__, __LINE__,
                           u"configuration heap is full, {0} bytes refused", arguments.List());
    return nullptr;
}

uint32_t XQCONFIG_MANAGER::Init(uint32_t* result, XQHEAPINTERFACE* parent, uint64_t size) {
    if (heap != nullptr || heapBlock != nullptr || blockSize != 0 || lock != nullptr || entries != nullptr ||
        entryCount != 0 || entryCapacity != 0)
        return *result = XQCONFIG_ALREADY_INITIALIZED;
    if (parent == nullptr) parent = get_global_heap();
    parentHeap_ = parent;
    void* heapMemory = XQHeap_Allocate(parent, sizeof(XQHEAP), 16, XQHEAP_FLAG_OBJECT, kFileHash, __LINE__, 0);
    if (heapMemory != nullptr) heap = new (heapMemory) XQHEAP(1);
    if (heap != nullptr) heapBlock = XQHeap_Allocate(parent, size, 16, 0, kFileHash, __LINE__, 0);
    if (heapBlock != nullptr) {
        blockSize = size;
        heap->Configure(0, nullptr, "XQCONFIG_MANAGER::Init");
        if (!heap->AddRegion(heapBlock, blockSize, kFileHash, __LINE__, 0, nullptr)) {
            Shutdown(result, XQCONFIG_OUT_OF_MEMORY);
            return *result = XQCONFIG_OUT_OF_MEMORY;
        }
        heap->outOfMemoryHandler = &XQCONFIG_MANAGER::OnHeapOutOfMemory;
        void* lockMemory = XQHeap_Allocate(heap, sizeof(XQCRITICAL_SECTION), 16, 0, kFileHash, __LINE__, 0);
        if (lockMemory != nullptr) lock = XQCriticalSection_Init(static_cast<XQCRITICAL_SECTION*>(lockMemory), 1);
    }
    if (lock == nullptr) {
        Shutdown(result, XQCONFIG_OUT_OF_MEMORY);
        return *result = XQCONFIG_OUT_OF_MEMORY;
    }
    return LoadFiles(result);
}

uint32_t XQCONFIG_MANAGER::Deinit(uint32_t* result) { return Shutdown(result, XQCONFIG_SHUT_DOWN); }

char* XQCONFIG_MANAGER::LoadLayer(const char* path, bool* present) {
    *present = false;
    XQFILE_INFO info;
    uint32_t code = 0;
    fileSystem->GetFileInfo(&code, &info, path);
    if (code != XQFILE_SUCCESS) return nullptr;  // no file: an empty layer, nothing to report
    *present = true;
    XQFILE_DATA data;
    XQFILE::LoadByPath(&code, &data, path, heap, 0, -1);
    if (code != XQFILE_SUCCESS || data.Data == nullptr) {
        // A layer that exists but cannot be read (too large for the configuration heap, I/O
        // error) would silently lose the user's settings: say so.
        Warn("XQCONFIG_MANAGER::LoadFiles", __LINE__, u"configuration layer {0} not loaded ({1})", path,
             code != XQFILE_SUCCESS ? code : XQCONFIG_OUT_OF_MEMORY);
        RecordError(code != XQFILE_SUCCESS ? code : XQCONFIG_OUT_OF_MEMORY);
        if (data.Data != nullptr) XQHeap_FreeIn(heap, data.Data, kFileHash, __LINE__);
        return nullptr;
    }
    return static_cast<char*>(data.Data);
}

uint32_t XQCONFIG_MANAGER::LoadFiles(uint32_t* result) {
    if (fileSystem == nullptr) return *result = XQCONFIG_NO_FILE_SYSTEM;
    XQCRITICAL_SECTION_SCOPE scope(lock);
    char** texts[3] = {&cfBinText, &configText, &oneTimeText};
    const char* paths[3] = {CF_BIN_PATH, CONFIG_PATH, ONE_TIME_PATH};
    for (int i = 0; i < 3; ++i) {
        if (*texts[i] != nullptr) XQHeap_FreeIn(heap, *texts[i], kFileHash, __LINE__);
        bool present = false;
        *texts[i] = LoadLayer(paths[i], &present);
    }
    if (oneTimeText != nullptr) {
        // The one-time file is consumed only when its text is usable; a broken file stays on the
        // device so the user can mend it instead of losing it.
        XQJSON_VALUE probe;
        probe.InitEmpty(heap);
        XQJSON_PARSER parser;
        parser.heap = heap;
        uint32_t parsed = 0;
        parser.ParseInto(&parsed, &probe, oneTimeText);
        probe.Free(false);
        if (parsed == XQJSON_SUCCESS) {
            uint32_t deleted = 0;
            fileSystem->Delete(&deleted, ONE_TIME_PATH);
        } else {
            Warn("XQCONFIG_MANAGER::LoadFiles", __LINE__, u"{0} kept: it does not parse ({1})", ONE_TIME_PATH, parsed);
            RecordError(parsed);
        }
    }
    return *result = XQCONFIG_SUCCESS;
}

uint32_t XQCONFIG_MANAGER::GetSection(const char* layerText, uint32_t nameHash, XQTEXT_BUFFER* builder) {
    if (layerText == nullptr || nameHash == 0) return 0;
    XQJSON_VALUE tree;
    tree.InitEmpty(heap);
    XQJSON_PARSER parser;
    parser.heap = heap;
    uint32_t parsed = 0;
    parser.ParseInto(&parsed, &tree, layerText);
    if (tree.Kind() == XQJSON_OBJECT) {
        for (uint32_t i = 0; i < tree.Count(); ++i) {
            XQJSON_VALUE* child = tree.Child(i);
            if (child->keyHash == nameHash) {
                // The section is written as a document of its own: without its member name.
                char* key = child->key;
                uint32_t keyHash = child->keyHash;
                child->key = nullptr;
                child->keyHash = 0;
                child->ToText(builder, 0);
                child->key = key;
                child->keyHash = keyHash;
                break;
            }
        }
    }
    tree.Free(false);
    if (builder->Length() == 0) return 0;
    return XQHash_String8(builder->Text());
}

uint32_t XQCONFIG_MANAGER::GetCfBinSection(uint32_t nameHash, XQTEXT_BUFFER* builder) {
    return GetSection(cfBinText, nameHash, builder);
}
uint32_t XQCONFIG_MANAGER::GetConfigFileSection(uint32_t nameHash, XQTEXT_BUFFER* builder) {
    return GetSection(configText, nameHash, builder);
}
uint32_t XQCONFIG_MANAGER::GetOneTimeSection(uint32_t nameHash, XQTEXT_BUFFER* builder) {
    return GetSection(oneTimeText, nameHash, builder);
}

XQJSON_VALUE* XQCONFIG_MANAGER::ENTRY::GetRoot() {
    XQCRITICAL_SECTION_SCOPE scope(manager->lock);
    if (root != nullptr) return root;
    XQHEAPINTERFACE* heap = manager->heap != nullptr ? static_cast<XQHEAPINTERFACE*>(manager->heap) : get_global_heap();
    void* memory = XQHeap_Allocate(heap, sizeof(XQJSON_VALUE), 16, 0, kFileHash, __LINE__, 0);
    if (memory == nullptr) {
        RecordError(XQCONFIG_OUT_OF_MEMORY);
        return nullptr;
    }
    root = static_cast<XQJSON_VALUE*>(memory);
    root->InitEmpty(heap);
    XQJSON_PARSER parser;
    parser.heap = heap;
    uint32_t parsed = XQJSON_SUCCESS;
    if (text != nullptr) {
        textHash = HashText(text);
        parser.ParseInto(&parsed, root, text);
        if (parsed != XQJSON_SUCCESS) RecordError(parsed);
    }
    uint32_t* hashes[3] = {&cfBinHash, &configHash, &oneTimeHash};
    for (int layer = 0; layer < 3; ++layer) {
        XQTEXT_BUFFER section(heap);
        uint32_t hash = layer == 0   ? manager->GetCfBinSection(nameHash, &section)
                        : layer == 1 ? manager->GetConfigFileSection(nameHash, &section)
                                     : manager->GetOneTimeSection(nameHash, &section);
        *hashes[layer] = hash;
        if (hash == 0) continue;
        XQJSON_PARSER layerParser;
        layerParser.heap = heap;
        layerParser.ParseInto(&parsed, root, section.Text());
        if (parsed != XQJSON_SUCCESS) RecordError(parsed);
    }
    return root;
}

XQCONFIG_MANAGER::ENTRY* XQCONFIG_MANAGER::FindEntry(const char* name) {
    if (name == nullptr) return nullptr;
    uint64_t length = std::strlen(name);
    if (length > 0x7FFFFFFE) length = 0x7FFFFFFE;
    uint32_t hash = XQHash_String8(name, static_cast<int32_t>(length));
    if (hash == 0) return nullptr;
    for (int32_t i = 0; i < entryCount; ++i)
        if (entries[i]->nameHash == hash) return entries[i];
    return nullptr;
}

XQCONFIG_MANAGER::ENTRY* XQCONFIG_MANAGER::AddEntry(uint32_t nameHash) {
    if (heap == nullptr) return nullptr;
    if (entryCount == entryCapacity) {
        int32_t capacity = entryCapacity == 0 ? 8 : entryCapacity * 2;
        void* grown =
            XQHeap_Allocate(heap, sizeof(ENTRY*) * static_cast<uint64_t>(capacity), 8, 0, kFileHash, __LINE__, 0);
        if (grown == nullptr) return nullptr;
        if (entries != nullptr) {
            std::memcpy(grown, entries, sizeof(ENTRY*) * static_cast<uint64_t>(entryCount));
            XQHeap_FreeIn(heap, entries, kFileHash, __LINE__);
        }
        entries = static_cast<ENTRY**>(grown);
        entryCapacity = capacity;
    }
    auto* entry = static_cast<ENTRY*>(XQHeap_Allocate(heap, sizeof(ENTRY), 8, 0, kFileHash, __LINE__, 0));
    if (entry == nullptr) return nullptr;
    std::memset(entry, 0, sizeof *entry);
    entry->manager = this;
    entry->nameHash = nameHash;
    entries[entryCount++] = entry;
    return entry;
}

static void FreeRoot(XQHEAPINTERFACE* heap, XQJSON_VALUE*& root) {
    if (root == nullptr) return;
    root->Free(false);
    XQHeap_FreeIn(heap, root, kFileHash, __LINE__);
    root = nullptr;
}

uint32_t XQCONFIG_MANAGER::SetText(uint32_t* result, const char* name, const char* text) {
    if (name == nullptr) {
        RecordError(XQCONFIG_BAD_PARAMETER);
        return *result = XQCONFIG_BAD_PARAMETER;
    }
    if (lock == nullptr) {
        RecordError(XQCONFIG_OUT_OF_MEMORY);
        return *result = XQCONFIG_OUT_OF_MEMORY;
    }
    XQCRITICAL_SECTION_SCOPE scope(lock);
    ENTRY* entry = FindEntry(name);
    if (entry == nullptr) {
        uint64_t length = std::strlen(name);
        if (length > 0x7FFFFFFE) length = 0x7FFFFFFE;
        uint32_t hash = XQHash_String8(name, static_cast<int32_t>(length));
        entry = hash != 0 ? AddEntry(hash) : nullptr;
        if (entry == nullptr) {
            RecordError(hash != 0 ? XQCONFIG_OUT_OF_MEMORY : XQCONFIG_BAD_PARAMETER);
            return *result = lastError;
        }
    }
    if (SameText(entry->text, text)) return *result = XQCONFIG_NOP;
    FreeRoot(heap, entry->root);
    if (entry->text != nullptr) XQHeap_FreeIn(heap, entry->text, kFileHash, __LINE__);
    entry->text = CopyText(heap, text);
    entry->textHash = HashText(entry->text);
    if (text != nullptr && entry->text == nullptr) {
        entry->RecordError(XQCONFIG_OUT_OF_MEMORY);
        return *result = XQCONFIG_OUT_OF_MEMORY;
    }
    if (eventManager != nullptr)
        return eventManager->SendEvent(result, XQCONFIG_EVENT_CATEGORY, entry->nameHash, nullptr, nullptr);
    return *result = XQCONFIG_SUCCESS;
}

XQJSON_VALUE* XQCONFIG_MANAGER::Find(uint32_t nameHash) {
    if (nameHash == 0) {
        RecordError(XQCONFIG_NO_NAME);
        return nullptr;
    }
    if (lock == nullptr) {
        RecordError(XQCONFIG_NOT_FOUND);
        return nullptr;
    }
    XQCRITICAL_SECTION_SCOPE scope(lock);
    for (int32_t i = 0; i < entryCount; ++i)
        if (entries[i]->nameHash == nameHash) return entries[i]->GetRoot();
    RecordError(XQCONFIG_NOT_FOUND);
    return nullptr;
}

uint32_t XQCONFIG_MANAGER::SetCfBin(uint32_t* result, const char* text) {
    if (lock == nullptr) return *result = XQCONFIG_OUT_OF_MEMORY;
    XQCRITICAL_SECTION_SCOPE scope(lock);
    if (!SameText(cfBinText, text)) {
        if (cfBinText != nullptr) XQHeap_FreeIn(heap, cfBinText, kFileHash, __LINE__);
        cfBinText = nullptr;
        bool keep = false;
        if (text != nullptr) {
            XQJSON_VALUE tree;
            tree.InitEmpty(heap);
            XQJSON_PARSER parser;
            parser.heap = heap;
            uint32_t parsed = 0;
            parser.ParseInto(&parsed, &tree, text);
            keep = parsed == XQJSON_SUCCESS && (tree.Kind() == XQJSON_OBJECT || tree.Kind() == XQJSON_ARRAY) &&
                   tree.Count() > 0;
            tree.Free(false);
        }
        uint32_t code = 0;
        if (keep) {
            if (fileSystem != nullptr) {
                XQFILE::Get()->Save(&code, CF_BIN_PATH, text, 0, std::strlen(text) + 1);
                if (code != XQFILE_SUCCESS) {
                    Warn("XQCONFIG_MANAGER::SetCfBin", __LINE__, u"{0} not saved ({1})", CF_BIN_PATH, code);
                    RecordError(code);
                }
            }
            cfBinText = CopyText(heap, text);
            if (cfBinText == nullptr) RecordError(XQCONFIG_OUT_OF_MEMORY);
        } else if (fileSystem != nullptr) {
            fileSystem->Delete(&code, CF_BIN_PATH);
        }
    }
    return Refresh(result);
}

uint32_t XQCONFIG_MANAGER::Refresh(uint32_t* result) {
    if (eventManager == nullptr) return *result = XQCONFIG_NO_EVENT_MANAGER;
    if (lock == nullptr) return *result = XQCONFIG_NOP;
    XQCRITICAL_SECTION_SCOPE scope(lock);
    uint32_t outcome = XQCONFIG_NOP;
    for (int32_t i = 0; i < entryCount; ++i) {
        ENTRY* entry = entries[i];
        uint32_t textHash = HashText(entry->text);
        XQTEXT_BUFFER a(heap), b(heap), c(heap);
        uint32_t cf = GetCfBinSection(entry->nameHash, &a);
        uint32_t config = GetConfigFileSection(entry->nameHash, &b);
        uint32_t oneTime = GetOneTimeSection(entry->nameHash, &c);
        if (textHash == entry->textHash && cf == entry->cfBinHash && config == entry->configHash &&
            oneTime == entry->oneTimeHash)
            continue;
        FreeRoot(heap, entry->root);
        entry->textHash = textHash;
        entry->cfBinHash = cf;
        entry->configHash = config;
        entry->oneTimeHash = oneTime;
        // Event handlers run without the lock so they may read configurations from other threads.
        uint32_t nameHash = entry->nameHash;
        bool held = XQCriticalSection_IsOwnedByCaller(lock);
        uint32_t depth = 0;
        while (held && XQCriticalSection_IsOwnedByCaller(lock)) {
            XQCriticalSection_Leave(lock);
            ++depth;
        }
        uint32_t sent = 0;
        eventManager->SendEvent(&sent, XQCONFIG_EVENT_CATEGORY, nameHash, nullptr, nullptr);
        for (uint32_t k = 0; k < depth; ++k) XQCriticalSection_Enter(lock);
        outcome = sent;
    }
    return *result = outcome;
}

uint32_t XQCONFIG_MANAGER::Shutdown(uint32_t* result, uint32_t code) {
    RecordError(code);
    XQHEAPINTERFACE* own = heap;
    char** texts[3] = {&cfBinText, &configText, &oneTimeText};
    for (char** text : texts) {
        if (*text != nullptr) XQHeap_FreeIn(own, *text, kFileHash, __LINE__);
        *text = nullptr;
    }
    for (int32_t i = 0; i < entryCount; ++i) {
        ENTRY* entry = entries[i];
        entry->RecordError(XQCONFIG_SHUT_DOWN);
        FreeRoot(own, entry->root);
        if (entry->text != nullptr) XQHeap_FreeIn(own, entry->text, kFileHash, __LINE__);
        XQHeap_FreeIn(own, entry, kFileHash, __LINE__);
    }
    if (entries != nullptr) XQHeap_FreeIn(own, entries, kFileHash, __LINE__);
    entries = nullptr;
    entryCount = 0;
    entryCapacity = 0;
    if (lock != nullptr) {
        XQCriticalSection_Destroy(lock);
        XQHeap_FreeIn(own, lock, kFileHash, __LINE__);
        lock = nullptr;
    }
    if (heap != nullptr) {
        if (heap->GetAllocatedBlockCount() != 0) {
            uint32_t blocks = heap->GetAllocatedBlockCount();
            XQFORMAT_ARGUMENTS<1> arguments{XQFORMAT_ARGUMENT{&blocks, XQFormat_UInt32}};
            XQDebugMessage_Warning("false", kChannel, kChannel, "XQCONFIG_MANAGER::Shutdown", __FILE__, __LINE__,
                                   u"{0} configuration blocks still allocated at shutdown", arguments.List());
        }
        if (heapBlock != nullptr) heap->_RemoveRegion(heapBlock);
        heap->~XQHEAP();
        XQHeap_FreeIn(parentHeap_, heap, kFileHash, __LINE__);
        heap = nullptr;
    }
    if (heapBlock != nullptr) XQHeap_FreeIn(parentHeap_, heapBlock, kFileHash, __LINE__);
    heapBlock = nullptr;
    blockSize = 0;
    return *result = lastError;
}

XQCONFIG_MANAGER* LibraryScratch_GetContext() {
    static std::atomic<XQCONFIG_MANAGER*> instance{nullptr};
    XQCONFIG_MANAGER* manager = instance.load(std::memory_order_acquire);
    if (manager != nullptr) return manager;
    static std::atomic<int> creating{0};
    static std::atomic<uint32_t> creator{0};
    if (creating.exchange(1) != 0) {
        // Creation can come back here on its own thread (loading stored feature-code overrides
        // logs, and the log's first use reads its handler settings): that thread sees no manager
        // yet instead of waiting for itself.
        if (creator.load(std::memory_order_relaxed) == XQCriticalSection_CurrentThreadId()) return nullptr;
        while ((manager = instance.load(std::memory_order_acquire)) == nullptr && creating.load() == 1) {
        }
        return manager;
    }
    creator.store(XQCriticalSection_CurrentThreadId(), std::memory_order_relaxed);
    XQHEAPINTERFACE* parent = get_global_heap();
    void* memory = XQHeap_Allocate(parent, sizeof(XQCONFIG_MANAGER), 16, 0, kFileHash, __LINE__, 0);
    if (memory != nullptr) {
        manager = new (memory) XQCONFIG_MANAGER();
        manager->fileSystem = XQFILE::Get();
        manager->eventManager = XQEVENT_MANAGER::Get();
        uint32_t result = 0;
        if (manager->Init(&result, parent, 0x10000) != XQCONFIG_SUCCESS) {
            manager->~XQCONFIG_MANAGER();
            XQHeap_FreeIn(parent, memory, kFileHash, __LINE__);
            manager = nullptr;
        }
    }
    instance.store(manager, std::memory_order_release);
    creator.store(0, std::memory_order_relaxed);
    if (manager == nullptr) creating.store(0);
    return manager;
}
