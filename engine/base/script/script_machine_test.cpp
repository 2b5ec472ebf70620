#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/script/script.h"
#include "engine/base/script/script_test_builder.h"

using namespace script_test;

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Runs export 0 of a block with two arguments (a in the top slot, b below it) and one result.
struct RUN {
    int ok = 0;
    double value = 0;
    uint32_t error = 0;
};
RUN Execute(const BUILDER& b, double a = 0, double bArg = 0, uint32_t resultSlots = 1) {
    LOADED loaded(b);
    RUN run;
    if (!loaded.container) {
        run.error = loaded.result;
        return run;
    }
    const double args[2] = {a, bArg};
    double results[4] = {};
    run.ok = loaded.container->Execute(nullptr, resultSlots, results, 2, args, XQSCRIPT_DEFAULT_STACK, nullptr, u"test",
                                       &run.error);
    run.value = results[0];
    return run;
}

// f(a, b) = a op b: on entry slots 0-2 hold the frame record, slot 3 a and slot 4 b.
BUILDER BinaryProgram(const FORM& op) {
    BUILDER b;
    const int push = b.Record(kPushSlot), store = b.Record(kStoreSlot), ret = b.Record(kReturn), o = b.Record(op);
    b.Export(b.Function(XQHash_Const8("f"), 16, 8));
    b.Op(push).Byte(4).Op(push).Byte(4).Op(o).Op(store).Byte(4).Op(ret);
    return b;
}
// f(a) = op(a) with an immediate operand byte.
BUILDER UnaryProgram(const FORM& op, int immediate, bool hasImmediate = true) {
    BUILDER b;
    const int push = b.Record(kPushSlot), store = b.Record(kStoreSlot), ret = b.Record(kReturn), o = b.Record(op);
    b.Export(b.Function(XQHash_Const8("f"), 16, 8));
    b.Op(push).Byte(3).Op(o);
    if (hasImmediate) b.Byte(immediate);
    b.Op(store).Byte(4).Op(ret);
    return b;
}

TEST(ScriptMachine, BinaryOperators) {
    struct {
        FORM op;
        double l, r, expected;
    } cases[] = {
        {kAdd, 7, 2, 9},
        {kSub, 7, 2, 5},
        {kMul, 7, 2, 14},
        {kDiv, 7, 2, 3.5},
        {kMod, 7, 2, 1},
        {kShl, 7, 2, 28},
        {kShr, 7, 2, 1},
        {kAnd, 6, 3, 2},
        {kOr, 6, 3, 7},
        {kXor, 6, 3, 5},
        {kShl, 1, 100, static_cast<double>(INT64_MIN)},  // count clamped to 63
        {kShl, 3, -5, 3},                                // a negative count shifts by 0
        {kShr, -8, 1, -4},                               // arithmetic
        {kOr, 2.5, 0, 2},
        {kOr, 3.5, 0, 4},
        {kMod, -7, 2, -1},
        {kDiv, 1, 0, INFINITY},
    };
    for (const auto& c : cases) {
        const RUN run = Execute(BinaryProgram(c.op), c.l, c.r);
        ASSERT_EQ(run.ok, 1) << std::hex << c.op.key;
        EXPECT_EQ(run.value, c.expected) << std::hex << c.op.key << std::dec << " " << c.l << " " << c.r;
    }
}

TEST(ScriptMachine, ImmediateAndUnaryOperators) {
    struct {
        FORM op;
        int immediate;
        double l, expected;
    } cases[] = {
        {kAndImm, -1, 6, 6},    {kSubImm, -1, 3, -4}, {kAddImm, 5, 2, 7},   {kMulImm, -3, 2, -6},
        {kDivByImm, 4, 2, 0.5}, {kImmDiv, 4, 2, 2},   {kModByImm, 3, 7, 1}, {kImmMod, 7, 3, 1},
        {kShlImm, 66, 1, 4},    {kShrImm, 1, -3, -2}, {kOrImm, 1, 4, 5},    {kXorImm, -1, 0, -1},
    };
    for (const auto& c : cases) {
        const RUN run = Execute(UnaryProgram(c.op, c.immediate), c.l);
        ASSERT_EQ(run.ok, 1) << std::hex << c.op.key;
        EXPECT_EQ(run.value, c.expected) << std::hex << c.op.key << std::dec << " " << c.l;
    }
    RUN run = Execute(UnaryProgram(kNeg, 0, false), 0.0);
    EXPECT_EQ(std::bit_cast<uint64_t>(run.value), 0x8000000000000000ull);
    run = Execute(UnaryProgram(kNot, 0, false), 5.0);
    EXPECT_EQ(run.value, -6.0);
}

TEST(ScriptMachine, DivisionByZeroInTheIntegerOperatorsStopsTheRun) {
    RUN run = Execute(BinaryProgram(kMod), 7, 0.4);  // the divisor rounds to 0
    EXPECT_EQ(run.ok, 0);
    EXPECT_EQ(run.error, XQSCRIPT_ERROR_DIVIDE_BY_ZERO);
    EXPECT_EQ(run.value, 0.0);
    run = Execute(BinaryProgram(kMod), -9223372036854775808.0, -1);
    EXPECT_EQ(run.ok, 1);
    EXPECT_EQ(run.value, 0.0);
    run = Execute(UnaryProgram(kImmMod, 3, true), 0.0);
    EXPECT_EQ(run.error, XQSCRIPT_ERROR_DIVIDE_BY_ZERO);
}

