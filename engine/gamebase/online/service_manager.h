#pragma once
// The online service manager: the registry through which the game talks to its online services
// over HTTPS. It keeps one configuration per named service (address, protocol, method, packet
// format, rate limits), creates service requests for them, keeps the requests in flight so that
// they can be aborted, throttles services that fail and carries the logged-in user's session
// data into every request.
//
//   XQONLINE_SERVICE_MANAGER* manager = XQOnline_GetServiceManager();
//   XQONLINE_SERVICE_REQUEST* request = nullptr;
//   uint32_t result = 0;
//   if (*manager->CreateServiceRequest(&result, &request, XQHash_Const8("LEAGUE")) == XQONLINE_SUCCESS) {
//       request->Fields.SetU32(&result, XQHash_Const8("SEASON"), 3);
//       request->RunBlocking(&result, &callback);
//   }

#include <atomic>
#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/boot/network.h"
#include "engine/base/diagnostics/assert_report.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/math/random.h"
#include "engine/base/threads/critical_section.h"
#include "engine/base/threads/thread_event.h"
#include "engine/base/typeid/base_class.h"

class XQHTTP;
class XQSTRING;
class XQSYSTEM;
class XQONLINE_SERVICE_REQUEST;
struct XQHEAPINTERFACE;

// Result codes.
inline constexpr uint32_t XQONLINE_SUCCESS = 0x504521A8u;
inline constexpr uint32_t XQONLINE_NULL = 0x135E11FBu;
inline constexpr uint32_t XQONLINE_NOT_READY = 0x65BFB3B6u;  // also: request destroyed unfinished
inline constexpr uint32_t XQONLINE_OUT_OF_MEMORY = 0x213A9091u;
inline constexpr uint32_t XQONLINE_NO_SECURITY = 0x4B69C76Bu;
inline constexpr uint32_t XQONLINE_SERVICE_NOT_FOUND = 0x4221AF76u;
inline constexpr uint32_t XQONLINE_NO_ENTRIES = 0x6105E078u;
inline constexpr uint32_t XQONLINE_MISSING_SERVICE_NAME = 0x1957541Cu;
inline constexpr uint32_t XQONLINE_NO_SERVICE_NAME = 0x76CAAB3Du;
inline constexpr uint32_t XQONLINE_THROTTLED = 0x75482638u;
inline constexpr uint32_t XQONLINE_NO_TIMER = 0x4D085BB3u;
inline constexpr uint32_t XQONLINE_NO_HEAP = 0x67ED21B0u;
inline constexpr uint32_t XQONLINE_NO_SYSTEM = 0x5D0EF28Au;
inline constexpr uint32_t XQONLINE_NO_HTTP = 0x4DBC0EE3u;
inline constexpr uint32_t XQONLINE_NOT_FOUND = 0x4B5E8527u;
inline constexpr uint32_t XQONLINE_NO_SUCH_REQUEST = 0x53EFA519u;
inline constexpr uint32_t XQONLINE_NO_CONFIG_LOCK = 0xEC76FA78u;
inline constexpr uint32_t XQONLINE_NO_CONFIG_LIST = 0x82392BBDu;
inline constexpr uint32_t XQONLINE_NO_GENERATOR = 0x77A4ECC6u;
inline constexpr uint32_t XQONLINE_ALREADY_INITIALIZED = 0xBA484D66u;
inline constexpr uint32_t XQONLINE_SENTINEL = 0x3E057203u;
inline constexpr uint32_t XQONLINE_DESTROYED = 0x17C27436u;   // reason of the destructor's Deinit
inline constexpr uint32_t XQONLINE_SIGNAL_401 = 0x52BBA297u;  // hash of "401"
inline constexpr uint32_t XQONLINE_NETWORK_KIND_DEFAULT = 0xBF1BD351u;
inline constexpr uint32_t XQONLINE_CONNECTIVITY_INTERNET = 0xBAC0DC1Du;

// Packet formats.
inline constexpr uint32_t XQONLINE_FORMAT_JSON = 0x5D92C8F1u;
inline constexpr uint32_t XQONLINE_FORMAT_FIELDLIST = 0xB6C95773u;
inline constexpr uint32_t XQONLINE_FORMAT_RAW = 0x8C1499DFu;

