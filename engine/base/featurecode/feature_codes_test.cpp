#include "engine/base/featurecode/feature_codes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/atomic/string/format.h"
#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/file/file.h"
#include "engine/base/file/file_support.h"
#include "host/os/os.h"

namespace {

namespace fs = std::filesystem;

// Feature codes are normally declared as statics and register before main runs.
XQFEATURECODE_INSTANCE g_staticCode(XQHash_Const8("TEST_STATIC_CODE"), uint64_t{77});

class FeatureWarnings : public XQASSERT_LOG_FUNCTION {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("FeatureWarnings");
    XQBASECLASS_TYPE_OPERATIONS(FeatureWarnings, XQASSERT_LOG_FUNCTION);
    void Log(int, int, uint64_t, const char*, const char*, const char*, const char*, const char*, int line,
             const char16_t* message, XQFORMAT_ARGUMENT_LIST* arguments) override {
        char text[256];
        XQString_FormatToBuffer8(text, sizeof text, message, arguments);
        lines.push_back(text);
        this->lineNumbers.push_back(line);
        if (std::string(text) == "Wrong Type!" && arguments != nullptr && arguments->count == 2)
            wrongTypes.push_back({*static_cast<const uint32_t*>(arguments->Entries()[0].value),
                                  *static_cast<const uint32_t*>(arguments->Entries()[1].value)});
    }
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& line : lines) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;
    std::vector<int> lineNumbers;
    std::vector<std::pair<uint32_t, uint32_t>> wrongTypes;
};

class Counter : public XQFEATURECODE_LISTENER {
public:
    void OnFeatureCodesChanged() override { ++calls; }
    int calls = 0;
};

class FeatureCodes : public testing::Test {
protected:
    void SetUp() override {
        // One folder per process: test binaries of other checkouts may run at the same time.
        root = fs::temp_directory_path() / (std::string("xqfeaturecodes_test_") + std::to_string(host::ProcessId()) +
                                            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "debug");
        fs::create_directories(root / "pls");
        debug = std::make_unique<XQFILE_FOLDER_DEVICE>((root / "debug").string().c_str());
        pls = std::make_unique<XQFILE_FOLDER_DEVICE>((root / "pls").string().c_str());
        // The test's own folders take the place of the start-up's devices.
        uint32_t unregistered = 0;
        XQFILE::Get()->UnregisterDeviceByName(&unregistered, XQHash_Const8("DEBUG:"));
        XQFILE::Get()->UnregisterDeviceByName(&unregistered, XQHash_Const8("PLS:"));
        debug->SetNamePrefix("DEBUG:");
        XQFILE::Get()->RegisterDevice(debug.get());
        pls->SetNamePrefix("PLS:");
        XQFILE::Get()->RegisterDevice(pls.get());
        XQAssert_GetStandardErrorLog()->Unlink();
        XQASSERT_DISPATCHER::Get()->AddLogFunction(&warnings, 0);
        registry = XQFEATURECODES::GetInstance();
        registry->AddListener(&counter);
    }
    void TearDown() override {
        warnings.Unlink();
        XQASSERT_DISPATCHER::Get()->AddLogFunction(XQAssert_GetStandardErrorLog(), 0);
        debug.reset();
        pls.reset();
        fs::remove_all(root);
    }
    void Write(const char* folder, const char* name, const std::string& text) {
        std::ofstream out(root / folder / name, std::ios::binary);
        out << text;
    }

    fs::path root;
    std::unique_ptr<XQFILE_FOLDER_DEVICE> debug, pls;
    FeatureWarnings warnings;
    Counter counter;
    XQFEATURECODES* registry = nullptr;
};

