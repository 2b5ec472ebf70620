#pragma once
// XQTHREAD: every engine and game thread starts through this class. It records the thread's
// name, priority, stack size, affinity and run arguments, names the thread for tools, lets code
// find its own thread object, counts live threads in the system record, and joins and closes.

#include <cstdint>

#include "engine/base/typeid/base_class.h"

namespace host {
struct NativeThread;
}

class XQTHREAD : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0xF392606Au;
    XQBASECLASS_TYPE_OPERATIONS(XQTHREAD, XQBASECLASS);

    XQTHREAD() = default;
    // Closes the thread, waiting for it unless the caller is the thread itself.
    ~XQTHREAD() override;
    XQTHREAD(const XQTHREAD&) = delete;
    XQTHREAD& operator=(const XQTHREAD&) = delete;

    // The thread body; its result is the exit code. The base does nothing and returns 0.
    virtual uint32_t Run(int32_t runArgument, void* data);

    // Starts the thread (closing any previous one first). A mask of 0 means the process's
    // processors; the thread restricts itself to the mask when it starts. The stack is the
    // requested size plus the process-wide extra stack bytes. 1 on success, 0 on failure.
    int Create(const char* name, int32_t runArgument, void* data, int32_t priority, uint64_t stackSize,
               uint64_t affinityMask, int priorityBoost);
    // Waits for the thread to end; 0 when no thread exists, 1 at once when called by the thread.
    int Wait(uint32_t* exitCode);
    // Joins (unless called by the thread itself) and releases the thread. Always 1.
    int Close();
    // Names the calling thread with this object's name.
    void SetDebuggerName();

    bool HasThread() const { return Handle != nullptr; }

    host::NativeThread* Handle = nullptr;  // null when no thread exists
    uint32_t ThreadId = 0xFFFFFFFFu;       // written by the thread itself when it starts
    const char* Name = nullptr;            // not copied: the caller keeps it alive
    uint8_t Finished = 0;
    uint8_t Flag = 1;
    uint8_t Joined = 1;
    XQTHREAD* Owner = nullptr;
    uint64_t AffinityMask = 0;
    void* Data = nullptr;
    int32_t RunArgument = 0;
    int32_t Priority = 0;
    int32_t PriorityBoost = 1;

private:
    static uint32_t StartRoutine(void* parameter);
};

// The calling thread's XQTHREAD, or null for threads not started through the class.
XQTHREAD* XQThread_GetCurrent();
// The calling thread's id.
uint32_t XQThread_GetId();
// The processors the process may use; all ones when the system reports none.
uint64_t XQThread_GetProcessAffinityMask();
void XQThread_SetCurrentPriority(int32_t priority);
// Sleeps whole milliseconds: microseconds / 1000 (less than 1000 only yields).
void XQThread_SleepMicroseconds(uint64_t microseconds);
int XQThread_Yield();
// Extra bytes added to every thread's requested stack size (0 until start-up sets it).
void XQThread_SetExtraStackBytes(uint64_t bytes);
uint64_t XQThread_GetExtraStackBytes();
