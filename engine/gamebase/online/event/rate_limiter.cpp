#include "engine/gamebase/online/event/rate_limiter.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <new>

#include "engine/base/config/config_manager.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/heap/heap.h"
#include "engine/base/json/json_value.h"
#include "engine/base/math/random.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/intrusive_list.h"
#include "engine/base/system/clock.h"
#include "engine/gamebase/online/event/online_event.h"
#include "engine/gamebase/online/event/online_event_buffer.h"

namespace {

using PLUGINS = XQINTRUSIVE_LIST<XQONLINE_EVENT_RATE_LIMITER::PLUGIN, &XQONLINE_EVENT_RATE_LIMITER::PLUGIN::previous,
                                 &XQONLINE_EVENT_RATE_LIMITER::PLUGIN::next>;

constexpr uint32_t kFileTag = XQHash_Const8("xqonline_event_rate_limiter");
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");

uint64_t PerformanceTicks() { return static_cast<uint64_t>(XQTime_GetTicks()); }

// One line on a channel, when logging is on.
void LogLine(const char* channel, const char* function, const char* text) {
    if (XQLog_IsEnabled() == 0) return;
    XQSTRING line;
    XQLog_BeginLine(&line, channel, "xqonline_event_rate_limiter", function, __LINE__);
    if (line.GetSize() == 0) return;
    line.Append8(text, -1);
    XQLog_EndLine(&line);
}

float Unit() {
    XQRANDOM* random = XQOnlineEvent_GetRandomGenerator();
    return random != nullptr ? XQMath_RandomBitsToUnitFloat(random->Next()) : 0.5f;
}

// A tunable of a configuration: seconds, counts and shares, so a value that is not a finite
// number of at least 0 (outside input, replaceable at run time) counts as missing, and none goes
// beyond a day's worth.
float ReadFloat(const XQJSON_VALUE* root, const char* key) {
    const float value = root != nullptr ? root->GetFloat(XQHash_String8(key), 0.0f) : 0.0f;
    if (!(value >= 0.0f)) return 0.0f;  // negative or not a number
    return value < 86400.0f ? value : 86400.0f;
}

XQCRITICAL_SECTION* CreationLock() {
    static XQCRITICAL_SECTION* lock = [] {
        static XQCRITICAL_SECTION section;
        return XQCriticalSection_Init(&section, 1);
    }();
    return lock;
}

// The configuration handlers: on a change of their configuration they read it into their limiter.
class ONLINE_TWEAKABLES final : public XQEVENT_MANAGER::HANDLER {
public:
    ONLINE_TWEAKABLES(XQEVENT_MANAGER* manager, XQONLINE_EVENT_RATE_LIMITER* limiter)
        : HANDLER(manager, XQHash_Const8("XQONLINE_EVENT_RATE_LIMITER_TWEAKABLES"), XQCONFIG_EVENT_CATEGORY,
                  XQRATELIMITER_ONLINE_CONFIG),
          limiter_(limiter) {}
    void Receive(uint32_t* result, XQEVENT_MANAGER::LIST_HEAD*, uint32_t, uint32_t, XQFIELDLIST*,
                 XQFIELDLIST*) override {
        XQCONFIG_MANAGER* config = LibraryScratch_GetContext();
        limiter_->ApplyConfiguration(config != nullptr ? config->Find(XQRATELIMITER_ONLINE_CONFIG) : nullptr);
        *result = kSuccess;
    }

private:
    XQONLINE_EVENT_RATE_LIMITER* limiter_;
};

class TELEMETRY_TWEAKABLES final : public XQEVENT_MANAGER::HANDLER {
public:
    TELEMETRY_TWEAKABLES(XQEVENT_MANAGER* manager, XQTELEMETRY_EVENT_RATE_LIMITER* limiter)
        : HANDLER(manager, XQHash_Const8("XQTELEMETRY_EVENT_RATE_LIMITER_TWEAKABLES"), XQCONFIG_EVENT_CATEGORY,
                  XQRATELIMITER_TELEMETRY_CONFIG),
          limiter_(limiter) {}
    void Receive(uint32_t* result, XQEVENT_MANAGER::LIST_HEAD*, uint32_t, uint32_t, XQFIELDLIST*,
                 XQFIELDLIST*) override {
        XQCONFIG_MANAGER* config = LibraryScratch_GetContext();
        limiter_->ApplyConfiguration(config != nullptr ? config->Find(XQRATELIMITER_TELEMETRY_CONFIG) : nullptr);
        *result = kSuccess;
    }

private:
    XQTELEMETRY_EVENT_RATE_LIMITER* limiter_;
};

std::atomic<XQONLINE_EVENT_RATE_LIMITER*> s_online{nullptr};
std::atomic<XQTELEMETRY_EVENT_RATE_LIMITER*> s_telemetry{nullptr};

template <class T, class... ARGS>
T* MakeOn(XQHEAPINTERFACE* heap, ARGS... args) {
    void* memory = XQHeap_Allocate(heap, sizeof(T), 16, 0, kFileTag, __LINE__, 0);
    return memory != nullptr ? new (memory) T(args...) : nullptr;
}

}  // namespace

