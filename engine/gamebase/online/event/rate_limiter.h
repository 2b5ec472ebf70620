#pragma once
// Telemetry rate limiting. XQONLINE_EVENT_RATE_LIMITER watches the rate of telemetry requests (a
// narrow and a wide window) and the run of failed requests; when either is too high it engages a
// throttle, a random pause between the minimum and maximum throttle that the send queue sleeps
// before each request, and halves it on each normal request until it falls to a second or less.
// Its plugins may veto single events; XQTELEMETRY_EVENT_RATE_LIMITER is one: it counts events by
// name between bundles and, while the throttle is engaged, bans the name that dominates a period.
// Both read their tunables from the configurations "XQONLINE_EVENT_RATE_LIMITER" and
// "XQTELEMETRY_EVENT_RATE_LIMITER" of the configuration manager, replaceable at run time.

#include <cstdint>

#include "engine/base/events/event_manager.h"
#include "engine/base/threads/critical_section.h"
#include "engine/base/typeid/base_class.h"

class XQONLINE_EVENT;
class XQRANDOM;
struct XQJSON_VALUE;

// Names of the two configurations (their name hashes are the configuration events).
inline constexpr uint32_t XQRATELIMITER_ONLINE_CONFIG = XQHash_Const8("XQONLINE_EVENT_RATE_LIMITER");
inline constexpr uint32_t XQRATELIMITER_TELEMETRY_CONFIG = XQHash_Const8("XQTELEMETRY_EVENT_RATE_LIMITER");
// Key of the permanent-ban array of the telemetry configuration: event names banned for good.
inline constexpr uint32_t XQRATELIMITER_PERMANENT_BANS = XQHash_Const8("PERMANENT_BANS");
// RegisterPlugin of a plugin that is already registered.
inline constexpr uint32_t XQRATELIMITER_ALREADY_REGISTERED = 0x0691448Fu;
inline constexpr int32_t XQRATELIMITER_MAX_NAMES = 32;

class XQONLINE_EVENT_RATE_LIMITER {
public:
    class PLUGIN : public XQBASECLASS {
    public:
        static constexpr uint32_t TYPE_ID = 0x128E3018u;
        XQBASECLASS_TYPE_OPERATIONS(PLUGIN, XQBASECLASS);
        explicit PLUGIN(uint32_t identifier) : identifier(identifier) {}
        ~PLUGIN() override;
        PLUGIN(const PLUGIN&) = delete;
        PLUGIN& operator=(const PLUGIN&) = delete;

        // Nonzero vetoes the event.
        virtual int32_t ShouldFilter(const XQONLINE_EVENT* event) = 0;
        virtual void HandleBufferSend(int32_t throttleEngaged) = 0;
        bool IsLinked() const { return next != this; }
        void Unlink();

        uint32_t identifier;
        PLUGIN* previous = this;
        PLUGIN* next = this;
    };

    // The sentinel of the plugin list; it vetoes nothing.
    class HEAD final : public PLUGIN {
    public:
        HEAD() : PLUGIN(0x2FFE2051u) {}
        int32_t ShouldFilter(const XQONLINE_EVENT*) override { return 0; }
        void HandleBufferSend(int32_t) override {}
    };

    struct WINDOW {
        float limit;
        float length;
        uint64_t start;
        float count;
        // Counts one send; true when the window is over its limit. The send that opens a new
        // window is not counted.
        bool Send(uint64_t now);
        void Restart(uint64_t now);
    };

    XQONLINE_EVENT_RATE_LIMITER();
    ~XQONLINE_EVENT_RATE_LIMITER();
    XQONLINE_EVENT_RATE_LIMITER(const XQONLINE_EVENT_RATE_LIMITER&) = delete;
    XQONLINE_EVENT_RATE_LIMITER& operator=(const XQONLINE_EVENT_RATE_LIMITER&) = delete;

