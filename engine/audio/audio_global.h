#pragma once
// The audio engine's global record: the host audio engine with its fixed graph of buses (a
// "MASTER" bus over the mastering voice and any buses code adds under it), the audio thread that
// calls its update objects every 10 ms and applies posted effect nodes, the audio heap, and the
// master pause and resume.

#include <cstdint>

#include "engine/base/threads/critical_section.h"

struct XQHEAPINTERFACE;
class XQAUDIO_EFFECT;
class XQAUDIO_VOICE;
class XQFIELDLIST;
namespace host::audio {
class Engine;
class Voice;
enum class Backend : uint8_t;
}  // namespace host::audio

inline constexpr uint32_t XQAUDIO_MASTER = 0xDDF16450u;        // "MASTER"
inline constexpr uint32_t XQAUDIO_EVENT_PAUSE = 0x20CE505Du;   // master bus pause event
inline constexpr uint32_t XQAUDIO_EVENT_RESUME = 0x3F3FD532u;  // master bus resume event

// Objects the audio thread updates on every tick.
class XQAUDIO_UPDATE_FUNCTION {
public:
    virtual ~XQAUDIO_UPDATE_FUNCTION();
    virtual void Update() = 0;
};

// A bus of the graph: a submix (or, for "MASTER", the mastering voice) that voices send to.
class XQAUDIO_BUS {
public:
    uint32_t NameHash = 0;
    XQAUDIO_BUS* Parent = nullptr;
    host::audio::Voice* Voice = nullptr;
    uint32_t Channels = 2;
    uint8_t Paused = 0;
    float Volume = 1.0f;

    // Sends the voice's waveform to this bus.
    void AddVoice(XQAUDIO_VOICE* voice);
    // The pause and resume events; others are ignored. A paused master stops the whole engine (every
    // voice keeps its place); another bus is muted.
    void PostEvent(uint32_t eventHash);
    void SetVolume(float volume);
};

class XQAUDIO_GLOBAL {
public:
    static constexpr int32_t MAX_BUSES = 16;

    // The process's audio engine record (not yet opened).
    static XQAUDIO_GLOBAL* Get();
    // The bus of that name hash, or null (also for a null engine).
    static XQAUDIO_BUS* FindBus(XQAUDIO_GLOBAL* engine, uint32_t nameHash);

    // Opens the host engine and the "MASTER" bus. A device without sound runs on the host's null
    // output. True when open (also when already open).
    bool Open(host::audio::Backend backend);
    // Stops the thread, destroys the buses and the host engine.
    void Close();
    bool IsOpen() const { return Host != nullptr; }

    // Adds a submix bus under `parentHash` (0: the master); null when the name exists, the
    // parent is unknown or the graph is full.
    XQAUDIO_BUS* AddBus(uint32_t nameHash, uint32_t parentHash, uint32_t channels);

    // Under the list lock; an object already listed is not added twice.
    void AddUpdateFunction(XQAUDIO_UPDATE_FUNCTION* object);
    void RemoveUpdateFunction(XQAUDIO_UPDATE_FUNCTION* object);
    // One tick of the audio thread: every update object, then every posted effect node.
    void Tick();

    // Starts the audio thread (ticks every 10 ms); false when it could not start.
    bool StartThread();

    // The effect-state field list the mirrors write; null unless enabled.
    void EnableEffectState(bool enabled);

    host::audio::Engine* Host = nullptr;
    XQAUDIO_BUS Buses[MAX_BUSES];
    int32_t BusCount = 0;
    XQCRITICAL_SECTION GraphLock = XQCRITICAL_SECTION_STATIC_INIT;
    XQCRITICAL_SECTION ListLock = XQCRITICAL_SECTION_STATIC_INIT;
    XQCRITICAL_SECTION QueueLock = XQCRITICAL_SECTION_STATIC_INIT;
    struct UPDATE_NODE {
        UPDATE_NODE* Next;
        XQAUDIO_UPDATE_FUNCTION* Object;
    };
    UPDATE_NODE* Updates = nullptr;
    XQAUDIO_EFFECT* PostedFirst = nullptr;  // posted effect nodes, oldest first
    XQAUDIO_EFFECT* PostedLast = nullptr;
    uint8_t KeepsEffectState = 0;
};

// The heap the audio engine allocates from (the global heap until start-up sets the audio heap).
XQHEAPINTERFACE* XQAudio_GetHeap();
void XQAudio_SetHeap(XQHEAPINTERFACE* heap);

// The audio thread's state word: not running, running, stop requested, stopped.
enum XQAUDIO_THREAD_STATE : int32_t {
    XQAUDIO_THREAD_NONE = 0,
    XQAUDIO_THREAD_RUNNING = 1,
    XQAUDIO_THREAD_STOP_REQUESTED = 2,
    XQAUDIO_THREAD_STOPPED = 3,
};
int32_t XQAudio_GetThreadState();
// Moves the state from running to stop requested; with `wait` 1 yields until the thread reports
// that it stopped. Nothing when the thread is not running.
void XQAudio_StopGlobalThread(int wait);
// Waits for the audio thread to end and closes it.
void XQAudio_CloseGlobalThread();

// The output (bus) of that name hash in the global engine, or null.
XQAUDIO_BUS* XQAudio_FindOutput(uint32_t nameHash);
// Under the graph lock, the pause (resume) event to the "MASTER" bus when it exists.
void XQAudio_PauseMaster();
void XQAudio_ResumeMaster();

// Loading an audio graph: the graph is fixed in code, so this logs and answers NOT_SUPPORTED.
uint32_t XQAudio_LoadGraph(XQHEAPINTERFACE* heap, const char* name);

// 0.5 - 0.5 cos(2 pi index / length), the angle rounded to 1/16384 of a quarter turn.
float XQAudio_HannWindowValue(int32_t index, int32_t length);
