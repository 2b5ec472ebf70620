#pragma once
// Compiled script containers and the stack machine that runs them.
//
// A container is one block holding a table of 32-byte records (the instructions, natives and
// functions its code refers to), the bytecode, two data areas and import/export tables. Linking
// binds its records to the engine's handlers; XQSCRIPT_CONTAINER::Execute runs a function on a
// machine whose value stack (8-byte slots holding doubles, growing down) lives on the caller's
// stack or in memory the caller gives.
//
// Containers come from data files, so nothing in them is trusted: XQScriptContainer_Relocate
// checks every table against the block before the container is used, and the machine checks
// every opcode, operand, index, jump target and stack depth as it runs. A bad container ends its
// execution with a result code in XQSCRIPT_MACHINE::error (and the result 0), never a crash.

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"

struct XQSCRIPT_MACHINE;
struct XQSCRIPT_CONTAINER;
struct XQSCRIPT_RECORD;

// An instruction, native or function prologue: receives the machine and returns the address of
// the next instruction (0 stops the run: finished, suspended or failed).
using XQSCRIPT_HANDLER = const uint8_t* (*)(XQSCRIPT_MACHINE* machine);

// Record kinds (kind word bits 19-21).
inline constexpr uint32_t XQSCRIPT_KIND_INSTRUCTION = 0;  // instruction or native: table or resolver
inline constexpr uint32_t XQSCRIPT_KIND_EXTERNAL = 1;     // external variable: resolver
inline constexpr uint32_t XQSCRIPT_KIND_FUNCTION = 2;     // script function
inline constexpr uint32_t XQSCRIPT_KIND_ABORT = 3;        // abort stub
// Kind word bits.
inline constexpr uint32_t XQSCRIPT_RECORD_TRACED = 1u << 0;
inline constexpr uint32_t XQSCRIPT_RECORD_SIGNED_FIELD0 = 1u << 1;  // field 0 matched as code 2
inline constexpr uint32_t XQSCRIPT_RECORD_CONSTRUCTOR = 1u << 10;
inline constexpr uint32_t XQSCRIPT_RECORD_DESTRUCTOR = 1u << 11;

struct XQSCRIPT_RECORD {
    uint32_t nameHash;  // CRC-32 of the name
    uint32_t kind;      // bits 24-30 operand length, 19-21 kind, flags above
    // Seven 4-bit operand codes (field i in bits 4i..4i+3), bits 28-31 the opcode-index bits of a
    // code-4 operand; for a script function: low word the entry's code offset in the second area,
    // high word its local bytes (frame record included).
    uint64_t descriptor;
    XQSCRIPT_HANDLER handler;  // 0 = unresolved
    int32_t match;             // -1 in every table row
    uint16_t argumentBytes;
    uint16_t resultBytes;

    uint32_t Kind() const { return (kind >> 19) & 7u; }
    // Sets one operand code and recomputes the operand length (kind word bits 24-30).
    void SetOperandCode(int field, uint32_t code);
};
static_assert(sizeof(XQSCRIPT_RECORD) == 32);

// Size in bytes of an operand of a 4-bit code (0 for codes 0 and 4).
inline uint32_t XQScriptOperand_Size(uint32_t code) { return (code == 0 || code == 4) ? 0u : 1u << (code >> 2); }
// The bytes of operands that follow a record's opcode index.
uint32_t XQScriptRecord_OperandLength(const XQSCRIPT_RECORD* record);

// Value of an operand at an address (size bytes of its code; code 8 a float, 12 a double).
double XQScriptOperand_ToDouble(uint32_t code, const uint8_t* address);
int64_t XQScriptOperand_ToInt64(uint32_t code, const uint8_t* address);

// An intrusive list node (a node linked to itself is in no list).
struct XQSCRIPT_LIST_NODE {
    void* owner;
    XQSCRIPT_LIST_NODE* next;
    XQSCRIPT_LIST_NODE* previous;
};

// Container flags.
inline constexpr uint32_t XQSCRIPT_CONTAINER_RELOCATION_PENDING = 1u << 0;
inline constexpr uint32_t XQSCRIPT_CONTAINER_DEBUGGER_ATTACHED = 1u << 1;
inline constexpr uint32_t XQSCRIPT_CONTAINER_CONSTRUCTED = 1u << 2;
inline constexpr uint32_t XQSCRIPT_CONTAINER_LINK_STARTED = 1u << 3;
inline constexpr uint32_t XQSCRIPT_CONTAINER_RESOLVED = 1u << 4;

