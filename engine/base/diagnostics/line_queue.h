#pragma once
// XQLINE_QUEUE: the queue of finished log lines between the threads that write them and the one
// worker that compresses and sends them (the message manager and the report-message sender).
// Any thread may push; the worker takes the oldest line first. A pushed text belongs to the queue
// from then on, and a taken line to the taker (Release frees it). The queue's lock also serves its
// owner for what it guards together with the queue.

#include <atomic>
#include <cstdint>

#include "engine/base/threads/critical_section.h"

struct XQHEAPINTERFACE;

// Result of Push for a text of 0 or 1 bytes.
inline constexpr uint32_t XQLINE_QUEUE_EMPTY_MESSAGE = 0x8F382E6Eu;

class XQLINE_QUEUE {
public:
    struct NODE {
        char* text;
        uint64_t length;
        NODE* previous;
        NODE* next;
    };

    explicit XQLINE_QUEUE(XQHEAPINTERFACE* heap);
    // Frees the lines nobody took.
    ~XQLINE_QUEUE();
    XQLINE_QUEUE(const XQLINE_QUEUE&) = delete;
    XQLINE_QUEUE& operator=(const XQLINE_QUEUE&) = delete;

    // Takes ownership of `text` (a heap block of `length` bytes) in every case: "SUCCESS",
    // XQLINE_QUEUE_EMPTY_MESSAGE for 1 byte or less (freed), "OUT_OF_MEMORY" (freed, counted as
    // dropped).
    uint32_t Push(char* text, uint64_t length);
    // Queues a copy of `text`, kept in the same block as its node (one allocation); the same
    // results, nothing to free for the caller.
    uint32_t PushCopy(const char* text, uint64_t length);
    // The oldest line, unlinked; null when the queue is empty.
    NODE* TakeOldest();
    // Frees a taken line and its text.
    static void Release(NODE* node);
    bool IsEmpty();
    // Frees every queued line.
    void Clear();

    XQCRITICAL_SECTION* GetLock() { return &lock_; }
    uint32_t GetPending() const { return pending_.load(); }
    uint32_t GetMostPending() const { return mostPending_.load(); }
    uint32_t GetDropped() const { return dropped_.load(); }
    void CountDropped() { dropped_.fetch_add(1); }

private:
    XQHEAPINTERFACE* heap_;
    XQCRITICAL_SECTION lock_;
    NODE head_;  // newest after the head, oldest before it
    std::atomic<uint32_t> pending_{0};
    std::atomic<uint32_t> mostPending_{0};
    std::atomic<uint32_t> dropped_{0};
};