const char* const XQRATELIMITER_ONLINE_DEFAULT_TEXT =
    "{\"MIN_THROTTLE\":60.0,\"MAX_THROTTLE\":90.0,\"NARROW_NET_SENDS\":5.0,\"NARROW_NET_SECONDS\":1.0,"
    "\"WIDE_NET_SENDS\":15.0,\"WIDE_NET_SECONDS\":60.0}";
const char* const XQRATELIMITER_TELEMETRY_DEFAULT_TEXT =
    "{\"DISABLE_FILTERING\":false,\"FILTER_CUTOFF\":0.5,\"HIGH_PRIORITY_BAN_DURATION\":0.0,"
    "\"NORMAL_PRIORITY_BAN_DURATION\":60.0,\"LOW_PRIORITY_BAN_DURATION\":300.0,"
    "\"HIGH_PRIORITY_BAN_ADJUSTMENT\":0.0,\"NORMAL_PRIORITY_BAN_ADJUSTMENT\":60.0,"
    "\"LOW_PRIORITY_BAN_ADJUSTMENT\":300.0}";

// ---------------------------------------------------------------------------------------------
// Online limiter

XQONLINE_EVENT_RATE_LIMITER::PLUGIN::~PLUGIN() { Unlink(); }

void XQONLINE_EVENT_RATE_LIMITER::PLUGIN::Unlink() { PLUGINS::Unlink(this); }

bool XQONLINE_EVENT_RATE_LIMITER::WINDOW::Send(uint64_t now) {
    const float elapsed = static_cast<float>(static_cast<double>(now - start) * XQTime_GetSecondsPerTick());
    if (elapsed >= length) {
        Restart(now);
        return false;
    }
    count += 1.0f;
    return count >= limit;
}

void XQONLINE_EVENT_RATE_LIMITER::WINDOW::Restart(uint64_t now) {
    start = now;
    count = 0.0f;
}

XQONLINE_EVENT_RATE_LIMITER::XQONLINE_EVENT_RATE_LIMITER() : narrow{5.0f, 1.0f, 0, 0.0f}, wide{15.0f, 60.0f, 0, 0.0f} {}

XQONLINE_EVENT_RATE_LIMITER::~XQONLINE_EVENT_RATE_LIMITER() {
    while (head_.next != &head_) head_.next->Unlink();
}

uint64_t XQONLINE_EVENT_RATE_LIMITER::Now() const { return ticks_ != nullptr ? ticks_() : PerformanceTicks(); }

uint32_t* XQONLINE_EVENT_RATE_LIMITER::RegisterPlugin(uint32_t* result, PLUGIN* plugin) {
    if (plugin == nullptr || plugin->IsLinked()) {
        std::fprintf(stderr, "XQONLINE_EVENT: you can't register a plugin that's already registered!\n");
        *result = XQRATELIMITER_ALREADY_REGISTERED;
        return result;
    }
    PLUGINS::PushBack(&head_, plugin);
    *result = kSuccess;
    return result;
}

int32_t XQONLINE_EVENT_RATE_LIMITER::ShouldFilter(const XQONLINE_EVENT* event) {
    for (PLUGIN* plugin = head_.next; plugin != &head_; plugin = plugin->next)
        if (plugin->ShouldFilter(event) != 0) return 1;
    return 0;
}

void XQONLINE_EVENT_RATE_LIMITER::HandleBufferSend() {
    for (PLUGIN* plugin = head_.next; plugin != &head_; plugin = plugin->next) plugin->HandleBufferSend(engaged_);
}