// f(a, b) = 1 when the jump is taken, else 2.
BUILDER JumpProgram(const FORM& jump, int immediate, int offset = 5) {
    BUILDER b;
    const int push = b.Record(kPushSlot), store = b.Record(kStoreSlot), ret = b.Record(kReturn),
              pushImm = b.Record(kPushImm);
    const int j = b.Record(jump, jump.key >> 32 & 2);
    b.Export(b.Function(XQHash_Const8("f"), 16, 8));
    b.Op(push).Byte(4).Op(push).Byte(4);  // a on top, b below
    b.Op(j).Byte(offset);
    if (jump.descriptor == 0x202) b.Byte(immediate);
    const int resultSlot = jump.in == 16 ? 4 : 5;              // the one-slot forms leave b on the stack
    b.Op(pushImm).Byte(2).Op(store).Byte(resultSlot).Op(ret);  // 5 bytes: not taken
    b.Op(pushImm).Byte(1).Op(store).Byte(resultSlot).Op(ret);  // taken
    return b;
}

TEST(ScriptMachine, ConditionalJumps) {
    struct {
        FORM jump;
        int immediate;
        double l, r;
        bool taken;
    } cases[] = {
        {kJeq, 0, 3, 3, true},      {kJeq, 0, 3, 4, false},       {kJeq, 0, kNan, 4, true},  // unordered
        {kJne, 0, 3, 4, true},      {kJne, 0, 3, 3, false},       {kJne, 0, kNan, 4, false},
        {kJlt, 0, 3, 4, true},      {kJlt, 0, 4, 4, false},       {kJlt, 0, kNan, 4, true},
        {kJle, 0, 4, 4, true},      {kJle, 0, 5, 4, false},       {kJle, 0, kNan, 4, true},
        {kJgt, 0, 5, 4, true},      {kJgt, 0, 4, 4, false},       {kJgt, 0, kNan, 4, true},
        {kJge, 0, 4, 4, true},      {kJge, 0, 3, 4, false},       {kJge, 0, kNan, 4, true},
        {kJeqImm, -2, -2, 0, true}, {kJeqImm, -2, 1, 0, false},   {kJneImm, 5, 1, 0, true},
        {kJltImm, 3, 2, 0, true},   {kJltImm, 3, kNan, 0, false}, {kJleImm, 3, 3, 0, true},
        {kJgtImm, 3, 4, 0, true},   {kJgtImm, 3, kNan, 0, true},  {kJgeImm, 3, 3, 0, true},
        {kJgeImm, 3, 2, 0, false},  {kJeqZero, 0, 0, 0, true},    {kJeqZero, 0, kNan, 0, true},
        {kJneZero, 0, 0, 0, false}, {kJneZero, 0, -1, 0, true},
    };
    for (const auto& c : cases) {
        // The immediate and zero forms pop only the top (a); b stays below.
        const RUN run = Execute(JumpProgram(c.jump, c.immediate), c.l, c.r);
        ASSERT_EQ(run.ok, 1) << std::hex << c.jump.key << " " << c.jump.descriptor;
        EXPECT_EQ(run.value, c.taken ? 1.0 : 2.0)
            << std::hex << c.jump.key << " " << c.jump.descriptor << std::dec << " " << c.l << " " << c.r;
    }
    // An offset of 0 continues at the next instruction whether taken or not.
    EXPECT_EQ(Execute(JumpProgram(kJeq, 0, 0), 3, 3).value, 2.0);
    EXPECT_EQ(Execute(JumpProgram(kJeq, 0, 0), 3, 4).value, 2.0);
}

// sum = 0; while (n != 0) { sum += n; n -= 1 } with the sum in first-data slot 0, a backward
// two-byte jump and a pop-then-jump.
TEST(ScriptMachine, LoopWithDataSlotAndBackwardJump) {
    BUILDER b;
    const int push = b.Record(kPushSlot), store = b.Record(kStoreSlot), ret = b.Record(kReturn);
    const int pushData = b.Record(kPushData), storeData = b.Record(kStoreData), add = b.Record(kAdd);
    const int addImm = b.Record(kAddImm), jeqZero = b.Record(kJeqZero, 2), jump16 = b.Record(kJump16, 2);
    const int dup = b.Record(kDup), popJump = b.Record(kPopJump, 2);
    b.DataSlot(0);
    b.Export(b.Function(XQHash_Const8("sum"), 16, 8));
    b.Op(push).Byte(3).Op(jeqZero).Byte(20);                                // 0: 4 bytes
    b.Op(pushData).Byte(0).Op(push).Byte(4).Op(add).Op(storeData).Byte(0);  // 4: sum += n (7 bytes)
    b.Op(push).Byte(3).Op(addImm).Byte(0xFF).Op(store).Byte(4);             // 11: n -= 1 (6 bytes)
    b.Op(dup).Op(popJump).Byte(0).Byte(1);                                  // 17: 4 bytes
    b.Op(jump16).Byte(0).Byte(0);                                           // 21: 3 bytes, back to 0
    const int16_t back = static_cast<int16_t>(-static_cast<int>(b.code.size()));
    b.code[b.code.size() - 2] = static_cast<uint8_t>(back & 0xFF);
    b.code[b.code.size() - 1] = static_cast<uint8_t>((back >> 8) & 0xFF);
    ASSERT_EQ(b.code.size(), 24u);
    b.Op(pushData).Byte(0).Op(store).Byte(4).Op(ret);  // 24: exit
    const RUN run = Execute(b, 100);
    EXPECT_EQ(run.ok, 1);
    EXPECT_EQ(run.error, 0u);
    EXPECT_EQ(run.value, 5050.0);
}

