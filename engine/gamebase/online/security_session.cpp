#include "engine/gamebase/online/security_session.h"

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/config/config_manager.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/featurecode/feature_codes.h"
#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"
#include "engine/base/net/http.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/string_sink.h"
#include "engine/base/system/clock.h"
#include "engine/base/system/system.h"
#include "engine/gamebase/online/event/online_event.h"
#include "engine/gamebase/online/firstparty/first_party.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("security_session.cpp");
constexpr uint32_t kKeySessionKey = XQHash_Const8("SESSION_KEY");
constexpr uint32_t kKeySystemTime = XQHash_Const8("SYSTEM_TIME");
constexpr uint32_t kKeyFirstOnline = XQHash_Const8("FIRST_ONLINE");
constexpr uint32_t kKeyServicesHash = XQHash_Const8("SERVICES_HASH");
constexpr uint32_t kKeyServices = XQHash_Const8("SERVICES");
constexpr uint32_t kKeyEnvironment = XQHash_Const8("ENVIRONMENT_NAME");
constexpr uint32_t kKeyFeatureCodes = XQHash_Const8("FEATURECODES");
constexpr uint32_t kKeyConfig = XQHash_Const8("XQCONFIG");
constexpr uint32_t kKeyHttpBody = XQHash_Const8("HTTP_BODY");
constexpr uint32_t kSignal401 = XQONLINE_SIGNAL_401;
constexpr uint32_t kInternet = XQHash_Const8("INTERNET");
constexpr const char* kEnvPath = "PLS:env";

char g_host[256] = "127.0.0.1";
XQCRITICAL_SECTION g_hostLock = XQCRITICAL_SECTION_STATIC_INIT;

bool Has(const XQFIELDLIST* list, uint32_t key) { return list != nullptr && list->FindField(key) != nullptr; }

int64_t DateOf(const XQFIELDLIST* list, uint32_t key) {
    XQDATE d = 0;
    if (Has(list, key)) list->GetXQDate(&d, key);
    return d;
}

}  // namespace

const char* XQOnline_SecurityHost() { return g_host; }

void XQOnline_SetSecurityHost(const char* host) {
    XQCRITICAL_SECTION_SCOPE hold(&g_hostLock);
    std::snprintf(g_host, sizeof g_host, "%s", host != nullptr && host[0] != 0 ? host : "127.0.0.1");
}

uint64_t XQOnline_SessionKeyDigest(uint64_t key) {
    // FNV-1a over the key's bytes, then a final mix: not reversible to the key.
    uint64_t h = 0xCBF29CE484222325ull;
    for (int i = 0; i < 8; ++i) {
        h ^= (key >> (i * 8)) & 0xFF;
        h *= 0x100000001B3ull;
    }
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h;
}

// ---------------------------------------------------------------------------------------------

XQONLINE_SECURITY_SESSION::APPLICATION_CALLBACK::~APPLICATION_CALLBACK() {
    if (Session != nullptr) Session->UnregisterApplicationCallback(this);
}

XQONLINE_SECURITY_SESSION::REQUEST_CALLBACK::REQUEST_CALLBACK(XQONLINE_SECURITY_SESSION* session, XQHEAPINTERFACE* heap)
    : CALLBACK(session->Manager), Session(session), Reply(heap) {}

uint32_t* XQONLINE_SECURITY_SESSION::REQUEST_CALLBACK::ResultCallback(uint32_t* result, uint32_t, XQFIELDLIST* reply) {
    Reply.Clear();
    if (reply != nullptr) Reply.Assign(reply);
    {
        XQCRITICAL_SECTION_SCOPE hold(&Session->CallbackLock);
        for (APPLICATION_CALLBACK* c = Session->Callbacks.Next; c != &Session->Callbacks; c = c->Next)
            c->OnLogin(&Reply);
    }
    *result = XQONLINE_SUCCESS;
    return result;
}

uint32_t* XQONLINE_SECURITY_SESSION::SIGNAL_HANDLER::Signal(uint32_t* result, uint32_t signal) {
    if (signal != kSignal401) {
        *result = XQSECURITY_UNKNOWN_SIGNAL;
        return result;
    }
    XQLog_Print("security_session.cpp", "XQONLINE_SECURITY_SESSION::SIGNAL_HANDLER::Signal", __LINE__, "XQONLINE",
                u"FORCE_REAUTHENTICATE_401", nullptr);
    // The session's own tick may hold the session lock while it waits for its pending request,
    // which can be the one raising this signal: the next tick makes the reset.
    Session->PlatformRefresh.store(2);
    *result = XQONLINE_SUCCESS;
    return result;
}

