// The machine's built-in instructions: loads and stores of stack slots, data-area slots, module
// variables and addressed slots, arithmetic and bitwise operators, jumps, the debug break and the
// built-in min, max and clamp. Every handler checks the stack depth, indices and targets it uses.
#include <bit>
#include <cstring>

#include "engine/base/script/script.h"
#include "engine/base/script/script_internal.h"

using namespace xqscript;

namespace {

#define XQSCRIPT_NEED(n) \
    if (Depth(m) < static_cast<uint64_t>(n)) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_STACK_UNDERFLOW)
#define XQSCRIPT_ROOM(n) \
    if (Room(m) < static_cast<uint64_t>(n)) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_STACK_OVERFLOW)

inline uint32_t Field(const XQSCRIPT_MACHINE* m, int field) {
    return static_cast<uint32_t>(m->instruction->descriptor >> (4 * field)) & 0xFu;
}
inline int8_t FirstByte(const XQSCRIPT_MACHINE* m) { return static_cast<int8_t>(m->ip[0]); }
inline int8_t LastByte(const XQSCRIPT_MACHINE* m) { return static_cast<int8_t>(m->ip[m->operandLength - 1]); }
inline void Push(XQSCRIPT_MACHINE* m, double v) {
    m->sp -= 8;
    SetSlot(m, 0, v);
}
inline double Pop(XQSCRIPT_MACHINE* m) {
    const double v = Slot(m, 0);
    m->sp += 8;
    return v;
}
// Operand of field 0 as an unsigned index (negative values are out of every range).
inline uint64_t Index(const XQSCRIPT_MACHINE* m) {
    const int64_t k = XQScriptMachine_DecodeOperand(m, Field(m, 0), m->ip);
    return k < 0 ? UINT64_MAX : static_cast<uint64_t>(k);
}

// Offset bytes of a jump: field 0 holds a 1-, 2- or 4-byte offset.
inline uint32_t OffsetSize(const XQSCRIPT_MACHINE* m) {
    const uint32_t size = XQScriptOperand_Size(Field(m, 0));
    return size == 8 ? 0 : size;
}

const uint8_t* Branch(XQSCRIPT_MACHINE* m, bool taken) {
    const uint32_t size = OffsetSize(m);
    if (size == 0) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_OPCODE);
    if (!taken) return Next(m);
    uint64_t raw = 0;
    std::memcpy(&raw, m->ip, size);
    const uint64_t sign = 1ull << (8 * size - 1);
    const int64_t offset = static_cast<int64_t>((raw ^ sign) - sign);
    const int64_t position = (m->ip - CodeStart(m)) + static_cast<int64_t>(m->operandLength) + offset;
    if (position < 0 || static_cast<uint64_t>(position) >= m->container->secondAreaSize)
        return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_JUMP);
    return CodeStart(m) + position;
}

// --- loads and stores ---------------------------------------------------------------------------

// A debugger sets a breakpoint by writing this instruction's index over an instruction and
// restores the original byte when the break is hit: the restored instruction then runs from the
// resume address. When the byte is still the break's own, execution continues after it.
const uint8_t* DebugBreak(XQSCRIPT_MACHINE* m) {
    XQSCRIPT_MACHINE_HOOK* hook = MachineHook();
    if (!hook) return Next(m);
    const uint8_t* entered = m->ip;
    hook->OnBreak(m);
    if (m->ip != entered) return m->ip;
    const uint8_t own = static_cast<uint8_t>((m->opcode & 0x7Fu) | (m->opcode >= 0x80u ? 0x80u : 0u));
    if (m->resume && m->resume[0] != own) return m->resume;
    return Next(m);
}

const uint8_t* PushZero(XQSCRIPT_MACHINE* m) {
    XQSCRIPT_ROOM(1);
    Push(m, 0.0);
    return Next(m);
}

const uint8_t* PushImmediate(XQSCRIPT_MACHINE* m) {
    XQSCRIPT_ROOM(1);
    Push(m, FirstByte(m));
    return Next(m);
}

