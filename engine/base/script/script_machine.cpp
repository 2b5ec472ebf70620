// The script machine: operand decoding, the dispatch loop, entering and leaving functions, calls,
// references and the debugger hooks.
#include <atomic>
#include <cmath>
#include <cstring>

#include "engine/base/script/script.h"
#include "engine/base/script/script_internal.h"
#include "engine/base/threads/critical_section.h"

using namespace xqscript;

namespace {

XQSCRIPT_MACHINE_HOOK* g_machineHook = nullptr;
// Process-wide context words copied into every machine.
uint64_t g_contextWords[2] = {0, 0};
std::atomic<uint64_t> g_defaultInstructionLimit{0};

inline void AtomicAdd(int32_t* counter, int32_t delta) {
    std::atomic_ref<int32_t>(*counter).fetch_add(delta, std::memory_order_acq_rel);
}

inline uint32_t FieldCode(uint64_t descriptor, int field) {
    return static_cast<uint32_t>(descriptor >> (4 * field)) & 0xFu;
}

void SwitchTo(XQSCRIPT_MACHINE* m, XQSCRIPT_CONTAINER* c) {
    m->container = c;
    m->records = c->records;
    m->firstData = c->firstData;
    m->secondArea = c->secondArea;
}

// Copies the result slots from the stack pointer to the destination; zeros when there is nothing
// valid to copy.
void CopyResults(XQSCRIPT_MACHINE* m) {
    if (!m->results || m->resultSlots == 0) return;
    if (m->sp && !(m->flags & XQSCRIPT_MACHINE_ABORTED && m->error) && Depth(m) >= m->resultSlots)
        std::memcpy(m->results, m->sp, 8u * m->resultSlots);
    else
        std::memset(m->results, 0, 8u * m->resultSlots);
}

// The reference registry: references are followed only when registered.
struct REFERENCE_REGISTRY {
    XQCRITICAL_SECTION lock;
    XQSCRIPT_REFERENCE* head = nullptr;
    REFERENCE_REGISTRY() { XQCriticalSection_Init(&lock, 1); }
};

REFERENCE_REGISTRY& Registry() {
    static REFERENCE_REGISTRY registry;
    return registry;
}

XQSCRIPT_REFERENCE* FindReference(uint64_t bits) {
    REFERENCE_REGISTRY& r = Registry();
    XQCRITICAL_SECTION_SCOPE scope(&r.lock);
    for (XQSCRIPT_REFERENCE* ref = r.head; ref; ref = ref->nextRegistered)
        if (reinterpret_cast<uintptr_t>(ref) == bits) return ref;
    return nullptr;
}

bool RecordOf(const XQSCRIPT_CONTAINER* c, const XQSCRIPT_RECORD* record) {
    if (!c || !c->records || !record || c->recordCount <= 0) return false;
    const uintptr_t base = reinterpret_cast<uintptr_t>(c->records);
    const uintptr_t r = reinterpret_cast<uintptr_t>(record);
    return r >= base && (r - base) % sizeof(XQSCRIPT_RECORD) == 0 &&
           (r - base) / sizeof(XQSCRIPT_RECORD) < static_cast<uintptr_t>(c->recordCount);
}

}  // namespace

namespace xqscript {

// Calls a record's handler as the callee of a call instruction whose operands end at m->ip.
static const uint8_t* CallRecord(XQSCRIPT_MACHINE* m, XQSCRIPT_CONTAINER* calleeContainer, XQSCRIPT_RECORD* record) {
    if (!record->handler || IsCallHandler(record->handler)) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_OPCODE);
    const uint32_t length = XQScriptRecord_OperandLength(record);
    if (length > static_cast<uint64_t>(CodeEnd(m) - m->ip)) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_TRUNCATED);
    if ((record->kind & XQSCRIPT_RECORD_TRACED) && g_machineHook) g_machineHook->OnTracedEntry(m, record);
    m->instruction = record;
    m->entering = calleeContainer;
    m->operandLength = length;
    return record->handler(m);
}