void XQONLINE_EVENT_RATE_LIMITER::HandleRequestStarted() {
    ++requestsStarted;
    const uint64_t now = Now();
    const bool narrowOver = narrow.Send(now);
    const bool wideOver = wide.Send(now);
    char text[192];
    if (narrowOver || wideOver || failedRequests > 0) {
        engaged_ = 1;
        throttle_ = minimumThrottle + Unit() * (maximumThrottle - minimumThrottle);
        std::snprintf(text, sizeof text,
                      "[RATE_LIMITER] Throttle Engaged - %gs (Narrow: %d, Wide: %d, FailedCount: %d)\n",
                      static_cast<double>(throttle_), narrowOver ? 1 : 0, wideOver ? 1 : 0, failedRequests);
        LogLine("XQTELEMETRY", "XQONLINE_EVENT_RATE_LIMITER::HandleRequestStarted", text);
    } else if (engaged_ != 0) {
        throttle_ *= 0.5f;
        std::snprintf(text, sizeof text, "[RATE_LIMITER] Applied Throttle Cooldown (New Value: %g)\n",
                      static_cast<double>(throttle_));
        LogLine("XQTELEMETRY", "XQONLINE_EVENT_RATE_LIMITER::HandleRequestStarted", text);
        if (throttle_ <= 1.0f) {
            LogLine("XQTELEMETRY", "XQONLINE_EVENT_RATE_LIMITER::HandleRequestStarted",
                    "[RATE_LIMITER] Disabling Throttle - Min Value Reached\n");
            engaged_ = 0;
            throttle_ = 0.0f;
        }
    }
}

void XQONLINE_EVENT_RATE_LIMITER::HandleRequestCompleted(uint32_t result) {
    if (result == kSuccess)
        failedRequests = 0;
    else
        ++failedRequests;
}

void XQONLINE_EVENT_RATE_LIMITER::ApplyConfiguration(const XQJSON_VALUE* root) {
    minimumThrottle = ReadFloat(root, "MIN_THROTTLE");
    maximumThrottle = ReadFloat(root, "MAX_THROTTLE");
    narrow.limit = ReadFloat(root, "NARROW_NET_SENDS");
    narrow.length = ReadFloat(root, "NARROW_NET_SECONDS");
    wide.limit = ReadFloat(root, "WIDE_NET_SENDS");
    wide.length = ReadFloat(root, "WIDE_NET_SECONDS");
    const uint64_t now = Now();
    narrow.Restart(now);
    wide.Restart(now);
}

// ---------------------------------------------------------------------------------------------
// Telemetry limiter

XQTELEMETRY_EVENT_RATE_LIMITER::XQTELEMETRY_EVENT_RATE_LIMITER() : PLUGIN(XQONLINE_EVENT_ROUTING_TELEMETRY) {
    XQCriticalSection_Init(&lock_, 1);
}

XQTELEMETRY_EVENT_RATE_LIMITER::~XQTELEMETRY_EVENT_RATE_LIMITER() {
    Unlink();
    XQCriticalSection_Destroy(&lock_);
}

uint64_t XQTELEMETRY_EVENT_RATE_LIMITER::Now() const { return ticks_ != nullptr ? ticks_() : PerformanceTicks(); }

void XQTELEMETRY_EVENT_RATE_LIMITER::SortFilters() {
    std::sort(filters_, filters_ + filterCount_,
              [](const FILTER& a, const FILTER& b) { return a.nameHash < b.nameHash; });
}

int32_t XQTELEMETRY_EVENT_RATE_LIMITER::ShouldFilter(const XQONLINE_EVENT* event) {
    if (event == nullptr) return 0;
    uint32_t routing = 0;
    event->GetRouting(&routing);
    const auto* telemetry = XQTypeCast<const XQTELEMETRY_EVENT>(event);
    if (routing != XQONLINE_EVENT_ROUTING_TELEMETRY || telemetry == nullptr) return 0;
    const uint32_t name = telemetry->GetNameHash();
    // Count the name in the current period, sorted by hash; a 33rd name is not counted.
    ENTRY* begin = current.entries;
    ENTRY* end = current.entries + current.entryCount;
    ENTRY* at = std::lower_bound(begin, end, name, [](const ENTRY& e, uint32_t h) { return e.nameHash < h; });
    if (at != end && at->nameHash == name) {
        ++at->count;
        ++current.total;
    } else if (current.entryCount < XQRATELIMITER_MAX_NAMES) {
        std::move_backward(at, end, end + 1);
        *at = ENTRY{name, 1, telemetry->GetPriority()};
        ++current.entryCount;
        ++current.total;
    }
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    const uint64_t now = Now();
    for (int32_t i = 0; i < filterCount_;) {
        if (filters_[i].expiry != 0 && filters_[i].expiry <= now) {
            char text[96];
            std::snprintf(text, sizeof text, "[RATE_LIMITER] Filter %u expired - removing\n", filters_[i].nameHash);
            LogLine("XQTELEMETRY", "XQTELEMETRY_EVENT_RATE_LIMITER::ShouldFilter", text);
            std::move(filters_ + i + 1, filters_ + filterCount_, filters_ + i);
            --filterCount_;
        } else {
            ++i;
        }
    }
    if (disableFiltering != 0) return 0;
    for (int32_t i = 0; i < filterCount_; ++i)
        if (filters_[i].nameHash == name) return 1;
    return 0;
}