// Configuration and parameter keys.
inline constexpr uint32_t XQONLINE_KEY_SERVICE_NAME = XQHash_Const8("SERVICE_NAME");
inline constexpr uint32_t XQONLINE_KEY_URI = XQHash_Const8("URI");
inline constexpr uint32_t XQONLINE_KEY_PROTOCOL = XQHash_Const8("PROTOCOL");
inline constexpr uint32_t XQONLINE_KEY_REQUEST_TYPE = XQHash_Const8("REQUEST_TYPE");
inline constexpr uint32_t XQONLINE_KEY_PACKET_FORMAT = XQHash_Const8("PACKET_FORMAT");
inline constexpr uint32_t XQONLINE_KEY_SECURITY_USER_ID = XQHash_Const8("SECURITY_USER_ID");
inline constexpr uint32_t XQONLINE_KEY_SESSION_KEY = 0x31783019u;
inline constexpr uint32_t XQONLINE_KEY_NO_SESSION_KEY = 0xC04C1471u;
inline constexpr uint32_t XQONLINE_KEY_SESSION_TEXT = 0x6051B188u;
inline constexpr uint32_t XQONLINE_KEY_USER_AGENT = 0x2864403Au;
inline constexpr uint32_t XQONLINE_KEY_NO_BODY = 0x4BC071B9u;
inline constexpr uint32_t XQONLINE_KEY_JSON_NAMES = 0x6E653549u;
inline constexpr uint32_t XQONLINE_KEY_RESULT_OPTIONAL = 0xCAC2F594u;
inline constexpr uint32_t XQONLINE_KEY_RESULT = XQHash_Const8("RESULT");
inline constexpr uint32_t XQONLINE_KEY_HTTP_GET_OFFSET = XQHash_Const8("HTTP_GET_OFFSET");
inline constexpr uint32_t XQONLINE_KEY_HTTP_GET_SIZE = XQHash_Const8("HTTP_GET_SIZE");
inline constexpr uint32_t XQONLINE_KEY_EXTRA_DATA_SIZE = XQHash_Const8("EXTRA_DATA_SIZE");
inline constexpr uint32_t XQONLINE_KEY_OPTIONAL_HEADER = XQHash_Const8("OPTIONAL_HEADER");
inline constexpr uint32_t XQONLINE_KEY_OPTIONAL_HEADER_VALUE = XQHash_Const8("OPTIONAL_HEADER_VALUE");

// Service names of the three report senders' uploads.
inline constexpr uint32_t XQONLINE_SERVICE_DEBUG_MESSAGES = 0xFA02D263u;
inline constexpr uint32_t XQONLINE_SERVICE_REPORT_MESSAGES = 0x2E8C459Du;
inline constexpr uint32_t XQONLINE_SERVICE_TELEMETRY = 0x8416A331u;

// The clock a manager measures time with; tests give one of their own.
struct XQONLINE_TIMER {
    int64_t (*Ticks)();
    double (*SecondsPerTick)();
};
// The engine clock.
const XQONLINE_TIMER* XQOnline_EngineTimer();

// One registered service: its configuration fields and its rate-limit state.
struct XQSERVICE_MANAGER_SERVICE_CONFIG {
    struct WINDOW {
        uint64_t Start = 0;
        uint32_t Count = 0;
        float Length = 1.0f;
        uint32_t Limit = 10;
    };
    explicit XQSERVICE_MANAGER_SERVICE_CONFIG(XQHEAPINTERFACE* heap) : Fields(heap) {}
    ~XQSERVICE_MANAGER_SERVICE_CONFIG();
    XQSERVICE_MANAGER_SERVICE_CONFIG(const XQSERVICE_MANAGER_SERVICE_CONFIG&) = delete;
    XQSERVICE_MANAGER_SERVICE_CONFIG& operator=(const XQSERVICE_MANAGER_SERVICE_CONFIG&) = delete;
    // Reads the rate-limit keys of the fields (defaults when absent).
    void InitRateLimits();
    void Unlink();

    XQSERVICE_MANAGER_SERVICE_CONFIG* Next = this;
    XQSERVICE_MANAGER_SERVICE_CONFIG* Previous = this;
    XQFIELDLIST Fields;
    uint64_t LastTick = 0;
    uint32_t Name = 0;
    float Interval = 0.0f;
    int32_t RateLimitingDisabled = 0;
    float MinThrottle = 25.0f;
    float MaxThrottle = 35.0f;
    int32_t WindowCount = 0;
    WINDOW Windows[2];
};

