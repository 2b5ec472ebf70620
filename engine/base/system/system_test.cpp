#include "engine/base/system/system.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/system/clock.h"

namespace {

TEST(System, ParsesTheProgramPathFromACommandLine) {
    struct Case {
        const char* line;
        const char* path;
        const char* directory;
    };
    const Case cases[] = {
        {"\"C:\\Games\\x\\bin\\game.exe\" -windowed", "C:/Games/x/bin/game.exe", "C:/Games/x/bin"},
        {"C:\\\\a\\\\/b.exe", "C:/a/b.exe", "C:/a"},
        {"   game.exe arg", "game.exe", "game.exe"},
        {"\" /opt/fc/run \"", "/opt/fc/run", "/opt/fc"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        char directory[261], path[261];
        XQSystem_ParseProgramPath(c.line, directory, path);
        EXPECT_STREQ(path, c.path) << c.line;
        EXPECT_STREQ(directory, c.directory) << c.line;
    }
    // At most 260 characters are kept.
    std::string longLine(400, 'a');
    char directory[261], path[261];
    XQSystem_ParseProgramPath(longLine.c_str(), directory, path);
    EXPECT_EQ(std::strlen(path), 260u);
}

TEST(System, LanguageFromUserLanguage) {
    EXPECT_EQ(XQSystem_LanguageFromLangId(XQSystem_LangIdFromIsoCode("zh-TW")), 0xE47181F5u);
    EXPECT_EQ(XQSystem_LanguageFromLangId(XQSystem_LangIdFromIsoCode("zh-CN")), 0xEEB488ECu);
    EXPECT_EQ(XQSystem_LanguageFromLangId(XQSystem_LangIdFromIsoCode("zh-SG")), 0xEEB488ECu);
    EXPECT_EQ(XQSystem_LanguageFromLangId(XQSystem_LangIdFromIsoCode("de-DE")), 0xA5984597u);
    EXPECT_EQ(XQSystem_LanguageFromLangId(XQSystem_LangIdFromIsoCode("it")), 0x98045053u);
    EXPECT_EQ(XQSystem_LanguageFromLangId(XQSystem_LangIdFromIsoCode("en_GB")), XQSYSTEM_LANGUAGE_ENGLISH);
    EXPECT_EQ(XQSystem_LanguageFromLangId(40), 0u);  // Tajik has no entry
    EXPECT_EQ(XQSystem_LanguageFromLangId(92), 0u);  // beyond the table
    EXPECT_EQ(XQSystem_LanguageFromLangId(4 | (1u << 10)), 0xE47181F5u);
    EXPECT_EQ(XQSystem_LangIdFromIsoCode("xx-YY"), 0u);
    // Every entry is the name hash of the language's name.
    EXPECT_EQ(XQSystem_LanguageFromLangId(25), XQHash_String8("Russian"));
}

class Observer : public XQSYSTEM_OBSERVER {
public:
    void OnLanguageChanged(XQSYSTEM*, uint32_t language) override {
        ++calls;
        last = language;
    }
    int calls = 0;
    uint32_t last = 0;
};

TEST(System, SetLanguageNotifiesObserversOnlyOnChange) {
    XQSYSTEM* system = XQSystem();
    uint32_t original = system->Language;
    Observer a, b;
    EXPECT_EQ(system->AddObserver(&a), 0x504521A8u);
    system->AddObserver(&b);
    EXPECT_EQ(system->SetLanguage(original), original);  // unchanged: its own hash back
    EXPECT_EQ(a.calls, 0);
    uint32_t other = original == 0xA5984597u ? 0x98045053u : 0xA5984597u;
    EXPECT_EQ(system->SetLanguage(other), 0x504521A8u);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.last, other);
    b.Unlink();
    system->SetLanguage(original);
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 1);
}

