#pragma once
// The controller record through which human input or AI decisions reach an actor's moves: a
// movement, control flags, the current command (reference-counted) and a ring of four queued
// commands; and the shared operations on its state that behaviours use to save, restore and
// steer it.

#include <cstdint>

#include "gamelib/ai/ai_dynamically_allocated_object.h"
#include "gamelib/ai/ai_reference_counted_object.h"

struct CON_GESTURE;

// A controller command; `Command` is its kind (a CON_COMMAND_QLX value, 0 the null command).
class CON_COMMAND_DATA_BASE : public AI_REFERENCE_COUNTED_OBJECT {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("CON_COMMAND_DATA_BASE");
    XQBASECLASS_TYPE_OPERATIONS(CON_COMMAND_DATA_BASE, AI_REFERENCE_COUNTED_OBJECT, "CON_COMMAND_DATA_BASE");

    uint32_t Command = 0;
};

// How long a queued command lives (CON_COMMAND_ENQUEUE_LIFETIME).
using CON_COMMAND_ENQUEUE_LIFETIME = int32_t;

struct CON_QUEUED_COMMAND {
    CON_COMMAND_DATA_BASE* commandData = nullptr;  // counted
    CON_COMMAND_ENQUEUE_LIFETIME lifetime = 0;
};

struct CON_COMMAND_QUEUE {
    CON_QUEUED_COMMAND entry[4];
    int32_t queueHeadIndex = 0;
    int32_t queueTailIndex = 0;
};

struct CON_CONTROLLER_STATE {
    float magnitude = 0.0f;
    int32_t direction = 0;  // 16-bit angle held in 32 bits
    uint32_t controlFlags = 0;
    CON_COMMAND_DATA_BASE* commandData = nullptr;  // counted
    CON_COMMAND_QUEUE commandQueue;
};

class CON_CONTROLLER;
using CON_RESET_FUNCTION = void (*)(CON_CONTROLLER* controller);

class CON_CONTROLLER : public AI_DYNAMICALLY_ALLOCATED_OBJECT {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("CON_CONTROLLER");
    XQBASECLASS_TYPE_OPERATIONS(CON_CONTROLLER, AI_DYNAMICALLY_ALLOCATED_OBJECT, "CON_CONTROLLER");

    CON_CONTROLLER() = default;
    // Releases the command references the record holds.
    ~CON_CONTROLLER() override;
    CON_CONTROLLER(const CON_CONTROLLER&) = delete;
    CON_CONTROLLER& operator=(const CON_CONTROLLER&) = delete;

    int32_t joypadID = -1;  // -1: no human pad
    int32_t _context = 0;
    uint64_t takeoverFlags = 0;
    CON_RESET_FUNCTION resetFunc = nullptr;
    CON_CONTROLLER_STATE state;
    CON_GESTURE* gestureData = nullptr;
    uint32_t restrictionFlags = 0;
    CON_CONTROLLER_STATE lastFrameState;
    float humanSwapTime = 0.0f;
    float pauseMenuTime = 0.0f;
};

// A new command of the given kind from the AI budget heap, with no references yet; null when the
// heap is out of memory.
CON_COMMAND_DATA_BASE* CON_CreateCommand(uint32_t kind);
// The current command becomes `command` (counted), or a new null command when it is null.
void CON_SetCurrentCommand(CON_CONTROLLER* controller, CON_COMMAND_DATA_BASE* command);
// Releases the four queued references, zeroes their lifetimes and both indices.
void CON_ClearCommandQueue(CON_CONTROLLER* controller);

CON_COMMAND_QUEUE* CopyCommandQueue(CON_COMMAND_QUEUE* destination, const CON_COMMAND_QUEUE* source);
void ResetControllerForAI(CON_CONTROLLER* controller);
void ResetCommandToNull(CON_CONTROLLER* controller);
void ClearControllerState(CON_CONTROLLER_STATE* state);
void RestoreControllerState(CON_CONTROLLER* controller, const CON_CONTROLLER_STATE* state);
void SaveControllerState(CON_CONTROLLER* controller, CON_CONTROLLER_STATE* state);
void SetMovement(CON_CONTROLLER* controller, float magnitude, int32_t direction);