const uint8_t* PushTop(XQSCRIPT_MACHINE* m) {
    XQSCRIPT_NEED(1);
    XQSCRIPT_ROOM(1);
    Push(m, Slot(m, 0));
    return Next(m);
}

const uint8_t* PushStackSlot(XQSCRIPT_MACHINE* m) {
    const uint64_t k = Index(m);
    if (k >= Depth(m)) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_INDEX);
    XQSCRIPT_ROOM(1);
    Push(m, Slot(m, k));
    return Next(m);
}

const uint8_t* PushFirstData(XQSCRIPT_MACHINE* m) {
    const uint64_t k = Index(m);
    const uint8_t* slot = k < UINT64_MAX / 8 ? AreaSlot(m->firstData, m->container->firstDataSize, 8 * k, 8) : nullptr;
    if (!slot) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_INDEX);
    XQSCRIPT_ROOM(1);
    Push(m, LoadDouble(slot));
    return Next(m);
}

const uint8_t* PushSecondData(XQSCRIPT_MACHINE* m) {
    const uint64_t k = Index(m);
    const uint8_t* slot =
        k < UINT64_MAX / 8 ? AreaSlot(m->secondArea, m->container->secondAreaSize, 8 * k, 8) : nullptr;
    if (!slot) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_INDEX);
    XQSCRIPT_ROOM(1);
    Push(m, LoadDouble(slot));
    return Next(m);
}

const uint8_t* PushAddressed(XQSCRIPT_MACHINE* m) {
    const uint64_t address = LoadBits(m->ip);
    double value = 0.0;
    if (address) {
        const uint8_t* slot = AddressedSlot(m, address);
        if (!slot) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_ADDRESS);
        value = LoadDouble(slot);
    }
    XQSCRIPT_ROOM(1);
    Push(m, value);
    return Next(m);
}

const uint8_t* PushModuleVariable(XQSCRIPT_MACHINE* m) {
    const uint8_t* slot = ModuleVariable(m, Index(m));
    if (!slot) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_INDEX);
    XQSCRIPT_ROOM(1);
    Push(m, LoadDouble(slot));
    return Next(m);
}

const uint8_t* StoreStackSlot(XQSCRIPT_MACHINE* m) {
    const uint64_t k = Index(m);
    if (k >= Depth(m)) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_INDEX);
    SetSlot(m, k, Slot(m, 0));
    m->sp += 8;
    return Next(m);
}

const uint8_t* StoreFirstData(XQSCRIPT_MACHINE* m) {
    XQSCRIPT_NEED(1);
    const uint64_t k = Index(m);
    uint8_t* slot = k < UINT64_MAX / 8 ? AreaSlot(m->firstData, m->container->firstDataSize, 8 * k, 8) : nullptr;
    if (!slot) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_INDEX);
    StoreDouble(slot, Pop(m));
    return Next(m);
}

const uint8_t* StoreAddressed(XQSCRIPT_MACHINE* m) {
    XQSCRIPT_NEED(1);
    const uint64_t address = LoadBits(m->ip);
    const double value = Pop(m);
    if (address) {
        uint8_t* slot = AddressedSlot(m, address);
        if (!slot) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_ADDRESS);
        StoreDouble(slot, value);
    }
    return Next(m);
}

const uint8_t* StoreModuleVariable(XQSCRIPT_MACHINE* m) {
    XQSCRIPT_NEED(1);
    uint8_t* slot = ModuleVariable(m, Index(m));
    if (!slot) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_INDEX);
    StoreDouble(slot, Pop(m));
    return Next(m);
}

const uint8_t* PopOne(XQSCRIPT_MACHINE* m) {
    XQSCRIPT_NEED(1);
    m->sp += 8;
    return Next(m);
}

const uint8_t* PopCount(XQSCRIPT_MACHINE* m) {
    const uint64_t n = XQScriptMachine_DecodeCount(m, Field(m, 0), m->ip);
    XQSCRIPT_NEED(n);
    m->sp += 8 * n;
    return Next(m);
}