void XQTELEMETRY_EVENT_RATE_LIMITER::HandleBufferSend(int32_t throttleEngaged) {
    previous = current;
    current = PERIOD{};
    if (throttleEngaged == 0 || previous.entryCount == 0 || previous.total == 0) return;
    const ENTRY* top = &previous.entries[0];
    for (int32_t i = 1; i < previous.entryCount; ++i)
        if (previous.entries[i].count > top->count) top = &previous.entries[i];
    if (static_cast<float>(top->count) / static_cast<float>(previous.total) < filterCutoff) return;
    const uint32_t priority = top->priority > 2 ? 2 : top->priority;
    const float d = banDuration[priority];
    const float a = banAdjustment[priority];
    const float length = d + (Unit() * a + d);
    char text[128];
    std::snprintf(text, sizeof text, "[RATE_LIMITER] Added new Filter: %g %u\n", static_cast<double>(length),
                  top->nameHash);
    LogLine("XQTELEMETRY", "XQTELEMETRY_EVENT_RATE_LIMITER::HandleBufferSend", text);
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    for (int32_t i = 0; i < filterCount_; ++i)
        if (filters_[i].nameHash == top->nameHash) return;
    if (filterCount_ >= XQRATELIMITER_MAX_NAMES) return;
    const double ticks = static_cast<double>(length) / XQTime_GetSecondsPerTick();
    uint64_t expiry = Now() + (ticks > 0.0 ? static_cast<uint64_t>(ticks) : 0);
    if (expiry == 0) expiry = 1;  // 0 would make the ban permanent
    filters_[filterCount_++] = FILTER{top->nameHash, expiry};
    SortFilters();
}

void XQTELEMETRY_EVENT_RATE_LIMITER::ApplyConfiguration(const XQJSON_VALUE* root) {
    disableFiltering = root != nullptr && root->GetBool(XQHash_Const8("DISABLE_FILTERING"), false) ? 1 : 0;
    filterCutoff = ReadFloat(root, "FILTER_CUTOFF");
    banDuration[2] = ReadFloat(root, "HIGH_PRIORITY_BAN_DURATION");
    banDuration[1] = ReadFloat(root, "NORMAL_PRIORITY_BAN_DURATION");
    banDuration[0] = ReadFloat(root, "LOW_PRIORITY_BAN_DURATION");
    banAdjustment[2] = ReadFloat(root, "HIGH_PRIORITY_BAN_ADJUSTMENT");
    banAdjustment[1] = ReadFloat(root, "NORMAL_PRIORITY_BAN_ADJUSTMENT");
    banAdjustment[0] = ReadFloat(root, "LOW_PRIORITY_BAN_ADJUSTMENT");
    // Permanent bans first, then the timed filters already in force; at most 32.
    FILTER merged[XQRATELIMITER_MAX_NAMES];
    int32_t count = 0;
    const XQJSON_VALUE* bans = root != nullptr ? root->FindMemberNode(XQRATELIMITER_PERMANENT_BANS) : nullptr;
    if (bans != nullptr && bans->Kind() == XQJSON_ARRAY) {
        for (uint32_t i = 0; i < bans->Count() && count < XQRATELIMITER_MAX_NAMES; ++i) {
            const XQJSON_VALUE* element = bans->Child(i);
            uint32_t hash = 0;
            if (element->Kind() == XQJSON_STRING)
                hash = XQHash_String8(element->String());
            else if (element->Kind() == XQJSON_STRING_CRC)
                hash = element->payload.crc;
            else
                continue;
            bool listed = false;
            for (int32_t j = 0; j < count; ++j) listed = listed || merged[j].nameHash == hash;
            if (listed) continue;
            char text[64];
            std::snprintf(text, sizeof text, "Added Permanent Ban for %u\n", hash);
            LogLine("XQDEBUGMESSAGE", "XQTELEMETRY_EVENT_RATE_LIMITER_TWEAKABLES::Receive", text);
            merged[count++] = FILTER{hash, 0};
        }
    }
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    for (int32_t i = 0; i < filterCount_ && count < XQRATELIMITER_MAX_NAMES; ++i)
        if (filters_[i].expiry != 0) merged[count++] = filters_[i];
    std::copy(merged, merged + count, filters_);
    filterCount_ = count;
    SortFilters();
}

