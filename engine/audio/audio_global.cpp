#include "engine/audio/audio_global.h"

#include <new>

#include "engine/audio/effect.h"
#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/heap/heap.h"
#include "engine/base/math/fast_math.h"
#include "engine/base/threads/thread.h"
#include "host/audio/audio.h"

namespace {
constexpr uint32_t kFileHash = XQHash_Const8("xqaudio_global");
constexpr uint32_t kNotSupported = XQHash_Const8("NOT_SUPPORTED");
constexpr uint64_t kTickMicroseconds = 10000;

XQHEAPINTERFACE* g_heap = nullptr;
int32_t g_threadState = XQAUDIO_THREAD_NONE;

int32_t LoadState() { return __atomic_load_n(&g_threadState, __ATOMIC_ACQUIRE); }
void StoreState(int32_t state) { __atomic_store_n(&g_threadState, state, __ATOMIC_RELEASE); }

// The audio thread: ticks the global engine every 10 ms until asked to stop. It takes only the
// engine's own locks, never one the main thread holds while it waits for audio.
class AUDIO_THREAD final : public XQTHREAD {
public:
    uint32_t Run(int32_t /*runArgument*/, void* /*data*/) override {
        while (LoadState() == XQAUDIO_THREAD_RUNNING) {
            XQAUDIO_GLOBAL::Get()->Tick();
            XQThread_SleepMicroseconds(kTickMicroseconds);
        }
        StoreState(XQAUDIO_THREAD_STOPPED);
        return 0;
    }
};

AUDIO_THREAD& Thread() {
    static AUDIO_THREAD thread;
    return thread;
}
}  // namespace

XQAUDIO_UPDATE_FUNCTION::~XQAUDIO_UPDATE_FUNCTION() = default;

XQHEAPINTERFACE* XQAudio_GetHeap() { return g_heap != nullptr ? g_heap : get_global_heap(); }
void XQAudio_SetHeap(XQHEAPINTERFACE* heap) { g_heap = heap; }

XQAUDIO_GLOBAL* XQAUDIO_GLOBAL::Get() {
    static XQAUDIO_GLOBAL global;
    return &global;
}

XQAUDIO_BUS* XQAUDIO_GLOBAL::FindBus(XQAUDIO_GLOBAL* engine, uint32_t nameHash) {
    if (engine == nullptr) return nullptr;
    XQCRITICAL_SECTION_SCOPE scope(&engine->GraphLock);
    for (int32_t i = 0; i < engine->BusCount; ++i) {
        if (engine->Buses[i].NameHash == nameHash) return &engine->Buses[i];
    }
    return nullptr;
}

bool XQAUDIO_GLOBAL::Open(host::audio::Backend backend) {
    XQCRITICAL_SECTION_SCOPE scope(&GraphLock);
    if (Host != nullptr) return true;
    Host = host::audio::CreateEngine(backend).release();
    if (Host == nullptr) return false;
    XQAUDIO_BUS& master = Buses[0];
    master = XQAUDIO_BUS{};
    master.NameHash = XQAUDIO_MASTER;
    master.Voice = Host->Master();
    master.Channels = master.Voice->Channels();
    BusCount = 1;
    return true;
}

void XQAUDIO_GLOBAL::Close() {
    XQAudio_StopGlobalThread(1);
    XQAudio_CloseGlobalThread();
    XQCRITICAL_SECTION_SCOPE scope(&GraphLock);
    for (int32_t i = BusCount - 1; i > 0; --i) Buses[i].Voice->Destroy();
    BusCount = 0;
    delete Host;
    Host = nullptr;
}

