#include "engine/base/config/config_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/atomic/string/format.h"
#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/events/event_manager.h"
#include "engine/base/file/file.h"
#include "engine/base/file/file_support.h"
#include "engine/base/heap/heap.h"
#include "engine/base/json/json_value.h"

namespace {

namespace fs = std::filesystem;

class ConfigWarnings : public XQASSERT_LOG_FUNCTION {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("ConfigWarnings");
    XQBASECLASS_TYPE_OPERATIONS(ConfigWarnings, XQASSERT_LOG_FUNCTION);
    void Log(int, int, uint64_t, const char*, const char*, const char*, const char*, const char*, int,
             const char16_t* message, XQFORMAT_ARGUMENT_LIST* arguments) override {
        char text[256];
        XQString_FormatToBuffer8(text, sizeof text, message, arguments);
        lines.push_back(text);
    }
    std::vector<std::string> lines;
};

class EventCounter : public XQEVENT_MANAGER::HANDLER {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("ConfigEventCounter");
    XQBASECLASS_TYPE_OPERATIONS(EventCounter, XQEVENT_MANAGER::HANDLER);
    explicit EventCounter(XQEVENT_MANAGER* manager) : HANDLER(manager, 1, XQCONFIG_EVENT_CATEGORY, 0) {}
    void Receive(uint32_t* result, XQEVENT_MANAGER::LIST_HEAD*, uint32_t, uint32_t event, XQFIELDLIST*,
                 XQFIELDLIST*) override {
        events.push_back(event);
        *result = XQEVENT_SUCCESS;
    }
    std::vector<uint32_t> events;
};

class Config : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("xqconfig_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "debug");
        fs::create_directories(root / "pls");
        debug = new XQFILE_FOLDER_DEVICE((root / "debug").string().c_str());
        pls = new XQFILE_FOLDER_DEVICE((root / "pls").string().c_str());
        // The test's own folders take the place of the start-up's devices.
        uint32_t unregistered = 0;
        XQFILE::Get()->UnregisterDeviceByName(&unregistered, XQHash_Const8("DEBUG:"));
        XQFILE::Get()->UnregisterDeviceByName(&unregistered, XQHash_Const8("PLS:"));
        debug->SetNamePrefix("DEBUG:");
        XQFILE::Get()->RegisterDevice(debug);
        pls->SetNamePrefix("PLS:");
        XQFILE::Get()->RegisterDevice(pls);
        uint32_t result = 0;
        events.Init(&result, nullptr, 0x10000);
        XQAssert_GetStandardErrorLog()->Unlink();
        XQASSERT_DISPATCHER::Get()->AddLogFunction(&warnings, 0);
    }
    void TearDown() override {
        warnings.Unlink();
        XQASSERT_DISPATCHER::Get()->AddLogFunction(XQAssert_GetStandardErrorLog(), 0);
        uint32_t result = 0;
        manager.Deinit(&result);
        counter.reset();
        events.Shutdown(&result, XQEVENT_SHUT_DOWN);
        delete debug;
        delete pls;
        fs::remove_all(root);
    }
    void Write(const char* folder, const char* name, const std::string& text, bool zero = false) {
        std::ofstream out(root / folder / name, std::ios::binary);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (zero) out.put('\0');
    }
    uint32_t Start(bool withEvents = true) {
        manager.fileSystem = XQFILE::Get();
        if (withEvents) {
            manager.eventManager = &events;
            counter = std::make_unique<EventCounter>(&events);
        }
        uint32_t result = 0;
        return manager.Init(&result, nullptr, 0x10000);
    }

    fs::path root;
    XQFILE_FOLDER_DEVICE* debug = nullptr;
    XQFILE_FOLDER_DEVICE* pls = nullptr;
    XQEVENT_MANAGER events;
    std::unique_ptr<EventCounter> counter;
    XQCONFIG_MANAGER manager;
    ConfigWarnings warnings;
};

constexpr uint32_t H(const char* text) { return XQHash_Const8(text); }

