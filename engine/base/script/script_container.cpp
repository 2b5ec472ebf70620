// Script containers: checking and relocating a loaded block, linking records to handlers,
// resolving imports, global constructors and destructors, and executing functions.
#include <atomic>
#include <cstring>

#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/heap/heap.h"
#include "engine/base/script/script.h"
#include "engine/base/script/script_internal.h"

using namespace xqscript;

namespace {

XQSCRIPT_CONTAINER_HOOK* g_containerHook = nullptr;
constexpr uint32_t kFileHash = XQHash_Const8("engine/base/script/script_container.cpp");

inline void AtomicAdd(int32_t* counter, int32_t delta) {
    std::atomic_ref<int32_t>(*counter).fetch_add(delta, std::memory_order_acq_rel);
}

void ResetNode(XQSCRIPT_LIST_NODE* node, void* owner) {
    node->owner = owner;
    node->next = node;
    node->previous = node;
}

// Turns an offset field into an address after checking that count elements of size bytes with
// the given alignment lie inside the block. A zero count needs no table (the field becomes null).
template <typename T>
bool RelocateTable(uint8_t* block, uint64_t blockBytes, T** field, uint64_t count, uint64_t size, uint64_t alignment) {
    uint64_t offset;
    std::memcpy(&offset, field, 8);
    if (count == 0) {
        *field = nullptr;
        return true;
    }
    if (offset < XQSCRIPT_CONTAINER_HEADER_SIZE || offset % alignment != 0 || offset > blockBytes) return false;
    if (count > (blockBytes - offset) / size) return false;
    *field = reinterpret_cast<T*>(block + offset);
    return true;
}

bool MatchesRow(const XQSCRIPT_RECORD& r, const XQSCRIPT_RECORD& row) {
    return r.nameHash == row.nameHash && r.kind == row.kind && r.match == row.match && r.descriptor == row.descriptor &&
           r.argumentBytes == row.argumentBytes && r.resultBytes == row.resultBytes;
}

XQSCRIPT_HANDLER FindInTable(const XQSCRIPT_RECORD& record, const XQSCRIPT_RECORD* table, int32_t count) {
    for (int32_t i = 0; i < count; ++i)
        if (MatchesRow(record, table[i])) return table[i].handler;
    return nullptr;
}

void Warn(const char16_t* message) {
    XQDebugMessage_Warning("false", "XQLIBRARY", "XQSCRIPT", "XQSCRIPT_CONTAINER", __FILE__, __LINE__, message,
                           nullptr);
}

}  // namespace

void XQScriptDebugger_SetContainerHook(XQSCRIPT_CONTAINER_HOOK* hook) { g_containerHook = hook; }

XQSCRIPT_CONTAINER_HOOK* xqscript::ContainerHook() { return g_containerHook; }

