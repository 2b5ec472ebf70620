#pragma once
// A waitable event of the operating-system layer: manual or automatic reset, set, pulse and
// waits with a time-out in microseconds.

#include <cstdint>

namespace host {

// Waits without a time limit.
inline constexpr uint64_t kWaitForever = ~0ull;

class Event {
public:
    // Creates an event, initially not signalled. Null when the system cannot supply one.
    static Event* Create(bool autoReset);
    static void Destroy(Event* event);

    // Signals the event. A manual-reset event stays signalled and releases every waiter until
    // reset; an automatic-reset event releases one waiter (now or the next to come) and resets.
    void Set();
    // Releases the threads waiting right now (one for automatic reset) and leaves the event
    // not signalled; nobody waiting means nothing happens.
    void Pulse();
    void Reset();
    // True when signalled within the time-out (0 polls); consumes the signal of an
    // automatic-reset event.
    bool Wait(uint64_t timeoutMicroseconds);

private:
    Event() = default;
    ~Event() = default;
    struct State;
    State* state_ = nullptr;
};

}  // namespace host