TEST_F(FeatureCodes, InstancesRegisterDefaultsOnceAndReportDuplicates) {
    EXPECT_TRUE(g_staticCode.IsRegistered());
    EXPECT_EQ(registry->GetU64(XQHash_Const8("TEST_STATIC_CODE"), 0), 77u);
    XQFEATURECODE_INSTANCE flag(XQHash_Const8("TEST_FC_FLAG"), true);
    XQFEATURECODE_INSTANCE scale(XQHash_Const8("TEST_FC_SCALE"), 2.5f);
    XQFEATURECODE_INSTANCE mode(XQHash_Const8("TEST_FC_MODE"), XQFEATURECODE_CRC_LIST{}, XQHash_Const8("FAST"));
    EXPECT_TRUE(flag.IsRegistered());
    EXPECT_EQ(registry->GetBool8(XQHash_Const8("TEST_FC_FLAG"), 0), 1);
    EXPECT_FLOAT_EQ(registry->GetF32(XQHash_Const8("TEST_FC_SCALE"), 0.0f), 2.5f);
    uint32_t crc = 0;
    registry->GetStringCrc(&crc, XQHash_Const8("TEST_FC_MODE"), 0);
    EXPECT_EQ(crc, XQHash_Const8("FAST"));
    EXPECT_EQ(registry->GetBool8(XQHash_Const8("TEST_FC_ABSENT"), 7), 7);

    XQFEATURECODE_INSTANCE again(XQHash_Const8("TEST_FC_FLAG"), false);
    EXPECT_FALSE(again.IsRegistered());
    EXPECT_EQ(warnings.Count("duplicate feature code found!"), 1);
    EXPECT_EQ(registry->GetBool8(XQHash_Const8("TEST_FC_FLAG"), 0), 1);
}

TEST_F(FeatureCodes, OverridesApplyByTypeAndReportTheRest) {
    XQFEATURECODE_INSTANCE flag(XQHash_Const8("TEST_OV_FLAG"), false);
    XQFEATURECODE_INSTANCE limit(XQHash_Const8("TEST_OV_LIMIT"), uint64_t{10});
    XQFIELDLIST overrides;
    uint32_t result = 0;
    overrides.SetU64(&result, XQHash_Const8("TEST_OV_FLAG"), 1);  // integers arrive as U64
    overrides.SetU64(&result, XQHash_Const8("TEST_OV_LIMIT"), 99);
    overrides.SetU64(&result, XQHash_Const8("TEST_OV_NOBODY"), 5);
    int before = counter.calls;
    registry->ApplyOverrides_Internal(&result, &overrides);
    EXPECT_EQ(result, XQFEATURECODES_SUCCESS);
    EXPECT_EQ(registry->GetBool8(XQHash_Const8("TEST_OV_FLAG"), 9), 0);
    EXPECT_EQ(registry->GetU64(XQHash_Const8("TEST_OV_LIMIT"), 0), 99u);
    EXPECT_EQ(warnings.Count("Wrong Type!"), 1);
    ASSERT_EQ(warnings.wrongTypes.size(), 1u);
    EXPECT_EQ(warnings.wrongTypes[0], std::make_pair(6u, 11u));  // U64 given, Bool8 registered
    EXPECT_EQ(warnings.Count("Unknown Feature Code!"), 1);
    EXPECT_GT(counter.calls, before);

    XQFIELDLIST good;
    good.SetBool8(&result, XQHash_Const8("TEST_OV_FLAG"), 1);
    registry->ApplyOverrides_Internal(&result, &good);
    EXPECT_EQ(registry->GetBool8(XQHash_Const8("TEST_OV_FLAG"), 0), 1);
}