XQSCRIPT_CONTAINER* XQScriptContainer_Relocate(void* memory, uint64_t blockBytes, uint32_t* result) {
    auto refuse = [result]() -> XQSCRIPT_CONTAINER* {
        if (result) *result = XQSCRIPT_ERROR_BAD_CONTAINER;
        Warn(u"script container refused: a table, count or index lies outside the block");
        return nullptr;
    };
    if (!memory || blockBytes < XQSCRIPT_CONTAINER_HEADER_SIZE || reinterpret_cast<uintptr_t>(memory) % 8 != 0)
        return refuse();
    uint8_t* block = static_cast<uint8_t*>(memory);
    XQSCRIPT_CONTAINER* c = static_cast<XQSCRIPT_CONTAINER*>(memory);
    // The block may sit in a larger buffer; its own size bounds every table.
    if (c->blockSize < XQSCRIPT_CONTAINER_HEADER_SIZE || c->blockSize > blockBytes ||
        !(c->flags & XQSCRIPT_CONTAINER_RELOCATION_PENDING))
        return refuse();
    blockBytes = c->blockSize;
    if (c->recordCount < 0 || c->recordCount > XQSCRIPT_MAX_RECORDS || c->exportCount < 0 ||
        c->exportCount > c->recordCount || c->importBindingsRequired < 0 || c->localSymbolCount > c->symbolCount)
        return refuse();
    if (!RelocateTable(block, blockBytes, &c->records, static_cast<uint64_t>(c->recordCount), sizeof(XQSCRIPT_RECORD),
                       8) ||
        !RelocateTable(block, blockBytes, &c->symbols, c->symbolCount, XQSCRIPT_SYMBOL_SIZE, 4) ||
        !RelocateTable(block, blockBytes, &c->exportIndex, static_cast<uint64_t>(c->exportCount), 4, 4) ||
        !RelocateTable(block, blockBytes, &c->firstData, c->firstDataSize, 1, 8) ||
        !RelocateTable(block, blockBytes, &c->secondArea, c->secondAreaSize, 1, 8))
        return refuse();
    if (c->secondAreaSize > 0xFFFFFFFFull) return refuse();
    for (int32_t i = 0; i < c->exportCount; ++i)
        if (c->exportIndex[i] < 0 || c->exportIndex[i] >= c->recordCount) return refuse();
    for (int32_t i = 0; i < c->recordCount; ++i) {
        XQSCRIPT_RECORD& r = c->records[i];
        r.handler = nullptr;  // never an address from the file
        if (r.Kind() > XQSCRIPT_KIND_ABORT) return refuse();
        if (r.Kind() == XQSCRIPT_KIND_FUNCTION && r.match != -1) {
            // A script function starts inside the code and has room for its frame record.
            const uint64_t entry = r.descriptor & 0xFFFFFFFFu, local = r.descriptor >> 32;
            if (entry >= c->secondAreaSize || local < sizeof(XQSCRIPT_FRAME) || local % 8 != 0 || local > 0x100000)
                return refuse();
        }
        if (r.argumentBytes % 8 != 0 || r.resultBytes % 8 != 0) return refuse();
    }
    c->flags &= ~(XQSCRIPT_CONTAINER_RELOCATION_PENDING | XQSCRIPT_CONTAINER_DEBUGGER_ATTACHED |
                  XQSCRIPT_CONTAINER_CONSTRUCTED | XQSCRIPT_CONTAINER_LINK_STARTED | XQSCRIPT_CONTAINER_RESOLVED);
    ResetNode(&c->debuggerNode, c);
    c->boundContainerCount = 0;
    c->importBindingsMade = 0;
    c->activeCalls = 0;
    c->holderCount = 0;
    c->heldContainer = nullptr;
    if (result) *result = XQHash_Const8("SUCCESS");
    return c;
}

void XQSCRIPT_CONTAINER::Link() {
    // A block whose tables still hold file offsets cannot be linked.
    if (flags & (XQSCRIPT_CONTAINER_LINK_STARTED | XQSCRIPT_CONTAINER_RELOCATION_PENDING)) return;
    flags |= XQSCRIPT_CONTAINER_LINK_STARTED;
    int32_t nativeCount = 0;
    const XQSCRIPT_RECORD* natives = XQScript_GetNativeTable(&nativeCount);
    for (int32_t i = 0; i < recordCount; ++i) {
        XQSCRIPT_RECORD& r = records[i];
        if (r.Kind() == XQSCRIPT_KIND_FUNCTION) {
            // The math natives carry the function kind: a record that is exactly a native row
            // binds to the native, any other is a script function.
            XQSCRIPT_HANDLER native = FindInTable(r, natives, nativeCount);
            r.handler = native ? native : XQScriptMachine_EnterFunction;
        } else if (r.Kind() == XQSCRIPT_KIND_ABORT) {
            r.handler = XQScriptMachine_AbortStub;
        }
    }
    ResetNode(&debuggerNode, this);
    if (g_containerHook) g_containerHook->OnLinked(this, recordCount, XQScriptMachine_EnterFunction);
    flags |= XQSCRIPT_CONTAINER_DEBUGGER_ATTACHED;
    if (!(flags & XQSCRIPT_CONTAINER_RESOLVED)) {
        int32_t tableCount = 0;
        const XQSCRIPT_RECORD* table = XQScript_GetInstructionTable(&tableCount);
        bool unresolved = false;
        for (int32_t i = 0; i < recordCount; ++i) {
            XQSCRIPT_RECORD& r = records[i];
            if (r.handler) continue;
            if (r.kind & XQSCRIPT_RECORD_SIGNED_FIELD0) {
                XQSCRIPT_RECORD probe = r;
                probe.SetOperandCode(0, 2);
                r.handler = FindInTable(probe, table, tableCount);
            } else {
                r.handler = FindInTable(r, table, tableCount);
            }
            unresolved |= r.handler == nullptr;
        }
        if (unresolved) return;
        flags |= XQSCRIPT_CONTAINER_RESOLVED;
    }
    if (importBindingsMade == importBindingsRequired) CallGlobalConstructors();
}

