#include "engine/base/diagnostics/assert_locator_cache.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/config/config_manager.h"
#include "engine/base/diagnostics/debug_message.h"

namespace {

class CountingLog : public XQASSERT_LOG_FUNCTION {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("LOCATOR_TEST_COUNTING_LOG");
    XQBASECLASS_TYPE_OPERATIONS(CountingLog, XQASSERT_LOG_FUNCTION);
    void Log(int, int, uint64_t, const char*, const char*, const char*, const char*, const char*, int, const char16_t*,
             XQFORMAT_ARGUMENT_LIST*) override {
        ++count;
    }
    int count = 0;
};

int Raise(const char* condition, int line) {
    return XQDebugMessage_Assert(condition, "TEST", "LOCATOR", "LocatorTest::Raise", "/src/locator_test.cpp", line,
                                 u"message", nullptr);
}

TEST(AssertLocatorCache, EachAssertIsReportedOnceUntilForgotten) {
    XQASSERT_LOCATOR_CACHE* cache = XQASSERT_LOCATOR_CACHE::Create();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(XQASSERT_LOCATOR_CACHE::Create(), cache);
    EXPECT_TRUE(cache->IsLinked());
    CountingLog log;
    XQASSERT_DISPATCHER::Get()->AddLogFunction(&log, 0);

    Raise("first_condition", 10);
    EXPECT_EQ(log.count, 1);
    EXPECT_EQ(Raise("first_condition", 99), 0);  // another line, same id: silenced
    EXPECT_EQ(log.count, 1);

    // 256 further distinct ids push the first one out of the ring.
    for (int i = 0; i < 256; ++i) Raise(("other_" + std::to_string(i)).c_str(), 1);
    EXPECT_EQ(log.count, 257);
    Raise("first_condition", 10);
    EXPECT_EQ(log.count, 258);

    // Unregistered, every occurrence is reported; registered again, the ids recorded are kept.
    cache->ApplyRegistration(0);
    EXPECT_FALSE(cache->IsLinked());
    Raise("first_condition", 10);
    Raise("first_condition", 10);
    EXPECT_EQ(log.count, 260);
    cache->ApplyRegistration(1);
    Raise("first_condition", 10);
    EXPECT_EQ(log.count, 260);
    log.Unlink();
    cache->ApplyRegistration(0);  // other tests of this process expect every assert to reach them
}

}  // namespace

namespace {

TEST(AssertLocatorCache, ConfigurationSwitchesTheCacheOnAndOff) {
    XQCONFIG_MANAGER* config = LibraryScratch_GetContext();
    ASSERT_NE(config, nullptr) << "the library's configuration manager must exist in every process";
    XQASSERT_LOCATOR_CACHE* cache = XQASSERT_LOCATOR_CACHE::Create();
    ASSERT_NE(cache, nullptr);
    uint32_t result = 0;
    // The cache follows changes of its section made through the configuration manager alone.
    config->SetText(&result, XQASSERT_LOCATOR_CACHE::SECTION, "{ \"REGISTER_HANDLER\" : false }");
    EXPECT_FALSE(cache->IsLinked());
    EXPECT_EQ(cache->IsRegistered(), 0);
    config->SetText(&result, XQASSERT_LOCATOR_CACHE::SECTION, XQASSERT_LOCATOR_CACHE::DEFAULT_CONFIG);
    EXPECT_TRUE(cache->IsLinked());
    EXPECT_EQ(cache->IsRegistered(), 1);
    cache->OnConfigChanged(&result);
    EXPECT_EQ(result, XQHash_Const8("SUCCESS"));
    cache->ApplyRegistration(0);
}

}  // namespace