TEST(System, RecordIsFilledAtStartUp) {
    XQSYSTEM* system = XQSystem();
    EXPECT_EQ(system, XQSystem());
    EXPECT_STREQ(system->PlatformName, "WIN64");
    EXPECT_EQ(system->PlatformHash, 0x78A1367Bu);
    EXPECT_NE(system->ProcessId, 0u);
    EXPECT_NE(system->ProgramPath[0], 0);
    EXPECT_EQ(system->IdentityHashes[3], XQHash_String8(system->ProgramPath));
    EXPECT_EQ(system->TempDirectory[std::strlen(system->TempDirectory) - 1], '/');
    if (system->HostName != nullptr) {
        EXPECT_EQ(system->HostNameHash, XQHash_String8(system->HostName));
    }
    EXPECT_EQ(system->TypeId(), XQSYSTEM::TYPE_ID);
    EXPECT_NE(system->Cast(XQUPDATE_LIST_ENTRY::TYPE_ID, system), nullptr);
    EXPECT_FALSE(system->IsRegistered());
    uint32_t result = 0;
    uint64_t base = 0, size = 0;
    EXPECT_EQ(XQSystem_FindOwnModule(&result, &base, &size), 0x504521A8u);
    EXPECT_NE(base, 0u);
    EXPECT_NE(size, 0u);
}

TEST(System, CurrentTimeFollowsTheStartInstantExactly) {
    XQSYSTEM* system = XQSystem();
    XQDATE savedTime = system->StartTime;
    int64_t savedTick = system->StartTick;
    // Ten hours into the run the time is still exact to the millisecond.
    const int64_t tenHours = 10ll * 3600 * 1000000000;
    system->StartTime = 211813444800000ll;
    system->StartTick = XQTime_GetTicks() - tenHours;
    XQDATE now = 0;
    system->GetCurrentTime(&now);
    int64_t elapsed = now - 211813444800000ll;
    EXPECT_GE(elapsed, 36000000);
    EXPECT_LT(elapsed, 36000000 + 1000);

    system->SetStartTime(1000);
    system->GetCurrentTime(&now);
    EXPECT_GE(now, 1000);
    EXPECT_LT(now, 1100);
    system->StartTime = savedTime;
    system->StartTick = savedTick;
}

TEST(System, ServerTimeIsUnknownUntilSetThenAdvancesWithTheClock) {
    XQSYSTEM* system = XQSystem();
    uint32_t savedKnown = system->ServerTimeKnown.exchange(0);
    int64_t savedOffset = system->ServerTimeOffset.load();
    XQDATE server = 123;
    EXPECT_FALSE(system->GetServerTime(&server));
    EXPECT_EQ(server, 0);
    XQDATE now = 0;
    system->GetCurrentTime(&now);
    system->SetServerTime(now - 3'600'000);  // an hour behind the local clock
    ASSERT_TRUE(system->GetServerTime(&server));
    XQDATE later = 0;
    system->GetCurrentTime(&later);
    EXPECT_GE(server, now - 3'600'000);
    EXPECT_LE(server, later - 3'600'000);
    system->ServerTimeOffset.store(savedOffset);
    system->ServerTimeKnown.store(savedKnown);
}

TEST(System, WallClockStartIsNearTheCalendarNow) {
    XQDATE now = 0;
    XQSystem()->GetCurrentTime(&now);
    int32_t year = 0;
    XQDate_Split(now, &year, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_GE(year, 2024);
    EXPECT_LT(year, 2200);
}

TEST(Clock, FrequencyAndSecondsPerTickAgree) {
    EXPECT_GT(XQTime_GetTickFrequency(), 0u);
    EXPECT_DOUBLE_EQ(XQTime_GetSecondsPerTick() * static_cast<double>(XQTime_GetTickFrequency()), 1.0);
    int64_t a = XQTime_GetTicks();
    int64_t b = XQTime_GetTicks();
    EXPECT_LE(a, b);
    XQDATE bias = 1;
    XQTime_GetLocalTimeBias(&bias);
    EXPECT_EQ(bias % 1000, 0);
    EXPECT_LE(bias < 0 ? -bias : bias, 14ll * 3600 * 1000);
}

}  // namespace
