#include "engine/gamebase/online/service_manager.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/file/file.h"
#include "engine/base/heap/free_list_heap.h"
#include "engine/base/heap/heap.h"
#include "engine/base/heap/heap_interface.h"
#include "engine/base/json/json_writer.h"
#include "engine/base/net/http.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/string_sink.h"
#include "engine/base/system/build_flavour.h"
#include "engine/base/system/clock.h"
#include "engine/base/system/system.h"
#include "engine/gamebase/online/event/send_queue.h"
#include "engine/gamebase/online/service_request.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("service_manager.cpp");
constexpr uint64_t kGlobalHeapBytes = 0x2000000;  // 32 MiB
constexpr uint64_t kCopyCounterStep = 0x10000000;

template <class T, class... A>
T* NewOn(XQHEAPINTERFACE* heap, A&&... args) {
    void* block = XQHeap_Allocate(heap, sizeof(T), alignof(T) < 16 ? 16 : alignof(T), 0, kFileHash, __LINE__, 0);
    return block != nullptr ? new (block) T(static_cast<A&&>(args)...) : nullptr;
}

template <class T>
void DeleteOn(T* object) {
    if (object == nullptr) return;
    object->~T();
    XQHeap_Free(object);
}

int64_t EngineTicks() { return XQTime_GetTicks(); }
double EngineSecondsPerTick() { return XQTime_GetSecondsPerTick(); }
constexpr XQONLINE_TIMER kEngineTimer{EngineTicks, EngineSecondsPerTick};

const char* HashText(uint32_t hash, char* scratch, size_t size) {
    const char* name = XQFormat_ResolveNameHash(hash);
    if (name != nullptr) return name;
    std::snprintf(scratch, size, "0x%08X", hash);
    return scratch;
}

bool IsDevelopmentBuild() {
    uint32_t flavour = 0;
    XQBuild_GetFlavour(&flavour);
    return flavour == XQBUILD_DEBUG_UNOPT || flavour == XQBUILD_DEBUG_OPT || flavour == XQBUILD_SOAK_UNOPT ||
           flavour == XQBUILD_SOAK_OPT;
}

}  // namespace

const XQONLINE_TIMER* XQOnline_EngineTimer() { return &kEngineTimer; }

// ---------------------------------------------------------------------------------------------
// Configurations

XQSERVICE_MANAGER_SERVICE_CONFIG::~XQSERVICE_MANAGER_SERVICE_CONFIG() {
    if (Next != this)
        XQLog_Print("service_manager.cpp", "XQSERVICE_MANAGER_SERVICE_CONFIG::~XQSERVICE_MANAGER_SERVICE_CONFIG",
                    __LINE__, "XQONLINE_SERVICE_MANAGER", u"LIST_LEAK", nullptr);
    Unlink();
    Fields.Clear();
}

void XQSERVICE_MANAGER_SERVICE_CONFIG::Unlink() {
    Next->Previous = Previous;
    Previous->Next = Next;
    Next = Previous = this;
}

