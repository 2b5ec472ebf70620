#include "engine/audio/effect.h"

#include <new>

#include "engine/audio/audio_global.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/heap/heap.h"

namespace {
constexpr uint32_t kFileHash = XQHash_Const8("xqaudio_effect");

template <typename Write>
void Mirror(XQAUDIO_EFFECT* effect, Write write) {
    if (effect == nullptr || effect->Engine == nullptr) return;
    XQAUDIO_GLOBAL* engine = effect->Engine;
    XQCRITICAL_SECTION_SCOPE scope(&engine->GraphLock);
    if (engine->KeepsEffectState == 0) return;
    if (effect->StateEntry == nullptr) {
        void* block = XQHeap_Allocate(XQAudio_GetHeap(), sizeof(XQFIELDLIST), 16, 0, kFileHash, __LINE__, 0);
        if (block == nullptr) return;
        effect->StateEntry = new (block) XQFIELDLIST(XQAudio_GetHeap());
    }
    write(effect->StateEntry);
}
}  // namespace

XQAUDIO_EFFECT::XQAUDIO_EFFECT(XQAUDIO_GLOBAL* engine) : Engine(engine) {}

XQAUDIO_EFFECT::~XQAUDIO_EFFECT() {
    XQAudio_UnpostEffect(this);
    if (StateEntry != nullptr) {
        StateEntry->~XQFIELDLIST();
        XQHeap_Free(StateEntry);
    }
}

void XQAUDIO_EFFECT::MirrorFlag(XQAUDIO_EFFECT* effect, uint32_t key, uint8_t value, int32_t index) {
    Mirror(effect, [&](XQFIELDLIST* list) {
        uint32_t result = 0;
        list->SetU8(&result, key, value, index);
    });
}

void XQAUDIO_EFFECT::MirrorF32(XQAUDIO_EFFECT* effect, uint32_t key, float value, int32_t index) {
    Mirror(effect, [&](XQFIELDLIST* list) {
        uint32_t result = 0;
        list->SetF32(&result, key, value, index);
    });
}

void XQAUDIO_EFFECT::MirrorS32(XQAUDIO_EFFECT* effect, uint32_t key, int32_t value, int32_t index) {
    Mirror(effect, [&](XQFIELDLIST* list) {
        uint32_t result = 0;
        list->SetS32(&result, key, value, index);
    });
}

void XQAudio_PostEffect(XQAUDIO_EFFECT* effect) {
    if (effect == nullptr) return;
    XQAUDIO_GLOBAL* engine = effect->Engine != nullptr ? effect->Engine : XQAUDIO_GLOBAL::Get();
    XQCRITICAL_SECTION_SCOPE scope(&engine->QueueLock);
    if (effect->Posted != 0) return;
    effect->Posted = 1;
    effect->NextPosted = nullptr;
    if (engine->PostedLast != nullptr) {
        engine->PostedLast->NextPosted = effect;
    } else {
        engine->PostedFirst = effect;
    }
    engine->PostedLast = effect;
}

void XQAudio_UnpostEffect(XQAUDIO_EFFECT* effect) {
    if (effect == nullptr) return;
    XQAUDIO_GLOBAL* engine = effect->Engine != nullptr ? effect->Engine : XQAUDIO_GLOBAL::Get();
    XQCRITICAL_SECTION_SCOPE scope(&engine->QueueLock);
    if (effect->Posted == 0) return;
    XQAUDIO_EFFECT* previous = nullptr;
    for (XQAUDIO_EFFECT* walk = engine->PostedFirst; walk != nullptr; previous = walk, walk = walk->NextPosted) {
        if (walk != effect) continue;
        if (previous != nullptr) {
            previous->NextPosted = walk->NextPosted;
        } else {
            engine->PostedFirst = walk->NextPosted;
        }
        if (engine->PostedLast == walk) engine->PostedLast = previous;
        break;
    }
    effect->Posted = 0;
    effect->NextPosted = nullptr;
}