const uint8_t* CallRecordK(XQSCRIPT_MACHINE* m) {
    const uint64_t k =
        static_cast<uint64_t>(XQScriptMachine_DecodeOperand(m, FieldCode(m->instruction->descriptor, 0), m->ip));
    if (k >= static_cast<uint64_t>(m->container->recordCount)) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_INDEX);
    m->ip = Next(m);
    return CallRecord(m, m->container, m->records + k);
}

// Pops the reference slot of the call-export and call-reference instructions.
static XQSCRIPT_REFERENCE* PopReference(XQSCRIPT_MACHINE* m) {
    if (Depth(m) < 1) return nullptr;
    const uint64_t bits = LoadBits(m->sp);
    m->sp += 8;
    return FindReference(bits);
}

const uint8_t* CallExportK(XQSCRIPT_MACHINE* m) {
    const uint64_t k =
        static_cast<uint64_t>(XQScriptMachine_DecodeOperand(m, FieldCode(m->instruction->descriptor, 0), m->ip));
    if (Depth(m) < 1) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_STACK_UNDERFLOW);
    XQSCRIPT_REFERENCE* ref = PopReference(m);
    if (!ref || !ref->container) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_REFERENCE);
    XQSCRIPT_CONTAINER* c = ref->container;
    const int32_t* table = ref->exportToRecord ? ref->exportToRecord : c->exportIndex;
    const int32_t count = ref->exportToRecord ? ref->exportCount : c->exportCount;
    if (!table || k >= static_cast<uint64_t>(count < 0 ? 0 : count))
        return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_INDEX);
    const int32_t index = table[k];
    if (index < 0 || index >= c->recordCount) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_INDEX);
    m->ip = Next(m);
    return CallRecord(m, c, c->records + index);
}

const uint8_t* CallReference(XQSCRIPT_MACHINE* m) {
    if (Depth(m) < 1) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_STACK_UNDERFLOW);
    XQSCRIPT_REFERENCE* ref = PopReference(m);
    if (!ref || !RecordOf(ref->container, ref->record)) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_REFERENCE);
    m->ip = Next(m);
    return CallRecord(m, ref->container, ref->record);
}

const uint8_t* NoOperation(XQSCRIPT_MACHINE* m) { return Next(m); }

XQSCRIPT_MACHINE_HOOK* MachineHook() { return g_machineHook; }

bool IsCallHandler(XQSCRIPT_HANDLER handler) {
    return handler == CallRecordK || handler == CallExportK || handler == CallReference;
}

int64_t ToInteger(double x) {
    const double r = std::nearbyint(x);
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) return INT64_MIN;
    return static_cast<int64_t>(r);
}

uint8_t* ModuleVariable(const XQSCRIPT_MACHINE* m, uint64_t k, uint64_t bytes) {
    const XQSCRIPT_CONTAINER* c = m->container;
    if (!c->symbols || k >= c->symbolCount) return nullptr;
    const uint8_t* symbol = c->symbols + XQSCRIPT_SYMBOL_SIZE * k;
    uint32_t kind;
    uint64_t offset;
    std::memcpy(&kind, symbol + 8, 4);
    std::memcpy(&offset, symbol + 12, 8);
    const bool second = k >= c->localSymbolCount && kind == XQSCRIPT_SYMBOL_SECOND_AREA;
    if (offset > UINT64_MAX - 8) return nullptr;
    return second ? AreaSlot(m->secondArea, c->secondAreaSize, offset + 8, bytes)
                  : AreaSlot(m->firstData, c->firstDataSize, offset + 8, bytes);
}

uint8_t* AddressedSlot(const XQSCRIPT_MACHINE* m, uint64_t address) {
    const XQSCRIPT_CONTAINER* c = m->container;
    auto inside = [address](uint8_t* area, uint64_t size) -> uint8_t* {
        const uintptr_t base = reinterpret_cast<uintptr_t>(area);
        if (!area || address < base || address - base > size || size - (address - base) < 8) return nullptr;
        return area + (address - base);
    };
    if (uint8_t* p = inside(m->firstData, c->firstDataSize)) return p;
    return inside(m->secondArea, c->secondAreaSize);
}