void XQSERVICE_MANAGER_SERVICE_CONFIG::InitRateLimits() {
    MinThrottle = 25.0f;
    MaxThrottle = 35.0f;
    WindowCount = 0;
    LastTick = 0;
    Interval = 0.0f;
    RateLimitingDisabled = 0;
    constexpr uint32_t kDisabled = XQHash_Const8("RATE_LIMITING_DISABLED");
    if (Fields.FindField(kDisabled) != nullptr) {
        RateLimitingDisabled = Fields.GetBool8(kDisabled) != 0 ? 1 : 0;
        if (RateLimitingDisabled != 0) return;
    }
    // Seconds from the server: a negative or non-finite value counts as missing.
    auto f32 = [this](uint32_t key) {
        float v = Fields.FindField(key) != nullptr ? Fields.GetF32(key) : 0.0f;
        return v >= 0.0f && v <= 3.0e38f ? v : 0.0f;
    };
    auto count = [this](uint32_t key) { return Fields.FindField(key) != nullptr ? Fields.GetInt(key) : 0; };
    float low = f32(XQHash_Const8("MIN_THROTTLE"));
    float high = f32(XQHash_Const8("MAX_THROTTLE"));
    if (low > high) {
        float t = low;
        low = high;
        high = t;
    }
    if (low == 0.0f && high == 0.0f) high = 35.0f;
    MinThrottle = low;
    MaxThrottle = high;
    const struct {
        uint32_t sends, seconds;
    } keys[2] = {{XQHash_Const8("NARROW_NET_SENDS"), XQHash_Const8("NARROW_NET_SECONDS")},
                 {XQHash_Const8("WIDE_NET_SENDS"), XQHash_Const8("WIDE_NET_SECONDS")}};
    for (const auto& k : keys) {
        int32_t sends = count(k.sends);
        float seconds = f32(k.seconds);
        if (sends > 0 && seconds > 0.0f) {
            WINDOW& w = Windows[WindowCount++];
            w.Start = 0;
            w.Count = 0;
            w.Length = seconds;
            w.Limit = static_cast<uint32_t>(sends);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Signals and network status

uint32_t* XQONLINE_SERVICE_MANAGER::SIGNAL_HANDLER::Signal(uint32_t* result, uint32_t) {
    *result = XQONLINE_SENTINEL;
    return result;
}

void XQONLINE_SERVICE_MANAGER::SIGNAL_HANDLER::Unlink() {
    Next->Previous = Previous;
    Previous->Next = Next;
    Next = Previous = this;
}

void XQONLINE_SERVICE_MANAGER::NETWORK_LISTENER::Notify(uint32_t state) {
    if (Manager == nullptr || Network == nullptr) return;
    if (Network->GetMode() == XQONLINE_CONNECTIVITY_INTERNET && state != XQNETWORK_CONNECTED) {
        uint32_t result = 0;
        Manager->AbortAllRequests(&result, state);
    }
}

// ---------------------------------------------------------------------------------------------
// Construction

XQONLINE_SERVICE_MANAGER::XQONLINE_SERVICE_MANAGER(const XQONLINE_TIMER* timer, XQSYSTEM* system, XQHTTP* http,
                                                   XQHEAPINTERFACE* heap, XQNETWORK* network)
    : Timer(timer), System(system), Heap(heap), Http(http) {
    Listener.Manager = this;
    XQCriticalSection_Init(&SignalLock, 1);
    if (Timer == nullptr || System == nullptr || Http == nullptr || Heap == nullptr) return;
    if (!CreateParts(false)) {
        uint32_t result = 0;
        Deinit(&result, XQONLINE_OUT_OF_MEMORY);
        return;
    }
    LocalListEnabled = IsDevelopmentBuild();
    if (network != nullptr) {
        Listener.Network = network;
        uint32_t result = 0;
        network->AddStateListener(&result, &Listener);
    }
}

XQONLINE_SERVICE_MANAGER::XQONLINE_SERVICE_MANAGER(XQONLINE_SERVICE_MANAGER* source, XQHEAPINTERFACE* heap)
    : Heap(heap) {
    Listener.Manager = this;
    XQCriticalSection_Init(&SignalLock, 1);
    uint32_t failure = 0;
    if (source != nullptr) {
        Timer = source->Timer;
        System = source->System;
        Http = source->Http;
        LocalListEnabled = source->LocalListEnabled;
        MaxReplyBytes = source->MaxReplyBytes;
        Logging = source->Logging;
    }
    Source = source;
    if (Heap == nullptr) {
        failure = XQONLINE_NO_HEAP;
    } else if (Timer == nullptr) {
        failure = XQONLINE_NO_TIMER;
    } else if (System == nullptr) {
        failure = XQONLINE_NO_SYSTEM;
    } else if (Http == nullptr || source == nullptr || !source->IsReady()) {
        failure = XQONLINE_NO_HTTP;
    } else if (!CreateParts(true)) {
        failure = XQONLINE_OUT_OF_MEMORY;
    } else {
        XQCRITICAL_SECTION_SCOPE mine(&ConfigLock);
        XQCRITICAL_SECTION_SCOPE theirs(&source->ConfigLock);
        for (XQSERVICE_MANAGER_SERVICE_CONFIG* c = source->Configs->Next; c != source->Configs; c = c->Next) {
            XQSERVICE_MANAGER_SERVICE_CONFIG* copy = NewOn<XQSERVICE_MANAGER_SERVICE_CONFIG>(Heap, Heap);
            if (copy == nullptr) {
                failure = XQONLINE_OUT_OF_MEMORY;
                break;
            }
            copy->Fields.Assign(&c->Fields);
            copy->InitRateLimits();
            copy->Name = c->Name;
            copy->Next = Configs;
            copy->Previous = Configs->Previous;
            Configs->Previous->Next = copy;
            Configs->Previous = copy;
        }
        SessionKey = source->SessionKey;
        SecurityUserId = source->SecurityUserId;
        if (source->SessionText != nullptr) {
            size_t n = std::strlen(source->SessionText);
            SessionText = static_cast<char*>(XQHeap_Allocate(Heap, n + 1, 0, 0, kFileHash, __LINE__, 0));
            if (SessionText != nullptr) std::memcpy(SessionText, source->SessionText, n + 1);
        }
        Counter = source->Counter + kCopyCounterStep;
    }
    if (failure != 0) {
        uint32_t result = 0;
        Deinit(&result, failure);
    }
}

bool XQONLINE_SERVICE_MANAGER::CreateParts(bool copy) {
    if (Random != nullptr || Active != nullptr || Configs != nullptr) return false;
    Random = NewOn<XQRANDOM>(Heap, static_cast<uint32_t>(Timer->Ticks()));
    if (Random == nullptr) return false;
    XQCriticalSection_Init(&RequestLock, 1);
    HasRequestLock = true;
    Active = NewOn<XQONLINE_SERVICE_REQUEST>(Heap, nullptr, nullptr, 0, nullptr);
    if (Active == nullptr) return false;
    XQCriticalSection_Init(&ConfigLock, 1);
    HasConfigLock = true;
    auto makeIdle = [this] {
        Idle.Name = "not set";
        return XQEvent_Create(&Idle, 0) != 0;
    };
    if (!copy && !makeIdle()) return false;
    Configs = NewOn<XQSERVICE_MANAGER_SERVICE_CONFIG>(Heap, Heap);
    if (Configs == nullptr) return false;
    if (copy && !makeIdle()) return false;
    return true;
}

bool XQONLINE_SERVICE_MANAGER::ListsExist() const {
    return HasRequestLock && HasConfigLock && XQEvent_IsValid(&Idle) && Active != nullptr && Configs != nullptr;
}

bool XQONLINE_SERVICE_MANAGER::IsReady() const {
    return Timer != nullptr && System != nullptr && Heap != nullptr && Http != nullptr && Random != nullptr &&
           ListsExist() && ShuttingDown.load(std::memory_order_acquire) == 0;
}

void XQONLINE_SERVICE_MANAGER::DestroyParts() {
    DeleteOn(Random);
    Random = nullptr;
    if (HasRequestLock) XQCriticalSection_Destroy(&RequestLock);
    HasRequestLock = false;
    DeleteOn(Active);
    Active = nullptr;
    if (HasConfigLock) XQCriticalSection_Destroy(&ConfigLock);
    HasConfigLock = false;
    if (XQEvent_IsValid(&Idle)) XQEvent_Destroy(&Idle);
    DeleteOn(Configs);
    Configs = nullptr;
}

XQONLINE_SERVICE_MANAGER::~XQONLINE_SERVICE_MANAGER() {
    uint32_t result = 0;
    Deinit(&result, XQONLINE_DESTROYED);
    // Requests still in the list point at this manager, its heap and its lists: they were aborted
    // by Deinit and must leave before the parts go.
    if (ListsExist() && Active->Next != Active) WaitUntilIdle(&result);
    Listener.Unlink();
    SessionKey = 0;
    SecurityUserId = ~uint64_t{0};
    if (SessionText != nullptr) XQHeap_Free(SessionText);
    SessionText = nullptr;
    DestroyParts();
    Handlers.Unlink();
    XQCriticalSection_Destroy(&SignalLock);
}

uint32_t* XQONLINE_SERVICE_MANAGER::Deinit(uint32_t* result, uint32_t reason) {
    if (FirstDeinitReason == 0) FirstDeinitReason = reason;
    ShuttingDown.store(1, std::memory_order_release);
    if (ListsExist()) {
        uint32_t r = 0;
        AbortAllRequests(&r, reason);
        // Aborted transfers end quickly; a request nobody started or finished never leaves the list,
        // so the wait has a bound and what is left is reported.
        LeftAtDeinit = WaitUntilIdleFor(DeinitWaitSeconds);
        if (LeftAtDeinit != 0) {
            XQLog_Print("service_manager.cpp", "XQONLINE_SERVICE_MANAGER::Deinit", __LINE__, "XQONLINE_SERVICE_MANAGER",
                        u"LIST_LEAK", nullptr);
            XQFORMAT_ARGUMENTS<2> args{XQFormatArg(LeftAtDeinit), XQFormatArg(DeinitWaitSeconds)};
            XQLog_Print("service_manager.cpp", "XQONLINE_SERVICE_MANAGER::Deinit", __LINE__, "XQONLINE_SERVICE_MANAGER",
                        u"{0} requests still active after {1} s", args.List());
        }
        RemoveAllServiceConfigurations(&r);
        // Parts are kept until the destructor when requests are still in flight.
        if (Active->Next == Active) DestroyParts();
    } else if (Active == nullptr || Active->Next == Active) {
        DestroyParts();
    }
    *result = FirstDeinitReason;
    return result;
}

// ---------------------------------------------------------------------------------------------
// Session data

uint32_t* XQONLINE_SERVICE_MANAGER::SetSessionData(uint32_t* result, uint64_t sessionKey, uint64_t userId,
                                                   const char* sessionText) {
    if (ShuttingDown.load(std::memory_order_acquire) != 0 || !HasConfigLock) {
        *result = XQONLINE_NOT_READY;
        return result;
    }
    char* copy = nullptr;
    if (sessionText != nullptr) {
        size_t n = strnlen(sessionText, 0x7FFFFFFE);
        copy = static_cast<char*>(XQHeap_Allocate(Heap, n + 1, 0, 0, kFileHash, __LINE__, 0));
        if (copy != nullptr) {
            std::memcpy(copy, sessionText, n);
            copy[n] = 0;
        }
    }
    // Request threads read the session data: it changes under the configuration lock.
    char* old = nullptr;
    {
        XQCRITICAL_SECTION_SCOPE hold(&ConfigLock);
        SessionKey = sessionKey;
        SecurityUserId = userId;
        old = SessionText;
        SessionText = copy;
    }
    if (old != nullptr) XQHeap_Free(old);
    *result = XQONLINE_SUCCESS;
    return result;
}

uint64_t XQONLINE_SERVICE_MANAGER::GetSessionKey() {
    if (!HasConfigLock) return SessionKey;
    XQCRITICAL_SECTION_SCOPE hold(&ConfigLock);
    return SessionKey;
}

uint64_t XQONLINE_SERVICE_MANAGER::GetSecurityUserId() {
    if (!HasConfigLock) return SecurityUserId;
    XQCRITICAL_SECTION_SCOPE hold(&ConfigLock);
    return SecurityUserId;
}

// ---------------------------------------------------------------------------------------------
// Requests

uint32_t* XQONLINE_SERVICE_MANAGER::NewRequest(uint32_t* result, XQONLINE_SERVICE_REQUEST** out,
                                               const XQFIELDLIST* config) {
    uint64_t id = 0;
    {
        XQCRITICAL_SECTION_SCOPE hold(&RequestLock);
        id = Counter++;
    }
    XQONLINE_SERVICE_REQUEST* request = NewOn<XQONLINE_SERVICE_REQUEST>(Heap, this, Heap, id, config);
    if (request == nullptr) {
        *result = XQONLINE_OUT_OF_MEMORY;
        return result;
    }
    *out = request;
    *result = XQONLINE_SUCCESS;
    return result;
}

uint32_t* XQONLINE_SERVICE_MANAGER::CreateServiceRequest(uint32_t* result, XQONLINE_SERVICE_REQUEST** request,
                                                         uint32_t service) {
    if (!IsReady()) {
        *result = XQONLINE_NOT_READY;
        return result;
    }
    XQCRITICAL_SECTION_SCOPE hold(&ConfigLock);
    if (SessionKey == 0) {
        *result = XQONLINE_NO_SECURITY;
        return result;
    }
    if (Source != nullptr) SessionKey = Source->GetSessionKey();
    XQSERVICE_MANAGER_SERVICE_CONFIG* config = FindConfigLocked(service);
    if (config == nullptr) {
        *result = XQONLINE_SERVICE_NOT_FOUND;
        return result;
    }
    XQONLINE_SERVICE_REQUEST* made = nullptr;
    if (*NewRequest(result, &made, &config->Fields) != XQONLINE_SUCCESS) return result;
    uint32_t r = 0;
    made->Parameters.SetU64(&r, XQONLINE_KEY_SESSION_KEY, SessionKey);
    made->Parameters.SetU64(&r, XQONLINE_KEY_SECURITY_USER_ID, SecurityUserId);
    made->Parameters.SetString8(&r, XQONLINE_KEY_SESSION_TEXT, SessionText != nullptr ? SessionText : "");
    {
        XQCRITICAL_SECTION_SCOPE list(&RequestLock);
        made->Next = Active;
        made->Previous = Active->Previous;
        Active->Previous->Next = made;
        Active->Previous = made;
    }
    *request = made;
    return result;
}

uint32_t* XQONLINE_SERVICE_MANAGER::CreateRequest(uint32_t* result, XQONLINE_SERVICE_REQUEST** request,
                                                  uint32_t service, const char* uri, uint32_t protocol,
                                                  const char* requestType, uint32_t format) {
    if (!IsReady()) {
        *result = XQONLINE_NOT_READY;
        return result;
    }
    if (Source != nullptr) {
        uint64_t key = Source->GetSessionKey();
        XQCRITICAL_SECTION_SCOPE hold(&ConfigLock);
        SessionKey = key;
    }
    XQONLINE_SERVICE_REQUEST* made = nullptr;
    if (*NewRequest(result, &made, nullptr) != XQONLINE_SUCCESS) return result;
    uint32_t r = 0;
    XQFIELDLIST& p = made->Parameters;
    p.SetStringCrc(&r, XQONLINE_KEY_SERVICE_NAME, service);
    p.SetStringCrc(&r, XQONLINE_KEY_PROTOCOL, protocol);
    p.SetString8(&r, XQONLINE_KEY_REQUEST_TYPE, requestType != nullptr ? requestType : "");
    p.SetStringCrc(&r, XQONLINE_KEY_PACKET_FORMAT, format);
    p.SetString8(&r, XQONLINE_KEY_URI, uri != nullptr ? uri : "");
    if (requestType == nullptr) p.Remove(&r, XQONLINE_KEY_REQUEST_TYPE);
    if (uri == nullptr) p.Remove(&r, XQONLINE_KEY_URI);
    {
        XQCRITICAL_SECTION_SCOPE hold(&ConfigLock);
        p.SetU64(&r, XQONLINE_KEY_SESSION_KEY, SessionKey);
        p.SetU64(&r, XQONLINE_KEY_SECURITY_USER_ID, SecurityUserId);
        p.SetString8(&r, XQONLINE_KEY_SESSION_TEXT, SessionText != nullptr ? SessionText : "");
    }
    {
        XQCRITICAL_SECTION_SCOPE list(&RequestLock);
        made->Next = Active;
        made->Previous = Active->Previous;
        Active->Previous->Next = made;
        Active->Previous = made;
    }
    *request = made;
    return result;
}

uint32_t* XQONLINE_SERVICE_MANAGER::AbortRequest(uint32_t* result, uint64_t requestId, uint32_t reason) {
    if (!ListsExist()) {
        *result = XQONLINE_NOT_READY;
        return result;
    }
    XQCRITICAL_SECTION_SCOPE hold(&RequestLock);
    for (XQONLINE_SERVICE_REQUEST* r = Active->Next; r != Active; r = r->Next) {
        if (r->RequestId == requestId) return r->Abort(result, reason);
    }
    *result = XQONLINE_NO_SUCH_REQUEST;
    return result;
}

uint32_t* XQONLINE_SERVICE_MANAGER::AbortAllRequests(uint32_t* result, uint32_t reason) {
    if (!ListsExist()) {
        *result = XQONLINE_NOT_READY;
        return result;
    }
    XQCRITICAL_SECTION_SCOPE hold(&RequestLock);
    for (XQONLINE_SERVICE_REQUEST* r = Active->Next; r != Active; r = r->Next) {
        uint32_t ignored = 0;
        r->Abort(&ignored, reason);
    }
    *result = XQONLINE_SUCCESS;
    return result;
}

uint32_t* XQONLINE_SERVICE_MANAGER::WaitUntilIdle(uint32_t* result) {
    if (!ListsExist()) {
        *result = XQONLINE_NOT_READY;
        return result;
    }
    // Only the request-list lock is held, and never across the wait: a finishing request needs
    // the configuration lock for its throttle and the list lock to leave the list.
    XQCriticalSection_Enter(&RequestLock);
    while (Active->Next != Active) {
        XQEvent_Reset(&Idle);
        XQCriticalSection_Leave(&RequestLock);
        XQEvent_Wait(&Idle, XQEVENT_WAIT_FOREVER);
        XQCriticalSection_Enter(&RequestLock);
    }
    XQCriticalSection_Leave(&RequestLock);
    *result = XQONLINE_SUCCESS;
    return result;
}

int32_t XQONLINE_SERVICE_MANAGER::WaitUntilIdleFor(float seconds) {
    if (!ListsExist()) return 0;
    int64_t start = XQTime_GetTicks();
    double perTick = XQTime_GetSecondsPerTick();
    XQCriticalSection_Enter(&RequestLock);
    while (Active->Next != Active) {
        double left = seconds - static_cast<double>(XQTime_GetTicks() - start) * perTick;
        if (left <= 0.0) break;
        XQEvent_Reset(&Idle);
        XQCriticalSection_Leave(&RequestLock);
        double micro = left * 1e6;
        XQEvent_Wait(&Idle, micro < 1000.0 ? 1000u : static_cast<uint32_t>(micro < 4e9 ? micro : 4e9));
        XQCriticalSection_Enter(&RequestLock);
    }
    XQCriticalSection_Leave(&RequestLock);
    return ActiveRequestCount();
}

int32_t XQONLINE_SERVICE_MANAGER::ActiveRequestCount() {
    if (!ListsExist()) return 0;
    XQCRITICAL_SECTION_SCOPE hold(&RequestLock);
    int32_t n = 0;
    for (XQONLINE_SERVICE_REQUEST* r = Active->Next; r != Active; r = r->Next) ++n;
    return n;
}

void XQONLINE_SERVICE_MANAGER::ReleaseRequest(XQONLINE_SERVICE_REQUEST* request) {
    if (request == nullptr || !HasRequestLock) return;
    {
        XQCRITICAL_SECTION_SCOPE hold(&RequestLock);
        request->Next->Previous = request->Previous;
        request->Previous->Next = request->Next;
        request->Next = request->Previous = request;
    }
    DeleteOn(request);
    XQEvent_Set(&Idle, 0);
}

// ---------------------------------------------------------------------------------------------
// Configurations

XQSERVICE_MANAGER_SERVICE_CONFIG* XQONLINE_SERVICE_MANAGER::FindConfigLocked(uint32_t service) {
    for (XQSERVICE_MANAGER_SERVICE_CONFIG* c = Configs->Next; c != Configs; c = c->Next)
        if (c->Name == service) return c;
    return nullptr;
}

const XQFIELDLIST* XQONLINE_SERVICE_MANAGER::FindServiceConfiguration(uint32_t service) {
    if (!IsReady()) return nullptr;
    XQCRITICAL_SECTION_SCOPE hold(&ConfigLock);
    XQSERVICE_MANAGER_SERVICE_CONFIG* c = FindConfigLocked(service);
    return c != nullptr ? &c->Fields : nullptr;
}

uint32_t* XQONLINE_SERVICE_MANAGER::AddServiceConfiguration(uint32_t* result, const XQFIELDLIST* entries,
                                                            int32_t index) {
    if (!IsReady()) {
        *result = XQONLINE_NOT_READY;
        return result;
    }
    XQSERVICE_MANAGER_SERVICE_CONFIG* config = NewOn<XQSERVICE_MANAGER_SERVICE_CONFIG>(Heap, Heap);
    if (config == nullptr) {
        *result = XQONLINE_OUT_OF_MEMORY;
        return result;
    }
    uint32_t failure = 0;
    if (entries != nullptr) {
        uint32_t r = XQONLINE_SUCCESS;
        config->Fields.MergeElement(&r, entries, index);
        if (r != XQONLINE_SUCCESS) failure = r;
    }
    config->InitRateLimits();
    uint32_t name = 0;
    if (config->Fields.FindField(XQONLINE_KEY_SERVICE_NAME) != nullptr)
        config->Fields.GetStringCrc(&name, XQONLINE_KEY_SERVICE_NAME);
    config->Name = name;
    if (failure == 0 && name == 0) failure = XQONLINE_MISSING_SERVICE_NAME;
    if (failure != 0) {
        DeleteOn(config);
        *result = failure;
        return result;
    }
    {
        XQCRITICAL_SECTION_SCOPE hold(&ConfigLock);
        if (FindConfigLocked(name) != nullptr) {
            DeleteOn(config);  // the first configuration of a name stays
        } else {
            config->Next = Configs;
            config->Previous = Configs->Previous;
            Configs->Previous->Next = config;
            Configs->Previous = config;
            if (Logging) {
                XQSTRING text;
                text.Append8("SERVICE_MANAGER ADD ", -1);
                XQSTRING_SINK sink(&text);
                config->Fields.WriteJSON(&sink, nullptr);
                const char* line = text.GetText8();
                XQFORMAT_ARGUMENTS<1> args{XQFormatArg(line)};
                XQLog_Print("service_manager.cpp", "XQONLINE_SERVICE_MANAGER::AddServiceConfiguration", __LINE__,
                            "SERVICE_MANAGER", u"{0}", args.List());
            }
        }
    }
    *result = XQONLINE_SUCCESS;
    return result;
}

XQFIELDLIST* XQONLINE_SERVICE_MANAGER::ParseLocalServiceList(const char* text, XQHEAPINTERFACE* heap) {
    if (text == nullptr) return nullptr;
    // The list is an array at the root; the JSON reader reads objects, so it is read as a member.
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    if (*p != '[') return nullptr;
    size_t n = std::strlen(text);
    char* wrapped = static_cast<char*>(XQHeap_Allocate(heap, n + 16, 0, 0, kFileHash, __LINE__, 0));
    if (wrapped == nullptr) return nullptr;
    std::memcpy(wrapped, "{\"L\":", 5);
    std::memcpy(wrapped + 5, text, n);
    std::memcpy(wrapped + 5 + n, "}", 2);
    XQFIELDLIST parsed(heap);
    uint32_t r = 0;
    parsed.FromJSON(&r, wrapped, nullptr);
    XQHeap_Free(wrapped);
    if (r != XQONLINE_SUCCESS) return nullptr;
    constexpr uint32_t kList = XQHash_Const8("L");
    int32_t count = parsed.GetNumberOfElements(kList);
    if (count <= 0 || parsed.FindXQFieldListField(kList) == nullptr) return nullptr;
    XQFIELDLIST* list = NewOn<XQFIELDLIST>(heap, heap);
    if (list == nullptr) {
        XQLog_Print("service_manager.cpp", "XQONLINE_SERVICE_MANAGER::LoadLocalServiceConfigurations", __LINE__,
                    "XQONLINE", u"OUT_OF_MEMORY", nullptr);
        return nullptr;
    }
    static const struct {
        uint32_t key;
        const char16_t* missing;
    } kMembers[5] = {{XQONLINE_KEY_SERVICE_NAME, u"MISSING:SERVICE_NAME"},
                     {XQONLINE_KEY_URI, u"MISSING:URI"},
                     {XQONLINE_KEY_PROTOCOL, u"MISSING:PROTOCOL"},
                     {XQONLINE_KEY_REQUEST_TYPE, u"MISSING:REQUEST_TYPE"},
                     {XQONLINE_KEY_PACKET_FORMAT, u"MISSING:PACKET_FORMAT"}};
    for (int32_t i = 0; i < count; ++i) {
        const XQFIELDLIST* entry = parsed.GetXQFieldList(kList, i);
        const char* texts[5] = {};
        for (int m = 0; m < 5; ++m) {
            texts[m] = entry != nullptr && entry->FindString8Field(kMembers[m].key) != nullptr
                           ? entry->GetString8(kMembers[m].key)
                           : nullptr;
            if (texts[m] == nullptr) {
                XQLog_Print("service_manager.cpp", "XQONLINE_SERVICE_MANAGER::LoadLocalServiceConfigurations", __LINE__,
                            "XQONLINE", kMembers[m].missing, nullptr);
                DeleteOn(list);
                return nullptr;
            }
        }
        list->SetStringCrc(&r, XQONLINE_KEY_SERVICE_NAME, XQHash_String8(texts[0]), i);
        list->SetStringCrc(&r, XQONLINE_KEY_PROTOCOL, XQHash_String8(texts[2]), i);
        list->SetString8(&r, XQONLINE_KEY_REQUEST_TYPE, texts[3], i);
        list->SetStringCrc(&r, XQONLINE_KEY_PACKET_FORMAT, XQHash_String8(texts[4]), i);
        list->SetString8(&r, XQONLINE_KEY_URI, texts[1], i);
    }
    return list;
}

XQFIELDLIST* XQONLINE_SERVICE_MANAGER::LoadLocalServiceConfigurations() {
    if (!LocalListEnabled || Heap == nullptr) return nullptr;
    XQFILE* files = XQFILE::Get();
    if (files == nullptr) return nullptr;
    void* buffer = nullptr;
    uint64_t size = 0;
    uint32_t r = 0;
    files->Load(&r, "DEBUG:xqservicelist.json", Heap, &buffer, &size, 1);
    if (r != XQONLINE_SUCCESS || buffer == nullptr) {
        if (buffer != nullptr) XQHeap_Free(buffer);
        return nullptr;
    }
    XQFIELDLIST* list = ParseLocalServiceList(static_cast<const char*>(buffer), Heap);
    XQHeap_Free(buffer);
    return list;
}

uint32_t* XQONLINE_SERVICE_MANAGER::RemoveAllServiceConfigurations(uint32_t* result) {
    if (!ListsExist()) {
        *result = XQONLINE_NOT_READY;
        return result;
    }
    XQCRITICAL_SECTION_SCOPE hold(&ConfigLock);
    while (Configs->Next != Configs) {
        XQSERVICE_MANAGER_SERVICE_CONFIG* c = Configs->Next;
        c->Unlink();
        DeleteOn(c);
    }
    *result = XQONLINE_SUCCESS;
    return result;
}

uint32_t* XQONLINE_SERVICE_MANAGER::AddServiceConfigurations(uint32_t* result, const XQFIELDLIST* services) {
    if (services == nullptr) {
        *result = XQONLINE_NO_ENTRIES;
        return result;
    }
    if (!IsReady()) {
        *result = XQONLINE_NOT_READY;
        return result;
    }
    XQFIELDLIST* local = LoadLocalServiceConfigurations();
    uint32_t first = 0;
    auto note = [&first](uint32_t r) {
        if (first == 0 && r != XQONLINE_SUCCESS) first = r;
    };
    auto nameAt = [](const XQFIELDLIST* list, int32_t i) {
        uint32_t name = 0;
        const XQFIELDLIST_FIELD* f = list->FindField(XQONLINE_KEY_SERVICE_NAME);
        if (f != nullptr && i < f->Count()) list->GetStringCrc(&name, XQONLINE_KEY_SERVICE_NAME, i);
        return name;
    };
    {
        XQCRITICAL_SECTION_SCOPE hold(&ConfigLock);
        uint32_t r = 0;
        RemoveAllServiceConfigurations(&r);
        int32_t count = services->GetNumberOfElements(XQONLINE_KEY_SERVICE_NAME);
        int32_t localCount = local != nullptr ? local->GetNumberOfElements(XQONLINE_KEY_SERVICE_NAME) : 0;
        for (int32_t i = 0; i < count; ++i) {
            uint32_t name = nameAt(services, i);
            if (name == 0) continue;
            int32_t match = -1;
            for (int32_t j = 0; j < localCount && match < 0; ++j)
                if (nameAt(local, j) == name) match = j;
            if (match >= 0)
                note(*AddServiceConfiguration(&r, local, match));
            else
                note(*AddServiceConfiguration(&r, services, i));
        }
        for (int32_t j = 0; j < localCount; ++j) {
            uint32_t name = nameAt(local, j);
            if (name != 0 && FindConfigLocked(name) == nullptr) note(*AddServiceConfiguration(&r, local, j));
        }
    }
    DeleteOn(local);
    *result = first != 0 ? first : XQONLINE_SUCCESS;
    return result;
}

uint32_t* XQONLINE_SERVICE_MANAGER::ReplaceServiceConfigurations(uint32_t* result, const XQFIELDLIST* services) {
    if (!IsReady()) {
        *result = XQONLINE_NOT_READY;
        return result;
    }
    uint32_t r = 0;
    WaitUntilIdle(&r);
    XQCRITICAL_SECTION_SCOPE hold(&ConfigLock);
    RemoveAllServiceConfigurations(&r);
    return AddServiceConfigurations(result, services);
}

// ---------------------------------------------------------------------------------------------
// Signals

uint32_t* XQONLINE_SERVICE_MANAGER::AddSignalHandler(uint32_t* result, SIGNAL_HANDLER* handler) {
    if (handler == nullptr) {
        *result = XQONLINE_NULL;
        return result;
    }
    XQCRITICAL_SECTION_SCOPE hold(&SignalLock);
    handler->Unlink();
    handler->Next = &Handlers;
    handler->Previous = Handlers.Previous;
    Handlers.Previous->Next = handler;
    Handlers.Previous = handler;
    *result = XQONLINE_SUCCESS;
    return result;
}

uint32_t* XQONLINE_SERVICE_MANAGER::Signal(uint32_t* result, uint32_t signal) {
    XQCRITICAL_SECTION_SCOPE hold(&SignalLock);
    for (SIGNAL_HANDLER* h = Handlers.Next; h != &Handlers;) {
        SIGNAL_HANDLER* next = h->Next;
        uint32_t r = 0;
        h->Signal(&r, signal);
        h = next;
    }
    *result = XQONLINE_SUCCESS;
    return result;
}

// ---------------------------------------------------------------------------------------------
// Throttling

double XQONLINE_SERVICE_MANAGER::SecondsSince(uint64_t tick, uint64_t now) const {
    return static_cast<double>(now - tick) * Timer->SecondsPerTick();
}

float XQONLINE_SERVICE_MANAGER::RandomBetween(float low, float high) {
    float u = XQMath_RandomBitsToUnitFloat(Random->Next());
    return low + (high - low) * u;
}

uint32_t* XQONLINE_SERVICE_MANAGER::CheckThrottle(uint32_t* result, uint32_t service) {
    if (service == 0) {
        *result = XQONLINE_NO_SERVICE_NAME;
    } else if (!HasConfigLock) {
        *result = XQONLINE_NO_CONFIG_LOCK;
    } else if (Timer == nullptr) {
        *result = XQONLINE_NO_TIMER;
    } else if (Random == nullptr) {
        *result = XQONLINE_NO_GENERATOR;
    } else if (ShuttingDown.load(std::memory_order_acquire) != 0) {
        *result = XQONLINE_NOT_READY;
    } else {
        XQCRITICAL_SECTION_SCOPE hold(&ConfigLock);
        XQSERVICE_MANAGER_SERVICE_CONFIG scratch(Heap);
        XQSERVICE_MANAGER_SERVICE_CONFIG* c = Configs != nullptr ? FindConfigLocked(service) : nullptr;
        if (c == nullptr) {
            scratch.InitRateLimits();
            c = &scratch;
        }
        uint64_t now = static_cast<uint64_t>(Timer->Ticks());
        if (c->LastTick > now) c->LastTick = now;
        if (SecondsSince(c->LastTick, now) < c->Interval) {
            *result = XQONLINE_THROTTLED;
            return result;
        }
        c->Interval *= 0.5f;
        c->LastTick = now;
        for (int32_t i = 0; i < c->WindowCount; ++i) {
            XQSERVICE_MANAGER_SERVICE_CONFIG::WINDOW& w = c->Windows[i];
            if (w.Start > now) w.Start = now;
            if (SecondsSince(w.Start, now) >= w.Length) {
                w.Start = now;
                w.Count = 0;
            } else if (++w.Count >= w.Limit) {
                c->Interval = RandomBetween(c->MinThrottle, c->MaxThrottle);
                *result = XQONLINE_THROTTLED;
                return result;
            }
        }
        *result = XQONLINE_SUCCESS;
    }
    return result;
}

uint32_t* XQONLINE_SERVICE_MANAGER::StartThrottle(uint32_t* result, uint32_t service) {
    if (ShuttingDown.load(std::memory_order_acquire) != 0) {
        *result = XQONLINE_NOT_READY;
    } else if (service == 0) {
        *result = XQONLINE_NO_SERVICE_NAME;
    } else if (!HasConfigLock) {
        *result = XQONLINE_NO_CONFIG_LOCK;
    } else if (Configs == nullptr) {
        *result = XQONLINE_NO_CONFIG_LIST;
    } else if (Timer == nullptr) {
        *result = XQONLINE_NO_TIMER;
    } else if (Random == nullptr) {
        *result = XQONLINE_NO_GENERATOR;
    } else {
        XQCRITICAL_SECTION_SCOPE hold(&ConfigLock);
        XQSERVICE_MANAGER_SERVICE_CONFIG* c = FindConfigLocked(service);
        if (c != nullptr) {
            c->LastTick = static_cast<uint64_t>(Timer->Ticks());
            c->Interval = RandomBetween(c->MinThrottle, c->MaxThrottle);
        }
        *result = XQONLINE_SUCCESS;
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Status

uint32_t* XQONLINE_SERVICE_MANAGER::PrintStatus(uint32_t* result, XQSTRING* text) {
    if (!ListsExist() || text == nullptr) {
        *result = XQONLINE_NOT_READY;
        return result;
    }
    XQCRITICAL_SECTION_SCOPE hold(&RequestLock);
    uint64_t allocated = Heap->GetAllocatedBytes();
    XQFORMAT_ARGUMENTS<1> heapArgs{XQFormatArg(allocated)};
    XQString_FormatArgs(text, u"SERVICE_MANAGER:Heap:{0:d,}\n", heapArgs.List());
    for (XQONLINE_SERVICE_REQUEST* r = Active->Next; r != Active; r = r->Next) {
        char s0[16], s1[16], s2[16];
        const XQFIELDLIST& p = r->Parameters;
        uint32_t name = 0, protocol = 0, format = 0;
        if (p.FindField(XQONLINE_KEY_SERVICE_NAME) != nullptr) p.GetStringCrc(&name, XQONLINE_KEY_SERVICE_NAME);
        if (p.FindField(XQONLINE_KEY_PROTOCOL) != nullptr) p.GetStringCrc(&protocol, XQONLINE_KEY_PROTOCOL);
        if (p.FindField(XQONLINE_KEY_PACKET_FORMAT) != nullptr) p.GetStringCrc(&format, XQONLINE_KEY_PACKET_FORMAT);
        const char* uri = p.FindString8Field(XQONLINE_KEY_URI) != nullptr ? p.GetString8(XQONLINE_KEY_URI) : "";
        const char* type =
            p.FindString8Field(XQONLINE_KEY_REQUEST_TYPE) != nullptr ? p.GetString8(XQONLINE_KEY_REQUEST_TYPE) : "";
        const char* nameText = HashText(name, s0, sizeof s0);
        const char* protocolText = HashText(protocol, s1, sizeof s1);
        const char* formatText = HashText(format, s2, sizeof s2);
        XQFORMAT_ARGUMENTS<5> args{XQFormatArg(nameText), XQFormatArg(uri), XQFormatArg(protocolText),
                                   XQFormatArg(type), XQFormatArg(formatText)};
        XQString_FormatArgs(text, u" {0} {1} {2} {3} {4}\n", args.List());
    }
    *result = XQONLINE_SUCCESS;
    return result;
}

// ---------------------------------------------------------------------------------------------
// Report addresses

void XQONLINE_REPORT_URIS::AddReportUris(XQJSON_WRITER* writer) {
    if (writer == nullptr || Manager == nullptr || !Manager->IsReady()) return;
    static constexpr struct {
        uint32_t service;
        const char* member;
    } kUris[] = {{XQONLINE_SERVICE_REPORT, "REPORT_URI"},
                 {XQONLINE_SERVICE_FULL_REPORT, "FULL_REPORT_URI"},
                 {XQONLINE_SERVICE_CODESTATE_REPORT, "CODESTATE_URI"}};
    // A report may be assembled on a thread that failed while another holds the lock: never wait.
    if (XQCriticalSection_TryEnter(&Manager->ConfigLock) == 0) return;
    for (const auto& uri : kUris) {
        const XQFIELDLIST* config = Manager->FindServiceConfiguration(uri.service);
        if (config == nullptr || config->FindString8Field(XQONLINE_KEY_URI) == nullptr) continue;
        const char* text = config->GetString8(XQONLINE_KEY_URI);
        if (text != nullptr) writer->WriteString(uri.member, text);
    }
    XQCriticalSection_Leave(&Manager->ConfigLock);
}

// ---------------------------------------------------------------------------------------------
// The process's manager

namespace {

struct ONLINE_GLOBAL {
    XQHEAP* heap = nullptr;
    void* region = nullptr;
    XQONLINE_SERVICE_MANAGER* primary = nullptr;
    XQONLINE_SERVICE_MANAGER* secondary = nullptr;
    uint32_t useSecondary = 0;
    XQONLINE_REPORT_URIS* reportUris = nullptr;
};

constinit XQCRITICAL_SECTION g_globalLock = XQCRITICAL_SECTION_STATIC_INIT;
std::atomic<ONLINE_GLOBAL*> g_global{nullptr};

}  // namespace

XQONLINE_SERVICE_MANAGER* XQOnline_GetServiceManager() {
    ONLINE_GLOBAL* global = g_global.load(std::memory_order_acquire);
    if (global == nullptr) {
        XQCRITICAL_SECTION_SCOPE hold(&g_globalLock);
        global = g_global.load(std::memory_order_acquire);
        if (global == nullptr) {
            XQHEAPINTERFACE* parent = get_global_heap();
            global = NewOn<ONLINE_GLOBAL>(parent);
            if (global == nullptr) return nullptr;
            global->region = XQHeap_Allocate(parent, kGlobalHeapBytes, 16, 0, kFileHash, __LINE__, 0);
            if (global->region != nullptr) {
                global->heap = NewOn<XQHEAP>(parent, 0u, parent,
                                             "XQONLINE_SERVICE_MANAGER_GLOBAL::XQONLINE_SERVICE_MANAGER_GLOBAL");
                if (global->heap == nullptr ||
                    global->heap->_AddRegion(global->region, kGlobalHeapBytes, kFileHash, __LINE__, 0, parent) == 0) {
                    DeleteOn(global->heap);
                    global->heap = nullptr;
                    XQHeap_Free(global->region);
                    global->region = nullptr;
                }
            }
            if (global->heap != nullptr) {
                global->primary = NewOn<XQONLINE_SERVICE_MANAGER>(global->heap, XQOnline_EngineTimer(), XQSystem(),
                                                                  XQHTTP::Get(), global->heap, XQNetwork_Get());
                if (global->primary != nullptr && !global->primary->IsReady()) {
                    DeleteOn(global->primary);
                    global->primary = nullptr;
                }
                // The report senders upload through the process's manager from now on.
                if (global->primary != nullptr) XQOnlineReportSenders_Bind(global->primary);
                // Crash and assert reports name the report services' addresses.
                if (global->primary != nullptr) {
                    global->reportUris = NewOn<XQONLINE_REPORT_URIS>(global->heap, global->primary);
                    if (global->reportUris != nullptr) global->reportUris->Register();
                }
            }
            g_global.store(global, std::memory_order_release);
        }
    }
    if (global->useSecondary != 0 && global->secondary != nullptr) return global->secondary;
    return global->primary;
}
