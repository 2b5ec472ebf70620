#pragma once
// XQCONDITION: a condition variable bound to an engine lock (XQCRITICAL_SECTION) that carries a
// payload from the waker to the waiters. XQWAITQUEUE: a ring of nodes guarded by a lock and a
// condition, through which the device layer hands objects between threads (display lists back
// to their pool, work to a submission thread).

#include <cstdint>

#include "engine/base/threads/critical_section.h"

// Wait without a time limit (microseconds).
inline constexpr uint32_t XQCONDITION_WAIT_FOREVER = 0xFFFFFFFFu;

struct XQCONDITION {
    // The system condition variable and the mutex it sleeps with (constructed in place by Init).
    alignas(8) unsigned char system[112];
    uint32_t lastError = 0;  // set by a failed wait (110: timed out)
    XQCRITICAL_SECTION* lock = nullptr;
    uint64_t payload = 0;
    uint64_t generation = 0;  // counts wakes
};

// Binds the condition to `lock`: 1.
int XQCondition_Init(XQCONDITION* condition, XQCRITICAL_SECTION* lock);
// Unbinds it: 1.
int XQCondition_Deinit(XQCONDITION* condition);
// Stores the payload and wakes every waiter; 0 when the condition has no lock.
int XQCondition_WakeAll(XQCONDITION* condition, uint64_t payload);
// Waits for a wake, releasing the bound lock meanwhile. The caller must hold the lock exactly once
// (else 0 at once). The time-out counts whole milliseconds (microseconds / 1000);
// XQCONDITION_WAIT_FOREVER waits without limit. 1 when woken (payload receives the wake's
// payload), 0 on time-out (payload receives 0).
int XQCondition_Wait(XQCONDITION* condition, uint32_t timeoutMicroseconds, uint64_t* payload);

// Seconds as f32 to the microseconds of a wait: 0 at or below 0, XQCONDITION_WAIT_FOREVER from
// 2^32 microseconds on.
uint32_t XQWait_SecondsToMicroseconds(float seconds);

// A node of a wait queue; self-linked while in no queue.
struct XQWAITQUEUE_NODE {
    XQWAITQUEUE_NODE* next;
    XQWAITQUEUE_NODE* prev;
};
inline void XQWaitQueueNode_Init(XQWAITQUEUE_NODE* node) { node->next = node->prev = node; }

struct XQWAITQUEUE {
    XQWAITQUEUE();
    ~XQWAITQUEUE();
    XQWAITQUEUE(const XQWAITQUEUE&) = delete;
    XQWAITQUEUE& operator=(const XQWAITQUEUE&) = delete;

    XQCONDITION condition;
    XQCRITICAL_SECTION lock;
    XQWAITQUEUE_NODE head;
};

// Links the node at the front or back when it is in no queue, and wakes the waiters; a node
// already queued stays where it is and nobody is woken.
void XQWaitQueue_Push(XQWAITQUEUE* queue, XQWAITQUEUE_NODE* node, int atFront);
// Waits (up to `seconds`) while the queue is empty, then takes that node if it is queued; null on
// time-out or when the node is not in the queue (it does not wait for that node).
XQWAITQUEUE_NODE* XQWaitQueue_Remove(XQWAITQUEUE* queue, XQWAITQUEUE_NODE* node, float seconds);
// Waits (up to `seconds`) while the queue is empty, then takes the first (fromFront == 1) or the
// last node; null on time-out.
XQWAITQUEUE_NODE* XQWaitQueue_Pop(XQWAITQUEUE* queue, int fromFront, float seconds);