XQAUDIO_BUS* XQAUDIO_GLOBAL::AddBus(uint32_t nameHash, uint32_t parentHash, uint32_t channels) {
    XQCRITICAL_SECTION_SCOPE scope(&GraphLock);
    if (Host == nullptr || BusCount >= MAX_BUSES || FindBus(this, nameHash) != nullptr) return nullptr;
    XQAUDIO_BUS* parent = FindBus(this, parentHash != 0 ? parentHash : XQAUDIO_MASTER);
    if (parent == nullptr) return nullptr;
    host::audio::Voice* voice = Host->CreateSubmixVoice(channels);
    if (voice == nullptr) return nullptr;
    voice->SetOutput(parent->Voice);
    XQAUDIO_BUS& bus = Buses[BusCount++];
    bus = XQAUDIO_BUS{};
    bus.NameHash = nameHash;
    bus.Parent = parent;
    bus.Voice = voice;
    bus.Channels = channels;
    return &bus;
}

void XQAUDIO_BUS::PostEvent(uint32_t eventHash) {
    if (eventHash != XQAUDIO_EVENT_PAUSE && eventHash != XQAUDIO_EVENT_RESUME) return;
    const uint8_t pause = eventHash == XQAUDIO_EVENT_PAUSE ? 1 : 0;
    if (pause == Paused || Voice == nullptr) return;
    Paused = pause;
    XQAUDIO_GLOBAL* engine = XQAUDIO_GLOBAL::Get();
    if (NameHash == XQAUDIO_MASTER && engine->Host != nullptr && engine->Host->Master() == Voice) {
        if (pause != 0) {
            engine->Host->StopEngine();
        } else {
            engine->Host->StartEngine();
        }
    } else {
        Voice->SetVolume(pause != 0 ? 0.0f : Volume);
    }
}

void XQAUDIO_BUS::SetVolume(float volume) {
    Volume = volume;
    if (Voice != nullptr && Paused == 0) Voice->SetVolume(volume);
}

void XQAUDIO_GLOBAL::AddUpdateFunction(XQAUDIO_UPDATE_FUNCTION* object) {
    if (object == nullptr) return;
    XQCRITICAL_SECTION_SCOPE scope(&ListLock);
    for (UPDATE_NODE* node = Updates; node != nullptr; node = node->Next) {
        if (node->Object == object) return;
    }
    void* block = XQHeap_Allocate(XQAudio_GetHeap(), sizeof(UPDATE_NODE), 16, 0, kFileHash, __LINE__, 0);
    if (block == nullptr) return;
    // Appended, so objects update in the order they were added.
    auto* added = new (block) UPDATE_NODE{nullptr, object};
    UPDATE_NODE** link = &Updates;
    while (*link != nullptr) link = &(*link)->Next;
    *link = added;
}

void XQAUDIO_GLOBAL::RemoveUpdateFunction(XQAUDIO_UPDATE_FUNCTION* object) {
    XQCRITICAL_SECTION_SCOPE scope(&ListLock);
    for (UPDATE_NODE** link = &Updates; *link != nullptr; link = &(*link)->Next) {
        if ((*link)->Object != object) continue;
        UPDATE_NODE* node = *link;
        *link = node->Next;
        XQHeap_Free(node);
        return;
    }
}

void XQAUDIO_GLOBAL::Tick() {
    {
        // An update may remove itself (the lock is re-entrant): the next node is read first.
        XQCRITICAL_SECTION_SCOPE scope(&ListLock);
        for (UPDATE_NODE* node = Updates; node != nullptr;) {
            UPDATE_NODE* next = node->Next;
            node->Object->Update();
            node = next;
        }
    }
    // Posted nodes are applied one at a time under the queue lock, so that a node destroyed on
    // another thread leaves the queue either before or after its application, never during it.
    for (;;) {
        XQCRITICAL_SECTION_SCOPE scope(&QueueLock);
        XQAUDIO_EFFECT* effect = PostedFirst;
        if (effect == nullptr) break;
        PostedFirst = effect->NextPosted;
        if (PostedFirst == nullptr) PostedLast = nullptr;
        effect->NextPosted = nullptr;
        effect->Posted = 0;
        effect->Apply();
    }
}

