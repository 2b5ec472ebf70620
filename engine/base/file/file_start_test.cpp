#include "engine/base/file/file_start.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/file/file.h"
#include "engine/base/system/system.h"

namespace {

std::string g_steps;
uint32_t g_consumerAnswer = 0;

void GameStart(XQFILE_START_STATE* state) {
    g_steps += "game ";
    state->contentDevice = 1;
}
uint32_t Content(XQFILE*, int flag) {
    g_steps += "content" + std::to_string(flag) + " ";
    return XQHash_Const8("SUCCESS");
}
uint32_t Consumer(XQFILE*) {
    g_steps += "consumer ";
    return g_consumerAnswer;
}
uint32_t Development(XQFILE*, int) {
    g_steps += "development ";
    return XQHash_Const8("SUCCESS");
}
uint32_t Overrides(XQFILE*) {
    g_steps += "overrides";
    return XQHash_Const8("SUCCESS");
}

TEST(FileStart, DevicesFollowTheBuildMode) {
    XQFILE_START_HOOKS hooks;
    hooks.gameStart = &GameStart;
    hooks.createContentDevice = &Content;
    hooks.registerConsumerDevices = &Consumer;
    hooks.registerDevelopmentDevices = &Development;
    hooks.loadOverrides = &Overrides;
    struct Case {
        uint32_t mode;
        uint32_t consumerAnswer;
        const char* steps;
        uint8_t fallback;
    } cases[] = {
        {0, XQHash_Const8("SUCCESS"), "game content1 consumer ", 0},
        {XQSYSTEM_ENVIRONMENT_CONSUMER, XQHash_Const8("SUCCESS"), "game content1 consumer ", 0},
        {XQSYSTEM_ENVIRONMENT_CONSUMER, 0x1234u, "game content1 consumer development overrides", 1},
        {XQSYSTEM_ENVIRONMENT_DEVELOPMENT, 0, "game content1 development overrides", 0},
        {XQSYSTEM_ENVIRONMENT_TOOL, 0, "game content1 ", 0},
    };
    for (const Case& c : cases) {
        g_steps.clear();
        g_consumerAnswer = c.consumerAnswer;
        XQFILE_START_STATE state;
        state.buildMode = c.mode;
        state.storageFailed = 1;
        EXPECT_EQ(XQFile_Start(XQFILE::Get(), &state, &hooks), XQHash_Const8("SUCCESS"));
        EXPECT_EQ(g_steps, c.steps);
        EXPECT_EQ(state.developmentFallback, c.fallback);
        EXPECT_EQ(state.storageFailed, 0);
    }
}

}  // namespace
