#include "engine/base/diagnostics/stack_trace.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <thread>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/json/json_writer.h"
#include "engine/base/support/text_sink.h"
#include "host/debug/symbols.h"

__attribute__((noinline)) uint32_t StackTraceTestCaptureHere(uint64_t* out, uint32_t* count, int relative) {
    uint32_t result = XQStackTrace_Capture(out, count, 16, relative, 0);
    asm volatile("" ::: "memory");
    return result;
}

namespace {

constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");

TEST(StackTrace, OwnExecutableAddressesAreBareOffsets) {
    uint64_t absolute[16], relative[16];
    uint32_t n1 = 0, n2 = 0;
    EXPECT_EQ(StackTraceTestCaptureHere(absolute, &n1, 0), kSuccess);
    EXPECT_EQ(StackTraceTestCaptureHere(relative, &n2, 1), kSuccess);
    ASSERT_GE(n1, 2u);
    ASSERT_GE(n2, 2u);
    // The innermost frame is the return address inside StackTraceTestCaptureHere.
    uint64_t function = reinterpret_cast<uint64_t>(&StackTraceTestCaptureHere);
    host::SymbolInfo info;
    host::LookupSymbol(absolute[0], &info);
    EXPECT_NE(std::string(info.function).find("StackTraceTestCaptureHere"), std::string::npos) << info.function;
    EXPECT_GT(absolute[0], function);
    EXPECT_EQ(relative[0] >> 32, 0u);  // the executable has no name hash
    char text[64];
    XQStackTrace_FormatAddress(text, sizeof text, relative[0]);
    EXPECT_EQ(std::strchr(text, '!'), nullptr);
    EXPECT_EQ(std::strtoull(text, nullptr, 16), relative[0]);
}

TEST(StackTrace, OtherModulesAndUnknownAddresses) {
    XQStackTrace_ClearModuleTable();
    uint64_t addresses[2] = {reinterpret_cast<uint64_t>(&::getpid), 0x10};
    EXPECT_EQ(XQStackTrace_MakeRelative(addresses, 2), XQSTACKTRACE_UNKNOWN_MODULE);
    uint32_t hash = static_cast<uint32_t>(addresses[0] >> 32);
    ASSERT_NE(hash, 0u);
    const XQSTACKTRACE_MODULE* module = XQStackTrace_FindModule(hash);
    ASSERT_NE(module, nullptr);
    ASSERT_NE(module->name, nullptr);
    EXPECT_EQ(XQHash_StringNoCase8(module->name), hash);
    char text[1100];
    XQStackTrace_FormatAddress(text, sizeof text, addresses[0]);
    EXPECT_EQ(std::string(text).rfind(std::string(module->name) + "!", 0), 0u) << text;

    EXPECT_EQ(addresses[1], 0x10u | XQSTACKTRACE_UNKNOWN_BIT);
    XQStackTrace_FormatAddress(text, sizeof text, addresses[1]);
    EXPECT_STREQ(text, "0x80000000!10");
}

TEST(StackTrace, ModuleTableLimitsAndLowerCaseNames) {
    XQStackTrace_ClearModuleTable();
    XQStackTrace_AddModule("/usr/lib/LibFoo.SO", 0x1000, 0x100, "/own/exe");
    XQStackTrace_AddModule("/own/exe", 0x5000, 0x100, "/own/exe");
    XQSTACKTRACE_MODULE_TABLE* table = XQStackTrace_GetModuleTable();
    ASSERT_EQ(table->count, 2u);
    EXPECT_STREQ(table->modules[0].name, "libfoo.so");
    EXPECT_EQ(table->modules[0].nameHash, XQHash_StringNoCase8("LibFoo.SO"));
    EXPECT_EQ(table->modules[1].nameHash, 0u);
    // A name that does not fit the pool keeps its hash and prints as 0x<hash>.
    std::string longName = "/x/" + std::string(4090, 'n') + ".so";
    XQStackTrace_AddModule(longName.c_str(), 0x9000, 0x100, "/own/exe");
    EXPECT_EQ(table->modules[2].name, nullptr);
    char text[64];
    uint64_t relative = (static_cast<uint64_t>(table->modules[2].nameHash) << 32) | 0x20;
    XQStackTrace_FormatAddress(text, sizeof text, relative);
    char expected[64];
    std::snprintf(expected, sizeof expected, "0x%x!20", table->modules[2].nameHash);
    EXPECT_STREQ(text, expected);
    for (int i = 0; i < 300; ++i) XQStackTrace_AddModule("/lib/m.so", 0x100000 + i * 0x100, 0x100, "/own/exe");
    EXPECT_EQ(table->count, 256u);
    XQStackTrace_ClearModuleTable();
}

TEST(StackTrace, TablesArePerThread) {
    XQStackTrace_ClearModuleTable();
    XQStackTrace_AddModule("/lib/a.so", 0x1000, 0x10, "/own");
    uint64_t otherCount = 99;
    std::thread([&] { otherCount = XQStackTrace_GetModuleTable()->count; }).join();
    EXPECT_EQ(otherCount, 0u);
    EXPECT_EQ(XQStackTrace_GetModuleTable()->count, 1u);
    XQStackTrace_ClearModuleTable();
}

TEST(StackTrace, JsonArrays) {
    XQStackTrace_ClearModuleTable();
    uint64_t addresses[2] = {0x1234, reinterpret_cast<uint64_t>(&::getpid)};
    XQStackTrace_MakeRelative(addresses + 1, 1);
    XQSTACKTRACE_FRAME frames[1] = {};
    XQTEXT_BUFFER text;
    {
        XQJSON_WRITER writer(nullptr, &text);
        writer.BeginObject(nullptr);
        XQStackTrace_WriteCallstack(&writer, addresses, 2);
        uint32_t count = 0;
        XQStackTrace_CaptureAndTranslate(frames, &count, 1, nullptr, nullptr, 1, 0);
        EXPECT_EQ(count, 1u);
        XQStackTrace_WriteTranslated(&writer, frames, count);
        writer.End();
    }
    std::string json = text.Text();
    EXPECT_NE(json.find("\"CALLSTACK\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"1234\""), std::string::npos) << json;
    EXPECT_NE(json.find("!"), std::string::npos) << json;
    EXPECT_NE(json.find("\"TRANSLATED_CALLSTACK\""), std::string::npos) << json;
    for (const char* key : {"\"ADDRESS\"", "\"MODULE\"", "\"FILE\"", "\"LINE\"", "\"FUNCTION\""})
        EXPECT_NE(json.find(key), std::string::npos) << key;
    // Without line information the function reads as the relative address.
    EXPECT_EQ(std::string(frames[0].function).rfind("0x", 0), 0u);
    EXPECT_GE(std::strlen(frames[0].function), 10u);
}

}  // namespace