bool XQTELEMETRY_EVENT_RATE_LIMITER::IsFiltered(uint32_t nameHash) {
    uint64_t expiry = 0;
    return GetFilterExpiry(nameHash, &expiry);
}

int32_t XQTELEMETRY_EVENT_RATE_LIMITER::GetFilterCount() {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    return filterCount_;
}

bool XQTELEMETRY_EVENT_RATE_LIMITER::GetFilterExpiry(uint32_t nameHash, uint64_t* expiry) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    for (int32_t i = 0; i < filterCount_; ++i) {
        if (filters_[i].nameHash == nameHash) {
            *expiry = filters_[i].expiry;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// The process's limiters

XQRANDOM* XQOnlineEvent_GetRandomGenerator() {
    static std::atomic<XQRANDOM*> s_random{nullptr};
    if (XQRANDOM* random = s_random.load(std::memory_order_acquire)) return random;
    XQCRITICAL_SECTION_SCOPE scope(CreationLock());
    if (XQRANDOM* random = s_random.load(std::memory_order_acquire)) return random;
    XQHEAPINTERFACE* heap = XQTelemetryMessage_Preinit_GetHeap();
    if (heap == nullptr) return nullptr;
    auto* random = MakeOn<XQRANDOM>(heap, static_cast<uint32_t>(XQTime_GetTicks()));
    s_random.store(random, std::memory_order_release);
    return random;
}

XQONLINE_EVENT_RATE_LIMITER* XQOnlineEventRateLimiter_Get() {
    if (XQONLINE_EVENT_RATE_LIMITER* limiter = s_online.load(std::memory_order_acquire)) return limiter;
    XQCRITICAL_SECTION_SCOPE scope(CreationLock());
    if (XQONLINE_EVENT_RATE_LIMITER* limiter = s_online.load(std::memory_order_acquire)) return limiter;
    XQHEAPINTERFACE* heap = XQTelemetryMessage_Preinit_GetHeap();
    if (heap == nullptr) return nullptr;
    auto* limiter = MakeOn<XQONLINE_EVENT_RATE_LIMITER>(heap);
    if (limiter == nullptr) return nullptr;
    s_online.store(limiter, std::memory_order_release);
    static ONLINE_TWEAKABLES* s_handler = MakeOn<ONLINE_TWEAKABLES>(heap, XQEVENT_MANAGER::Get(), limiter);
    (void)s_handler;
    if (XQCONFIG_MANAGER* config = LibraryScratch_GetContext()) {
        uint32_t result = 0;
        config->SetText(&result, "XQONLINE_EVENT_RATE_LIMITER", XQRATELIMITER_ONLINE_DEFAULT_TEXT);
    }
    return limiter;
}

XQTELEMETRY_EVENT_RATE_LIMITER* XQTelemetryEventRateLimiter_Get() { return s_telemetry.load(); }

void XQTelemetryEventRateLimiter_Init() {
    XQONLINE_EVENT_RATE_LIMITER* online = XQOnlineEventRateLimiter_Get();
    XQCRITICAL_SECTION_SCOPE scope(CreationLock());
    if (s_telemetry.load() != nullptr || online == nullptr) return;
    auto* limiter = MakeOn<XQTELEMETRY_EVENT_RATE_LIMITER>(get_global_heap());
    if (limiter == nullptr) return;
    uint32_t result = 0;
    online->RegisterPlugin(&result, limiter);
    s_telemetry.store(limiter);
    XQHEAPINTERFACE* heap = XQTelemetryMessage_Preinit_GetHeap();
    static TELEMETRY_TWEAKABLES* s_handler =
        heap != nullptr ? MakeOn<TELEMETRY_TWEAKABLES>(heap, XQEVENT_MANAGER::Get(), limiter) : nullptr;
    (void)s_handler;
    if (XQCONFIG_MANAGER* config = LibraryScratch_GetContext())
        config->SetText(&result, "XQTELEMETRY_EVENT_RATE_LIMITER", XQRATELIMITER_TELEMETRY_DEFAULT_TEXT);
}
