#include "engine/base/threads/job_wait.h"

#include <atomic>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/threads/thread.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("engine/base/threads/job_wait.cpp");

// Waits for the event; with the yield mode by looking at it between yields.
void WaitFor(XQTHREADEVENT* event, int waitMode) {
    if (waitMode == XQJOB_WAIT_YIELD) {
        while (!XQEvent_IsSet(event)) XQThread_Yield();
        return;
    }
    XQEvent_Wait(event, XQEVENT_WAIT_FOREVER);
}

// Creates one job with the event as its done event and hands it to the pool, or runs it here
// when there is no pool. False when the job or the event cannot be created.
bool Post(XQJOB_FUNCTION function, void* data, XQHEAPINTERFACE* heap, XQTHREADEVENT* done, int exclusive,
          bool* queued) {
    *queued = false;
    XQJOB_LIST list;
    XQJOB* job = XQJob_Create(&list, function, data, done, 0, heap, kFileHash, __LINE__);
    if (job == nullptr) return false;
    job->Exclusive = static_cast<uint8_t>(exclusive);
    if (XQJOBPOOL* pool = XQJob_GetPool(); pool != nullptr && pool->WorkerCount > 0) {
        XQJobPool_Submit(pool, &list, 1);
        *queued = true;
    } else {
        XQJobList_RunInline(&list);
    }
    return true;
}

void Nothing(void*) {}

}  // namespace

bool XQJob_RunAndWait(XQJOB_FUNCTION function, void* data, int waitMode, XQHEAPINTERFACE* heap) {
    XQTHREADEVENT done;
    if (XQEvent_Create(&done, 0) == 0) return false;
    bool queued = false;
    const bool created = Post(function, data, heap, &done, 0, &queued);
    if (queued) WaitFor(&done, waitMode);
    XQEvent_Destroy(&done);
    return created;
}

void XQJob_Barrier() {
    XQTHREADEVENT done;
    if (XQEvent_Create(&done, 0) == 0) return;
    bool queued = false;
    if (Post(&Nothing, nullptr, nullptr, &done, 1, &queued) && queued) WaitFor(&done, XQJOB_WAIT_SLEEP);
    XQEvent_Destroy(&done);
}