// Symbol kind of a module variable kept in the second data area (when its index is at or beyond
// the local symbol count), and of an import slot bound by XQScriptContainer_BindImport.
inline constexpr uint32_t XQSCRIPT_SYMBOL_SECOND_AREA = 0x3B8BA7C7u;
inline constexpr uint32_t XQSCRIPT_SYMBOL_SIZE = 20;  // kind word at 8, 64-bit offset at 12

// Most records one container may hold: opcode indices have 14 bits.
inline constexpr int32_t XQSCRIPT_MAX_RECORDS = 0x4000;

// The container block. On disk every pointer field holds an offset from the block's start;
// XQScriptContainer_Relocate checks the block and turns them into addresses. Fields marked
// "runtime" are zeroed by the relocation.
struct XQSCRIPT_CONTAINER {
    uint32_t blockSize;         // 0: bytes of the whole block
    uint32_t flags;             // 4
    uint32_t handlersOwned;     // 8: records' handlers are cleared on unload
    uint32_t symbolCount;       // 12: symbol records in the symbol table
    uint32_t localSymbolCount;  // 16: symbols below this index live in the first data area
    uint32_t reserved20;
    uint64_t firstDataSize;   // 24: bytes of the first data area
    uint64_t secondAreaSize;  // 32: bytes of the second area (bytecode and second data area)
    uint64_t reserved40;
    int32_t recordCount;             // 48
    int32_t exportCount;             // 52
    int32_t importBindingsRequired;  // 56
    uint32_t reserved60;
    uint8_t reserved64[48];
    XQSCRIPT_LIST_NODE debuggerNode;  // 112 (runtime)
    XQSCRIPT_RECORD* records;         // 136
    uint8_t* symbols;                 // 144
    uint64_t reserved152;
    int32_t* exportIndex;  // 160: record index of each export; export 0 is the entry function
    uint8_t reserved168[16];
    uint8_t* firstData;   // 184
    uint8_t* secondArea;  // 192
    uint64_t reserved200;
    int32_t boundContainerCount;        // 208 (runtime): containers bound to this one's exports
    int32_t importBindingsMade;         // 212 (runtime)
    int32_t activeCalls;                // 216 (runtime, atomic)
    int32_t holderCount;                // 220 (runtime, atomic)
    XQSCRIPT_CONTAINER* heldContainer;  // 224 (runtime)

    // Binds records to handlers from the instruction table; runs the global constructors once
    // everything is resolved and bound.
    void Link();
    // Asks the resolver for every record still without a handler.
    void ResolveImports(XQSCRIPT_HANDLER (*resolver)(XQSCRIPT_RECORD* record, void* user), void* user);
    void CallGlobalConstructors();
    // The unload path: destructors in reverse record order, bindings and references released.
    void CallGlobalDestructors();
    // Runs a function (export 0 when null). 1 when it ran to completion or suspension without
    // abort, else 0. stackMemory null: the stack is taken on the caller's stack (stackBytes up to
    // XQSCRIPT_MAX_LOCAL_STACK) or from the global heap.
    // error, when given, receives the machine's result code (0 when the run was not refused).
    int Execute(XQSCRIPT_RECORD* function, uint32_t resultSlots, double* results, uint32_t argumentCount,
                const double* arguments, uint32_t stackBytes, void* stackMemory, const char16_t* name,
                uint32_t* error = nullptr);
    // The exported record with that name hash, or null (hash 0 gives null).
    XQSCRIPT_RECORD* FindFunction(uint32_t nameHash) const;
    // Byte length of the instruction at an address of the second area; 0 when it is not a valid
    // instruction.
    uint32_t GetInstructionLength(const uint8_t* address) const;
};
static_assert(sizeof(XQSCRIPT_CONTAINER) == 232);

inline constexpr uint32_t XQSCRIPT_CONTAINER_HEADER_SIZE = sizeof(XQSCRIPT_CONTAINER);
inline constexpr uint32_t XQSCRIPT_DEFAULT_STACK = 4096;
inline constexpr uint32_t XQSCRIPT_MAX_LOCAL_STACK = 16384;

// Checks a loaded block (pointer fields as offsets, relocation pending) and relocates it in place:
// every table must lie inside the block, counts and indices must be in range, script functions
// must start inside the code and have room for their frame. Handlers and runtime fields are
// cleared. Returns the container, or null with *result set ("BAD_CONTAINER" style codes below).
XQSCRIPT_CONTAINER* XQScriptContainer_Relocate(void* block, uint64_t blockBytes, uint32_t* result);

