#include "game/ai/controls/con_controller.h"

#include <gtest/gtest.h>

#include <new>

#include "engine/base/heap/heap.h"
#include "gamelib/ai/moves/con_command_predicates.h"

namespace {

// A command that reports its destruction.
class WatchedCommand : public CON_COMMAND_DATA_BASE {
public:
    explicit WatchedCommand(int* destroyed) : destroyed_(destroyed) {}
    ~WatchedCommand() override { ++*destroyed_; }

private:
    int* destroyed_;
};

WatchedCommand* NewWatched(int* destroyed, uint32_t kind) {
    void* block = XQHeap_AllocateDefaultFlags(sizeof(WatchedCommand), 14, 0, __LINE__, 16, 1);
    auto* c = new (block) WatchedCommand(destroyed);
    c->Command = kind;
    return c;
}

TEST(Controller, ConstructedEmptyAndResetForAI) {
    CON_CONTROLLER c;
    EXPECT_EQ(c.joypadID, -1);
    EXPECT_EQ(c.state.commandData, nullptr);
    EXPECT_EQ(c.state.commandQueue.queueTailIndex, 0);
    int destroyed = 0;
    c.joypadID = 2;
    c._context = 5;
    c.state.commandQueue.entry[1].commandData = NewWatched(&destroyed, 7);
    c.state.commandQueue.entry[1].commandData->ReferenceCount = 1;
    c.state.commandQueue.entry[1].lifetime = 2;
    c.state.commandQueue.queueTailIndex = 2;
    ResetControllerForAI(&c);
    EXPECT_EQ(c.joypadID, -1);
    EXPECT_EQ(c._context, 0);
    EXPECT_EQ(c.resetFunc, &ResetCommandToNull);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(c.state.commandQueue.entry[1].commandData, nullptr);
    EXPECT_EQ(c.state.commandQueue.entry[1].lifetime, 0);
    EXPECT_EQ(c.state.commandQueue.queueTailIndex, 0);
    c.resetFunc(&c);
    ASSERT_NE(c.state.commandData, nullptr);
    EXPECT_EQ(c.state.commandData->Command, 0u);
    EXPECT_EQ(c.state.commandData->ReferenceCount, 1);
}

TEST(Controller, SaveAndRestoreCountReferences) {
    int destroyed = 0;
    CON_CONTROLLER c;
    WatchedCommand* command = NewWatched(&destroyed, 205);
    CON_SetCurrentCommand(&c, command);
    CON_COMMAND_DATA_BASE* queued = NewWatched(&destroyed, 211);
    AI_AssignReference(&c.state.commandQueue.entry[0].commandData, queued);
    c.state.commandQueue.entry[0].lifetime = 1;
    c.state.commandQueue.queueTailIndex = 1;
    c.state.controlFlags = 0x10081;
    c.state.magnitude = 0.5f;
    c.state.direction = 0x1234;
    CON_CONTROLLER_STATE saved;
    SaveControllerState(&c, &saved);
    EXPECT_EQ(saved.controlFlags, 0x81u);  // bit 16 is not kept
    EXPECT_EQ(saved.commandData, command);
    EXPECT_EQ(command->ReferenceCount, 2);
    EXPECT_EQ(queued->ReferenceCount, 2);
    EXPECT_EQ(saved.commandQueue.entry[0].lifetime, 1);
    EXPECT_EQ(saved.commandQueue.queueTailIndex, 1);
    // Restoring the state whose command is the current one keeps it alive.
    CON_SetCurrentCommand(&c, nullptr);
    EXPECT_EQ(command->ReferenceCount, 1);
    RestoreControllerState(&c, &saved);
    RestoreControllerState(&c, &saved);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(c.state.commandData, command);
    EXPECT_EQ(command->ReferenceCount, 2);
    EXPECT_EQ(c.state.direction, 0x1234);
    ClearControllerState(&saved);
    EXPECT_EQ(saved.commandData, nullptr);
    EXPECT_EQ(saved.controlFlags, 0u);
    EXPECT_EQ(command->ReferenceCount, 1);
    CON_COMMAND_QUEUE empty;
    CopyCommandQueue(&saved.commandQueue, &empty);
    EXPECT_EQ(queued->ReferenceCount, 1);
    CON_SetCurrentCommand(&c, nullptr);
    EXPECT_EQ(destroyed, 1);
    CON_ClearCommandQueue(&c);
    EXPECT_EQ(destroyed, 2);
}

TEST(Controller, SetMovement) {
    CON_CONTROLLER ai;
    ai.state.controlFlags = 0xFFFF;
    SetMovement(&ai, 0.75f, 0x12345);
    EXPECT_EQ(ai.state.controlFlags, 0xFFFFu & ~0x124u & ~0x80u);
    EXPECT_EQ(ai.state.direction, 0x2345);
    EXPECT_EQ(ai.state.magnitude, 0.75f);
    CON_CONTROLLER human;
    human.joypadID = 0;
    human.state.controlFlags = 0xFFFF;
    SetMovement(&human, 1.0f, -0x4000);
    EXPECT_EQ(human.state.controlFlags, 0xFFFFu & ~0x124u);  // bit 7 kept
    EXPECT_EQ(human.state.direction, 0xC000);
}

TEST(Controller, CommandPredicates) {
    const struct {
        uint32_t kind;
        bool jumpingBlock, block, contest, rebound, steal;
    } cases[] = {{197, 0, 0, 0, 0, 0}, {198, 0, 0, 0, 0, 1}, {204, 0, 0, 0, 0, 1}, {205, 1, 1, 0, 0, 0},
                 {207, 1, 1, 0, 0, 0}, {208, 0, 1, 1, 0, 0}, {209, 0, 1, 1, 0, 0}, {210, 0, 0, 0, 0, 0},
                 {211, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsJumpingBlockCommand(c.kind), c.jumpingBlock) << c.kind;
        EXPECT_EQ(IsBlockCommand(c.kind), c.block) << c.kind;
        EXPECT_EQ(IsContestCommand(c.kind), c.contest) << c.kind;
        EXPECT_EQ(IsReboundCommand(c.kind), c.rebound) << c.kind;
        EXPECT_EQ(IsStealCommand(c.kind), c.steal) << c.kind;
    }
}

}  // namespace