const uint8_t* Return(XQSCRIPT_MACHINE* m) {
    if (!m->frame || m->depth == 0) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_STACK_UNDERFLOW);
    m->depth -= 1;
    m->shadowTop -= sizeof(SHADOW_FRAME);
    SHADOW_FRAME shadow;
    std::memcpy(&shadow, m->shadowTop, sizeof shadow);
    const XQSCRIPT_RECORD* f = m->function;
    AtomicAdd(&m->container->activeCalls, -1);
    uint8_t* results = shadow.frame + sizeof(XQSCRIPT_FRAME);
    m->sp = results;
    if (f->argumentBytes > f->resultBytes) m->sp += f->argumentBytes - f->resultBytes;
    const uint32_t resultBytes = f->resultBytes & ~7u;
    m->frame = shadow.callerFrame;
    if (m->sp > StackTop(m) || resultBytes > static_cast<uint64_t>(StackTop(m) - m->sp) ||
        resultBytes > static_cast<uint64_t>(StackTop(m) - results))
        return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_STACK_UNDERFLOW);
    std::memmove(m->sp, results, resultBytes);
    m->function = shadow.callerFunction;
    SwitchTo(m, shadow.callerContainer);
    return shadow.returnAddress;  // 0 after the outermost function: the run tells the debugger
}

}  // namespace xqscript

void XQSCRIPT_RECORD::SetOperandCode(int field, uint32_t code) {
    const uint64_t shift = 4u * static_cast<uint32_t>(field);
    descriptor = (descriptor & ~(0xFull << shift)) | (static_cast<uint64_t>(code & 0xFu) << shift);
    uint32_t length = 0;
    for (int i = 0; i < 7; ++i) length += XQScriptOperand_Size(FieldCode(descriptor, i));
    kind = (kind & ~(0x7Fu << 24)) | ((length & 0x7Fu) << 24);
}

uint32_t XQScriptRecord_OperandLength(const XQSCRIPT_RECORD* record) {
    if (record->Kind() != XQSCRIPT_KIND_INSTRUCTION) return (record->kind >> 24) & 0x7Fu;
    uint32_t length = 0;
    for (int i = 0; i < 7; ++i) length += XQScriptOperand_Size(FieldCode(record->descriptor, i));
    return length;
}

int64_t XQScriptOperand_ToInt64(uint32_t code, const uint8_t* address) {
    const uint32_t size = XQScriptOperand_Size(code);
    if (size == 0) return 0;
    if (code == 8) {
        float f;
        std::memcpy(&f, address, 4);
        return ToInteger(f);
    }
    if (code == 12) return ToInteger(LoadDouble(address));
    uint64_t raw = 0;
    std::memcpy(&raw, address, size);  // little-endian
    if ((code & 3u) == 2u && size < 8) {
        const uint64_t sign = 1ull << (8 * size - 1);
        raw = (raw ^ sign) - sign;
    }
    return static_cast<int64_t>(raw);
}

double XQScriptOperand_ToDouble(uint32_t code, const uint8_t* address) {
    const uint32_t size = XQScriptOperand_Size(code);
    if (size == 0) return 0.0;
    if (code == 8) {
        float f;
        std::memcpy(&f, address, 4);
        return f;
    }
    if (code == 12) return LoadDouble(address);
    const int64_t v = XQScriptOperand_ToInt64(code, address);
    if ((code & 3u) == 2u) return static_cast<double>(v);
    return static_cast<double>(static_cast<uint64_t>(v));
}

int64_t XQScriptMachine_DecodeOperand(const XQSCRIPT_MACHINE* m, uint32_t code, const uint8_t* address) {
    if (code == 4) {
        const uint32_t bits = static_cast<uint32_t>(m->instruction->descriptor >> 28) & 0xFu;
        return static_cast<int64_t>(m->opcode & ((1u << bits) - 1u));
    }
    return XQScriptOperand_ToInt64(code, address);
}

