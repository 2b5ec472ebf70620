#pragma once
// ASYNC_TASK: the base of work objects that run once on the engine's job system while their
// owner goes on, and whose destruction waits until the work has finished. Derived classes
// override Run. A task counts as finished after construction and after each run, and can be
// started again once finished. The object must stay alive until its completion event is set.

#include <cstdint>

#include "engine/base/threads/job_pool.h"
#include "engine/base/threads/thread_event.h"
#include "engine/base/typeid/base_class.h"

class ASYNC_TASK : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("ASYNC_TASK");
    XQBASECLASS_TYPE_OPERATIONS(ASYNC_TASK, XQBASECLASS);

    // Creates the completion event (manual reset), already set.
    ASYNC_TASK();
    // Waits for the completion event without a time limit, then closes it. By then a derived
    // part is already destroyed: a derived class calls Wait first in its own destructor, so that
    // a run in progress (or still queued) finishes with the whole object alive.
    ~ASYNC_TASK() override;
    ASYNC_TASK(const ASYNC_TASK&) = delete;
    ASYNC_TASK& operator=(const ASYNC_TASK&) = delete;

    // The work, on a job-system thread. The base does nothing.
    virtual void Run() {}

    // Submits the task to the job system; false (and the event left set) when there is none or
    // the task is still running.
    bool Start();
    // True once the last run has finished (or none was started).
    bool IsFinished();
    // Blocks until the last run has finished.
    void Wait();

    // The embedded job record; the job system destroys it (without freeing) after the run.
    alignas(XQJOB) unsigned char JobStorage[sizeof(XQJOB)];
    XQTHREADEVENT Done;
    uint64_t Zero = 0;
    const char* Name = "not set";
};