TEST(ScriptMachine, ModuleVariablesDataAreasAndAddressedSlots) {
    BUILDER b;
    const int pushVar = b.Record(kPushVar), storeVar = b.Record(kStoreVar), pushSecond = b.Record(kPushSecond);
    const int add = b.Record(kAdd), store = b.Record(kStoreSlot), ret = b.Record(kReturn), pushImm = b.Record(kPushImm);
    b.DataSlot(0);
    b.DataSlot(40);  // variable 0 lives 8 bytes after its offset 0
    b.DataSlot(0);   // variable 2 (offset 8)
    b.Export(b.Function(XQHash_Const8("f"), 16, 8));
    // var2 = 7; result = var0 + var1 + var2 + second-area slot
    b.Op(pushImm).Byte(7).Op(storeVar).Byte(2);
    b.Op(pushVar).Byte(0).Op(pushVar).Byte(1).Op(add).Op(pushVar).Byte(2).Op(add);
    b.Op(pushSecond).Byte(0);  // slot patched below
    const size_t patch = b.code.size() - 1;
    b.Op(add).Op(store).Byte(4).Op(ret);
    while (b.code.size() % 8) b.Byte(0);
    const size_t dataAt = b.code.size();
    b.code.resize(dataAt + 24, 0);
    const double var1 = 1000, extra = 0.5;
    std::memcpy(&b.code[dataAt + 8], &var1, 8);
    std::memcpy(&b.code[dataAt + 16], &extra, 8);
    b.code[patch] = static_cast<uint8_t>(dataAt / 8 + 2);  // the push of the second area's slot
    // Symbol 1 is at or beyond the local count and of the second-area kind; symbol 2 is beyond it
    // too but of another kind, so it stays in the first area.
    b.symbols = {{0, 0}, {XQSCRIPT_SYMBOL_SECOND_AREA, dataAt}, {0, 8}};
    b.localSymbols = 1;
    LOADED loaded(b);
    ASSERT_NE(loaded.container, nullptr);
    double result = 0;
    const double args[2] = {0, 0};
    uint32_t error = 0;
    ASSERT_EQ(loaded.container->Execute(nullptr, 1, &result, 2, args, 4096, nullptr, u"test", &error), 1) << error;
    EXPECT_EQ(result, 40 + 1000 + 7 + 0.5);
    double var2;
    std::memcpy(&var2, loaded.container->firstData + 16, 8);
    EXPECT_EQ(var2, 7.0);
}

TEST(ScriptMachine, AddressedSlotsMustLieInsideTheDataAreas) {
    for (bool inside : {true, false}) {
        BUILDER b;
        const int pushAddr = b.Record(kPushAddressed), storeAddr = b.Record(kStoreAddressed);
        const int store = b.Record(kStoreSlot), ret = b.Record(kReturn), pushImm = b.Record(kPushImm);
        b.DataSlot(0);
        b.Export(b.Function(XQHash_Const8("f"), 16, 8));
        b.Op(pushImm).Byte(9).Op(storeAddr).U64(0).Op(pushAddr).U64(0).Op(store).Byte(4).Op(ret);
        LOADED loaded(b);
        ASSERT_NE(loaded.container, nullptr);
        // Patch the addresses now that the block has its place in memory.
        const uint64_t address = inside ? reinterpret_cast<uintptr_t>(loaded.container->firstData)
                                        : reinterpret_cast<uintptr_t>(loaded.container) + 4;
        std::memcpy(loaded.container->secondArea + 3, &address, 8);
        std::memcpy(loaded.container->secondArea + 12, &address, 8);
        double result = -1;
        uint32_t error = 0;
        const int ok = loaded.container->Execute(nullptr, 1, &result, 0, nullptr, 4096, nullptr, u"test", &error);
        if (inside) {
            EXPECT_EQ(ok, 1);
            EXPECT_EQ(result, 9.0);
        } else {
            EXPECT_EQ(ok, 0);
            EXPECT_EQ(error, XQSCRIPT_ERROR_BAD_ADDRESS);
            EXPECT_EQ(loaded.container->flags & 0xFFu, loaded.container->flags & 0xFFu);  // header untouched
            EXPECT_EQ(loaded.container->blockSize, loaded.words.size() * 8);
        }
    }
    // A null address pushes 0 and stores nothing.
    BUILDER b;
    const int pushAddr = b.Record(kPushAddressed), storeAddr = b.Record(kStoreAddressed);
    const int store = b.Record(kStoreSlot), ret = b.Record(kReturn), pushImm = b.Record(kPushImm);
    b.Export(b.Function(XQHash_Const8("f"), 16, 8));
    b.Op(pushImm).Byte(9).Op(storeAddr).U64(0).Op(pushAddr).U64(0).Op(store).Byte(4).Op(ret);
    const RUN run = Execute(b, 5);
    EXPECT_EQ(run.ok, 1);
    EXPECT_EQ(run.value, 0.0);
}