// --- arithmetic ---------------------------------------------------------------------------------

template <typename OP>
const uint8_t* Binary(XQSCRIPT_MACHINE* m, OP op) {
    XQSCRIPT_NEED(2);
    const double l = Slot(m, 0), r = Slot(m, 1);
    m->sp += 8;
    SetSlot(m, 0, op(l, r));
    return Next(m);
}

template <typename OP>
const uint8_t* WithImmediate(XQSCRIPT_MACHINE* m, OP op) {
    XQSCRIPT_NEED(1);
    SetSlot(m, 0, op(static_cast<double>(FirstByte(m)), Slot(m, 0)));
    return Next(m);
}

inline double I(int64_t v) { return static_cast<double>(v); }
inline int64_t ShiftCount(double r) {
    const int64_t s = ToInteger(r);
    return s < 0 ? 0 : (s > 63 ? 63 : s);
}
inline int64_t ShiftLeft(int64_t a, int64_t s) { return static_cast<int64_t>(static_cast<uint64_t>(a) << s); }

const uint8_t* Add(XQSCRIPT_MACHINE* m) {
    return Binary(m, [](double l, double r) { return l + r; });
}
const uint8_t* AddImm(XQSCRIPT_MACHINE* m) {
    return WithImmediate(m, [](double i, double l) { return i + l; });
}
const uint8_t* Sub(XQSCRIPT_MACHINE* m) {
    return Binary(m, [](double l, double r) { return l - r; });
}
const uint8_t* SubImm(XQSCRIPT_MACHINE* m) {
    return WithImmediate(m, [](double i, double l) { return i - l; });
}
const uint8_t* Mul(XQSCRIPT_MACHINE* m) {
    return Binary(m, [](double l, double r) { return l * r; });
}
const uint8_t* MulImm(XQSCRIPT_MACHINE* m) {
    return WithImmediate(m, [](double i, double l) { return i * l; });
}
const uint8_t* Div(XQSCRIPT_MACHINE* m) {
    return Binary(m, [](double l, double r) { return l / r; });
}
const uint8_t* DivByImm(XQSCRIPT_MACHINE* m) {
    return WithImmediate(m, [](double i, double l) { return l / i; });
}
const uint8_t* DivImm(XQSCRIPT_MACHINE* m) {
    return WithImmediate(m, [](double i, double l) { return i / l; });
}

// Integer remainder with the sign of the dividend. A divisor of 0 stops the run instead of
// trapping the processor; the one overflowing quotient (INT64_MIN / -1) has the remainder 0.
const uint8_t* Modulo(XQSCRIPT_MACHINE* m, int64_t a, int64_t b, uint64_t slotsToPop) {
    if (b == 0) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_DIVIDE_BY_ZERO);
    m->sp += 8 * slotsToPop;
    SetSlot(m, 0, I(b == -1 ? 0 : a % b));
    return Next(m);
}
const uint8_t* Mod(XQSCRIPT_MACHINE* m) {
    XQSCRIPT_NEED(2);
    return Modulo(m, ToInteger(Slot(m, 0)), ToInteger(Slot(m, 1)), 1);
}
const uint8_t* ModByImm(XQSCRIPT_MACHINE* m) {
    XQSCRIPT_NEED(1);
    return Modulo(m, ToInteger(Slot(m, 0)), FirstByte(m), 0);
}
const uint8_t* ModImm(XQSCRIPT_MACHINE* m) {
    XQSCRIPT_NEED(1);
    return Modulo(m, FirstByte(m), ToInteger(Slot(m, 0)), 0);
}