void XQONLINE_SECURITY_SESSION::LANGUAGE_LISTENER::OnLanguageChanged(XQSYSTEM*, uint32_t language) {
    if (Session != nullptr) Session->OnLanguageChanged(language);
}

void XQONLINE_SECURITY_SESSION::NETWORK_LISTENER::Notify(uint32_t state) {
    if (Session != nullptr) Session->OnNetworkStatus(state);
}

uint32_t XQONLINE_SECURITY_SESSION::THREAD::Run(int32_t, void*) {
    while (StopFlag.load() == 0) {
        uint32_t r = 0;
        Session->Update(&r);
        XQThread_SleepMicroseconds(16667);
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------

XQONLINE_SECURITY_SESSION::XQONLINE_SECURITY_SESSION(const char* baseUrl, XQONLINE_SERVICE_MANAGER* manager,
                                                     XQONLINE_FIRST_PARTY* firstParty, XQFEATURECODES* featureCodes,
                                                     XQCONFIG_MANAGER* config, XQHEAPINTERFACE* heap, XQSYSTEM* system,
                                                     XQNETWORK* network)
    : Manager(manager),
      FirstParty(firstParty),
      FeatureCodes(featureCodes),
      Config(config),
      Heap(heap),
      LoginPlatform(heap),
      UpdatePlatform(heap),
      System(system) {
    XQCriticalSection_Init(&DataLock, 1);
    XQCriticalSection_Init(&CallbackLock, 1);
    XQCriticalSection_Init(&SessionLock, 1);
    Thread.Session = this;
    Signals.Session = this;
    std::snprintf(BaseUrl, sizeof BaseUrl, "%s", baseUrl != nullptr ? baseUrl : "");
    LanguageListener.Session = this;
    NetworkListener.Session = this;
    if (System != nullptr) {
        Language.store(System->Language);
        System->AddObserver(&LanguageListener);
    } else {
        Language.store(XQSystem()->Language);
    }
    LastTick = XQTime_GetTicks();
    if (XQFILE* files = XQFILE::Get()) {
        void* buffer = nullptr;
        uint64_t size = 0;
        uint32_t r = 0;
        files->Load(&r, kEnvPath, Heap, &buffer, &size, 0);
        if (r == XQONLINE_SUCCESS && buffer != nullptr && size >= 4) std::memcpy(&Environment, buffer, 4);
        if (buffer != nullptr) XQHeap_Free(buffer);
    }
    if (network != nullptr) {
        uint32_t r = 0;
        network->AddStateListener(&r, &NetworkListener);
    }
}

XQONLINE_SECURITY_SESSION::~XQONLINE_SECURITY_SESSION() {
    // No listener may set a flag on a session that is going away.
    NetworkListener.Unlink();
    LanguageListener.Unlink();
    StopThread();
    uint32_t r = 0;
    Reset(&r, XQONLINE_NOT_READY, 1);
    {
        XQCRITICAL_SECTION_SCOPE hold(&CallbackLock);
        while (Callbacks.Next != &Callbacks) {
            APPLICATION_CALLBACK* c = Callbacks.Next;
            c->Next->Previous = c->Previous;
            c->Previous->Next = c->Next;
            c->Next = c->Previous = c;
            c->Session = nullptr;
        }
    }
    Signals.Unlink();
    XQCriticalSection_Destroy(&SessionLock);
    XQCriticalSection_Destroy(&CallbackLock);
    XQCriticalSection_Destroy(&DataLock);
}

uint32_t* XQONLINE_SECURITY_SESSION::StartThread(uint32_t* result) {
    XQCRITICAL_SECTION_SCOPE hold(&SessionLock);
    uint32_t r = 0;
    if (Manager != nullptr) Manager->AddSignalHandler(&r, &Signals);
    Thread.StopFlag.store(0);
    *result = Thread.Create("SECURITY_SESSION", 0, nullptr, 0, 0x10000, 0, 0) != 0 ? XQONLINE_SUCCESS
                                                                                   : XQSECURITY_THREAD_NOT_STARTED;
    return result;
}

void XQONLINE_SECURITY_SESSION::StopThread() {
    Thread.StopFlag.store(1);
    uint32_t code = 0;
    Thread.Wait(&code);
    Thread.Close();
}

void XQONLINE_SECURITY_SESSION::OnNetworkStatus(uint32_t status) {
    // The network object reports its state (CONNECTED while usable); the connectivity mode reads
    // INTERNET while usable. Anything else means the connection is gone.
    if (status != kInternet && status != XQNETWORK_CONNECTED) NetworkLost.store(1);
}

// ---------------------------------------------------------------------------------------------
// Reset

void XQONLINE_SECURITY_SESSION::ClearLocked(int kind) {
    if (Pending != nullptr) {
        uint32_t r = 0;
        Pending->Abort(&r, LastError != 0 ? LastError : XQONLINE_NOT_READY);
        Pending->Wait(&r);
        Pending->~REQUEST_CALLBACK();
        XQHeap_Free(Pending);
        Pending = nullptr;
    }
    XQCRITICAL_SECTION_SCOPE hold(&DataLock);
    if (SessionData != nullptr) {
        SessionData->~XQFIELDLIST();
        XQHeap_Free(SessionData);
        SessionData = nullptr;
    }
    LastLoggedUserId = ~uint64_t{0};
    LoginTime = TokenTime = 0;
    UsersChanged.store(0);
    LanguageChanged.store(0);
    NetworkLost.store(0);
    if (kind == 0) {
        if (SessionKey != 0) PreviousKey = SessionKey;
    } else {
        PreviousKey = 0;
        uint32_t r = 0;
        if (Manager != nullptr) Manager->RemoveAllServiceConfigurations(&r);
        ServicesHash = 0;
    }
    SessionKey = 0;
}

uint32_t* XQONLINE_SECURITY_SESSION::Reset(uint32_t* result, uint32_t reason, int kind) {
    XQCRITICAL_SECTION_SCOPE hold(&SessionLock);
    if (LastError == 0) LastError = reason;
    ClearLocked(kind);
    *result = LastError;
    return result;
}

// ---------------------------------------------------------------------------------------------
// Tick

uint32_t* XQONLINE_SECURITY_SESSION::Update(uint32_t* result) {
    XQCRITICAL_SECTION_SCOPE hold(&SessionLock);
    auto inlineReset = [this](uint32_t reason, int kind) {
        Countdown = 0.0f;
        if (LastError == 0) LastError = reason;
        ClearLocked(kind);
    };
    if (UsersChanged.load() != 0) inlineReset(XQSECURITY_USERS_CHANGED, 1);
    if (LanguageChanged.load() != 0) inlineReset(XQSECURITY_LANGUAGE_CHANGED, 0);
    if (NetworkLost.load() != 0) inlineReset(XQSECURITY_NETWORK_LOST, 1);
    uint32_t pending = UpdateRequest();
    if (pending != XQONLINE_SUCCESS) {
        *result = pending;
        return result;
    }
    int refresh = PlatformRefresh.exchange(0);
    if (refresh != 0) {
        LoginPlatform.Clear();
        UpdatePlatform.Clear();
        inlineReset(refresh == 2 ? kSignal401 : XQSECURITY_PLATFORM_REFRESH, 1);
    }
    int64_t now = XQTime_GetTicks();
    Countdown -= static_cast<float>(static_cast<double>(now - LastTick) * XQTime_GetSecondsPerTick());
    LastTick = now;
    if (Countdown > 0.0f) {
        *result = XQSECURITY_WAITING;
        return result;
    }
    if (FirstParty == nullptr) {
        Countdown = 0.0f;
        return Reset(result, XQSECURITY_NO_FIRST_PARTY_ONLINE, 1);
    }
    uint64_t user = FirstParty->GetFirstUser();
    XQSTRING name(Heap, 64, 1, true, kFileHash, __LINE__);
    XQSTRING text(Heap, 64, 1, true, kFileHash, __LINE__);
    uint32_t r = 0;
    FirstParty->GetUserName(&r, &name);
    FirstParty->GetUserText(&r, &text);
    if (user == 0 || name.GetLength() == 0) {
        Countdown = 0.0f;
        LastError = 0;
        return Reset(result, XQSECURITY_NO_USER, 1);
    }
    uint32_t platform = RefillPlatformData();
    if (platform == XQREQUEST_IN_PROGRESS) {
        Countdown = 0.0f;
        *result = XQSECURITY_PLATFORM_NOT_READY;
        return result;
    }
    if (platform != XQONLINE_SUCCESS && platform != XQSECURITY_NOT_SUPPORTED) return Reset(result, platform, 0);
    *result = StartRequest(user, text.GetLength() != 0 ? text.GetText8() : "", name.GetText8());
    return result;
}

uint32_t XQONLINE_SECURITY_SESSION::RefillPlatformData() {
    if (Has(&LoginPlatform, XQSECURITY_KEY_AUTH_TOKEN) && Has(&LoginPlatform, XQSECURITY_KEY_AUTH_TICKET))
        return XQONLINE_SUCCESS;
    LoginPlatform.Clear();
    UpdatePlatform.Clear();
    XQSTRING authText(Heap, 256, 1, true, kFileHash, __LINE__);
    XQSTRING ticket(Heap, 256, 1, true, kFileHash, __LINE__);
    uint32_t a = 0, t = 0, r = 0;
    FirstParty->GetAuthText(&a, &authText);
    FirstParty->GetAuthTicket(&t, &ticket);
    if (a == XQONLINE_SUCCESS && authText.GetLength() != 0)
        LoginPlatform.SetBinary(&r, XQSECURITY_KEY_AUTH_TOKEN, authText.GetText8(), authText.GetLength());
    if (t == XQONLINE_SUCCESS && ticket.GetLength() != 0)
        LoginPlatform.SetBinary(&r, XQSECURITY_KEY_STEAM_TICKET, ticket.GetText8(), ticket.GetLength());
    uint32_t failure = a != XQONLINE_SUCCESS ? a : t;
    if (failure != XQONLINE_SUCCESS) LastPlatformError = failure;
    if (failure == XQREQUEST_IN_PROGRESS) return failure;
    // A store without tickets (the null store) logs in with its user alone.
    return failure == XQONLINE_SUCCESS ? XQONLINE_SUCCESS : XQSECURITY_NOT_SUPPORTED;
}

uint32_t XQONLINE_SECURITY_SESSION::StartRequest(uint64_t userId, const char* platformText, const char* userName) {
    uint32_t r = 0;
    if (userId == 0 || userName == nullptr) return *Reset(&r, XQSECURITY_NO_USER, 1);
    uint64_t key = 0, previous = 0;
    {
        XQCRITICAL_SECTION_SCOPE hold(&DataLock);
        key = SessionKey;
        previous = PreviousKey;
    }
    char url[1040];
    const XQFIELDLIST* platform = key != 0 ? &UpdatePlatform : &LoginPlatform;
    const XQFIELDLIST* update = key != 0 ? Manager->FindServiceConfiguration(XQSECURITY_SERVICE_UPDATE) : nullptr;
    if (update != nullptr && Has(update, XQONLINE_KEY_URI)) {
        std::snprintf(url, sizeof url, "%s", update->GetString8(XQONLINE_KEY_URI));
    } else {
        // The override comes from the development files only (the server's own feature codes
        // never set it) and must be https, so a store ticket never travels in the clear.
        char base[1000] = {};
        if (FeatureCodes != nullptr) FeatureCodes->GetString(base, sizeof base, XQSECURITY_CODE_BASE_URL, "");
        const char* chosen = std::strncmp(base, "https://", 8) == 0 ? base : BaseUrl;
        std::snprintf(url, sizeof url, "%.1000s%s", chosen, key != 0 ? "/update" : "/login");
    }
    LastError = 0;
    UserId = userId;
    std::snprintf(PlatformText, sizeof PlatformText, "%s", platformText != nullptr ? platformText : "");
    Manager->SetSessionData(&r, key != 0 ? key : previous, userId, PlatformText);
    XQONLINE_SERVICE_REQUEST* request = nullptr;
    if (*Manager->CreateRequest(&r, &request, TYPE_ID, url, XQHash_Const8("HTTPS"), "POST",
                                XQONLINE_FORMAT_FIELDLIST) != XQONLINE_SUCCESS)
        return r;
    XQFIELDLIST& b = request->Fields;
    b.SetU64(&r, XQHash_Const8("USERID"), userId);
    b.SetString8(&r, XQHash_Const8("USERNAME"), userName);
    b.SetStringCrc(&r, XQHash_Const8("LANGUAGE"), Language.load());
    b.SetStringCrc(&r, XQHash_Const8("VERSION"), XQHash_Const8(FULLCOURT_VERSION));
    b.SetStringCrc(&r, XQHash_Const8("SKUID"), SkuId);
    b.SetU64(&r, XQSECURITY_KEY_PRODUCT, Product);
    uint32_t environment = XQHash_Const8("PROD");
    if (FeatureCodes != nullptr) FeatureCodes->GetStringCrc(&environment, kKeyEnvironment, environment);
    b.SetStringCrc(&r, kKeyEnvironment, environment);
    b.SetU64(&r, kKeyServicesHash, ServicesHash);
    if (LoginTime != 0) b.SetXQDate(&r, XQHash_Const8("LOGIN_TIME"), &LoginTime);
    if (TokenTime != 0) b.SetXQDate(&r, XQHash_Const8("TOKEN_TIME"), &TokenTime);
    b.Merge(&r, platform);
    b.SetU64(&r, XQSECURITY_KEY_SERVER_VALUE, ServerValue);
    void* block = XQHeap_Allocate(request->Heap, sizeof(REQUEST_CALLBACK), 16, 0, kFileHash, __LINE__, 0);
    if (block == nullptr) return *request->Finish(&r, XQONLINE_OUT_OF_MEMORY);
    REQUEST_CALLBACK* callback = new (block) REQUEST_CALLBACK(this, Heap);
    {
        const char* shown = url;
        XQFORMAT_ARGUMENTS<1> args{XQFormatArg(shown)};
        XQLog_Print("security_session.cpp", "XQONLINE_SECURITY_SESSION::StartRequest", __LINE__, "XQONLINE",
                    u"XQONLINE_SECURITY_SESSION::Start {0} ", args.List());
    }
    Pending = callback;
    if (*request->Start(&r, callback) != XQONLINE_SUCCESS && callback->PendingId.load() == 0 &&
        callback->Reply.GetCount() == 0) {
        // Start failed before the request reported to the callback: nothing is pending.
        Pending = nullptr;
        callback->~REQUEST_CALLBACK();
        XQHeap_Free(callback);
    }
    return r;
}

float XQONLINE_SECURITY_SESSION::RefreshSeconds(const XQFIELDLIST* reply) {
    float interval = FeatureCodes != nullptr ? FeatureCodes->GetF32(XQSECURITY_CODE_REFRESH, 120.0f) : 120.0f;
    if (!(interval >= 0.0f) || interval > 28800.0f) interval = 120.0f;
    if (!Has(reply, XQSECURITY_KEY_EXPIRY)) return interval;
    double seconds = static_cast<double>(DateOf(reply, XQSECURITY_KEY_EXPIRY) - DateOf(reply, kKeySystemTime)) / 1000.0;
    if (!(seconds >= interval)) seconds = interval;
    if (seconds > 28800.0) seconds = 28800.0;
    return static_cast<float>(seconds);
}

uint32_t XQONLINE_SECURITY_SESSION::UpdateRequest() {
    if (Pending == nullptr) return XQONLINE_SUCCESS;
    if (Pending->PendingId.load() != 0) return XQREQUEST_IN_PROGRESS;
    REQUEST_CALLBACK* done = Pending;
    uint32_t r = 0;
    ApplyReply(&r, &done->Reply);
    if (Pending == done) {
        Pending = nullptr;
        done->~REQUEST_CALLBACK();
        XQHeap_Free(done);
    }
    return r;
}

uint32_t* XQONLINE_SECURITY_SESSION::ApplyReply(uint32_t* result, const XQFIELDLIST* reply) {
    XQCRITICAL_SECTION_SCOPE hold(&SessionLock);
    REQUEST_CALLBACK* pending = Pending;
    Pending = nullptr;  // the reply is in hand: resets below have nothing to abort
    {
        XQCRITICAL_SECTION_SCOPE data(&DataLock);
        if (SessionData != nullptr) {
            SessionData->~XQFIELDLIST();
            XQHeap_Free(SessionData);
            SessionData = nullptr;
        }
    }
    ReplyWord = Has(reply, XQSECURITY_KEY_REPLY_WORD) ? reply->GetU32(XQSECURITY_KEY_REPLY_WORD) : 0;
    Countdown = RefreshSeconds(reply);
    if (reply->FindString8Field(kKeyHttpBody) != nullptr)
        std::snprintf(LastHttpError, sizeof LastHttpError, "%s", reply->GetString8(kKeyHttpBody));
    uint32_t code = 0;
    if (Has(reply, XQONLINE_KEY_RESULT)) reply->GetStringCrc(&code, XQONLINE_KEY_RESULT);
    auto soft = [&](uint32_t reason) {
        Pending = pending;
        if (LastError == 0) LastError = reason;
        Pending = nullptr;
        ClearLocked(0);
        *result = LastError;
        return result;
    };
    if (code == XQSECURITY_NEW_LOGIN || code == XQSECURITY_NEW_TOKEN) {
        LoginPlatform.Clear();
        UpdatePlatform.Clear();
        Countdown = 0.0f;
        return soft(code);
    }
    if (code != XQONLINE_SUCCESS) return soft(code != 0 ? code : XQREQUEST_NO_RESULT);
    uint64_t key = Has(reply, kKeySessionKey) ? reply->GetU64(kKeySessionKey) : 0;
    if (key == 0) return soft(XQSECURITY_INVALID_SESSION_KEY);

    int64_t serverTime = DateOf(reply, kKeySystemTime);
    if (serverTime != 0) {
        if (!ServerTimeKnown) {
            XQDATE now = 0;
            XQSystem()->GetCurrentTime(&now);
            ServerTimeOffset = serverTime - now;
            ServerTimeKnown = true;
            XQOnlineEvent_SetClockDelta(ServerTimeOffset);
            XQOnlineEvent_SetServerTimeKnown(true);
        }
        (System != nullptr ? System : XQSystem())->SetServerTime(serverTime);
    }
    if (Has(reply, kKeyFirstOnline)) {
        // Telemetry requests carry the date of the user's first login from here on.
        if (XQDATE* cell = XQOnlineEvent_GetFirstOnlineDate())
            std::atomic_ref<XQDATE>(*cell).store(DateOf(reply, kKeyFirstOnline), std::memory_order_relaxed);
    }
    if (Has(reply, XQSECURITY_KEY_SERVER_VALUE)) ServerValue = reply->GetU64(XQSECURITY_KEY_SERVER_VALUE);
    if (LoginTime == 0) LoginTime = serverTime;
    if (TokenTime == 0) TokenTime = serverTime;
    uint32_t r = 0;
    Manager->SetSessionData(&r, key, UserId, PlatformText);
    ServicesHash = Has(reply, kKeyServicesHash) ? reply->GetU64(kKeyServicesHash) : 0;
    if (const XQFIELDLIST_FIELD* services = reply->FindBinaryField(kKeyServices)) {
        XQFIELDLIST list(Heap);
        uint32_t parsed = list.ParseBinaryPacket(services->GetBinaryData(0), services->GetBinarySize(0));
        if (parsed == XQONLINE_SUCCESS) Manager->AddServiceConfigurations(&parsed, &list);
        if (parsed != XQONLINE_SUCCESS) {
            XQFORMAT_ARGUMENTS<1> args{XQFormatArg(parsed)};
            XQLog_Print("security_session.cpp", "XQONLINE_SECURITY_SESSION::ApplyReply", __LINE__, "XQONLINE", u"{0}",
                        args.List());
        }
    }
    uint32_t environment = 0;
    if (Has(reply, kKeyEnvironment)) reply->GetStringCrc(&environment, kKeyEnvironment);
    if (environment != 0 && environment != Environment) {
        bool had = Environment != 0;
        Environment = environment;
        SaveEnvironment(environment, had);
        if (had) {
            // Data of the old environment is invalid: leave online play, ask for a normal quit and
            // let the next start wipe the devices before it mounts them.
            LastError = XQSECURITY_ENVIRONMENT_CHANGED;
            ClearLocked(1);
            QuitRequested.store(1);
            *result = XQSECURITY_ENVIRONMENT_CHANGED;
            return result;
        }
    }
    if (UserId != LastLoggedUserId) {
        XQFORMAT_ARGUMENTS<2> args{XQFormatArg(LastLoggedUserId), XQFormatArg(UserId)};
        XQLog_Print("security_session.cpp", "XQONLINE_SECURITY_SESSION::ApplyReply", __LINE__, "XQTELEMETRY",
                    u"User Id Changed ({0} -> {1}); Sending LOGIN event\n", args.List());
        SendLoginEvent(key, serverTime);
    }
    {
        void* block = XQHeap_Allocate(Heap, sizeof(XQFIELDLIST), 16, 0, kFileHash, __LINE__, 0);
        XQCRITICAL_SECTION_SCOPE data(&DataLock);
        if (block != nullptr) {
            SessionData = new (block) XQFIELDLIST(Heap);
            SessionData->Assign(reply);
        }
        LastLoggedUserId = UserId;
    }
    if (const XQFIELDLIST_FIELD* codes = reply->FindBinaryField(kKeyFeatureCodes); codes != nullptr) {
        XQFIELDLIST merged(Heap);
        for (int32_t i = 0; i < codes->Count(); ++i) {
            XQFIELDLIST one(Heap);
            if (one.ParseBinaryPacket(codes->GetBinaryData(i), codes->GetBinarySize(i)) == XQONLINE_SUCCESS)
                merged.Merge(&r, &one);
        }
        // The login address is never the server's to choose.
        merged.Remove(&r, XQSECURITY_CODE_BASE_URL);
        if (FeatureCodes != nullptr) FeatureCodes->SetOverrides(&r, XQFILE::Get(), &merged);
    }
    if (Config != nullptr) {
        std::string text = "{";
        if (const XQFIELDLIST_FIELD* parts = reply->FindString8Field(kKeyConfig); parts != nullptr) {
            // Each element is a JSON object; their members make one document.
            for (int32_t i = 0; i < parts->Count(); ++i) {
                const char* part = static_cast<const char*>(parts->GetText(i));
                XQFIELDLIST check(Heap);
                uint32_t ok = 0;
                if (part == nullptr || check.FromJSON(&ok, part, nullptr) != XQONLINE_SUCCESS) {
                    XQFORMAT_ARGUMENTS<1> args{XQFormatArg(ok)};
                    XQLog_Print("security_session.cpp", "XQONLINE_SECURITY_SESSION::ApplyReply", __LINE__, "XQONLINE",
                                u"{0}", args.List());
                    continue;
                }
                std::string body(part);
                size_t open = body.find('{'), close = body.rfind('}');
                if (open == std::string::npos || close == std::string::npos || close <= open) continue;
                std::string inner = body.substr(open + 1, close - open - 1);
                if (inner.find_first_not_of(" \t\r\n") == std::string::npos) continue;
                if (text.size() > 1) text += ",";
                text += inner;
            }
        }
        text += "}";
        Config->SetCfBin(&r, text.size() > 2 ? text.c_str() : "");
    }
    {
        XQCRITICAL_SECTION_SCOPE data(&DataLock);
        SessionKey = key;
        PreviousKey = 0;
    }
    Pending = pending;
    *result = XQONLINE_SUCCESS;
    return result;
}

void XQONLINE_SECURITY_SESSION::SaveEnvironment(uint32_t environment, bool wipePending) {
    XQFILE* files = XQFILE::Get();
    if (files == nullptr) return;
    // 4 bytes of environment, then a pending-wipe word the next start reads.
    uint32_t record[2] = {environment, wipePending ? 1u : 0u};
    uint32_t r = 0;
    files->Save(&r, kEnvPath, record, 0, wipePending ? 8 : 4);
}

void XQONLINE_SECURITY_SESSION::SendLoginEvent(uint64_t key, int64_t serverTime) {
    XQTELEMETRY_EVENT event(XQHash_Const8("LOGIN"), 1);
    (void)serverTime;
    uint32_t sku = SkuId;
    int32_t skuValue = static_cast<int32_t>(sku);
    // A digest stands for the key: telemetry lines are logged and kept in bundles.
    uint64_t digest = XQOnline_SessionKeyDigest(key);
    bool remote = false;
    event.AppendMetric("skuid", XQTELEMETRY_METRIC_INT32, &skuValue);
    event.AppendMetric("session_key", XQTELEMETRY_METRIC_U64, &digest);
    event.AppendMetric("remote_play", XQTELEMETRY_METRIC_BOOL, &remote);
    event.Send();
}

// ---------------------------------------------------------------------------------------------
// Callbacks, data, status

void XQONLINE_SECURITY_SESSION::RegisterApplicationCallback(APPLICATION_CALLBACK* callback) {
    if (callback == nullptr) return;
    XQCRITICAL_SECTION_SCOPE hold(&CallbackLock);
    if (callback->Next != callback) {
        XQLog_Print("security_session.cpp", "XQONLINE_SECURITY_SESSION::RegisterApplicationCallback", __LINE__,
                    "XQONLINE", u"This callback is already registered!", nullptr);
        return;
    }
    callback->Session = this;
    callback->Next = &Callbacks;
    callback->Previous = Callbacks.Previous;
    Callbacks.Previous->Next = callback;
    Callbacks.Previous = callback;
    XQCRITICAL_SECTION_SCOPE data(&DataLock);
    if (SessionData != nullptr) callback->OnLogin(SessionData);
}

void XQONLINE_SECURITY_SESSION::UnregisterApplicationCallback(APPLICATION_CALLBACK* callback) {
    if (callback == nullptr || callback->Session != this) return;
    XQCRITICAL_SECTION_SCOPE hold(&CallbackLock);
    callback->Next->Previous = callback->Previous;
    callback->Previous->Next = callback->Next;
    callback->Next = callback->Previous = callback;
    callback->Session = nullptr;
}

uint32_t* XQONLINE_SECURITY_SESSION::GetSessionData(uint32_t* result, XQFIELDLIST* out) {
    out->Clear();
    XQCRITICAL_SECTION_SCOPE hold(&DataLock);
    if (SessionData == nullptr) {
        *result = XQSECURITY_NO_SESSION_DATA;
        return result;
    }
    out->Assign(SessionData);
    *result = XQONLINE_SUCCESS;
    return result;
}

bool XQONLINE_SECURITY_SESSION::HasSessionKey() {
    XQCRITICAL_SECTION_SCOPE hold(&DataLock);
    return SessionKey != 0 || PreviousKey != 0;
}

uint32_t* XQONLINE_SECURITY_SESSION::PrintStatus(uint32_t* result, XQSTRING* text) {
    XQCRITICAL_SECTION_SCOPE hold(&SessionLock);
    const char* state = SessionKey != 0 ? "VALID" : (Pending != nullptr ? "WAITING_FOR_REPLY" : "IDLE");
    char line[768];
    int n = std::snprintf(line, sizeof line, "SECURITY:%s U:%" PRIu64 " L:%" PRId64 " F:%" PRId64, state, UserId,
                          LoginTime, TokenTime);
    text->Append8(line, n);
    if (LastError != 0) {
        const char* name = XQFormat_ResolveNameHash(LastError);
        n = name != nullptr ? std::snprintf(line, sizeof line, " LastError:%s", name)
                            : std::snprintf(line, sizeof line, " LastError:0x%08X", LastError);
        text->Append8(line, n);
    }
    if (LastHttpError[0] != 0) {
        n = std::snprintf(line, sizeof line, " LastHttpErrorMessage:%s\n", LastHttpError);
        text->Append8(line, n < static_cast<int>(sizeof line) ? n : static_cast<int>(sizeof line) - 1);
    }
    XQDATE now = 0;
    XQSystem()->GetCurrentTime(&now);
    n = std::snprintf(line, sizeof line, " R:%g D:%" PRId64 "\n", static_cast<double>(Countdown), now);
    text->Append8(line, n);
    *result = XQONLINE_SUCCESS;
    return result;
}

XQONLINE_SECURITY_SESSION* XQOnline_GetSecuritySession() {
    static XQCRITICAL_SECTION lock = XQCRITICAL_SECTION_STATIC_INIT;
    static XQONLINE_SECURITY_SESSION* session = nullptr;
    XQCRITICAL_SECTION_SCOPE hold(&lock);
    if (session != nullptr) return session;
    XQONLINE_SERVICE_MANAGER* manager = XQOnline_GetServiceManager();
    if (manager == nullptr) return nullptr;
    char url[512];
    std::snprintf(url, sizeof url, "https://%s:23004/Session", XQOnline_SecurityHost());
    void* block = XQHeap_Allocate(get_global_heap(), sizeof(XQONLINE_SECURITY_SESSION), 16, 0, kFileHash, __LINE__, 0);
    if (block == nullptr) return nullptr;
    auto* made = new (block)
        XQONLINE_SECURITY_SESSION(url, manager, XQOnline_GetFirstParty(), XQFEATURECODES::GetInstance(),
                                  LibraryScratch_GetContext(), manager->GetHeap(), XQSystem(), XQNetwork_Get());
    uint32_t r = 0;
    if (*made->StartThread(&r) != XQONLINE_SUCCESS) {
        made->~XQONLINE_SECURITY_SESSION();
        XQHeap_Free(block);
        return nullptr;
    }
    session = made;
    return session;
}