void XQSCRIPT_CONTAINER::ResolveImports(XQSCRIPT_HANDLER (*resolver)(XQSCRIPT_RECORD* record, void* user), void* user) {
    if (flags & XQSCRIPT_CONTAINER_RELOCATION_PENDING) return;
    bool unresolved = false;
    for (int32_t i = 0; i < recordCount; ++i) {
        XQSCRIPT_RECORD& r = records[i];
        if (!r.handler && resolver) r.handler = resolver(&r, user);
        unresolved |= r.handler == nullptr;
    }
    if (unresolved) return;
    flags |= XQSCRIPT_CONTAINER_RESOLVED;
    if (importBindingsMade == importBindingsRequired) CallGlobalConstructors();
}

void XQSCRIPT_CONTAINER::CallGlobalConstructors() {
    if (flags & XQSCRIPT_CONTAINER_CONSTRUCTED) return;
    // Marked first: a constructor that enters this container again must not run them twice.
    flags |= XQSCRIPT_CONTAINER_CONSTRUCTED;
    for (int32_t i = 0; i < recordCount; ++i)
        if (records[i].kind & XQSCRIPT_RECORD_CONSTRUCTOR)
            Execute(&records[i], 0, nullptr, 0, nullptr, XQSCRIPT_DEFAULT_STACK, nullptr,
                    u"XQSCRIPT_CONTAINER::CallGlobalConstructors");
}

void XQSCRIPT_CONTAINER::CallGlobalDestructors() {
    if (!(flags & XQSCRIPT_CONTAINER_LINK_STARTED)) return;
    if (flags & XQSCRIPT_CONTAINER_CONSTRUCTED) {
        for (int32_t i = recordCount - 1; i >= 0; --i)
            if (records[i].kind & XQSCRIPT_RECORD_DESTRUCTOR)
                Execute(&records[i], 0, nullptr, 0, nullptr, XQSCRIPT_DEFAULT_STACK, nullptr,
                        u"XQSCRIPT_CONTAINER::CallGlobalDestructors");
        flags &= ~XQSCRIPT_CONTAINER_CONSTRUCTED;
    }
    if (g_containerHook) g_containerHook->OnUnloaded(this);
    ResetNode(&debuggerNode, this);
    flags &= ~XQSCRIPT_CONTAINER_DEBUGGER_ATTACHED;
    if (importBindingsMade > 0) {
        // A bound slot holds the reference and the exporting container; the data area is
        // script-writable, so only slots naming a registered reference of that container count.
        XQSCRIPT_MACHINE view{};
        view.container = this;
        view.firstData = firstData;
        view.secondArea = secondArea;
        for (uint32_t k = 0; k < symbolCount && importBindingsMade > 0; ++k) {
            uint8_t* slot = ModuleVariable(&view, k, 16);
            if (!slot) continue;
            XQSCRIPT_REFERENCE* ref = FindRegisteredReference(LoadBits(slot));
            if (!ref || reinterpret_cast<uintptr_t>(ref->container) != LoadBits(slot + 8)) continue;
            std::memset(slot, 0, 16);
            AtomicAdd(&ref->container->boundContainerCount, -1);
            AtomicAdd(&importBindingsMade, -1);
        }
    }
    if (heldContainer) {
        AtomicAdd(&heldContainer->holderCount, -1);
        heldContainer = nullptr;
    }
    if (handlersOwned)
        for (int32_t i = 0; i < recordCount; ++i) records[i].handler = nullptr;
    flags &= ~(XQSCRIPT_CONTAINER_LINK_STARTED | XQSCRIPT_CONTAINER_RESOLVED);
}

int XQScriptContainer_BindImport(XQSCRIPT_CONTAINER* importer, uint32_t symbol, XQSCRIPT_REFERENCE* reference) {
    if (!importer || !reference || !reference->container ||
        !FindRegisteredReference(reinterpret_cast<uintptr_t>(reference)))
        return 0;
    XQSCRIPT_MACHINE view{};
    view.container = importer;
    view.firstData = importer->firstData;
    view.secondArea = importer->secondArea;
    uint8_t* slot = ModuleVariable(&view, symbol, 16);
    if (!slot) return 0;
    const uint64_t words[2] = {reinterpret_cast<uintptr_t>(reference),
                               reinterpret_cast<uintptr_t>(reference->container)};
    std::memcpy(slot, words, 16);
    AtomicAdd(&reference->container->boundContainerCount, 1);
    AtomicAdd(&importer->importBindingsMade, 1);
    // Binding may complete a linked, resolved container.
    if ((importer->flags & XQSCRIPT_CONTAINER_RESOLVED) &&
        importer->importBindingsMade == importer->importBindingsRequired)
        importer->CallGlobalConstructors();
    return 1;
}