const uint8_t* Shl(XQSCRIPT_MACHINE* m) {
    return Binary(m, [](double l, double r) { return I(ShiftLeft(ToInteger(l), ShiftCount(r))); });
}
const uint8_t* ShlImm(XQSCRIPT_MACHINE* m) {
    XQSCRIPT_NEED(1);
    SetSlot(m, 0, I(ShiftLeft(ToInteger(Slot(m, 0)), m->ip[0] & 63u)));
    return Next(m);
}
const uint8_t* Shr(XQSCRIPT_MACHINE* m) {
    return Binary(m, [](double l, double r) { return I(ToInteger(l) >> ShiftCount(r)); });
}
const uint8_t* ShrImm(XQSCRIPT_MACHINE* m) {
    XQSCRIPT_NEED(1);
    SetSlot(m, 0, I(ToInteger(Slot(m, 0)) >> (m->ip[0] & 63u)));
    return Next(m);
}
const uint8_t* And(XQSCRIPT_MACHINE* m) {
    return Binary(m, [](double l, double r) { return I(ToInteger(l) & ToInteger(r)); });
}
const uint8_t* AndImm(XQSCRIPT_MACHINE* m) {
    return WithImmediate(m, [](double i, double l) { return I(static_cast<int64_t>(i) & ToInteger(l)); });
}
const uint8_t* Or(XQSCRIPT_MACHINE* m) {
    return Binary(m, [](double l, double r) { return I(ToInteger(l) | ToInteger(r)); });
}
const uint8_t* OrImm(XQSCRIPT_MACHINE* m) {
    return WithImmediate(m, [](double i, double l) { return I(static_cast<int64_t>(i) | ToInteger(l)); });
}
const uint8_t* Xor(XQSCRIPT_MACHINE* m) {
    return Binary(m, [](double l, double r) { return I(ToInteger(l) ^ ToInteger(r)); });
}
const uint8_t* XorImm(XQSCRIPT_MACHINE* m) {
    return WithImmediate(m, [](double i, double l) { return I(static_cast<int64_t>(i) ^ ToInteger(l)); });
}
const uint8_t* Negate(XQSCRIPT_MACHINE* m) {
    XQSCRIPT_NEED(1);
    SetSlot(m, 0, std::bit_cast<double>(std::bit_cast<uint64_t>(Slot(m, 0)) ^ 0x8000000000000000ull));
    return Next(m);
}
const uint8_t* Not(XQSCRIPT_MACHINE* m) {
    XQSCRIPT_NEED(1);
    SetSlot(m, 0, I(~ToInteger(Slot(m, 0))));
    return Next(m);
}

// --- jumps --------------------------------------------------------------------------------------

const uint8_t* Jump(XQSCRIPT_MACHINE* m) { return Branch(m, true); }

const uint8_t* PopAndJump(XQSCRIPT_MACHINE* m) {
    const uint32_t size = OffsetSize(m);
    if (size == 0) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_OPCODE);
    const uint64_t n = XQScriptMachine_DecodeCount(m, Field(m, 1), m->ip + size);
    XQSCRIPT_NEED(n);
    m->sp += 8 * n;
    return Branch(m, true);
}

template <typename COND>
const uint8_t* CompareTwo(XQSCRIPT_MACHINE* m, COND cond) {
    XQSCRIPT_NEED(2);
    const double l = Slot(m, 0), r = Slot(m, 1);
    m->sp += 16;
    return Branch(m, cond(l, r));
}

template <typename COND>
const uint8_t* CompareImm(XQSCRIPT_MACHINE* m, COND cond) {
    XQSCRIPT_NEED(1);
    const double l = Pop(m);
    return Branch(m, cond(l, static_cast<double>(LastByte(m))));
}

template <typename COND>
const uint8_t* CompareZero(XQSCRIPT_MACHINE* m, COND cond) {
    XQSCRIPT_NEED(1);
    const double l = Pop(m);
    return Branch(m, cond(l, 0.0));
}

auto kEqual = [](double l, double r) { return !(l < r) && !(l > r); };  // equal or unordered
auto kNotEqual = [](double l, double r) { return l < r || l > r; };     // both ordered