class XQONLINE_SERVICE_MANAGER : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0x4908BDC3u;
    XQBASECLASS_TYPE_OPERATIONS(XQONLINE_SERVICE_MANAGER, XQBASECLASS);

    // Told of manager signals (the "401" signal of a request that got HTTP status 401).
    class SIGNAL_HANDLER : public XQBASECLASS {
    public:
        static constexpr uint32_t TYPE_ID = 0x3B4D316Fu;
        XQBASECLASS_TYPE_OPERATIONS(SIGNAL_HANDLER, XQBASECLASS);
        SIGNAL_HANDLER() = default;
        ~SIGNAL_HANDLER() override { Unlink(); }
        SIGNAL_HANDLER(const SIGNAL_HANDLER&) = delete;
        SIGNAL_HANDLER& operator=(const SIGNAL_HANDLER&) = delete;
        virtual uint32_t* Signal(uint32_t* result, uint32_t signal);
        void Unlink();

        SIGNAL_HANDLER* Next = this;
        SIGNAL_HANDLER* Previous = this;
    };

    class NETWORK_LISTENER : public XQNETWORK::STATE_LISTENER {
    public:
        static constexpr uint32_t TYPE_ID = 0xEBA3CFC1u;
        XQBASECLASS_TYPE_OPERATIONS(NETWORK_LISTENER, XQNETWORK::STATE_LISTENER);
        void Notify(uint32_t state) override;
        XQONLINE_SERVICE_MANAGER* Manager = nullptr;
        XQNETWORK* Network = nullptr;
    };

    // A primary manager. `network` (may be null) is the network object whose status changes
    // abort requests in flight.
    XQONLINE_SERVICE_MANAGER(const XQONLINE_TIMER* timer, XQSYSTEM* system, XQHTTP* http, XQHEAPINTERFACE* heap,
                             XQNETWORK* network);
    // A copy of `source` (its configurations and session data) on a heap of its own, for a match.
    XQONLINE_SERVICE_MANAGER(XQONLINE_SERVICE_MANAGER* source, XQHEAPINTERFACE* heap);
    ~XQONLINE_SERVICE_MANAGER() override;
    XQONLINE_SERVICE_MANAGER(const XQONLINE_SERVICE_MANAGER&) = delete;
    XQONLINE_SERVICE_MANAGER& operator=(const XQONLINE_SERVICE_MANAGER&) = delete;

    bool IsReady() const;

    virtual uint32_t* CreateServiceRequest(uint32_t* result, XQONLINE_SERVICE_REQUEST** request, uint32_t service);
    virtual uint32_t* CreateRequest(uint32_t* result, XQONLINE_SERVICE_REQUEST** request, uint32_t service,
                                    const char* uri, uint32_t protocol, const char* requestType, uint32_t format);

    uint32_t* SetSessionData(uint32_t* result, uint64_t sessionKey, uint64_t userId, const char* sessionText);
    uint64_t GetSessionKey();
    uint64_t GetSecurityUserId();

    uint32_t* AddServiceConfiguration(uint32_t* result, const XQFIELDLIST* entries, int32_t index);
    uint32_t* AddServiceConfigurations(uint32_t* result, const XQFIELDLIST* services);
    uint32_t* ReplaceServiceConfigurations(uint32_t* result, const XQFIELDLIST* services);
    uint32_t* RemoveAllServiceConfigurations(uint32_t* result);
    const XQFIELDLIST* FindServiceConfiguration(uint32_t service);
    // The local service list file as a multi-element field list (on the manager's heap, the
    // caller destroys it), or null. Read in development builds only (LocalListEnabled).
    XQFIELDLIST* LoadLocalServiceConfigurations();
    // Parses a local service list text; null when it is not a non-empty array of complete entries.
    static XQFIELDLIST* ParseLocalServiceList(const char* text, XQHEAPINTERFACE* heap);

    uint32_t* AbortRequest(uint32_t* result, uint64_t requestId, uint32_t reason);
    uint32_t* AbortAllRequests(uint32_t* result, uint32_t reason);
    uint32_t* WaitUntilIdle(uint32_t* result);
    // Waits at most `seconds`; the requests still active afterwards.
    int32_t WaitUntilIdleFor(float seconds);
    int32_t ActiveRequestCount();
    void ReleaseRequest(XQONLINE_SERVICE_REQUEST* request);

    uint32_t* AddSignalHandler(uint32_t* result, SIGNAL_HANDLER* handler);
    uint32_t* Signal(uint32_t* result, uint32_t signal);

    uint32_t* CheckThrottle(uint32_t* result, uint32_t service);
    uint32_t* StartThrottle(uint32_t* result, uint32_t service);

    uint32_t* PrintStatus(uint32_t* result, XQSTRING* text);
    uint32_t* Deinit(uint32_t* result, uint32_t reason);

    XQHEAPINTERFACE* GetHeap() const { return Heap; }
    XQHTTP* GetHttp() const { return Http; }

    // Settings. The local service list is read only where this is set (development builds; the
    // primary manager sets it from the build flavour). The largest reply a request accepts into
    // memory; a larger announcement fails the request before anything is allocated.
    bool LocalListEnabled = false;
    uint64_t MaxReplyBytes = 64ull << 20;
    // Logged "did not set RESULT" lines and similar go to the log when set.
    bool Logging = true;
    // How long Deinit waits for aborted requests to leave; those still active afterwards are
    // logged and counted in LeftAtDeinit (the parts stay until the destructor, which waits for them).
    float DeinitWaitSeconds = 5.0f;
    int32_t LeftAtDeinit = 0;

    const XQONLINE_TIMER* Timer = nullptr;
    XQSYSTEM* System = nullptr;
    XQHEAPINTERFACE* Heap = nullptr;
    XQHTTP* Http = nullptr;
    XQONLINE_SERVICE_MANAGER* Source = nullptr;
    XQRANDOM* Random = nullptr;
    XQCRITICAL_SECTION RequestLock{};
    bool HasRequestLock = false;
    XQTHREADEVENT Idle;
    XQONLINE_SERVICE_REQUEST* Active = nullptr;  // sentinel of the active list
    XQCRITICAL_SECTION ConfigLock{};
    bool HasConfigLock = false;
    XQSERVICE_MANAGER_SERVICE_CONFIG* Configs = nullptr;  // sentinel of the configuration list
    uint64_t SessionKey = 0;
    uint64_t SecurityUserId = 0;
    char* SessionText = nullptr;
    uint64_t Counter = 1;
    uint32_t FirstDeinitReason = 0;
    uint32_t NetworkKind = XQONLINE_NETWORK_KIND_DEFAULT;
    std::atomic<uint32_t> ShuttingDown{0};
    NETWORK_LISTENER Listener;
    XQCRITICAL_SECTION SignalLock{};
    SIGNAL_HANDLER Handlers;

