#include "gamelib/support/async_task.h"

#include <new>

namespace {

void RunTask(void* data) { static_cast<ASYNC_TASK*>(data)->Run(); }

}  // namespace

ASYNC_TASK::ASYNC_TASK() {
    if (XQEvent_Create(&Done, 0) != 0) XQEvent_Set(&Done, 0);
}

ASYNC_TASK::~ASYNC_TASK() {
    if (XQEvent_IsValid(&Done)) {
        XQEvent_Wait(&Done, XQEVENT_WAIT_FOREVER);
        XQEvent_Destroy(&Done);
    }
}

void ASYNC_TASK::Wait() {
    if (XQEvent_IsValid(&Done)) XQEvent_Wait(&Done, XQEVENT_WAIT_FOREVER);
}

bool ASYNC_TASK::IsFinished() { return !XQEvent_IsValid(&Done) || XQEvent_IsSet(&Done) != 0; }

bool ASYNC_TASK::Start() {
    XQJOBPOOL* pool = XQJob_GetPool();
    if (pool == nullptr || !XQEvent_IsValid(&Done)) return false;
    // A task still running keeps its job record; starting it again would corrupt the queue.
    if (XQEvent_IsSet(&Done) == 0) return false;
    XQEvent_Reset(&Done);
    XQJOB_LIST list;
    XQJOB* job = new (JobStorage) XQJOB();
    job->DeleteWhenDone = 0;
    job->List = &list;
    job->Function = RunTask;
    job->Data = this;
    job->DoneEvent = &Done;
    // Into the list's ready jobs, at the end.
    job->Prev = list.Ready.Prev;
    job->Next = &list.Ready;
    list.Ready.Prev->Next = job;
    list.Ready.Prev = job;
    if (XQJobPool_Submit(pool, &list, 1) == 0) {
        job->Next->Prev = job->Prev;
        job->Prev->Next = job->Next;
        job->~XQJOB();
        XQEvent_Set(&Done, 0);
        return false;
    }
    return true;
}