const uint8_t* JumpEqual(XQSCRIPT_MACHINE* m) { return CompareTwo(m, kEqual); }
const uint8_t* JumpEqualImm(XQSCRIPT_MACHINE* m) { return CompareImm(m, kEqual); }
const uint8_t* JumpEqualZero(XQSCRIPT_MACHINE* m) { return CompareZero(m, kEqual); }
const uint8_t* JumpNotEqual(XQSCRIPT_MACHINE* m) { return CompareTwo(m, kNotEqual); }
const uint8_t* JumpNotEqualImm(XQSCRIPT_MACHINE* m) { return CompareImm(m, kNotEqual); }
const uint8_t* JumpNotEqualZero(XQSCRIPT_MACHINE* m) { return CompareZero(m, kNotEqual); }
const uint8_t* JumpLess(XQSCRIPT_MACHINE* m) {
    return CompareTwo(m, [](double l, double r) { return !(l >= r); });
}
const uint8_t* JumpLessImm(XQSCRIPT_MACHINE* m) {
    return CompareImm(m, [](double l, double i) { return l < i; });
}
const uint8_t* JumpLessEqual(XQSCRIPT_MACHINE* m) {
    return CompareTwo(m, [](double l, double r) { return !(l > r); });
}
const uint8_t* JumpLessEqualImm(XQSCRIPT_MACHINE* m) {
    return CompareImm(m, [](double l, double i) { return l <= i; });
}
const uint8_t* JumpGreater(XQSCRIPT_MACHINE* m) {
    return CompareTwo(m, [](double l, double r) { return !(r >= l); });
}
const uint8_t* JumpGreaterImm(XQSCRIPT_MACHINE* m) {
    return CompareImm(m, [](double l, double i) { return !(l <= i); });
}
const uint8_t* JumpGreaterEqual(XQSCRIPT_MACHINE* m) {
    return CompareTwo(m, [](double l, double r) { return !(r > l); });
}
const uint8_t* JumpGreaterEqualImm(XQSCRIPT_MACHINE* m) {
    return CompareImm(m, [](double l, double i) { return !(l < i); });
}

// The upper n/2 slots against the n/2 below them, bit for bit; all n are popped.
const uint8_t* GroupCompare(XQSCRIPT_MACHINE* m, bool jumpWhenEqual) {
    const uint32_t size = OffsetSize(m);
    if (size == 0) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_OPCODE);
    const uint64_t n = XQScriptMachine_DecodeCount(m, Field(m, 1), m->ip + size);
    XQSCRIPT_NEED(n);
    const uint64_t half = n / 2;
    bool equal = true;
    for (uint64_t i = 0; i < half && equal; ++i) equal = LoadBits(m->sp + 8 * i) == LoadBits(m->sp + 8 * (i + half));
    m->sp += 8 * n;
    return Branch(m, equal == jumpWhenEqual);
}
const uint8_t* JumpGroupEqual(XQSCRIPT_MACHINE* m) { return GroupCompare(m, true); }
const uint8_t* JumpGroupNotEqual(XQSCRIPT_MACHINE* m) { return GroupCompare(m, false); }

// --- built-in functions ------------------------------------------------------------------------

// Folds the top n slots; the n slots are replaced by the result.
template <typename KEEP>
const uint8_t* Fold(XQSCRIPT_MACHINE* m, KEEP keep) {
    const uint64_t n = XQScriptMachine_DecodeCount(m, Field(m, 0), m->ip);
    if (n == 0) return XQScriptMachine_Fail(m, XQSCRIPT_ERROR_BAD_INDEX);
    XQSCRIPT_NEED(n);
    double value = Slot(m, 0);
    for (uint64_t i = 1; i < n; ++i) {
        const double next = Slot(m, i);
        if (!keep(value, next)) value = next;
    }
    m->sp += 8 * (n - 1);
    SetSlot(m, 0, value);
    return Next(m);
}
const uint8_t* Min(XQSCRIPT_MACHINE* m) {
    return Fold(m, [](double v, double next) { return next > v; });
}
const uint8_t* Max(XQSCRIPT_MACHINE* m) {
    return Fold(m, [](double v, double next) { return next < v; });
}

}  // namespace

