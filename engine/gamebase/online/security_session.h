#pragma once
// The security session: logs the first-party user in to the online services and keeps the login
// valid. On its own thread ("SECURITY_SESSION", 16 ms ticks) it posts a login ("<base>/login")
// or, while logged in, an update ("<base>/update") as a binary field list, takes the session key,
// the service list, feature-code overrides and the server configuration from the reply, hands
// the key to the service manager and refreshes before the key expires. A user change, language
// change, lost network or a 401 from any service makes it log in again.

#include <atomic>
#include <cstdint>

#include "engine/base/boot/network.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/system/system.h"
#include "engine/base/threads/critical_section.h"
#include "engine/base/threads/thread.h"
#include "engine/gamebase/online/service_request.h"

class XQONLINE_FIRST_PARTY;
class XQFEATURECODES;
class XQCONFIG_MANAGER;

inline constexpr uint32_t XQSECURITY_NO_USER = 0x5757D518u;
inline constexpr uint32_t XQSECURITY_NO_FIRST_PARTY_ONLINE = 0x83C78E03u;
inline constexpr uint32_t XQSECURITY_NOT_SUPPORTED = 0xDF7F513Eu;
inline constexpr uint32_t XQSECURITY_PLATFORM_NOT_READY = 0x35E26CE6u;
inline constexpr uint32_t XQSECURITY_WAITING = 0x579F73B4u;
inline constexpr uint32_t XQSECURITY_INVALID_SESSION_KEY = 0x6513AD58u;
inline constexpr uint32_t XQSECURITY_NO_SESSION_DATA = 0x8D28929Eu;
inline constexpr uint32_t XQSECURITY_UNKNOWN_SIGNAL = 0x5589AAF8u;
inline constexpr uint32_t XQSECURITY_ENVIRONMENT_CHANGED = 0x49972B20u;
inline constexpr uint32_t XQSECURITY_LANGUAGE_CHANGED = 0x8A9AB726u;
inline constexpr uint32_t XQSECURITY_USERS_CHANGED = 0x10A2C58Eu;
inline constexpr uint32_t XQSECURITY_NETWORK_LOST = 0x6650C7B8u;
inline constexpr uint32_t XQSECURITY_PLATFORM_REFRESH = 0x11AFAABBu;
inline constexpr uint32_t XQSECURITY_THREAD_NOT_STARTED = 0x0C1B5AD5u;
inline constexpr uint32_t XQSECURITY_NEW_LOGIN = 0x11F09314u;
inline constexpr uint32_t XQSECURITY_NEW_TOKEN = 0xE4CFF93Fu;

// Reply and body keys.
inline constexpr uint32_t XQSECURITY_KEY_EXPIRY = 0xE9824107u;
inline constexpr uint32_t XQSECURITY_KEY_SERVER_VALUE = 0x93F13B2Du;
inline constexpr uint32_t XQSECURITY_KEY_REPLY_WORD = 0x5C2E7346u;
inline constexpr uint32_t XQSECURITY_KEY_PRODUCT = 0x109264E0u;
inline constexpr uint32_t XQSECURITY_KEY_AUTH_TOKEN = 0x9F26E847u;
inline constexpr uint32_t XQSECURITY_KEY_AUTH_TICKET = 0xF5BDA135u;
inline constexpr uint32_t XQSECURITY_KEY_STEAM_TICKET = 0xF8B2BE71u;
// Feature codes: the login base URL override (development files only) and the refresh interval.
inline constexpr uint32_t XQSECURITY_CODE_BASE_URL = 0xBFAC7149u;
inline constexpr uint32_t XQSECURITY_CODE_REFRESH = 0x3E0D1115u;
// The service whose URI, when configured, takes the place of "<base>/update".
inline constexpr uint32_t XQSECURITY_SERVICE_UPDATE = 0xB5C3A734u;

// The host of the default login URL: a setting, loopback unless configured, so that a game
// nobody configured sends nothing off the machine.
const char* XQOnline_SecurityHost();
void XQOnline_SetSecurityHost(const char* host);
// A 64-bit digest of a session key, sent in its place wherever a key would be logged or kept.
uint64_t XQOnline_SessionKeyDigest(uint64_t key);

