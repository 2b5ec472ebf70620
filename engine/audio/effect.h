#pragma once
// Effect nodes of the audio graph. Code changes a node on its own thread and posts it; the audio
// thread applies posted nodes in order on its next tick. A node may mirror values it holds into
// the engine's effect-state field list (one entry per node) for tools that watch the graph.

#include <cstdint>

class XQAUDIO_GLOBAL;
class XQFIELDLIST;

class XQAUDIO_EFFECT {
public:
    explicit XQAUDIO_EFFECT(XQAUDIO_GLOBAL* engine);
    virtual ~XQAUDIO_EFFECT();
    XQAUDIO_EFFECT(const XQAUDIO_EFFECT&) = delete;
    XQAUDIO_EFFECT& operator=(const XQAUDIO_EFFECT&) = delete;

    // Called on the audio thread for every posting of the node.
    virtual void Apply() {}
    // Stops the node; the base sets the stopped flag.
    virtual void Stop() { Stopped = 1; }

    // Record the value under `key` at `index` in the node's entry of the engine's effect-state
    // list (under the graph lock); nothing when the engine keeps no state list.
    static void MirrorFlag(XQAUDIO_EFFECT* effect, uint32_t key, uint8_t value, int32_t index);
    static void MirrorF32(XQAUDIO_EFFECT* effect, uint32_t key, float value, int32_t index);
    static void MirrorS32(XQAUDIO_EFFECT* effect, uint32_t key, int32_t value, int32_t index);

    XQAUDIO_GLOBAL* Engine;
    XQFIELDLIST* StateEntry = nullptr;  // created by the first mirror while the engine keeps state
    XQAUDIO_EFFECT* NextPosted = nullptr;
    uint8_t Posted = 0;
    uint8_t Stopped = 0;
};

// Queues the node for the audio thread; a node already waiting is not queued twice.
void XQAudio_PostEffect(XQAUDIO_EFFECT* effect);
// Takes a node out of the queue (a node being destroyed does this itself).
void XQAudio_UnpostEffect(XQAUDIO_EFFECT* effect);