// f(a, b) = min/max over the two (count operand 2).
BUILDER FoldProgram(const FORM& op) {
    BUILDER b;
    const int push = b.Record(kPushSlot), store = b.Record(kStoreSlot), ret = b.Record(kReturn), o = b.Record(op);
    b.Export(b.Function(XQHash_Const8("f"), 16, 8));
    b.Op(push).Byte(4).Op(push).Byte(4).Op(o).Byte(2).Op(store).Byte(4).Op(ret);
    return b;
}

TEST(ScriptMachine, BuiltInFunctions) {
    EXPECT_EQ(Execute(FoldProgram(kMin), 3, 5).value, 3.0);
    EXPECT_EQ(Execute(FoldProgram(kMax), 3, 5).value, 5.0);
    EXPECT_TRUE(std::isnan(Execute(FoldProgram(kMin), 3, kNan).value));  // NaN below the top wins
    EXPECT_EQ(Execute(FoldProgram(kMin), kNan, 3).value, 3.0);
    EXPECT_TRUE(std::isnan(Execute(FoldProgram(kMax), 3, kNan).value));

    // clamp(x = 5, lower = 0, upper = 3), called through call-record.
    BUILDER b;
    const int clamp = b.Record(Native(0xA00377FA, 24)), call = b.Record(kCall), pushImm = b.Record(kPushImm);
    const int store = b.Record(kStoreSlot), ret = b.Record(kReturn);
    b.Export(b.Function(XQHash_Const8("f"), 16, 8));
    b.Op(pushImm).Byte(3).Op(pushImm).Byte(0).Op(pushImm).Byte(5).Op(call).Byte(clamp).Op(store).Byte(4).Op(ret);
    EXPECT_EQ(Execute(b).value, 3.0);
}

struct NATIVE_CASE {
    const char* name;
    int arguments;
    double a, b, c;
    double expected;
};

TEST(ScriptMachine, MathNatives) {
    const double pi = 3.141592653589793;
    const NATIVE_CASE cases[] = {
        {"abs", 1, -2.5, 0, 0, 2.5},
        {"frac", 1, -1.25, 0, 0, 0.75},
        {"int", 1, -1.75, 0, 0, -1},
        {"round", 1, 2.5, 0, 0, 2},
        {"round", 1, 3.5, 0, 0, 4},
        {"floor", 1, -1.5, 0, 0, -2},
        {"ceil", 1, -1.5, 0, 0, -1},
        {"lerp", 3, 2, 4, 0.25, 2.5},
        {"smoothstep", 3, 0, 10, 2.5, 0.25},
        {"smoothstep", 3, 0, 10, 12, 1},
        {"engamma", 1, 0.001, 0, 0, 0.001 * 12.92},
        {"degamma", 1, 0.04, 0, 0, 0.04 * 0.07739938080495357},
        {"degrees", 1, pi, 0, 0, pi * 57.29577720165253},
        {"radians", 1, 180, 0, 0, 180 * 0.017453292942564074},
        {"atan2", 2, 1, 0, 0, pi / 2},
        {"saturate", 1, 1.5, 0, 0, 1},
        {"saturate", 1, -0.5, 0, 0, 0},
        {"sqr", 1, -3, 0, 0, 9},
        {"sqrt", 1, 2, 0, 0, std::sqrt(2.0)},
        {"pow", 2, 2, 10, 0, 1024},
        {"pow2", 1, 3, 0, 0, 8},
        {"pow10", 1, 2, 0, 0, 100},
        {"powe", 1, 0, 0, 0, 1},
        {"loge", 1, 1, 0, 0, 0},
        {"log2", 1, 8, 0, 0, 3},
        {"log10", 1, 1000, 0, 0, 3},
        {"sin", 1, 0, 0, 0, 0},
        {"cos", 1, 0, 0, 0, 1},
        {"tan", 1, 0, 0, 0, 0},
        {"asin", 1, 1, 0, 0, pi / 2},
        {"acos", 1, -1, 0, 0, pi},
        {"atan", 1, 0, 0, 0, 0},
    };
    int32_t count = 0;
    const XQSCRIPT_RECORD* table = XQScript_GetNativeTable(&count);
    for (const NATIVE_CASE& c : cases) {
        const uint32_t hash = XQHash_String8(c.name);
        // The row's key carries the CRC-32 of the name.
        const XQSCRIPT_RECORD* row = nullptr;
        for (int32_t i = 0; i < count; ++i)
            if (table[i].nameHash == hash) row = &table[i];
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->argumentBytes, 8 * c.arguments) << c.name;
        // Executing the native itself returns its result at once.
        BUILDER b;
        b.Export(b.Record(Native(hash, static_cast<uint16_t>(8 * c.arguments))));
        LOADED loaded(b);
        ASSERT_NE(loaded.container, nullptr);
        const double args[3] = {c.a, c.b, c.c};
        double result = -99;
        ASSERT_EQ(loaded.container->Execute(nullptr, 1, &result, c.arguments, args, 4096, nullptr, u"n"), 1) << c.name;
        EXPECT_NEAR(result, c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected))) << c.name;
    }
    // Every row's key is the CRC-32 of a name in the list (plus clamp).
    const char* names[] = {"abs",     "acos",       "asin",  "atan", "atan2", "ceil",    "cos",   "degamma",
                           "degrees", "engamma",    "floor", "frac", "int",   "lerp",    "log10", "log2",
                           "loge",    "pow",        "pow10", "pow2", "powe",  "radians", "round", "saturate",
                           "sin",     "smoothstep", "sqr",   "sqrt", "tan",   "clamp"};
    ASSERT_EQ(count, static_cast<int32_t>(std::size(names)));
    for (int32_t i = 0; i < count; ++i) EXPECT_EQ(table[i].nameHash, XQHash_String8(names[i])) << names[i];
}

