#include "host/os/event.h"

#include <pthread.h>
#include <time.h>

#include <cerrno>
#include <new>

namespace host {

struct Event::State {
    pthread_mutex_t mutex;
    pthread_cond_t cond;
    bool autoReset = false;
    bool signalled = false;
    // A pulse releases the waiters present at that moment: each waiter remembers the generation
    // it started in; for automatic reset a pulse hands out one release ticket instead.
    uint64_t generation = 0;
    uint32_t waiters = 0;
    uint32_t tickets = 0;
};

Event* Event::Create(bool autoReset) {
    State* state = new (std::nothrow) State;
    if (state == nullptr) return nullptr;
    pthread_condattr_t attr;
    ::pthread_condattr_init(&attr);
    ::pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
    bool ok = ::pthread_mutex_init(&state->mutex, nullptr) == 0;
    if (ok && ::pthread_cond_init(&state->cond, &attr) != 0) {
        ::pthread_mutex_destroy(&state->mutex);
        ok = false;
    }
    ::pthread_condattr_destroy(&attr);
    if (!ok) {
        delete state;
        return nullptr;
    }
    state->autoReset = autoReset;
    Event* event = new (std::nothrow) Event;
    if (event == nullptr) {
        ::pthread_cond_destroy(&state->cond);
        ::pthread_mutex_destroy(&state->mutex);
        delete state;
        return nullptr;
    }
    event->state_ = state;
    return event;
}

void Event::Destroy(Event* event) {
    if (event == nullptr) return;
    ::pthread_cond_destroy(&event->state_->cond);
    ::pthread_mutex_destroy(&event->state_->mutex);
    delete event->state_;
    delete event;
}

void Event::Set() {
    ::pthread_mutex_lock(&state_->mutex);
    state_->signalled = true;
    if (state_->autoReset)
        ::pthread_cond_signal(&state_->cond);
    else
        ::pthread_cond_broadcast(&state_->cond);
    ::pthread_mutex_unlock(&state_->mutex);
}

void Event::Pulse() {
    ::pthread_mutex_lock(&state_->mutex);
    if (state_->waiters > 0) {
        if (state_->autoReset) {
            if (state_->tickets < state_->waiters) ++state_->tickets;
            ::pthread_cond_broadcast(&state_->cond);
        } else {
            ++state_->generation;
            ::pthread_cond_broadcast(&state_->cond);
        }
    }
    state_->signalled = false;
    ::pthread_mutex_unlock(&state_->mutex);
}

void Event::Reset() {
    ::pthread_mutex_lock(&state_->mutex);
    state_->signalled = false;
    ::pthread_mutex_unlock(&state_->mutex);
}

bool Event::Wait(uint64_t timeoutMicroseconds) {
    timespec deadline{};
    if (timeoutMicroseconds != kWaitForever) {
        ::clock_gettime(CLOCK_MONOTONIC, &deadline);
        uint64_t seconds = timeoutMicroseconds / 1000000u;
        uint64_t nanos = static_cast<uint64_t>(deadline.tv_nsec) + (timeoutMicroseconds % 1000000u) * 1000u;
        deadline.tv_sec += static_cast<time_t>(seconds + nanos / 1000000000u);
        deadline.tv_nsec = static_cast<long>(nanos % 1000000000u);
    }
    ::pthread_mutex_lock(&state_->mutex);
    uint64_t generation = state_->generation;
    bool released = false;
    ++state_->waiters;
    for (;;) {
        if (state_->signalled) {
            if (state_->autoReset) state_->signalled = false;
            released = true;
            break;
        }
        if (state_->generation != generation) {
            released = true;
            break;
        }
        if (state_->tickets > 0) {
            --state_->tickets;
            released = true;
            break;
        }
        if (timeoutMicroseconds == 0) break;
        int rc = timeoutMicroseconds == kWaitForever
                     ? ::pthread_cond_wait(&state_->cond, &state_->mutex)
                     : ::pthread_cond_timedwait(&state_->cond, &state_->mutex, &deadline);
        if (rc == ETIMEDOUT) {
            // A signal that arrived together with the time-out still counts.
            if (state_->signalled || state_->generation != generation || state_->tickets > 0) continue;
            break;
        }
    }
    --state_->waiters;
    if (state_->tickets > state_->waiters) state_->tickets = state_->waiters;
    ::pthread_mutex_unlock(&state_->mutex);
    return released;
}

}  // namespace host