uint64_t XQScriptMachine_DecodeCount(const XQSCRIPT_MACHINE* m, uint32_t code, const uint8_t* address) {
    if (code == 4 || code == 0) return static_cast<uint64_t>(XQScriptMachine_DecodeOperand(m, code, address));
    const uint32_t size = XQScriptOperand_Size(code);
    uint64_t raw = 0;
    std::memcpy(&raw, address, size);
    return raw;
}

const uint8_t* XQScriptMachine_Fail(XQSCRIPT_MACHINE* m, uint32_t error) {
    if (!m->error) m->error = error;
    m->flags |= XQSCRIPT_MACHINE_ABORTED;
    while (m->depth > 0) {
        m->depth -= 1;
        m->shadowTop -= sizeof(SHADOW_FRAME);
        SHADOW_FRAME shadow;
        std::memcpy(&shadow, m->shadowTop, sizeof shadow);
        AtomicAdd(&shadow.calleeContainer->activeCalls, -1);
    }
    m->frame = nullptr;
    m->sp = nullptr;
    m->ip = nullptr;
    return nullptr;
}

const uint8_t* XQScriptMachine_EnterFunction(XQSCRIPT_MACHINE* m) {
    XQSCRIPT_RECORD* callee = m->instruction;
    XQSCRIPT_CONTAINER* c = m->entering;
    const uint64_t entry = callee->descriptor & 0xFFFFFFFFu;
    const uint64_t local = callee->descriptor >> 32;
    if (!c || local < sizeof(XQSCRIPT_FRAME) || local % 8 != 0 || entry >= c->secondAreaSize)
        return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_CONTAINER);
    const uint64_t extra =
        callee->resultBytes > callee->argumentBytes ? (callee->resultBytes - callee->argumentBytes + 7u) & ~7ull : 0;
    if (Room(m) * 8 < extra + local + sizeof(SHADOW_FRAME))
        return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_STACK_OVERFLOW);
    m->sp -= extra;
    uint8_t* frame = m->sp - sizeof(XQSCRIPT_FRAME);
    m->sp -= local;

    XQSCRIPT_FRAME record;
    record.returnAddress = m->ip;
    record.callerContainer = m->container;
    record.callerFunctionIndex = (m->function && RecordOf(m->container, m->function))
                                     ? static_cast<int32_t>(m->function - m->container->records)
                                     : -1;
    record.callerFrameOffset = m->frame ? static_cast<int32_t>(m->frame - frame) : 0;
    std::memcpy(frame, &record, sizeof record);

    SHADOW_FRAME shadow{m->ip, m->container, m->function, m->frame, frame, c};
    std::memcpy(m->shadowTop, &shadow, sizeof shadow);
    m->shadowTop += sizeof(SHADOW_FRAME);
    m->depth += 1;

    m->frame = frame;
    m->function = callee;
    SwitchTo(m, c);
    AtomicAdd(&c->activeCalls, 1);
    return c->secondArea + entry;
}

const uint8_t* XQScriptMachine_AbortStub(XQSCRIPT_MACHINE* m) {
    if (g_machineHook && (m->flags & XQSCRIPT_MACHINE_TELL_FINISHED)) g_machineHook->OnFinished(m);
    const XQSCRIPT_RECORD* r = m->instruction;
    const int64_t raise = (static_cast<int64_t>(r->argumentBytes) - r->resultBytes) / 8;
    const int64_t depth = static_cast<int64_t>(Depth(m));
    const int64_t room = static_cast<int64_t>(Room(m));
    if (raise >= depth || -raise > room) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_STACK_UNDERFLOW);
    m->sp += raise * 8;
    SetSlot(m, 0, 0.0);
    m->flags |= XQSCRIPT_MACHINE_ABORTED;
    // Leave the frames: the run ends here with a zero result.
    while (m->depth > 0) {
        m->depth -= 1;
        m->shadowTop -= sizeof(SHADOW_FRAME);
        SHADOW_FRAME shadow;
        std::memcpy(&shadow, m->shadowTop, sizeof shadow);
        AtomicAdd(&shadow.calleeContainer->activeCalls, -1);
    }
    m->frame = nullptr;
    return nullptr;
}