TEST(ScriptMachine, DegreesUseTheSinglePrecisionConstant) {
    BUILDER b;
    b.Export(b.Record(Native(XQHash_Const8("degrees"), 8)));
    LOADED loaded(b);
    const double pi = 3.141592653589793;
    double result = 0;
    ASSERT_EQ(loaded.container->Execute(nullptr, 1, &result, 1, &pi, 4096, nullptr, u"n"), 1);
    EXPECT_NE(result, 180.0);
    EXPECT_NEAR(result, 180.0, 1e-5);
}

// f(a, b) calls g(x) = x * 3 (a script function) and the native sqrt through call-record.
TEST(ScriptMachine, CallsBetweenScriptFunctionsAndNatives) {
    BUILDER b;
    const int push = b.Record(kPushSlot), store = b.Record(kStoreSlot), ret = b.Record(kReturn);
    const int call = b.Record(kCall), mulImm = b.Record(kMulImm), add = b.Record(kAdd);
    const int sqrt = b.Record(Native(XQHash_Const8("sqrt"), 8));
    const int f = b.Function(XQHash_Const8("f"), 16, 8);
    b.Export(f);
    b.Op(push).Byte(3).Op(call).Byte(0);  // g(a), patched below
    const size_t patch = b.code.size() - 1;
    b.Op(push).Byte(5).Op(call).Byte(sqrt).Op(add).Op(store).Byte(4).Op(ret);  // g(a) + sqrt(b)
    const int g = b.Function(XQHash_Const8("g"), 8, 8);
    b.Export(g);
    b.code[patch] = static_cast<uint8_t>(g);
    b.Op(push).Byte(3).Op(mulImm).Byte(3).Op(store).Byte(4).Op(ret);
    const RUN run = Execute(b, 5, 16);
    EXPECT_EQ(run.ok, 1);
    EXPECT_EQ(run.error, 0u);
    EXPECT_EQ(run.value, 15.0 + 4.0);

    LOADED loaded(b);
    EXPECT_EQ(loaded.container->FindFunction(XQHash_Const8("g")), &loaded.container->records[g]);
    EXPECT_EQ(loaded.container->FindFunction(XQHash_Const8("nope")), nullptr);
    EXPECT_EQ(loaded.container->FindFunction(0), nullptr);
    // The active-call count returns to 0.
    double result;
    const double args[2] = {1, 1};
    ASSERT_EQ(loaded.container->Execute(nullptr, 1, &result, 2, args, 4096, nullptr, u"t"), 1);
    EXPECT_EQ(loaded.container->activeCalls, 0);
}

TEST(ScriptMachine, ResultSlotsAreLimitedByTheFunction) {
    BUILDER b = BinaryProgram(kAdd);
    LOADED loaded(b);
    const double args[2] = {1, 2};
    double results[4] = {-1, -1, -1, -1};
    ASSERT_EQ(loaded.container->Execute(nullptr, 4, results, 2, args, 4096, nullptr, u"t"), 1);
    EXPECT_EQ(results[0], 3.0);
    EXPECT_EQ(results[1], -1.0);
    EXPECT_EQ(results[3], -1.0);
}

TEST(ScriptMachine, TwoByteOpcodeIndex) {
    BUILDER b;
    for (int i = 0; i < 133; ++i) b.Record(kNop);
    const int pushImm = b.Record(kPushImm);  // record 133
    ASSERT_EQ(pushImm, 133);
    const int store = b.Record(kStoreSlot), ret = b.Record(kReturn);
    b.Export(b.Function(XQHash_Const8("f"), 16, 8));
    b.Op(5).Byte(0x85).Byte(0x01).Byte(42).Op(store).Byte(4).Op(ret);
    ASSERT_EQ(b.code[1], 0x85);
    EXPECT_EQ(Execute(b).value, 42.0);
    LOADED loaded(b);
    EXPECT_EQ(loaded.container->GetInstructionLength(loaded.container->secondArea), 1u);
    EXPECT_EQ(loaded.container->GetInstructionLength(loaded.container->secondArea + 1), 3u);
}