// A reference to a container's exports or to one of its functions. Scripts hold references as
// slot values; only registered references are ever followed.
struct XQSCRIPT_REFERENCE {
    XQSCRIPT_CONTAINER* container;
    XQSCRIPT_RECORD* record;        // the function of a function reference, or null
    const int32_t* exportToRecord;  // export-to-record index table; null: the container's own
    int32_t exportCount;            // entries of exportToRecord
    XQSCRIPT_REFERENCE* nextRegistered;
};
void XQScriptReference_Register(XQSCRIPT_REFERENCE* reference);
void XQScriptReference_Unregister(XQSCRIPT_REFERENCE* reference);
// The slot value that stands for a reference.
double XQScriptReference_ToSlot(const XQSCRIPT_REFERENCE* reference);
// Binds import symbol `symbol` of a container to a registered reference of the exporting
// container: the symbol's slot receives the reference, the counts move. 0 when the symbol or its
// slot is out of range or the reference is not registered.
int XQScriptContainer_BindImport(XQSCRIPT_CONTAINER* importer, uint32_t symbol, XQSCRIPT_REFERENCE* reference);

// Machine flags.
inline constexpr uint32_t XQSCRIPT_MACHINE_TELL_RUN_START = 1u << 0;
inline constexpr uint32_t XQSCRIPT_MACHINE_TELL_FINISHED = 1u << 1;
inline constexpr uint32_t XQSCRIPT_MACHINE_TELL_SUSPENDED = 1u << 2;
inline constexpr uint32_t XQSCRIPT_MACHINE_SINGLE_STEP = 1u << 3;
inline constexpr uint32_t XQSCRIPT_MACHINE_ABORTED = 1u << 5;

// Frame record on the value stack, under a function's locals.
struct XQSCRIPT_FRAME {
    const uint8_t* returnAddress;  // 0 for the outermost call
    XQSCRIPT_CONTAINER* callerContainer;
    int32_t callerFunctionIndex;
    int32_t callerFrameOffset;  // from this record to the caller's, 0 when none
};
static_assert(sizeof(XQSCRIPT_FRAME) == 24);

struct XQSCRIPT_MACHINE {
    const char16_t* name;
    uint32_t flags;
    uint8_t* stackBase;
    uint64_t stackSize;
    XQSCRIPT_LIST_NODE lists[2];
    uint64_t context[2];
    const uint8_t* ip;      // operand bytes of the current instruction
    const uint8_t* resume;  // address of the current instruction
    uint8_t* sp;            // top slot
    uint8_t* frame;         // current frame record, null outside script functions
    XQSCRIPT_RECORD* function;
    XQSCRIPT_CONTAINER* container;
    XQSCRIPT_RECORD* records;
    uint8_t* firstData;
    uint8_t* secondArea;
    XQSCRIPT_RECORD* instruction;  // record of the current instruction
    XQSCRIPT_CONTAINER* entering;  // container of the function being entered
    uint32_t opcode;
    uint32_t resultSlots;
    double* results;
    // Why the run was refused or stopped, 0 when it was not: a name hash such as "BAD_OPCODE".
    uint32_t error;
    uint32_t operandLength;  // operand bytes of the current instruction
    // Call records the machine trusts, kept below the lowest value-stack slot where scripts
    // cannot reach them; the frame records on the value stack are informational.
    uint8_t* shadowTop;
    uint32_t depth;
    // Instructions this machine may still run; 0 means no limit. A run that uses them up stops
    // with "TIMEOUT" (a script in an endless loop cannot hang its caller when a limit is set).
    uint64_t instructionLimit;
    uint64_t instructionCount;
};

