#pragma once
// Threads of the operating system: start, join, name, priority and processor affinity.
// The engine's thread wrapper builds on these; nothing else starts threads.

#include <cstddef>
#include <cstdint>

namespace host {

struct NativeThread;

// Body of a thread; its result becomes the thread's exit code.
using ThreadEntry = uint32_t (*)(void* parameter);

// Starts a thread running entry(parameter) with at least the given stack size (0 takes the
// system default). The new thread's record is written to handleOut (when non-null) before the
// thread starts, so the thread itself may read it. With idOut non-null the caller waits until the
// new thread has started, and its kernel id is written there before entry runs; without it the
// call returns at once. Null on failure. A thread that closes its own record may do so before the
// call returns; the result is then only good for telling success from failure.
NativeThread* StartThread(ThreadEntry entry, void* parameter, size_t stackSize, uint64_t* idOut,
                          NativeThread** handleOut = nullptr);
// Waits for the thread to end and stores its exit code when exitCodeOut is non-null. Joining a
// thread twice returns the stored code again. False when the thread is the caller.
bool JoinThread(NativeThread* thread, uint32_t* exitCodeOut);
// Releases the record; a thread that was not joined keeps running detached.
void CloseThread(NativeThread* thread);
// True when the thread is the calling thread.
bool IsCurrentThread(const NativeThread* thread);

// Names the calling thread for debuggers and tools (the kernel keeps the first 15 bytes).
void SetCurrentThreadName(const char* name);
// Applies a thread priority on the -15..15 scale of the engine (0 normal, above 0 more urgent)
// to the calling thread. Raising above normal needs privileges the process may lack; the
// result says whether the system accepted the change.
bool SetCurrentThreadPriority(int32_t priority);
// The calling thread's priority on the engine's scale, as last set (0 when never set).
int32_t CurrentThreadPriority();
// Restricts the calling thread to the processors of the mask (bit i = processor i), intersected
// with the processors the process may use. False when the intersection is empty or the system
// refuses; the affinity is then unchanged.
bool SetCurrentThreadAffinity(uint64_t mask);
// The processors the calling thread may run on (bit i = processor i, first 64 processors).
uint64_t CurrentThreadAffinity();
// The processors the process may run on (bit i = processor i, first 64 processors).
uint64_t ProcessAffinityMask();

}  // namespace host