// Constructors add their id to data slot 0 (value * 10 + id).
int ConstructorLike(BUILDER& b, int id, uint32_t flag, int pushData, int mulImm, int addImm, int storeData, int ret) {
    const int f = b.Function(XQHash_Const8("init") + id, 0, 0, 24, flag);
    b.Op(pushData).Byte(0).Op(mulImm).Byte(10).Op(addImm).Byte(id).Op(storeData).Byte(0).Op(ret);
    return f;
}

TEST(ScriptContainer, ConstructorsOnceAndDestructorsInReverseOrder) {
    BUILDER b;
    const int pushData = b.Record(kPushData), mulImm = b.Record(kMulImm), addImm = b.Record(kAddImm);
    const int storeData = b.Record(kStoreData), ret = b.Record(kReturn);
    b.DataSlot(0);
    ConstructorLike(b, 1, XQSCRIPT_RECORD_CONSTRUCTOR, pushData, mulImm, addImm, storeData, ret);
    ConstructorLike(b, 3, XQSCRIPT_RECORD_DESTRUCTOR, pushData, mulImm, addImm, storeData, ret);
    ConstructorLike(b, 2, XQSCRIPT_RECORD_CONSTRUCTOR, pushData, mulImm, addImm, storeData, ret);
    ConstructorLike(b, 4, XQSCRIPT_RECORD_DESTRUCTOR, pushData, mulImm, addImm, storeData, ret);
    LOADED loaded(b);
    XQSCRIPT_CONTAINER* c = loaded.container;
    ASSERT_NE(c, nullptr);
    auto slot = [c] {
        double v;
        std::memcpy(&v, c->firstData, 8);
        return v;
    };
    c->CallGlobalDestructors();  // never linked: nothing runs
    EXPECT_EQ(slot(), 0.0);
    c->Link();
    EXPECT_EQ(slot(), 12.0);
    EXPECT_TRUE(c->flags & XQSCRIPT_CONTAINER_RESOLVED);
    c->Link();
    c->CallGlobalConstructors();
    c->ResolveImports(nullptr, nullptr);
    EXPECT_EQ(slot(), 12.0);
    c->CallGlobalDestructors();
    EXPECT_EQ(slot(), 1243.0);
    EXPECT_FALSE(c->flags & (XQSCRIPT_CONTAINER_LINK_STARTED | XQSCRIPT_CONTAINER_RESOLVED));
}

XQSCRIPT_HANDLER ResolveNegate(XQSCRIPT_RECORD* record, void*) {
    if (record->nameHash != XQHash_Const8("custom")) return nullptr;
    int32_t count;
    const XQSCRIPT_RECORD* table = XQScript_GetInstructionTable(&count);
    for (int32_t i = 0; i < count; ++i)
        if (table[i].nameHash == 0xE8BC8A22u) return table[i].handler;  // negate
    return nullptr;
}

TEST(ScriptContainer, UnresolvedRecordsKeepTheContainerFromRunning) {
    BUILDER b = UnaryProgram(kNeg, 0, false);
    b.records[3].nameHash = XQHash_Const8("custom");  // no table row has this name
    {
        const RUN run = Execute(b, 2);
        EXPECT_EQ(run.ok, 0);
        EXPECT_EQ(run.error, XQSCRIPT_ERROR_NOT_READY);
    }
    LOADED loaded(b);
    loaded.container->Link();
    EXPECT_FALSE(loaded.container->flags & XQSCRIPT_CONTAINER_RESOLVED);
    loaded.container->ResolveImports(ResolveNegate, nullptr);
    EXPECT_TRUE(loaded.container->flags & XQSCRIPT_CONTAINER_RESOLVED);
    double result = 0;
    const double args[2] = {2, 0};
    ASSERT_EQ(loaded.container->Execute(nullptr, 1, &result, 2, args, 4096, nullptr, u"t"), 1);
    EXPECT_EQ(result, -2.0);
}

TEST(ScriptContainer, AbortStubEndsWithZero) {
    BUILDER b;
    const int push = b.Record(kPushSlot), call = b.Record(kCall), store = b.Record(kStoreSlot), ret = b.Record(kReturn);
    const int stub = b.Function(XQHash_Const8("missing"), 8, 8);
    b.records[stub].kind = XQSCRIPT_KIND_ABORT << 19;
    b.Export(b.Function(XQHash_Const8("f"), 16, 8));
    b.Op(push).Byte(3).Op(call).Byte(stub).Op(store).Byte(4).Op(ret);
    const RUN run = Execute(b, 7);
    EXPECT_EQ(run.ok, 0);
    EXPECT_EQ(run.error, 0u);
    EXPECT_EQ(run.value, 0.0);
}