TEST_F(FeatureCodes, StoredOverridesAreSavedLoadedAndDeleted) {
    XQFEATURECODE_INSTANCE limit(XQHash_Const8("TEST_ST_LIMIT"), uint64_t{10});
    XQFIELDLIST overrides;
    uint32_t result = 0;
    overrides.SetU64(&result, XQHash_Const8("TEST_ST_LIMIT"), 42);
    registry->SetOverrides(&result, XQFILE::Get(), &overrides);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    ASSERT_TRUE(fs::exists(root / "pls" / "fc.bin"));

    registry->Values()->SetU64(&result, XQHash_Const8("TEST_ST_LIMIT"), 10);
    registry->LoadOverrides(&result, XQFILE::Get());
    EXPECT_EQ(result, XQFEATURECODES_SUCCESS);
    EXPECT_EQ(registry->GetU64(XQHash_Const8("TEST_ST_LIMIT"), 0), 42u);

    XQFIELDLIST empty;
    registry->SetOverrides(&result, XQFILE::Get(), &empty);
    EXPECT_EQ(result, XQFILE_SUCCESS);
    EXPECT_FALSE(fs::exists(root / "pls" / "fc.bin"));
    registry->LoadOverrides(&result, XQFILE::Get());
    EXPECT_NE(result, XQFEATURECODES_SUCCESS);
    EXPECT_EQ(registry->GetU64(XQHash_Const8("TEST_ST_LIMIT"), 0), 42u);

    Write("pls", "fc.bin", "");
    registry->LoadOverrides(&result, XQFILE::Get());
    EXPECT_EQ(result, XQFEATURECODES_OUT_OF_MEMORY);
    Write("pls", "fc.bin", "not a packet at all");
    registry->LoadOverrides(&result, XQFILE::Get());
    EXPECT_NE(result, XQFEATURECODES_SUCCESS);
    EXPECT_EQ(registry->GetU64(XQHash_Const8("TEST_ST_LIMIT"), 0), 42u);
}

TEST_F(FeatureCodes, DebugFileConvertsByTheRegisteredType) {
    XQFEATURECODE_INSTANCE count(XQHash_Const8("TEST_DBG_COUNT"), uint64_t{1});
    XQFEATURECODE_INSTANCE offset(XQHash_Const8("TEST_DBG_OFFSET"), int64_t{0});
    XQFEATURECODE_INSTANCE on(XQHash_Const8("TEST_DBG_ON"), false);
    XQFEATURECODE_INSTANCE speed(XQHash_Const8("TEST_DBG_SPEED"), 1.0f);
    XQFEATURECODE_INSTANCE host(XQHash_Const8("TEST_DBG_HOST"), XQNETWORKADDRESS{0, 0, 0});
    XQFEATURECODE_INSTANCE name(XQHash_Const8("TEST_DBG_NAME"), "old");
    uint32_t result = 0;
    registry->Values()->SetU32(&result, XQHash_Const8("TEST_DBG_SMALL"), 3);
    XQDATE date = 5;
    registry->Values()->SetXQDate(&result, XQHash_Const8("TEST_DBG_DATE"), &date);
    Write("debug", "xqfeaturecodes.dbg", R"({
        "TEST_DBG_COUNT": [1, 2, 3],
        "TEST_DBG_OFFSET": -1,
        "TEST_DBG_ON": true,
        "TEST_DBG_SPEED": 0.5,
        "TEST_DBG_HOST": "10.0.0.2:3658",
        "TEST_DBG_NAME": "new",
        "TEST_DBG_SMALL": 7,
        "TEST_DBG_DATE": 9,
        "TEST_DBG_UNKNOWN": 1,
    })");
    registry->LoadDebugFiles();
    XQFIELDLIST* values = registry->Values();
    const XQFIELDLIST_FIELD* counts = values->FindField(XQHash_Const8("TEST_DBG_COUNT"));
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(counts->Count(), 3);
    EXPECT_EQ(counts->GetElement64(2), 3);
    EXPECT_EQ(registry->GetS64(XQHash_Const8("TEST_DBG_OFFSET"), 0), -1);
    EXPECT_EQ(registry->GetBool8(XQHash_Const8("TEST_DBG_ON"), 0), 1);
    EXPECT_FLOAT_EQ(registry->GetF32(XQHash_Const8("TEST_DBG_SPEED"), 0), 0.5f);
    XQNETWORKADDRESS address;
    registry->GetNetworkAddress(&address, XQHash_Const8("TEST_DBG_HOST"), nullptr);
    EXPECT_EQ(address.port, 3658);
    EXPECT_STREQ(values->GetString8(XQHash_Const8("TEST_DBG_NAME")), "new");
    const XQFIELDLIST_FIELD* small = values->FindField(XQHash_Const8("TEST_DBG_SMALL"));
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->Type(), static_cast<uint32_t>(XQFIELD_U64));  // widened, as the file stores it
    EXPECT_EQ(small->GetElement64(0), 7);
    EXPECT_EQ(values->FindField(XQHash_Const8("TEST_DBG_DATE"))->Type(), static_cast<uint32_t>(XQFIELD_XQDATE));
    EXPECT_EQ(warnings.Count("not supported"), 1);
    EXPECT_EQ(warnings.Count("unknown feature code"), 1);

    // The developer file still wins after delivered overrides.
    XQFIELDLIST overrides;
    overrides.SetS64(&result, XQHash_Const8("TEST_DBG_OFFSET"), 50);
    registry->ApplyOverrides_Internal(&result, &overrides);
    EXPECT_EQ(registry->GetS64(XQHash_Const8("TEST_DBG_OFFSET"), 0), -1);
    fs::remove(root / "debug" / "xqfeaturecodes.dbg");
}