void XQScriptMachine_Init(XQSCRIPT_MACHINE* m, void* stack, uint64_t stackBytes, const char16_t* name) {
    *m = XQSCRIPT_MACHINE{};
    m->name = name;
    m->stackBase = static_cast<uint8_t*>(stack);
    m->stackSize = stackBytes & ~7ull;
    for (XQSCRIPT_LIST_NODE& node : m->lists) {
        node.owner = m;
        node.next = &node;
        node.previous = &node;
    }
    m->context[0] = g_contextWords[0];
    m->context[1] = g_contextWords[1];
    m->shadowTop = m->stackBase;
    m->instructionLimit = g_defaultInstructionLimit.load(std::memory_order_relaxed);
}

void XQScriptMachine_SetDefaultInstructionLimit(uint64_t limit) {
    g_defaultInstructionLimit.store(limit, std::memory_order_relaxed);
}

int XQScriptMachine_Enter(XQSCRIPT_MACHINE* m, XQSCRIPT_CONTAINER* c, XQSCRIPT_RECORD* function, uint32_t resultSlots,
                          double* results, uint32_t argumentCount, const double* arguments) {
    if (!c || !function) return 0;
    if (c->flags & XQSCRIPT_CONTAINER_RELOCATION_PENDING) {
        m->error = XQSCRIPT_ERROR_NOT_READY;
        return 0;
    }
    if (!RecordOf(c, function)) {
        m->error = XQSCRIPT_ERROR_BAD_INDEX;
        return 0;
    }
    SwitchTo(m, c);
    m->function = function;
    m->frame = nullptr;
    m->ip = nullptr;
    m->resultSlots = resultSlots < function->resultBytes / 8u ? resultSlots : function->resultBytes / 8u;
    m->results = results;
    if (!(c->flags & XQSCRIPT_CONTAINER_RESOLVED) || c->importBindingsMade != c->importBindingsRequired) {
        if (!(c->flags & XQSCRIPT_CONTAINER_LINK_STARTED)) c->Link();
        if (XQSCRIPT_CONTAINER_HOOK* hook = ContainerHook()) hook->OnNotReady(c);
        if (!(c->flags & XQSCRIPT_CONTAINER_RESOLVED) || c->importBindingsMade != c->importBindingsRequired) {
            m->error = XQSCRIPT_ERROR_NOT_READY;
            return 0;
        }
    }
    // A function must be entered at a handler that reads no operands (there is no instruction
    // stream yet): a script function, an abort stub or a native.
    if (!function->handler || XQScriptRecord_OperandLength(function) != 0) {
        m->error = XQSCRIPT_ERROR_BAD_OPCODE;
        return 0;
    }
    const uint64_t wanted = function->argumentBytes / 8u;
    const uint64_t slots = argumentCount > wanted ? argumentCount : wanted;
    if (slots * 8 + sizeof(SHADOW_FRAME) > m->stackSize) {
        m->error = XQSCRIPT_ERROR_STACK_OVERFLOW;
        return 0;
    }
    m->sp = StackTop(m) - 8 * slots;
    for (uint64_t i = 0; i < slots; ++i) SetSlot(m, i, arguments && i < argumentCount ? arguments[i] : 0.0);
    if ((function->kind & XQSCRIPT_RECORD_TRACED) && g_machineHook) g_machineHook->OnTracedEntry(m, function);
    m->instruction = function;
    m->entering = c;
    m->operandLength = 0;
    m->ip = function->handler(m);
    if (!m->ip && !m->frame) CopyResults(m);
    return (m->flags & XQSCRIPT_MACHINE_ABORTED) ? 0 : 1;
}

