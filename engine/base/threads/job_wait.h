#pragma once
// Waiting on the job pool: run one function as a job and wait for it, and a barrier that returns
// once every job queued before it has run. Without a running pool the job runs on the calling
// thread. Neither may be called from a job of the pool (the wait would hold a worker the job
// needs).

#include <cstdint>

#include "engine/base/threads/job_pool.h"

// How a caller waits: sleeping on the job's done event, or yielding the processor between looks.
inline constexpr int XQJOB_WAIT_SLEEP = 0;
inline constexpr int XQJOB_WAIT_YIELD = 1;

// Posts the function as one job (record on the heap; the temporary heap when null) through a
// local job list and waits for it. False when the job could not be created (nothing ran).
bool XQJob_RunAndWait(XQJOB_FUNCTION function, void* data, int waitMode, XQHEAPINTERFACE* heap);
// Queues an exclusive marker job behind everything queued and waits for it without a time limit:
// when it returns, every job queued before it has finished.
void XQJob_Barrier();