TEST_F(FeatureCodes, OneTimeFileWinsIsConsumedAndRemembered) {
    XQFEATURECODE_INSTANCE level(XQHash_Const8("TEST_ONE_LEVEL"), int64_t{0});
    Write("debug", "xqfeaturecodes.dbg", R"({"TEST_ONE_LEVEL": 1})");
    Write("debug", "xqfeaturecodes_onetime.dbg", R"({"TEST_ONE_LEVEL": 2})");
    registry->LoadDebugFiles();
    EXPECT_EQ(registry->GetS64(XQHash_Const8("TEST_ONE_LEVEL"), 0), 2);
    EXPECT_FALSE(fs::exists(root / "debug" / "xqfeaturecodes_onetime.dbg"));
    registry->LoadDebugFiles();
    EXPECT_EQ(registry->GetS64(XQHash_Const8("TEST_ONE_LEVEL"), 0), 2);  // kept in memory
    uint32_t result = 0;
    registry->OneTimeValues()->Remove(&result, XQHash_Const8("TEST_ONE_LEVEL"));
}

TEST_F(FeatureCodes, BadFilesAreRefusedAndABrokenOneTimeFileIsKept) {
    XQFEATURECODE_INSTANCE level(XQHash_Const8("TEST_BAD_LEVEL"), int64_t{4});
    std::string padded = R"({"TEST_BAD_LEVEL": 8})";
    padded.resize(4095, ' ');
    Write("debug", "xqfeaturecodes.dbg", padded);
    registry->LoadDebugFiles();
    EXPECT_EQ(registry->GetS64(XQHash_Const8("TEST_BAD_LEVEL"), 0), 8);  // 4,095 bytes are read

    uint32_t result = 0;
    registry->Values()->SetS64(&result, XQHash_Const8("TEST_BAD_LEVEL"), 4);
    padded.resize(4096, ' ');
    Write("debug", "xqfeaturecodes.dbg", padded);
    registry->LoadDebugFiles();
    EXPECT_EQ(warnings.Count("feature code file too big"), 1);
    EXPECT_EQ(registry->GetS64(XQHash_Const8("TEST_BAD_LEVEL"), 0), 4);
    fs::remove(root / "debug" / "xqfeaturecodes.dbg");

    Write("debug", "xqfeaturecodes_onetime.dbg", R"({"TEST_BAD_LEVEL": )");
    registry->LoadDebugFiles();
    EXPECT_EQ(warnings.Count("failed to parse dbg file"), 1);
    EXPECT_TRUE(fs::exists(root / "debug" / "xqfeaturecodes_onetime.dbg"));
    EXPECT_EQ(registry->GetS64(XQHash_Const8("TEST_BAD_LEVEL"), 0), 4);

    // No files at all: nothing happens and nothing is reported.
    fs::remove(root / "debug" / "xqfeaturecodes_onetime.dbg");
    size_t reported = warnings.lines.size();
    registry->LoadDebugFiles();
    registry->LoadDebugServerFile();
    EXPECT_EQ(warnings.lines.size(), reported);
}

}  // namespace