const uint8_t* XQScript_Clamp(XQSCRIPT_MACHINE* m) {
    XQSCRIPT_NEED(3);
    const double x = Slot(m, 0), lower = Slot(m, 1), upper = Slot(m, 2);
    m->sp += 16;
    const double raised = x < lower ? lower : x;
    SetSlot(m, 0, upper < raised ? upper : raised);
    return Next(m);
}

namespace {

constexpr XQSCRIPT_RECORD Row(uint64_t key, uint64_t descriptor, uint16_t in, uint16_t out, XQSCRIPT_HANDLER h) {
    return XQSCRIPT_RECORD{static_cast<uint32_t>(key), static_cast<uint32_t>(key >> 32), descriptor, h, -1, in, out};
}

constexpr XQSCRIPT_RECORD kInstructions[] = {
    Row(0x00000000463A6222ull, 0x0, 0, 0, DebugBreak),
    Row(0x00800000159B420Aull, 0x4, 0, 8, PushZero),
    Row(0x01800000159B420Aull, 0x2, 0, 8, PushImmediate),
    Row(0x00000000E8F9BB70ull, 0x4, 0, 8, PushTop),
    Row(0x01000000E8F9BB70ull, 0x1, 0, 8, PushStackSlot),
    Row(0x02000000E8F9BB70ull, 0x6, 0, 8, PushStackSlot),
    Row(0x014000004E053312ull, 0x1, 0, 8, PushFirstData),
    Row(0x024000004E053312ull, 0x5, 0, 8, PushFirstData),
    Row(0x084000004E053312ull, 0xF, 0, 8, PushAddressed),
    Row(0x01400000769D2ED3ull, 0x3, 0, 8, PushSecondData),
    Row(0x02400000769D2ED3ull, 0x7, 0, 8, PushSecondData),
    Row(0x014000001C2D0E21ull, 0x1, 0, 8, PushModuleVariable),
    Row(0x024000001C2D0E21ull, 0x5, 0, 8, PushModuleVariable),
    Row(0x01000000B5414D6Cull, 0x1, 8, 0, StoreStackSlot),
    Row(0x02000000B5414D6Cull, 0x5, 8, 0, StoreStackSlot),
    Row(0x010000009EE82DE8ull, 0x1, 8, 0, StoreFirstData),
    Row(0x020000009EE82DE8ull, 0x5, 8, 0, StoreFirstData),
    Row(0x080000009EE82DE8ull, 0xF, 8, 0, StoreAddressed),
    Row(0x010000004195F83Dull, 0x1, 8, 0, StoreModuleVariable),
    Row(0x020000004195F83Dull, 0x5, 8, 0, StoreModuleVariable),
    Row(0x0000000087386915ull, 0x0, 8, 0, PopOne),
    Row(0x0100000487386915ull, 0x1, 0, 0, PopCount),
    Row(0x0100000487386915ull, 0x5, 0, 0, PopCount),
    Row(0x0080000063F2ADE4ull, 0x0, 16, 8, Add),
    Row(0x0180000063F2ADE4ull, 0x20, 8, 8, AddImm),
    Row(0x00800000C6EA5CDFull, 0x0, 16, 8, Sub),
    Row(0x01800000C6EA5CDFull, 0x2, 8, 8, SubImm),
    Row(0x0080000037EAFFA2ull, 0x0, 16, 8, Mul),
    Row(0x0180000037EAFFA2ull, 0x20, 8, 8, MulImm),
    Row(0x00800000232E600Aull, 0x0, 16, 8, Div),
    Row(0x01800000232E600Aull, 0x20, 8, 8, DivByImm),
    Row(0x01800000232E600Aull, 0x2, 8, 8, DivImm),
    Row(0x00800000891C8D4Bull, 0x0, 16, 8, Mod),
    Row(0x01800000891C8D4Bull, 0x20, 8, 8, ModByImm),
    Row(0x01800000891C8D4Bull, 0x2, 8, 8, ModImm),
    Row(0x00800000671FF60Aull, 0x0, 16, 8, Shl),
    Row(0x01800000671FF60Aull, 0x20, 8, 8, ShlImm),
    Row(0x0080000071A77870ull, 0x0, 16, 8, Shr),
    Row(0x0180000071A77870ull, 0x20, 8, 8, ShrImm),
    Row(0x00800000991D456Eull, 0x0, 16, 8, And),
    Row(0x01800000991D456Eull, 0x20, 8, 8, AndImm),
    Row(0x0080000091FCD580ull, 0x0, 16, 8, Or),
    Row(0x0180000091FCD580ull, 0x20, 8, 8, OrImm),
    Row(0x0080000067255981ull, 0x0, 16, 8, Xor),
    Row(0x0180000067255981ull, 0x20, 8, 8, XorImm),
    Row(0x00800000E8BC8A22ull, 0x0, 8, 8, Negate),
    Row(0x0080000096ED2376ull, 0x0, 8, 8, Not),
    Row(0x010000022452ABCDull, 0x2, 0, 0, Jump),
    Row(0x03000002CF6D37F4ull, 0x52, 0, 0, PopAndJump),
    Row(0x02000002CF6D37F4ull, 0x12, 0, 0, PopAndJump),
    Row(0x010000021572C617ull, 0x2, 16, 0, JumpEqual),
    Row(0x020000021572C617ull, 0x202, 8, 0, JumpEqualImm),
    Row(0x010000021572C617ull, 0x402, 8, 0, JumpEqualZero),
    Row(0x01000002EC5CCBA1ull, 0x2, 16, 0, JumpNotEqual),
    Row(0x02000002EC5CCBA1ull, 0x202, 8, 0, JumpNotEqualImm),
    Row(0x01000002EC5CCBA1ull, 0x402, 8, 0, JumpNotEqualZero),
    Row(0x01000002B4DA89D1ull, 0x2, 16, 0, JumpLess),
    Row(0x02000002B4DA89D1ull, 0x202, 8, 0, JumpLessImm),
    Row(0x01000002DE6AA923ull, 0x2, 16, 0, JumpLessEqual),
    Row(0x02000002DE6AA923ull, 0x202, 8, 0, JumpLessEqualImm),
    Row(0x01000002572E501Aull, 0x2, 16, 0, JumpGreater),
    Row(0x02000002572E501Aull, 0x202, 8, 0, JumpGreaterImm),
    Row(0x010000023D9E70E8ull, 0x2, 16, 0, JumpGreaterEqual),
    Row(0x020000023D9E70E8ull, 0x202, 8, 0, JumpGreaterEqualImm),
    Row(0x0300000671AB9D3Full, 0x52, 0, 0, JumpGroupEqual),
    Row(0x0200000671AB9D3Full, 0x12, 0, 0, JumpGroupEqual),
    Row(0x030000065350A58Bull, 0x52, 0, 0, JumpGroupNotEqual),
    Row(0x020000065350A58Bull, 0x12, 0, 0, JumpGroupNotEqual),
    Row(0x01800004A17B1DD0ull, 0x1, 16, 8, Min),
    Row(0x018000049D762289ull, 0x1, 16, 8, Max),
    // The machine's own rows.
    Row(0x0000000020C1AFD2ull, 0x0, 0, 0, NoOperation),
    Row(0x00000000793E91E8ull, 0x0, 8, 0, Return),
    Row(0x01000004793E91E8ull, 0x1, 0, 0, Return),
    Row(0x010000005519965Aull, 0x1, 0, 0, CallRecordK),
    Row(0x020000005519965Aull, 0x5, 0, 0, CallRecordK),
    Row(0x010000006AEA5314ull, 0x1, 8, 0, CallExportK),
    Row(0x020000006AEA5314ull, 0x5, 8, 0, CallExportK),
    Row(0x0100000009EC3FCDull, 0x1, 8, 0, CallReference),
    Row(0x0200000009EC3FCDull, 0x5, 8, 0, CallReference),
};

}  // namespace

const XQSCRIPT_RECORD* XQScript_GetInstructionTable(int32_t* count) {
    *count = static_cast<int32_t>(sizeof kInstructions / sizeof kInstructions[0]);
    return kInstructions;
}
