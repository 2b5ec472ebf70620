#pragma once
// Checked stack, data-area and operand access shared by the machine, its instructions and its
// natives. Every access a container can influence goes through these.

#include <cstring>

#include "engine/base/script/script.h"

namespace xqscript {

// A call the machine trusts, kept at the bottom of the value stack memory out of the scripts' reach.
struct SHADOW_FRAME {
    const uint8_t* returnAddress;
    XQSCRIPT_CONTAINER* callerContainer;
    XQSCRIPT_RECORD* callerFunction;
    uint8_t* callerFrame;
    uint8_t* frame;
    XQSCRIPT_CONTAINER* calleeContainer;
};

inline uint8_t* StackTop(const XQSCRIPT_MACHINE* m) { return m->stackBase + m->stackSize; }

// Slots between the stack pointer and the top of the stack.
inline uint64_t Depth(const XQSCRIPT_MACHINE* m) {
    return m->sp ? static_cast<uint64_t>(StackTop(m) - m->sp) / 8u : 0u;
}
// Free slots below the stack pointer.
inline uint64_t Room(const XQSCRIPT_MACHINE* m) {
    return m->sp ? static_cast<uint64_t>(m->sp - m->shadowTop) / 8u : 0u;
}

inline double LoadDouble(const uint8_t* p) {
    double d;
    std::memcpy(&d, p, 8);
    return d;
}
inline void StoreDouble(uint8_t* p, double d) { std::memcpy(p, &d, 8); }
inline uint64_t LoadBits(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// Slot k below the top (0 is the top); the caller has checked k < Depth.
inline double Slot(const XQSCRIPT_MACHINE* m, uint64_t k) { return LoadDouble(m->sp + 8 * k); }
inline void SetSlot(XQSCRIPT_MACHINE* m, uint64_t k, double v) { StoreDouble(m->sp + 8 * k, v); }

inline const uint8_t* CodeStart(const XQSCRIPT_MACHINE* m) { return m->secondArea; }
inline const uint8_t* CodeEnd(const XQSCRIPT_MACHINE* m) { return m->secondArea + m->container->secondAreaSize; }

// The address following the current instruction's operands.
inline const uint8_t* Next(const XQSCRIPT_MACHINE* m) { return m->ip + m->operandLength; }

// An address of count bytes inside an area of size bytes, or null.
inline uint8_t* AreaSlot(uint8_t* area, uint64_t areaSize, uint64_t offset, uint64_t count) {
    if (!area || offset > areaSize || count > areaSize - offset) return nullptr;
    return area + offset;
}

// The 8-byte slot of module variable (symbol) k of the current container, or null.
uint8_t* ModuleVariable(const XQSCRIPT_MACHINE* m, uint64_t k, uint64_t bytes = 8);
// The data slot an 8-byte address operand names, when it lies inside the current container's
// data areas; null otherwise.
uint8_t* AddressedSlot(const XQSCRIPT_MACHINE* m, uint64_t address);

// Rounds to the nearest 64-bit integer, ties to even; NaN and out-of-range values give the
// processor's "integer indefinite" value INT64_MIN.
int64_t ToInteger(double x);

// The handlers of the machine's own instructions.
const uint8_t* NoOperation(XQSCRIPT_MACHINE* m);
const uint8_t* Return(XQSCRIPT_MACHINE* m);
const uint8_t* CallRecordK(XQSCRIPT_MACHINE* m);
const uint8_t* CallExportK(XQSCRIPT_MACHINE* m);
const uint8_t* CallReference(XQSCRIPT_MACHINE* m);
// A call never targets another call (that would nest handler calls without bound).
bool IsCallHandler(XQSCRIPT_HANDLER handler);
XQSCRIPT_REFERENCE* FindRegisteredReference(uint64_t bits);
XQSCRIPT_MACHINE_HOOK* MachineHook();
XQSCRIPT_CONTAINER_HOOK* ContainerHook();

}  // namespace xqscript

// The built-in clamp (its row stands with the natives).
const uint8_t* XQScript_Clamp(XQSCRIPT_MACHINE* m);