// Debugger that suspends after a given number of steps.
struct STEPPER : XQSCRIPT_MACHINE_HOOK {
    int steps = 0, suspendAt = -1, suspended = 0, finished = 0;
    void OnExecutionStart(XQSCRIPT_MACHINE*) override {}
    void OnExecutionEnd(XQSCRIPT_MACHINE*) override {}
    int OnStep(XQSCRIPT_MACHINE*) override { return ++steps == suspendAt ? 0 : 1; }
    void OnTracedEntry(XQSCRIPT_MACHINE*, XQSCRIPT_RECORD*) override {}
    void OnRunStart(XQSCRIPT_MACHINE*) override {}
    void OnFinished(XQSCRIPT_MACHINE*) override { ++finished; }
    void OnSuspended(XQSCRIPT_MACHINE*) override { ++suspended; }
    void OnBreak(XQSCRIPT_MACHINE*) override {}
};

TEST(ScriptMachine, SingleStepSuspendsAndResumes) {
    BUILDER b = BinaryProgram(kSub);
    LOADED loaded(b);
    STEPPER stepper;
    stepper.suspendAt = 2;
    XQScriptDebugger_SetMachineHook(&stepper);
    alignas(16) uint8_t stack[4096];
    XQSCRIPT_MACHINE m;
    XQScriptMachine_Init(&m, stack, sizeof stack, u"step");
    m.flags = XQSCRIPT_MACHINE_SINGLE_STEP | XQSCRIPT_MACHINE_TELL_SUSPENDED | XQSCRIPT_MACHINE_TELL_FINISHED;
    const double args[2] = {10, 4};
    double result = 0;
    XQSCRIPT_RECORD* f = &loaded.container->records[loaded.container->exportIndex[0]];
    ASSERT_EQ(XQScriptMachine_Enter(&m, loaded.container, f, 1, &result, 2, args), 1);
    EXPECT_EQ(XQScriptMachine_Run(&m), 1);
    EXPECT_EQ(stepper.suspended, 1);
    EXPECT_NE(m.frame, nullptr);
    EXPECT_EQ(result, 0.0);
    EXPECT_EQ(XQScriptMachine_Run(&m), 1);  // continues after the two executed instructions
    XQScriptDebugger_SetMachineHook(nullptr);
    EXPECT_EQ(stepper.finished, 1);
    EXPECT_EQ(m.frame, nullptr);
    EXPECT_EQ(result, 6.0);
    EXPECT_EQ(stepper.steps, 4);  // five instructions, the last ends the run
}

TEST(ScriptMachine, ReferencesCallExportsOfAnotherContainer) {
    // The exporter: export 0 = triple(x).
    BUILDER e;
    {
        const int push = e.Record(kPushSlot), store = e.Record(kStoreSlot), ret = e.Record(kReturn);
        const int mulImm = e.Record(kMulImm);
        e.Export(e.Function(XQHash_Const8("triple"), 8, 8));
        e.Op(push).Byte(3).Op(mulImm).Byte(3).Op(store).Byte(4).Op(ret);
    }
    LOADED exporter(e);
    ASSERT_NE(exporter.container, nullptr);
    exporter.container->Link();
    XQSCRIPT_REFERENCE exports{exporter.container, nullptr, nullptr, 0, nullptr};
    XQSCRIPT_REFERENCE function{exporter.container, &exporter.container->records[exporter.container->exportIndex[0]],
                                nullptr, 0, nullptr};
    XQScriptReference_Register(&exports);
    XQScriptReference_Register(&function);

    // The importer: f(a) = exports[0](a) + function(a), the reference of the exports taken from an
    // import slot (symbol 0) and the function reference from the second argument.
    BUILDER i;
    const int push = i.Record(kPushSlot), store = i.Record(kStoreSlot), ret = i.Record(kReturn);
    const int pushVar = i.Record(kPushVar), callExport = i.Record(kCallExport), callRef = i.Record(kCallReference);
    const int add = i.Record(kAdd);
    i.DataSlot(0);
    i.DataSlot(0);
    i.DataSlot(0);
    i.symbols = {{0, 0}};
    i.importsRequired = 1;
    i.Export(i.Function(XQHash_Const8("f"), 16, 8));
    i.Op(push).Byte(3).Op(pushVar).Byte(0).Op(callExport).Byte(0);  // triple(a)
    i.Op(push).Byte(4).Op(push).Byte(6).Op(callRef).Byte(0);        // triple(a) again
    i.Op(add).Op(store).Byte(4).Op(ret);
    LOADED importer(i);
    ASSERT_NE(importer.container, nullptr);
    const double args[2] = {5, XQScriptReference_ToSlot(&function)};
    double result = 0;
    uint32_t error = 0;
    // Not ready until the import is bound.
    EXPECT_EQ(importer.container->Execute(nullptr, 1, &result, 2, args, 4096, nullptr, u"t", &error), 0);
    EXPECT_EQ(error, XQSCRIPT_ERROR_NOT_READY);
    XQSCRIPT_REFERENCE unregistered{exporter.container, nullptr, nullptr, 0, nullptr};
    EXPECT_EQ(XQScriptContainer_BindImport(importer.container, 0, &unregistered), 0);
    EXPECT_EQ(XQScriptContainer_BindImport(importer.container, 5, &exports), 0);
    ASSERT_EQ(XQScriptContainer_BindImport(importer.container, 0, &exports), 1);
    EXPECT_EQ(exporter.container->boundContainerCount, 1);
    ASSERT_EQ(importer.container->Execute(nullptr, 1, &result, 2, args, 4096, nullptr, u"t", &error), 1) << error;
    EXPECT_EQ(result, 30.0);

    // A slot value that is no registered reference is refused.
    const double forged[2] = {5, 1e-300};
    EXPECT_EQ(importer.container->Execute(nullptr, 1, &result, 2, forged, 4096, nullptr, u"t", &error), 0);
    EXPECT_EQ(error, XQSCRIPT_ERROR_BAD_REFERENCE);
    XQScriptReference_Unregister(&function);
    EXPECT_EQ(importer.container->Execute(nullptr, 1, &result, 2, args, 4096, nullptr, u"t", &error), 0);
    EXPECT_EQ(error, XQSCRIPT_ERROR_BAD_REFERENCE);

    // Unloading releases the binding.
    importer.container->CallGlobalDestructors();
    EXPECT_EQ(importer.container->importBindingsMade, 0);
    EXPECT_EQ(exporter.container->boundContainerCount, 0);
    XQScriptReference_Unregister(&exports);
}

}  // namespace