int XQScriptMachine_Run(XQSCRIPT_MACHINE* m) {
    if (!m->frame) return 1;
    if (g_machineHook && (m->flags & XQSCRIPT_MACHINE_TELL_RUN_START)) g_machineHook->OnRunStart(m);
    m->flags &= ~XQSCRIPT_MACHINE_ABORTED;
    while (m->ip) {
        const uint8_t* ip = m->ip;
        const uint8_t* start = CodeStart(m);
        const uint8_t* end = CodeEnd(m);
        if (ip < start || ip >= end) {
            XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_JUMP);
            break;
        }
        if (m->instructionLimit && ++m->instructionCount > m->instructionLimit) {
            XQScriptMachine_Fail(m, XQSCRIPT_ERROR_TIMEOUT);
            break;
        }
        m->resume = ip;
        uint32_t index = ip[0] & 0x7Fu;
        ++ip;
        if (m->resume[0] & 0x80u) {
            if (ip >= end) {
                XQScriptMachine_Fail(m, XQSCRIPT_ERROR_TRUNCATED);
                break;
            }
            index += static_cast<uint32_t>(ip[0]) << 7;
            ++ip;
        }
        if (index >= static_cast<uint32_t>(m->container->recordCount) || !m->records[index].handler) {
            XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_OPCODE);
            break;
        }
        XQSCRIPT_RECORD* record = m->records + index;
        const uint32_t length = XQScriptRecord_OperandLength(record);
        if (length > static_cast<uint64_t>(end - ip)) {
            XQScriptMachine_Fail(m, XQSCRIPT_ERROR_TRUNCATED);
            break;
        }
        m->ip = ip;
        m->opcode = index;
        m->instruction = record;
        m->entering = m->container;
        m->operandLength = length;
        m->ip = record->handler(m);
        if (m->ip && g_machineHook && (m->flags & XQSCRIPT_MACHINE_SINGLE_STEP) && g_machineHook->OnStep(m) == 0) break;
    }
    if (m->frame) {
        if (!m->ip && m->resume) {
            const uint32_t length = m->container->GetInstructionLength(m->resume);
            m->ip = length ? m->resume + length : nullptr;
            if (!m->ip) XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_JUMP);
        }
        if (m->frame && g_machineHook && (m->flags & XQSCRIPT_MACHINE_TELL_SUSPENDED)) g_machineHook->OnSuspended(m);
    }
    if (!m->frame) {
        CopyResults(m);
        if (g_machineHook && (m->flags & XQSCRIPT_MACHINE_TELL_FINISHED)) g_machineHook->OnFinished(m);
    }
    m->resume = nullptr;
    return (m->flags & XQSCRIPT_MACHINE_ABORTED) ? 0 : 1;
}

void XQScriptDebugger_SetMachineHook(XQSCRIPT_MACHINE_HOOK* hook) { g_machineHook = hook; }

void XQScriptReference_Register(XQSCRIPT_REFERENCE* reference) {
    REFERENCE_REGISTRY& r = Registry();
    XQCRITICAL_SECTION_SCOPE scope(&r.lock);
    for (XQSCRIPT_REFERENCE* it = r.head; it; it = it->nextRegistered)
        if (it == reference) return;
    reference->nextRegistered = r.head;
    r.head = reference;
}

void XQScriptReference_Unregister(XQSCRIPT_REFERENCE* reference) {
    REFERENCE_REGISTRY& r = Registry();
    XQCRITICAL_SECTION_SCOPE scope(&r.lock);
    for (XQSCRIPT_REFERENCE** it = &r.head; *it; it = &(*it)->nextRegistered) {
        if (*it == reference) {
            *it = reference->nextRegistered;
            reference->nextRegistered = nullptr;
            return;
        }
    }
}

double XQScriptReference_ToSlot(const XQSCRIPT_REFERENCE* reference) {
    const uint64_t bits = reinterpret_cast<uintptr_t>(reference);
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
}

XQSCRIPT_REFERENCE* xqscript::FindRegisteredReference(uint64_t bits) { return FindReference(bits); }