    uint32_t* RegisterPlugin(uint32_t* result, PLUGIN* plugin);
    int32_t ShouldFilter(const XQONLINE_EVENT* event);
    void HandleBufferSend();
    // The throttle decision before each telemetry request.
    void HandleRequestStarted();
    void HandleRequestCompleted(uint32_t result);
    // The pause before the next request: the throttle while it is engaged, else 0.
    float GetThrottle() const { return engaged_ != 0 ? throttle_ : 0.0f; }
    int32_t IsEngaged() const { return engaged_; }
    // Reads the tunables from a configuration root (missing keys read 0) and restarts both windows.
    void ApplyConfiguration(const XQJSON_VALUE* root);
    // The tick source of the windows (tests); null restores the performance counter.
    void SetClock(uint64_t (*ticks)()) { ticks_ = ticks; }

    float minimumThrottle = 60.0f;
    float maximumThrottle = 300.0f;
    WINDOW narrow;
    WINDOW wide;
    int32_t failedRequests = 0;
    int32_t requestsStarted = 0;

private:
    uint64_t Now() const;
    HEAD head_;
    int32_t engaged_ = 0;
    float throttle_ = 0.0f;
    uint64_t (*ticks_)() = nullptr;
};

class XQTELEMETRY_EVENT_RATE_LIMITER : public XQONLINE_EVENT_RATE_LIMITER::PLUGIN {
public:
    static constexpr uint32_t TYPE_ID = 0x562F569Au;
    XQBASECLASS_TYPE_OPERATIONS(XQTELEMETRY_EVENT_RATE_LIMITER, XQONLINE_EVENT_RATE_LIMITER::PLUGIN);

    struct ENTRY {
        uint32_t nameHash;
        uint32_t count;
        uint32_t priority;
    };
    struct PERIOD {
        ENTRY entries[XQRATELIMITER_MAX_NAMES];
        int32_t entryCount;
        uint32_t total;
    };
    struct FILTER {
        uint32_t nameHash;
        uint64_t expiry;  // ticks; 0 is permanent
    };

    XQTELEMETRY_EVENT_RATE_LIMITER();
    ~XQTELEMETRY_EVENT_RATE_LIMITER() override;

    int32_t ShouldFilter(const XQONLINE_EVENT* event) override;
    void HandleBufferSend(int32_t throttleEngaged) override;
    void ApplyConfiguration(const XQJSON_VALUE* root);
    bool IsFiltered(uint32_t nameHash);
    int32_t GetFilterCount();
    // The expiry of a name's filter (0 when permanent or not listed); false when not listed.
    bool GetFilterExpiry(uint32_t nameHash, uint64_t* expiry);
    void SetClock(uint64_t (*ticks)()) { ticks_ = ticks; }

    PERIOD current{};
    PERIOD previous{};
    int32_t disableFiltering = 0;
    float filterCutoff = 0.5f;
    float banDuration[3] = {300.0f, 60.0f, 0.0f};  // by priority: low, normal, high
    float banAdjustment[3] = {30.0f, 5.0f, 0.0f};

private:
    uint64_t Now() const;
    void SortFilters();
    FILTER filters_[XQRATELIMITER_MAX_NAMES]{};
    int32_t filterCount_ = 0;
    XQCRITICAL_SECTION lock_;
    uint64_t (*ticks_)() = nullptr;
};

// The online limiter on the telemetry heap, created on first use with its configuration handler
// and default configuration; null when memory runs out.
XQONLINE_EVENT_RATE_LIMITER* XQOnlineEventRateLimiter_Get();
// Creates the telemetry limiter once, registers it with the online limiter, and installs its
// configuration handler and default configuration.
void XQTelemetryEventRateLimiter_Init();
XQTELEMETRY_EVENT_RATE_LIMITER* XQTelemetryEventRateLimiter_Get();
// The throttle's generator on the telemetry heap, seeded with the tick count of its creation.
XQRANDOM* XQOnlineEvent_GetRandomGenerator();
// Default configuration texts.
extern const char* const XQRATELIMITER_ONLINE_DEFAULT_TEXT;
extern const char* const XQRATELIMITER_TELEMETRY_DEFAULT_TEXT;