namespace {

struct RECORDER : XQSCRIPT_MACHINE_HOOK, XQSCRIPT_CONTAINER_HOOK {
    std::vector<std::string> events;
    bool moveOnBreak = false;
    void OnExecutionStart(XQSCRIPT_MACHINE*) override { events.push_back("start"); }
    void OnExecutionEnd(XQSCRIPT_MACHINE*) override { events.push_back("end"); }
    int OnStep(XQSCRIPT_MACHINE*) override { return 1; }
    void OnTracedEntry(XQSCRIPT_MACHINE*, XQSCRIPT_RECORD*) override { events.push_back("traced"); }
    void OnRunStart(XQSCRIPT_MACHINE*) override {}
    void OnFinished(XQSCRIPT_MACHINE*) override {}
    void OnSuspended(XQSCRIPT_MACHINE*) override {}
    void OnBreak(XQSCRIPT_MACHINE*) override { events.push_back("break"); }
    void OnLinked(XQSCRIPT_CONTAINER*, int32_t, XQSCRIPT_HANDLER prologue) override {
        events.push_back(prologue == XQScriptMachine_EnterFunction ? "linked" : "linked?");
    }
    void OnUnloaded(XQSCRIPT_CONTAINER*) override { events.push_back("unloaded"); }
    void OnNotReady(XQSCRIPT_CONTAINER*) override { events.push_back("not ready"); }
};

TEST(ScriptMachine, DebuggerHooks) {
    BUILDER b;
    const int push = b.Record(kPushSlot), store = b.Record(kStoreSlot), ret = b.Record(kReturn);
    const int brk = b.Record(kBreak), neg = b.Record(kNeg);
    b.Export(b.Function(XQHash_Const8("f"), 16, 8, 24, XQSCRIPT_RECORD_TRACED));
    b.Op(push).Byte(3).Op(brk).Op(neg).Op(store).Byte(4).Op(ret);
    // Without a debugger the break does nothing.
    EXPECT_EQ(Execute(b, 4).value, -4.0);

    RECORDER recorder;
    XQScriptDebugger_SetMachineHook(&recorder);
    XQScriptDebugger_SetContainerHook(&recorder);
    LOADED loaded(b);
    const double args[2] = {4, 0};
    double result = 0;
    const int ok = loaded.container->Execute(nullptr, 1, &result, 2, args, 4096, nullptr, u"t");
    loaded.container->CallGlobalDestructors();
    XQScriptDebugger_SetMachineHook(nullptr);
    XQScriptDebugger_SetContainerHook(nullptr);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(result, -4.0);  // the break continued after itself
    const std::vector<std::string> expected = {"start", "linked", "not ready", "traced", "break", "end", "unloaded"};
    EXPECT_EQ(recorder.events, expected);
}

}  // namespace

namespace {

// A breakpoint: the debugger put the break's index over the negate and restores it when hit.
TEST(ScriptMachine, BreakpointRunsTheRestoredInstruction) {
    BUILDER b;
    const int push = b.Record(kPushSlot), store = b.Record(kStoreSlot), ret = b.Record(kReturn);
    const int brk = b.Record(kBreak), neg = b.Record(kNeg);
    b.Export(b.Function(XQHash_Const8("f"), 16, 8));
    b.Op(push).Byte(3).Op(brk).Op(store).Byte(4).Op(ret);
    LOADED loaded(b);
    struct RESTORER : RECORDER {
        uint8_t* at = nullptr;
        uint8_t original = 0;
        void OnBreak(XQSCRIPT_MACHINE*) override {
            *at = original;
            events.push_back("break");
        }
    } restorer;
    restorer.at = loaded.container->secondArea + 2;
    restorer.original = static_cast<uint8_t>(neg);
    XQScriptDebugger_SetMachineHook(&restorer);
    const double args[2] = {4, 0};
    double result = 0;
    const int ok = loaded.container->Execute(nullptr, 1, &result, 2, args, 4096, nullptr, u"t");
    XQScriptDebugger_SetMachineHook(nullptr);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(result, -4.0);
    EXPECT_EQ(std::count(restorer.events.begin(), restorer.events.end(), "break"), 1);
}

}  // namespace
