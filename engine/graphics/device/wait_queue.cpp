#include "engine/graphics/device/wait_queue.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>

namespace {

struct SystemCondition {
    std::mutex mutex;
    std::condition_variable variable;
};
static_assert(sizeof(SystemCondition) <= sizeof(XQCONDITION::system));
static_assert(alignof(SystemCondition) <= 8);

SystemCondition* System(XQCONDITION* condition) {
    return std::launder(reinterpret_cast<SystemCondition*>(condition->system));
}

constexpr uint32_t kErrorTimeout = 110;

}  // namespace

int XQCondition_Init(XQCONDITION* condition, XQCRITICAL_SECTION* lock) {
    if (condition->lock == nullptr) new (condition->system) SystemCondition();
    condition->lock = lock;
    condition->lastError = 0;
    condition->payload = 0;
    condition->generation = 0;
    return 1;
}

int XQCondition_Deinit(XQCONDITION* condition) {
    if (condition->lock != nullptr) System(condition)->~SystemCondition();
    condition->lock = nullptr;
    return 1;
}

int XQCondition_WakeAll(XQCONDITION* condition, uint64_t payload) {
    if (condition->lock == nullptr) return 0;
    SystemCondition* system = System(condition);
    {
        std::lock_guard<std::mutex> guard(system->mutex);
        condition->payload = payload;
        ++condition->generation;
    }
    system->variable.notify_all();
    return 1;
}

int XQCondition_Wait(XQCONDITION* condition, uint32_t timeoutMicroseconds, uint64_t* payload) {
    XQCRITICAL_SECTION* lock = condition->lock;
    if (lock == nullptr) return 0;
    const uint32_t self = XQCriticalSection_CurrentThreadId();
    if (XQCriticalSection_Owner(lock) != self || lock->count != 1) return 0;
    SystemCondition* system = System(condition);
    std::unique_lock<std::mutex> guard(system->mutex);
    const uint64_t generation = condition->generation;
    // Hand the engine lock back for the wait: while the thread sleeps the lock reads as free.
    // The wake counter was read under the mutex first, so a wake between the release and the
    // sleep is not lost.
    XQCriticalSection_Leave(lock);
    bool woken;
    const auto changed = [&] { return condition->generation != generation; };
    if (timeoutMicroseconds == XQCONDITION_WAIT_FOREVER) {
        system->variable.wait(guard, changed);
        woken = true;
    } else {
        woken = system->variable.wait_for(guard, std::chrono::milliseconds(timeoutMicroseconds / 1000), changed);
    }
    const uint64_t value = condition->payload;
    guard.unlock();
    XQCriticalSection_Enter(lock);
    if (!woken) condition->lastError = kErrorTimeout;
    if (payload != nullptr) *payload = woken ? value : 0;
    return woken ? 1 : 0;
}

uint32_t XQWait_SecondsToMicroseconds(float seconds) {
    if (!(seconds > 0.0f)) return 0;
    const double microseconds = static_cast<double>(seconds) * 1000000.0;
    if (microseconds >= 4294967296.0) return XQCONDITION_WAIT_FOREVER;
    return static_cast<uint32_t>(microseconds);
}

XQWAITQUEUE::XQWAITQUEUE() {
    XQCriticalSection_Init(&lock, 1);
    XQCondition_Init(&condition, &lock);
    XQWaitQueueNode_Init(&head);
}

XQWAITQUEUE::~XQWAITQUEUE() {
    XQCondition_Deinit(&condition);
    XQCriticalSection_Destroy(&lock);
}

namespace {

void Unlink(XQWAITQUEUE_NODE* node) {
    node->prev->next = node->next;
    node->next->prev = node->prev;
    XQWaitQueueNode_Init(node);
}

// Waits under the held queue lock while the ring is empty; false on a failed wait.
bool WaitForNodes(XQWAITQUEUE* queue, float seconds) {
    const uint32_t microseconds = XQWait_SecondsToMicroseconds(seconds);
    while (queue->head.next == &queue->head) {
        if (!XQCondition_Wait(&queue->condition, microseconds, nullptr)) return false;
    }
    return true;
}

}  // namespace

void XQWaitQueue_Push(XQWAITQUEUE* queue, XQWAITQUEUE_NODE* node, int atFront) {
    XQCRITICAL_SECTION_SCOPE scope(&queue->lock);
    if (node->next != node) return;
    XQWAITQUEUE_NODE* after = atFront ? &queue->head : queue->head.prev;
    node->prev = after;
    node->next = after->next;
    after->next->prev = node;
    after->next = node;
    XQCondition_WakeAll(&queue->condition, 0);
}

XQWAITQUEUE_NODE* XQWaitQueue_Remove(XQWAITQUEUE* queue, XQWAITQUEUE_NODE* node, float seconds) {
    XQCRITICAL_SECTION_SCOPE scope(&queue->lock);
    if (!WaitForNodes(queue, seconds)) return nullptr;
    for (XQWAITQUEUE_NODE* at = queue->head.prev; at != &queue->head; at = at->prev) {
        if (at == node) {
            Unlink(node);
            return node;
        }
    }
    return nullptr;
}

XQWAITQUEUE_NODE* XQWaitQueue_Pop(XQWAITQUEUE* queue, int fromFront, float seconds) {
    XQCRITICAL_SECTION_SCOPE scope(&queue->lock);
    if (!WaitForNodes(queue, seconds)) return nullptr;
    XQWAITQUEUE_NODE* node = fromFront == 1 ? queue->head.next : queue->head.prev;
    Unlink(node);
    return node;
}