// Result codes of refused containers and stopped runs (name hashes of the words).
inline constexpr uint32_t XQSCRIPT_ERROR_BAD_CONTAINER = XQHash_Const8("BAD_CONTAINER");
inline constexpr uint32_t XQSCRIPT_ERROR_BAD_OPCODE = XQHash_Const8("BAD_OPCODE");
inline constexpr uint32_t XQSCRIPT_ERROR_BAD_INDEX = XQHash_Const8("BAD_INDEX");
inline constexpr uint32_t XQSCRIPT_ERROR_BAD_JUMP = XQHash_Const8("BAD_JUMP");
inline constexpr uint32_t XQSCRIPT_ERROR_BAD_ADDRESS = XQHash_Const8("BAD_ADDRESS");
inline constexpr uint32_t XQSCRIPT_ERROR_TRUNCATED = XQHash_Const8("TRUNCATED");
inline constexpr uint32_t XQSCRIPT_ERROR_STACK_OVERFLOW = XQHash_Const8("STACK_OVERFLOW");
inline constexpr uint32_t XQSCRIPT_ERROR_STACK_UNDERFLOW = XQHash_Const8("STACK_UNDERFLOW");
inline constexpr uint32_t XQSCRIPT_ERROR_BAD_REFERENCE = XQHash_Const8("BAD_REFERENCE");
inline constexpr uint32_t XQSCRIPT_ERROR_NOT_READY = XQHash_Const8("NOT_READY");
inline constexpr uint32_t XQSCRIPT_ERROR_DIVIDE_BY_ZERO = XQHash_Const8("DIVIDE_BY_ZERO");
inline constexpr uint32_t XQSCRIPT_ERROR_TIMEOUT = XQHash_Const8("TIMEOUT");

// The instruction limit given to every machine prepared from now on (0: none, the default).
void XQScriptMachine_SetDefaultInstructionLimit(uint64_t limit);
// Prepares a machine over a value stack (16-byte aligned memory of stackBytes bytes).
void XQScriptMachine_Init(XQSCRIPT_MACHINE* machine, void* stack, uint64_t stackBytes, const char16_t* name);
int XQScriptMachine_Enter(XQSCRIPT_MACHINE* machine, XQSCRIPT_CONTAINER* container, XQSCRIPT_RECORD* function,
                          uint32_t resultSlots, double* results, uint32_t argumentCount, const double* arguments);
int XQScriptMachine_Run(XQSCRIPT_MACHINE* machine);
// Prologue handler of script functions and the handler of abort stubs.
const uint8_t* XQScriptMachine_EnterFunction(XQSCRIPT_MACHINE* machine);
const uint8_t* XQScriptMachine_AbortStub(XQSCRIPT_MACHINE* machine);
// Operand decoding for handlers: code 4 takes the low bits of the current opcode index.
int64_t XQScriptMachine_DecodeOperand(const XQSCRIPT_MACHINE* machine, uint32_t code, const uint8_t* address);
uint64_t XQScriptMachine_DecodeCount(const XQSCRIPT_MACHINE* machine, uint32_t code, const uint8_t* address);
// Stops the run with a result code; handlers return its result (0).
const uint8_t* XQScriptMachine_Fail(XQSCRIPT_MACHINE* machine, uint32_t error);

// Debugger hooks: process-wide, installed by a script debugger (none by default).
class XQSCRIPT_CONTAINER_HOOK {
public:
    virtual ~XQSCRIPT_CONTAINER_HOOK() = default;
    virtual void OnLinked(XQSCRIPT_CONTAINER* container, int32_t recordCount, XQSCRIPT_HANDLER prologue) = 0;
    virtual void OnUnloaded(XQSCRIPT_CONTAINER* container) = 0;
    virtual void OnNotReady(XQSCRIPT_CONTAINER* container) = 0;
};
class XQSCRIPT_MACHINE_HOOK {
public:
    virtual ~XQSCRIPT_MACHINE_HOOK() = default;
    virtual void OnExecutionStart(XQSCRIPT_MACHINE* machine) = 0;
    virtual void OnExecutionEnd(XQSCRIPT_MACHINE* machine) = 0;
    // Asked after each instruction while single-stepping; 0 suspends the run.
    virtual int OnStep(XQSCRIPT_MACHINE* machine) = 0;
    virtual void OnTracedEntry(XQSCRIPT_MACHINE* machine, XQSCRIPT_RECORD* function) = 0;
    virtual void OnRunStart(XQSCRIPT_MACHINE* machine) = 0;
    virtual void OnFinished(XQSCRIPT_MACHINE* machine) = 0;
    virtual void OnSuspended(XQSCRIPT_MACHINE* machine) = 0;
    // The debug-break instruction; may move machine->ip.
    virtual void OnBreak(XQSCRIPT_MACHINE* machine) = 0;
};
void XQScriptDebugger_SetContainerHook(XQSCRIPT_CONTAINER_HOOK* hook);
void XQScriptDebugger_SetMachineHook(XQSCRIPT_MACHINE_HOOK* hook);

// The instruction and native rows the link step matches records against.
const XQSCRIPT_RECORD* XQScript_GetInstructionTable(int32_t* count);
const XQSCRIPT_RECORD* XQScript_GetNativeTable(int32_t* count);
