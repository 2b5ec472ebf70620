// Containers come from data files: every malformed one must be refused or stopped with a result
// code, never crash the process or read outside the block.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/math/random.h"
#include "engine/base/script/script.h"
#include "engine/base/script/script_test_builder.h"

using namespace script_test;

namespace {

// f(a, b) = a + b.
BUILDER Adder() {
    BUILDER b;
    const int push = b.Record(kPushSlot), store = b.Record(kStoreSlot), ret = b.Record(kReturn), add = b.Record(kAdd);
    b.Export(b.Function(XQHash_Const8("f"), 16, 8));
    b.Op(push).Byte(4).Op(push).Byte(4).Op(add).Op(store).Byte(4).Op(ret);
    b.DataSlot(1);
    b.symbols = {{0, 0}};
    return b;
}

XQSCRIPT_CONTAINER* Header(std::vector<uint64_t>& words) { return reinterpret_cast<XQSCRIPT_CONTAINER*>(words.data()); }
void SetOffset(std::vector<uint64_t>& words, size_t field, uint64_t value) {
    std::memcpy(reinterpret_cast<uint8_t*>(words.data()) + field, &value, 8);
}
uint64_t GetOffset(std::vector<uint64_t>& words, size_t field) {
    uint64_t v;
    std::memcpy(&v, reinterpret_cast<uint8_t*>(words.data()) + field, 8);
    return v;
}
XQSCRIPT_RECORD* FileRecord(std::vector<uint64_t>& words, int index) {
    return reinterpret_cast<XQSCRIPT_RECORD*>(reinterpret_cast<uint8_t*>(words.data()) +
                                              GetOffset(words, offsetof(XQSCRIPT_CONTAINER, records))) +
           index;
}

TEST(ScriptRobustness, RelocationRefusesBlocksThatBreakTheirTables) {
    struct CASE {
        const char* what;
        void (*damage)(std::vector<uint64_t>& words, uint64_t& bytes);
    } cases[] = {
        {"shorter than a header", [](std::vector<uint64_t>&, uint64_t& bytes) { bytes = 100; }},
        {"truncated block", [](std::vector<uint64_t>&, uint64_t& bytes) { bytes -= 8; }},
        {"truncated block with matching size",
         [](std::vector<uint64_t>& w, uint64_t& bytes) {
             bytes -= 16;
             Header(w)->blockSize = static_cast<uint32_t>(bytes);
         }},
        {"already relocated", [](std::vector<uint64_t>& w, uint64_t&) { Header(w)->flags = 0; }},
        {"records past the end",
         [](std::vector<uint64_t>& w, uint64_t& bytes) { SetOffset(w, offsetof(XQSCRIPT_CONTAINER, records), bytes); }},
        {"records inside the header",
         [](std::vector<uint64_t>& w, uint64_t&) { SetOffset(w, offsetof(XQSCRIPT_CONTAINER, records), 8); }},
        {"misaligned records",
         [](std::vector<uint64_t>& w, uint64_t&) {
             SetOffset(w, offsetof(XQSCRIPT_CONTAINER, records),
                       GetOffset(w, offsetof(XQSCRIPT_CONTAINER, records)) + 4);
         }},
        {"negative record count", [](std::vector<uint64_t>& w, uint64_t&) { Header(w)->recordCount = -1; }},
        {"record count past the table", [](std::vector<uint64_t>& w, uint64_t&) { Header(w)->recordCount = 1000; }},
        {"too many records", [](std::vector<uint64_t>& w, uint64_t&) { Header(w)->recordCount = 0x7FFFFFFF; }},
        {"more exports than records", [](std::vector<uint64_t>& w, uint64_t&) { Header(w)->exportCount = 6; }},
        {"export index out of range",
         [](std::vector<uint64_t>& w, uint64_t&) {
             const uint64_t at = GetOffset(w, offsetof(XQSCRIPT_CONTAINER, exportIndex));
             const int32_t bad = 5;
             std::memcpy(reinterpret_cast<uint8_t*>(w.data()) + at, &bad, 4);
         }},
        {"symbols past the end", [](std::vector<uint64_t>& w, uint64_t&) { Header(w)->symbolCount = 1000; }},
        {"local symbols beyond the count",
         [](std::vector<uint64_t>& w, uint64_t&) { Header(w)->localSymbolCount = 2; }},
        {"data area past the end", [](std::vector<uint64_t>& w, uint64_t&) { Header(w)->firstDataSize = 1u << 20; }},
        {"code past the end", [](std::vector<uint64_t>& w, uint64_t&) { Header(w)->secondAreaSize = ~0ull; }},
        {"function entry beyond the code",
         [](std::vector<uint64_t>& w, uint64_t&) { FileRecord(w, 4)->descriptor = (24ull << 32) | 5000; }},
        {"function without room for its frame",
         [](std::vector<uint64_t>& w, uint64_t&) { FileRecord(w, 4)->descriptor = 8ull << 32; }},
        {"unknown record kind", [](std::vector<uint64_t>& w, uint64_t&) { FileRecord(w, 0)->kind |= 7u << 19; }},
        {"argument bytes not in slots",
         [](std::vector<uint64_t>& w, uint64_t&) { FileRecord(w, 4)->argumentBytes = 12; }},
    };
    {
        std::vector<uint64_t> words = Adder().Build();
        uint32_t result = 0;
        ASSERT_NE(XQScriptContainer_Relocate(words.data(), words.size() * 8, &result), nullptr);
        EXPECT_EQ(result, XQHash_Const8("SUCCESS"));
    }
    for (const CASE& c : cases) {
        std::vector<uint64_t> words = Adder().Build();
        uint64_t bytes = words.size() * 8;
        c.damage(words, bytes);
        uint32_t result = 0;
        EXPECT_EQ(XQScriptContainer_Relocate(words.data(), bytes, &result), nullptr) << c.what;
        EXPECT_EQ(result, XQSCRIPT_ERROR_BAD_CONTAINER) << c.what;
    }
    // A block inside a larger buffer is bounded by its own size.
    {
        std::vector<uint64_t> words = Adder().Build();
        const size_t bytes = words.size() * 8;
        words.resize(words.size() + 4, 0);
        EXPECT_NE(XQScriptContainer_Relocate(words.data(), words.size() * 8, nullptr), nullptr);
        std::vector<uint64_t> unrelocated = Adder().Build();
        XQSCRIPT_CONTAINER* raw = reinterpret_cast<XQSCRIPT_CONTAINER*>(unrelocated.data());
        uint32_t error = 0;
        EXPECT_EQ(raw->Execute(nullptr, 0, nullptr, 0, nullptr, 512, nullptr, u"raw", &error), 0);  // not relocated
        EXPECT_EQ(error, XQSCRIPT_ERROR_NOT_READY);
        raw->Link();
        raw->ResolveImports(nullptr, nullptr);
        EXPECT_EQ(raw->FindFunction(XQHash_Const8("f")), nullptr);
        EXPECT_EQ(raw->flags, XQSCRIPT_CONTAINER_RELOCATION_PENDING);
        (void)bytes;
    }
    // Handler addresses in the file are never trusted.
    std::vector<uint64_t> words = Adder().Build();
    FileRecord(words, 2)->handler = reinterpret_cast<XQSCRIPT_HANDLER>(0x1234);
    XQSCRIPT_CONTAINER* c = XQScriptContainer_Relocate(words.data(), words.size() * 8, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->records[2].handler, nullptr);
}

struct FAULT {
    const char* what;
    uint32_t error;
};

// Runs export 0 with two zero arguments.
uint32_t RunFault(const BUILDER& b) {
    LOADED loaded(b);
    if (!loaded.container) return loaded.result;
    const double args[2] = {0, 0};
    double result = 123;
    uint32_t error = 0;
    const int ok = loaded.container->Execute(nullptr, 1, &result, 2, args, 1024, nullptr, u"fault", &error);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(result, 0.0);  // a stopped run gives zeros
    EXPECT_EQ(loaded.container->activeCalls, 0);
    return error;
}

TEST(ScriptRobustness, MalformedCodeStopsWithAResultCode) {
    struct CASE {
        const char* what;
        uint32_t error;
        BUILDER (*make)();
    } cases[] = {
        {"opcode index beyond the records", XQSCRIPT_ERROR_BAD_OPCODE,
         [] {
             BUILDER b = Adder();
             b.code = {0x7F};
             return b;
         }},
        {"two-byte index cut off by the end", XQSCRIPT_ERROR_TRUNCATED,
         [] {
             BUILDER b = Adder();
             b.code = {0x80};
             return b;
         }},
        {"operand cut off by the end", XQSCRIPT_ERROR_TRUNCATED,
         [] {
             BUILDER b = Adder();
             b.code = {0};  // push-slot without its operand byte
             return b;
         }},
        {"running off the end of the code", XQSCRIPT_ERROR_BAD_JUMP,
         [] {
             BUILDER b = Adder();
             b.code = {0, 4, 0, 4, 3};  // no return
             return b;
         }},
        {"stack slot beyond the stack", XQSCRIPT_ERROR_BAD_INDEX,
         [] {
             BUILDER b = Adder();
             b.code = {0, 200};
             return b;
         }},
        {"store beyond the stack", XQSCRIPT_ERROR_BAD_INDEX,
         [] {
             BUILDER b = Adder();
             b.code = {1, 200};
             return b;
         }},
        {"stack underflow", XQSCRIPT_ERROR_STACK_UNDERFLOW,
         [] {
             BUILDER b = Adder();
             const int popN = b.Record(kPopN);
             b.code = {static_cast<uint8_t>(popN), 200};
             return b;
         }},
        {"stack overflow", XQSCRIPT_ERROR_STACK_OVERFLOW,
         [] {
             BUILDER b = Adder();
             const int zero = b.Record(kPushZero), jump = b.Record(kJump, 2);
             b.code = {static_cast<uint8_t>(zero), static_cast<uint8_t>(jump), static_cast<uint8_t>(-3)};
             return b;
         }},
        {"endless recursion", XQSCRIPT_ERROR_STACK_OVERFLOW,
         [] {
             BUILDER b = Adder();
             const int call = b.Record(kCall);
             b.code = {static_cast<uint8_t>(call), 4};
             return b;
         }},
        {"jump beyond the code", XQSCRIPT_ERROR_BAD_JUMP,
         [] {
             BUILDER b = Adder();
             const int jump = b.Record(kJump, 2);
             b.code = {static_cast<uint8_t>(jump), 100};
             return b;
         }},
        {"jump before the code", XQSCRIPT_ERROR_BAD_JUMP,
         [] {
             BUILDER b = Adder();
             const int jump = b.Record(kJump, 2);
             b.code = {static_cast<uint8_t>(jump), static_cast<uint8_t>(-100)};
             return b;
         }},
        {"jump with an 8-byte offset", XQSCRIPT_ERROR_BAD_OPCODE,
         [] {
             BUILDER b = Adder();
             const int jump = b.Record(FORM{kJump.key, 0xC, 0, 0}, 2);
             b.code = {static_cast<uint8_t>(jump), 0, 0, 0, 0, 0, 0, 0, 0};
             return b;
         }},
        {"data slot beyond the area", XQSCRIPT_ERROR_BAD_INDEX,
         [] {
             BUILDER b = Adder();
             const int pushData = b.Record(kPushData);
             b.code = {static_cast<uint8_t>(pushData), 1};
             return b;
         }},
        {"module variable beyond the symbols", XQSCRIPT_ERROR_BAD_INDEX,
         [] {
             BUILDER b = Adder();
             const int pushVar = b.Record(kPushVar);
             b.code = {static_cast<uint8_t>(pushVar), 1};
             return b;
         }},
        {"module variable beyond its area", XQSCRIPT_ERROR_BAD_INDEX,
         [] {
             BUILDER b = Adder();
             b.symbols = {{0, ~0ull - 3}};
             const int storeVar = b.Record(kStoreVar);
             b.code = {0, 3, static_cast<uint8_t>(storeVar), 0};
             return b;
         }},
        {"call of a record beyond the table", XQSCRIPT_ERROR_BAD_INDEX,
         [] {
             BUILDER b = Adder();
             const int call = b.Record(kCall);
             b.code = {static_cast<uint8_t>(call), 90};
             return b;
         }},
        {"call of a call", XQSCRIPT_ERROR_BAD_OPCODE,
         [] {
             BUILDER b = Adder();
             const int call = b.Record(kCall);
             b.code = {static_cast<uint8_t>(call), static_cast<uint8_t>(call), static_cast<uint8_t>(call)};
             return b;
         }},
        {"forged reference", XQSCRIPT_ERROR_BAD_REFERENCE,
         [] {
             BUILDER b = Adder();
             const int callExport = b.Record(kCallExport);
             b.code = {0, 4, static_cast<uint8_t>(callExport), 0};
             return b;
         }},
        {"return with nothing to return to", XQSCRIPT_ERROR_STACK_UNDERFLOW,
         [] {
             BUILDER b = Adder();
             b.exports = {2};  // the return instruction itself
             return b;
         }},
        {"entry at an instruction that reads operands", XQSCRIPT_ERROR_BAD_OPCODE,
         [] {
             BUILDER b = Adder();
             b.exports = {0};
             return b;
         }},
        {"function frame larger than the stack", XQSCRIPT_ERROR_STACK_OVERFLOW,
         [] {
             BUILDER b = Adder();
             b.records[4].descriptor = 0x10000ull << 32;
             return b;
         }},
    };
    for (const CASE& c : cases) EXPECT_EQ(RunFault(c.make()), c.error) << c.what;
}

TEST(ScriptRobustness, InstructionLimitEndsEndlessLoops) {
    BUILDER b = Adder();
    const int jump = b.Record(kJump, 2);
    b.code = {static_cast<uint8_t>(jump), static_cast<uint8_t>(-2)};
    XQScriptMachine_SetDefaultInstructionLimit(1000);
    const uint32_t error = RunFault(b);
    XQScriptMachine_SetDefaultInstructionLimit(0);
    EXPECT_EQ(error, XQSCRIPT_ERROR_TIMEOUT);
}

// A container that uses most instruction kinds: loops, calls, natives, data and variables.
BUILDER Rich() {
    BUILDER b;
    const int push = b.Record(kPushSlot), store = b.Record(kStoreSlot), ret = b.Record(kReturn);
    const int pushData = b.Record(kPushData), storeData = b.Record(kStoreData), add = b.Record(kAdd);
    const int addImm = b.Record(kAddImm), jeqZero = b.Record(kJeqZero, 2), jump = b.Record(kJump, 2);
    const int call = b.Record(kCall), sqrt = b.Record(Native(XQHash_Const8("sqrt"), 8));
    const int pushVar = b.Record(kPushVar), minimum = b.Record(kMin), group = b.Record(kJgroupEq, 2);
    const int mod = b.Record(kMod), pushImm = b.Record(kPushImm);
    b.DataSlot(0);
    b.DataSlot(3);
    b.symbols = {{0, 0}};
    b.Export(b.Function(XQHash_Const8("main"), 16, 8, 32));
    // loop: while (a != 0) { data0 += sqrt(a) min var0; a -= 1 }; result = data0 mod 7
    b.Op(push).Byte(4).Op(jeqZero).Byte(28);
    b.Op(push).Byte(4).Op(call).Byte(sqrt).Op(pushVar).Byte(0).Op(minimum).Byte(2);
    b.Op(pushData).Byte(0).Op(add).Op(storeData).Byte(0);
    b.Op(push).Byte(4).Op(addImm).Byte(0xFF).Op(store).Byte(5);
    b.Op(pushImm).Byte(1).Op(pushImm).Byte(1).Op(group).Byte(0).Byte(2);
    b.Op(jump).Byte(0);
    const size_t jumpAt = b.code.size() - 1;
    b.code[jumpAt] = static_cast<uint8_t>(-static_cast<int>(b.code.size()));
    b.Op(pushImm).Byte(7).Op(pushData).Byte(0).Op(mod).Op(store).Byte(5).Op(ret);
    return b;
}

TEST(ScriptRobustness, RandomMutationsNeverCrash) {
    {
        LOADED loaded(Rich());
        ASSERT_NE(loaded.container, nullptr);
        const double args[2] = {9, 0};
        double result = 0;
        uint32_t error = 0;
        ASSERT_EQ(loaded.container->Execute(nullptr, 1, &result, 2, args, 2048, nullptr, u"rich", &error), 1) << error;
        EXPECT_EQ(result, 5.0);  // the sum of min(sqrt(a), 3) for a = 9..1 is 19.3; 19 mod 7
    }
    const std::vector<uint64_t> original = Rich().Build();
    XQRANDOM random(77);
    XQScriptMachine_SetDefaultInstructionLimit(5000);
    int accepted = 0, completed = 0;
    for (int iteration = 0; iteration < 20000; ++iteration) {
        std::vector<uint64_t> words = original;
        uint8_t* bytes = reinterpret_cast<uint8_t*>(words.data());
        const size_t size = words.size() * 8;
        const int mutations = 1 + static_cast<int>(random.Next() % 4);
        for (int i = 0; i < mutations; ++i) {
            const uint64_t r = random.Next();
            // Most mutations hit the records and the code, where the machine's checks matter.
            const size_t at =
                (r & 3) ? sizeof(XQSCRIPT_CONTAINER) + (r >> 8) % (size - sizeof(XQSCRIPT_CONTAINER)) : (r >> 8) % size;
            bytes[at] =
                (r & 4) ? static_cast<uint8_t>(r >> 40) : static_cast<uint8_t>(bytes[at] ^ (1u << ((r >> 40) & 7)));
        }
        uint64_t length = size;
        if (random.Next() % 16 == 0) length = random.Next() % size;  // truncated
        XQSCRIPT_CONTAINER* c = XQScriptContainer_Relocate(words.data(), length, nullptr);
        if (!c) continue;
        ++accepted;
        c->Link();
        const double args[2] = {static_cast<double>(random.Next() % 20), 1.5};
        double results[2] = {0, 0};
        completed += c->Execute(nullptr, 2, results, 2, args, 1024, nullptr, u"fuzz");
        EXPECT_EQ(c->activeCalls, 0);
        c->CallGlobalDestructors();
    }
    XQScriptMachine_SetDefaultInstructionLimit(0);
    EXPECT_GT(accepted, 100);
    EXPECT_GT(completed, 10);
}

}  // namespace