bool XQAUDIO_GLOBAL::StartThread() {
    int32_t expected = LoadState();
    if (expected == XQAUDIO_THREAD_RUNNING || expected == XQAUDIO_THREAD_STOP_REQUESTED) return true;
    if (Thread().HasThread()) Thread().Close();
    StoreState(XQAUDIO_THREAD_RUNNING);
    if (Thread().Create("XQAUDIO", 0, nullptr, 0, 0, 0, 1) == 0) {
        StoreState(XQAUDIO_THREAD_NONE);
        return false;
    }
    return true;
}

void XQAUDIO_GLOBAL::EnableEffectState(bool enabled) {
    XQCRITICAL_SECTION_SCOPE scope(&GraphLock);
    KeepsEffectState = enabled ? 1 : 0;
}

int32_t XQAudio_GetThreadState() { return LoadState(); }

void XQAudio_StopGlobalThread(int wait) {
    int32_t expected = XQAUDIO_THREAD_RUNNING;
    if (!__atomic_compare_exchange_n(&g_threadState, &expected, XQAUDIO_THREAD_STOP_REQUESTED, false, __ATOMIC_ACQ_REL,
                                     __ATOMIC_ACQUIRE)) {
        return;
    }
    if (wait == 1) {
        while (LoadState() != XQAUDIO_THREAD_STOPPED) XQThread_Yield();
    }
}

void XQAudio_CloseGlobalThread() {
    if (!Thread().HasThread()) return;
    Thread().Wait(nullptr);
    Thread().Close();
    if (LoadState() == XQAUDIO_THREAD_STOPPED) StoreState(XQAUDIO_THREAD_NONE);
}

XQAUDIO_BUS* XQAudio_FindOutput(uint32_t nameHash) { return XQAUDIO_GLOBAL::FindBus(XQAUDIO_GLOBAL::Get(), nameHash); }

void XQAudio_PauseMaster() {
    XQAUDIO_GLOBAL* engine = XQAUDIO_GLOBAL::Get();
    XQCRITICAL_SECTION_SCOPE scope(&engine->GraphLock);
    if (XQAUDIO_BUS* master = XQAUDIO_GLOBAL::FindBus(engine, XQAUDIO_MASTER)) master->PostEvent(XQAUDIO_EVENT_PAUSE);
}

void XQAudio_ResumeMaster() {
    XQAUDIO_GLOBAL* engine = XQAUDIO_GLOBAL::Get();
    XQCRITICAL_SECTION_SCOPE scope(&engine->GraphLock);
    if (XQAUDIO_BUS* master = XQAUDIO_GLOBAL::FindBus(engine, XQAUDIO_MASTER)) master->PostEvent(XQAUDIO_EVENT_RESUME);
}

uint32_t XQAudio_LoadGraph(XQHEAPINTERFACE* /*heap*/, const char* name) {
    const char* shown = name != nullptr ? name : "";
    if (XQLog_IsEnabled() != 0) {
        XQFORMAT_ARGUMENTS<1> args{XQFORMAT_ARGUMENT{&shown, XQFormat_String8}};
        XQLog_Print("xqaudio_global", "XQAudio_LoadGraph", __LINE__, "XQAUDIO",
                    u"{0}: audio graphs are fixed in code; loading one is not supported", args.List());
    }
    return kNotSupported;
}

float XQAudio_HannWindowValue(int32_t index, int32_t length) {
    if (length <= 0) return 0.0f;
    // The angle in quarter turns (4 index / length), on a grid of 1/16384 of a quarter turn.
    const double quarterTurns = 4.0 * static_cast<double>(index) / static_cast<double>(length);
    const auto steps = static_cast<int64_t>(quarterTurns * 16384.0 + (quarterTurns >= 0.0 ? 0.5 : -0.5));
    float cosine = 0.0f;
    XQMath_SinCosQuarterTurns(static_cast<float>(static_cast<double>(steps) / 16384.0), &cosine);
    return 0.5f - 0.5f * cosine;
}