class XQONLINE_SECURITY_SESSION : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = 0xB453F173u;
    XQBASECLASS_TYPE_OPERATIONS(XQONLINE_SECURITY_SESSION, XQBASECLASS);

    // Told of every login result (and, on registration after a login, of the session data).
    class APPLICATION_CALLBACK {
    public:
        APPLICATION_CALLBACK() = default;
        virtual ~APPLICATION_CALLBACK();
        APPLICATION_CALLBACK(const APPLICATION_CALLBACK&) = delete;
        APPLICATION_CALLBACK& operator=(const APPLICATION_CALLBACK&) = delete;
        virtual void OnLogin(const XQFIELDLIST* reply) { (void)reply; }
        APPLICATION_CALLBACK* Next = this;
        APPLICATION_CALLBACK* Previous = this;
        XQONLINE_SECURITY_SESSION* Session = nullptr;
    };

    class REQUEST_CALLBACK : public XQONLINE_SERVICE_REQUEST::CALLBACK {
    public:
        static constexpr uint32_t TYPE_ID = 0x670EAC47u;
        XQBASECLASS_TYPE_OPERATIONS(REQUEST_CALLBACK, XQONLINE_SERVICE_REQUEST::CALLBACK);
        REQUEST_CALLBACK(XQONLINE_SECURITY_SESSION* session, XQHEAPINTERFACE* heap);
        uint32_t* ResultCallback(uint32_t* result, uint32_t service, XQFIELDLIST* reply) override;
        XQONLINE_SECURITY_SESSION* Session;
        XQFIELDLIST Reply;
    };

    class SIGNAL_HANDLER : public XQONLINE_SERVICE_MANAGER::SIGNAL_HANDLER {
    public:
        uint32_t* Signal(uint32_t* result, uint32_t signal) override;
        XQONLINE_SECURITY_SESSION* Session = nullptr;
    };

    // Language changes of the system record: the next tick logs in again in the new language.
    class LANGUAGE_LISTENER : public XQSYSTEM_OBSERVER {
    public:
        static constexpr uint32_t TYPE_ID = 0x70EB911Cu;
        void OnLanguageChanged(XQSYSTEM* system, uint32_t language) override;
        XQONLINE_SECURITY_SESSION* Session = nullptr;
    };

    // State changes of the network object: losing the connection makes the next tick log in
    // again from the start.
    class NETWORK_LISTENER : public XQNETWORK::STATE_LISTENER {
    public:
        static constexpr uint32_t TYPE_ID = 0xC812D72Du;
        XQBASECLASS_TYPE_OPERATIONS(NETWORK_LISTENER, XQNETWORK::STATE_LISTENER);
        void Notify(uint32_t state) override;
        XQONLINE_SECURITY_SESSION* Session = nullptr;
    };

    class THREAD : public XQTHREAD {
    public:
        uint32_t Run(int32_t, void*) override;
        XQONLINE_SECURITY_SESSION* Session = nullptr;
        std::atomic<int> StopFlag{0};
    };

    XQONLINE_SECURITY_SESSION(const char* baseUrl, XQONLINE_SERVICE_MANAGER* manager, XQONLINE_FIRST_PARTY* firstParty,
                              XQFEATURECODES* featureCodes, XQCONFIG_MANAGER* config, XQHEAPINTERFACE* heap,
                              XQSYSTEM* system = nullptr, XQNETWORK* network = nullptr);
    ~XQONLINE_SECURITY_SESSION() override;
    XQONLINE_SECURITY_SESSION(const XQONLINE_SECURITY_SESSION&) = delete;
    XQONLINE_SECURITY_SESSION& operator=(const XQONLINE_SECURITY_SESSION&) = delete;

    uint32_t* StartThread(uint32_t* result);
    void StopThread();
    // One tick: answers WAITING, IN_PROGRESS, SUCCESS or the reason the session stays logged out.
    uint32_t* Update(uint32_t* result);
    uint32_t* Reset(uint32_t* result, uint32_t reason, int kind);

    void RegisterApplicationCallback(APPLICATION_CALLBACK* callback);
    void UnregisterApplicationCallback(APPLICATION_CALLBACK* callback);
    uint32_t* GetSessionData(uint32_t* result, XQFIELDLIST* out);
    bool HasSessionKey();
    uint32_t GetEnvironment() const { return Environment; }
    uint32_t* PrintStatus(uint32_t* result, XQSTRING* text);

    // Flags the next tick acts on.
    void OnUsersChanged() { UsersChanged.store(1); }
    void OnLanguageChanged(uint32_t language) {
        Language.store(language);
        LanguageChanged.store(1);
    }
    // A status that is neither CONNECTED nor INTERNET counts as a lost network.
    void OnNetworkStatus(uint32_t status);

    // Applies a finished reply (the pending request's); public for tests and fuzzing.
    uint32_t* ApplyReply(uint32_t* result, const XQFIELDLIST* reply);
    // Seconds until the next refresh for a reply: its expiry after its server time, within the
    // refresh interval and 8 hours.
    float RefreshSeconds(const XQFIELDLIST* reply);

    // Set when the server's environment changed: the process should quit (non-zero exit code)
    // and the next start wipes "TMP:", "CDN:" and "SYNC:" (recorded in "PLS:env").
    std::atomic<int> QuitRequested{0};

    XQCRITICAL_SECTION DataLock{};
    XQCRITICAL_SECTION CallbackLock{};
    XQCRITICAL_SECTION SessionLock{};
    THREAD Thread;
    XQONLINE_SERVICE_MANAGER* Manager;
    XQONLINE_FIRST_PARTY* FirstParty;
    XQFEATURECODES* FeatureCodes;
    XQCONFIG_MANAGER* Config;
    XQHEAPINTERFACE* Heap;
    REQUEST_CALLBACK* Pending = nullptr;
    XQFIELDLIST* SessionData = nullptr;
    uint64_t LastLoggedUserId = ~uint64_t{0};
    XQFIELDLIST LoginPlatform;
    XQFIELDLIST UpdatePlatform;
    uint32_t LastPlatformError = 0;
    SIGNAL_HANDLER Signals;
    uint64_t SessionKey = 0;
    uint64_t PreviousKey = 0;
    uint64_t UserId = ~uint64_t{0};
    char PlatformText[4096] = {};
    int64_t LastTick = 0;
    uint64_t ServicesHash = 0;
    APPLICATION_CALLBACK Callbacks{};  // list head (its OnLogin is never called)
    char BaseUrl[1024] = {};
    uint64_t Product = 0x8022;
    int64_t LoginTime = 0;
    int64_t TokenTime = 0;
    uint64_t ServerValue = 0;
    uint32_t Environment = 0;
    std::atomic<uint32_t> Language{0};
    uint32_t SkuId = 0xAB929B8Du;
    float Countdown = 0.0f;
    std::atomic<int> UsersChanged{0};
    std::atomic<int> LanguageChanged{0};
    std::atomic<int> NetworkLost{0};
    std::atomic<int> PlatformRefresh{0};
    uint32_t ReplyWord = 0;
    uint32_t LastError = 0;
    char LastHttpError[512] = {};
    bool ServerTimeKnown = false;
    int64_t ServerTimeOffset = 0;
    // The system record the server time goes to and whose language is followed (may be null).
    XQSYSTEM* System = nullptr;
    LANGUAGE_LISTENER LanguageListener;
    NETWORK_LISTENER NetworkListener;

private:
    void ClearLocked(int kind);
    uint32_t StartRequest(uint64_t userId, const char* platformText, const char* userName);
    uint32_t UpdateRequest();
    uint32_t RefillPlatformData();
    void SendLoginEvent(uint64_t key, int64_t serverTime);
    void SaveEnvironment(uint32_t environment, bool wipePending);
};

// The process's session, created and started on first use; null when that failed.
XQONLINE_SECURITY_SESSION* XQOnline_GetSecuritySession();