XQSCRIPT_RECORD* XQSCRIPT_CONTAINER::FindFunction(uint32_t nameHash) const {
    if (nameHash == 0 || !exportIndex || (flags & XQSCRIPT_CONTAINER_RELOCATION_PENDING)) return nullptr;
    for (int32_t i = 0; i < exportCount; ++i) {
        const int32_t index = exportIndex[i];
        if (index >= 0 && index < recordCount && records[index].nameHash == nameHash) return &records[index];
    }
    return nullptr;
}

uint32_t XQSCRIPT_CONTAINER::GetInstructionLength(const uint8_t* address) const {
    if ((flags & XQSCRIPT_CONTAINER_RELOCATION_PENDING) || !secondArea || address < secondArea ||
        address >= secondArea + secondAreaSize)
        return 0;
    const uint8_t* end = secondArea + secondAreaSize;
    uint32_t index = address[0] & 0x7Fu;
    uint32_t length = 1;
    if (address[0] & 0x80u) {
        if (address + 1 >= end) return 0;
        index += static_cast<uint32_t>(address[1]) << 7;
        length = 2;
    }
    if (index >= static_cast<uint32_t>(recordCount)) return 0;
    const XQSCRIPT_RECORD& r = records[index];
    length += XQScriptRecord_OperandLength(&r);
    if (r.handler == CallRecordK) {
        // The operand length of the record it calls follows the call's own.
        const uint8_t* operand = address + (length - XQScriptRecord_OperandLength(&r));
        const uint32_t code = static_cast<uint32_t>(r.descriptor) & 0xFu;
        if (XQScriptOperand_Size(code) > static_cast<uint64_t>(end - operand)) return 0;
        const int64_t k = XQScriptOperand_ToInt64(code, operand);
        if (k < 0 || k >= recordCount) return 0;
        length += XQScriptRecord_OperandLength(&records[k]);
    }
    if (length > static_cast<uint64_t>(end - address)) return 0;
    return length;
}

int XQSCRIPT_CONTAINER::Execute(XQSCRIPT_RECORD* function, uint32_t resultSlots, double* results,
                                uint32_t argumentCount, const double* arguments, uint32_t stackBytes, void* stackMemory,
                                const char16_t* name, uint32_t* error) {
    if (error) *error = 0;
    if (flags & XQSCRIPT_CONTAINER_RELOCATION_PENDING) {  // its tables still hold file offsets
        if (error) *error = XQSCRIPT_ERROR_NOT_READY;
        return 0;
    }
    if (!function) {
        if (exportCount <= 0 || !exportIndex || exportIndex[0] < 0 || exportIndex[0] >= recordCount) return 0;
        function = &records[exportIndex[0]];
    }
    alignas(16) uint8_t local[XQSCRIPT_MAX_LOCAL_STACK];
    uint8_t* stack;
    uint64_t size;
    void* owned = nullptr;
    if (stackMemory) {
        const uintptr_t raw = reinterpret_cast<uintptr_t>(stackMemory);
        const uintptr_t aligned = (raw + 15u) & ~static_cast<uintptr_t>(15u);
        if (stackBytes < aligned - raw) return 0;
        stack = reinterpret_cast<uint8_t*>(aligned);
        size = (stackBytes - (aligned - raw)) & ~15ull;
    } else {
        size = (static_cast<uint64_t>(stackBytes) + 16u) & ~15ull;
        if (size <= sizeof local) {
            stack = local;
        } else {
            owned = XQHeap_AllocateDefault(size, kFileHash, __LINE__, 16, 0);
            if (!owned) return 0;
            stack = static_cast<uint8_t*>(owned);
        }
    }

    XQSCRIPT_MACHINE m;
    XQScriptMachine_Init(&m, stack, size, name);
    XQSCRIPT_MACHINE_HOOK* hook = MachineHook();
    if (hook) hook->OnExecutionStart(&m);
    int result = XQScriptMachine_Enter(&m, this, function, resultSlots, results, argumentCount, arguments);
    if (result) result = XQScriptMachine_Run(&m);
    if (!result && results && m.error) {
        for (uint32_t i = 0; i < resultSlots; ++i) results[i] = 0.0;
    }
    if (hook) hook->OnExecutionEnd(&m);
    ResetNode(&m.lists[0], &m);
    ResetNode(&m.lists[1], &m);
    if (m.error) Warn(u"script execution stopped: the container broke the machine's rules");
    if (error) *error = m.error;
    if (owned) XQHeap_Free(owned);
    return result;
}