TEST_F(Config, LayersMergeInOrderOverTheDefaults) {
    Write("pls", "cf.bin", R"({"GYM": {"A": 3}})", true);
    Write("debug", "xqconfig.json", R"({"GYM": {"B": {"D": 4}}, "OTHER": {"A": 9}})");
    Write("debug", "xqconfig_onetime.json", R"({"GYM": {"A": 5},})");
    ASSERT_EQ(Start(), XQCONFIG_SUCCESS);
    EXPECT_FALSE(fs::exists(root / "debug" / "xqconfig_onetime.json"));  // consumed
    ASSERT_NE(manager.cfBinText, nullptr);
    ASSERT_NE(manager.configText, nullptr);

    uint32_t result = 0;
    manager.SetText(&result, "GYM", R"({"A": 1, "B": {"C": 2},})");
    EXPECT_EQ(result, XQEVENT_SUCCESS);
    XQJSON_VALUE* tree = manager.Find(H("GYM"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetInt(XQHash_Const8("A"), 0), 5);
    XQJSON_VALUE* b = tree->FindMemberNode(XQHash_Const8("B"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetInt(XQHash_Const8("C"), 0), 2);
    EXPECT_EQ(b->GetInt(XQHash_Const8("D"), 0), 4);

    // A layer naming a configuration never registered gives nothing.
    EXPECT_EQ(manager.Find(H("OTHER")), nullptr);
    EXPECT_EQ(manager.lastError, XQCONFIG_NOT_FOUND);
    EXPECT_EQ(manager.Find(0), nullptr);
    EXPECT_EQ(manager.lastError, XQCONFIG_NO_NAME);
}

TEST_F(Config, SetTextAnnouncesChangesOnlyAndRebuilds) {
    ASSERT_EQ(Start(), XQCONFIG_SUCCESS);
    uint32_t result = 0;
    manager.SetText(&result, "GYM_CONFIG", "{\"ALLOW_REPEAT_WORKOUTS\" : false,}");
    EXPECT_EQ(counter->events.size(), 1u);
    EXPECT_FALSE(manager.Find(H("GYM_CONFIG"))->GetBool(XQHash_Const8("ALLOW_REPEAT_WORKOUTS"), true));
    manager.SetText(&result, "GYM_CONFIG", "{\"ALLOW_REPEAT_WORKOUTS\" : false,}");
    EXPECT_EQ(result, XQCONFIG_NOP);
    EXPECT_EQ(counter->events.size(), 1u);
    manager.SetText(&result, "GYM_CONFIG", "{\"ALLOW_REPEAT_WORKOUTS\" : true}");
    EXPECT_EQ(counter->events.size(), 2u);
    EXPECT_EQ(counter->events.back(), H("GYM_CONFIG"));
    EXPECT_TRUE(manager.Find(H("GYM_CONFIG"))->GetBool(XQHash_Const8("ALLOW_REPEAT_WORKOUTS"), false));
    manager.SetText(&result, nullptr, "{}");
    EXPECT_EQ(result, XQCONFIG_BAD_PARAMETER);

    manager.Init(&result, nullptr, 0x10000);
    EXPECT_EQ(result, XQCONFIG_ALREADY_INITIALIZED);
    EXPECT_NE(manager.Find(H("GYM_CONFIG")), nullptr);
}

TEST_F(Config, BrokenOneTimeFileIsKeptAndReported) {
    Write("debug", "xqconfig_onetime.json", R"({"GYM": {"A": )");
    ASSERT_EQ(Start(), XQCONFIG_SUCCESS);
    EXPECT_TRUE(fs::exists(root / "debug" / "xqconfig_onetime.json"));
    ASSERT_FALSE(warnings.lines.empty());
    EXPECT_NE(warnings.lines[0].find("xqconfig_onetime.json kept"), std::string::npos);
    uint32_t result = 0;
    manager.SetText(&result, "GYM", R"({"A": 1})");
    XQJSON_VALUE* tree = manager.Find(H("GYM"));
    ASSERT_NE(tree, nullptr);  // the broken layer does not take the configuration away
}

TEST_F(Config, OversizedLayerIsReported) {
    std::string big = "{\"GYM\": {\"A\": \"" + std::string(100000, 'x') + "\"}}";
    Write("debug", "xqconfig.json", big);
    ASSERT_EQ(Start(), XQCONFIG_SUCCESS);
    EXPECT_EQ(manager.configText, nullptr);
    bool reported = false;
    for (const auto& line : warnings.lines)
        reported |= line.find("DEBUG:xqconfig.json not loaded") != std::string::npos;
    EXPECT_TRUE(reported);
    uint32_t result = 0;
    manager.SetText(&result, "GYM", R"({"A": 1})");
    EXPECT_EQ(manager.Find(H("GYM"))->GetInt(XQHash_Const8("A"), 0), 1);
}

TEST_F(Config, CfBinIsSavedDeletedAndRefreshes) {
    ASSERT_EQ(Start(), XQCONFIG_SUCCESS);
    uint32_t result = 0;
    manager.SetText(&result, "GYM", R"({"A": 1})");
    ASSERT_NE(manager.Find(H("GYM")), nullptr);
    counter->events.clear();

    manager.SetCfBin(&result, R"({"GYM": {"A": 7}})");
    ASSERT_TRUE(fs::exists(root / "pls" / "cf.bin"));
    EXPECT_EQ(fs::file_size(root / "pls" / "cf.bin"), std::string(R"({"GYM": {"A": 7}})").size() + 1);
    ASSERT_EQ(counter->events.size(), 1u);
    EXPECT_EQ(manager.Find(H("GYM"))->GetInt(XQHash_Const8("A"), 0), 7);

    // Same text: no file operation, still a refresh that finds nothing new.
    fs::remove(root / "pls" / "cf.bin");
    manager.SetCfBin(&result, R"({"GYM": {"A": 7}})");
    EXPECT_EQ(result, XQCONFIG_NOP);
    EXPECT_FALSE(fs::exists(root / "pls" / "cf.bin"));

    Write("pls", "cf.bin", "x");
    manager.SetCfBin(&result, "{}");
    EXPECT_FALSE(fs::exists(root / "pls" / "cf.bin"));
    EXPECT_EQ(manager.cfBinText, nullptr);
    EXPECT_EQ(counter->events.size(), 2u);
    EXPECT_EQ(manager.Find(H("GYM"))->GetInt(XQHash_Const8("A"), 0), 1);
}

TEST_F(Config, RefreshNeedsAnEventManagerAndShutdownMarksEntries) {
    ASSERT_EQ(Start(false), XQCONFIG_SUCCESS);
    uint32_t result = 0;
    manager.SetText(&result, "GYM", R"({"A": 1})");
    EXPECT_EQ(result, XQCONFIG_SUCCESS);
    EXPECT_EQ(manager.Refresh(&result), XQCONFIG_NO_EVENT_MANAGER);
    EXPECT_EQ(manager.Deinit(&result), XQCONFIG_SHUT_DOWN);
    EXPECT_EQ(manager.entryCount, 0);
    EXPECT_EQ(manager.Find(H("GYM")), nullptr);

    XQCONFIG_MANAGER noFiles;
    EXPECT_EQ(noFiles.Init(&result, nullptr, 0x10000), XQCONFIG_NO_FILE_SYSTEM);
}

TEST_F(Config, ThreadsRegisterAndReadConcurrently) {
    ASSERT_EQ(Start(), XQCONFIG_SUCCESS);
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([this, t, &failures] {
            for (int i = 0; i < 8; ++i) {
                std::string name = "CFG_" + std::to_string(t) + "_" + std::to_string(i);
                std::string text = "{\"V\": " + std::to_string(t * 100 + i) + "}";
                uint32_t result = 0;
                manager.SetText(&result, name.c_str(), text.c_str());
                XQJSON_VALUE* tree = manager.Find(XQHash_String8(name.c_str()));
                if (tree == nullptr || tree->GetInt(XQHash_Const8("V"), -1) != t * 100 + i) ++failures[t];
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
    EXPECT_EQ(manager.entryCount, 32);
    EXPECT_EQ(counter->events.size(), 32u);
}

}  // namespace