private:
    bool CreateParts(bool copy);
    bool ListsExist() const;
    uint32_t* NewRequest(uint32_t* result, XQONLINE_SERVICE_REQUEST** out, const XQFIELDLIST* config);
    XQSERVICE_MANAGER_SERVICE_CONFIG* FindConfigLocked(uint32_t service);
    double SecondsSince(uint64_t tick, uint64_t now) const;
    float RandomBetween(float low, float high);
    void DestroyParts();
};

// Services whose addresses a crash or assert report carries, and the report members they fill.
inline constexpr uint32_t XQONLINE_SERVICE_REPORT = 0xF097296Fu;            // "REPORT_URI"
inline constexpr uint32_t XQONLINE_SERVICE_FULL_REPORT = 0x62BD025Au;       // "FULL_REPORT_URI"
inline constexpr uint32_t XQONLINE_SERVICE_CODESTATE_REPORT = 0x1ACFFEBAu;  // "CODESTATE_URI"

// The report plug-in of the process's manager: while a crash or assert report is assembled it adds
// the "URI" of each report service the manager has a configuration for. A report assembled while
// another thread holds the configuration lock goes without them rather than wait.
class XQONLINE_REPORT_URIS : public XQDEBUGMESSAGE_XQASSERT_PLUGIN {
public:
    explicit XQONLINE_REPORT_URIS(XQONLINE_SERVICE_MANAGER* manager) : Manager(manager) {}
    void AddToReport(XQJSON_WRITER* writer) override { AddReportUris(writer); }
    void AddReportUris(XQJSON_WRITER* writer);
    XQONLINE_SERVICE_MANAGER* Manager;
};

// The process's manager (created on first use with its 32 MiB heap), or null when that failed.
XQONLINE_SERVICE_MANAGER* XQOnline_GetServiceManager();
