#include "game/ai/controls/con_controller.h"

#include <cstddef>
#include <new>

#include "engine/base/heap/heap.h"

// The layouts the reflection registry holds for these records.
static_assert(sizeof(CON_COMMAND_DATA_BASE) == 24);
static_assert(sizeof(CON_QUEUED_COMMAND) == 16 && offsetof(CON_QUEUED_COMMAND, lifetime) == 8);
static_assert(sizeof(CON_COMMAND_QUEUE) == 72 && offsetof(CON_COMMAND_QUEUE, queueHeadIndex) == 64);
static_assert(sizeof(CON_CONTROLLER_STATE) == 96 && offsetof(CON_CONTROLLER_STATE, commandData) == 16 &&
              offsetof(CON_CONTROLLER_STATE, commandQueue) == 24);
static_assert(sizeof(CON_CONTROLLER) == 248);

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("con_controller.cpp");
constexpr uint32_t kAIBudget = 14;

void ClearQueue(CON_COMMAND_QUEUE* queue) {
    for (CON_QUEUED_COMMAND& e : queue->entry) {
        AI_AssignReference(&e.commandData, static_cast<CON_COMMAND_DATA_BASE*>(nullptr));
        e.lifetime = 0;
    }
    queue->queueHeadIndex = 0;
    queue->queueTailIndex = 0;
}

void CopyState(CON_CONTROLLER_STATE* destination, const CON_CONTROLLER_STATE* source) {
    if (destination == source) return;
    destination->magnitude = source->magnitude;
    destination->direction = source->direction;
    destination->controlFlags = source->controlFlags;
    AI_AssignReference(&destination->commandData, source->commandData);
    CopyCommandQueue(&destination->commandQueue, &source->commandQueue);
}

}  // namespace

CON_CONTROLLER::~CON_CONTROLLER() {
    ClearControllerState(&state);
    ClearQueue(&state.commandQueue);
    ClearControllerState(&lastFrameState);
    ClearQueue(&lastFrameState.commandQueue);
}

CON_COMMAND_DATA_BASE* CON_CreateCommand(uint32_t kind) {
    void* block = XQHeap_AllocateDefaultFlags(sizeof(CON_COMMAND_DATA_BASE), kAIBudget, kFileHash, __LINE__, 16, 1);
    if (block == nullptr) return nullptr;
    auto* command = new (block) CON_COMMAND_DATA_BASE();
    command->Command = kind;
    return command;
}

void CON_SetCurrentCommand(CON_CONTROLLER* controller, CON_COMMAND_DATA_BASE* command) {
    if (command == nullptr) command = CON_CreateCommand(0);
    AI_AssignReference(&controller->state.commandData, command);
}

void CON_ClearCommandQueue(CON_CONTROLLER* controller) { ClearQueue(&controller->state.commandQueue); }

CON_COMMAND_QUEUE* CopyCommandQueue(CON_COMMAND_QUEUE* destination, const CON_COMMAND_QUEUE* source) {
    if (destination == source) return destination;
    for (int i = 0; i < 4; ++i) {
        AI_AssignReference(&destination->entry[i].commandData, source->entry[i].commandData);
        destination->entry[i].lifetime = source->entry[i].lifetime;
    }
    destination->queueHeadIndex = source->queueHeadIndex;
    destination->queueTailIndex = source->queueTailIndex;
    return destination;
}

void ResetControllerForAI(CON_CONTROLLER* controller) {
    controller->_context = 0;
    controller->resetFunc = ResetCommandToNull;
    controller->joypadID = -1;
    CON_ClearCommandQueue(controller);
}

void ResetCommandToNull(CON_CONTROLLER* controller) { CON_SetCurrentCommand(controller, nullptr); }

void ClearControllerState(CON_CONTROLLER_STATE* state) {
    AI_AssignReference(&state->commandData, static_cast<CON_COMMAND_DATA_BASE*>(nullptr));
    state->controlFlags = 0;
}

void RestoreControllerState(CON_CONTROLLER* controller, const CON_CONTROLLER_STATE* state) {
    CopyState(&controller->state, state);
}

void SaveControllerState(CON_CONTROLLER* controller, CON_CONTROLLER_STATE* state) {
    CopyState(state, &controller->state);
    state->controlFlags &= ~0x10000u;
}

void SetMovement(CON_CONTROLLER* controller, float magnitude, int32_t direction) {
    CON_CONTROLLER_STATE& s = controller->state;
    s.controlFlags &= ~0x124u;
    s.magnitude = magnitude;
    s.direction = direction & 0xFFFF;
    if (controller->joypadID == -1) s.controlFlags &= ~0x80u;
}
