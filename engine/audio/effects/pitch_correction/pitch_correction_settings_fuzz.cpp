// Fuzz target: pitch-correction settings come from effect descriptions in data. Any field list,
// read from a binary packet or from JSON text, must apply without undefined behaviour and leave
// settings whose scale tables and lag range are consistent, and that write and apply back.
//
// Input: one selector byte (bits 0-1: the packet's compression), then the packet; the whole
// input is also read as field-list JSON text.
//
// FULLCOURT_FUZZ_SEEDS=<directory> writes a seed corpus there at start-up (settings that are not
// the defaults, written as a packet and as JSON text).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/audio/effects/pitch_correction/pitch_correction_settings.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/heap/heap.h"
#include "engine/base/support/fuzz_heaps.h"
#include "engine/base/support/fuzz_inputs.h"
#include "engine/base/support/text_sink.h"

namespace {

void Check(const XQAUDIO_PITCH_CORRECTION_SETTINGS& settings) {
    if (settings.MaximumLag > 1025 || settings.ScaleNoteCount < 0 || settings.ScaleNoteCount > 12) __builtin_trap();
    int32_t count = 0;
    for (int32_t semitone = 0; semitone < 12; ++semitone) {
        const bool in = settings.ScaleNotes[semitone] >= 0;
        if (in != (settings.NotePositions[semitone] >= 0)) __builtin_trap();
        if (in && settings.ScaleList[settings.NotePositions[semitone]] != semitone) __builtin_trap();
        count += in ? 1 : 0;
    }
    if (count != settings.ScaleNoteCount) __builtin_trap();
}

void Apply(const XQFIELDLIST& list) {
    XQAUDIO_PITCH_CORRECTION_SETTINGS settings;
    settings.SetLagRange(48000.0f, 1025);
    settings.ApplyFieldList(nullptr, &list);
    Check(settings);
    XQFIELDLIST written;
    settings.WriteFieldList(&written);
    XQAUDIO_PITCH_CORRECTION_SETTINGS again;
    again.SetLagRange(48000.0f, 1025);
    again.ApplyFieldList(nullptr, &written);
    Check(again);
    for (int32_t semitone = 0; semitone < 12; ++semitone) {
        if (again.ScaleNotes[semitone] != settings.ScaleNotes[semitone]) __builtin_trap();
    }
}

void WriteSeeds(const char* directory) {
    XQAUDIO_PITCH_CORRECTION_SETTINGS settings;
    settings.NoteShift = 2;
    settings.LFOQuantization = 1;
    settings.MaxPeriod = 0.005f;
    settings.ScaleNotes[1] = 1;
    XQFIELDLIST list;
    settings.WriteFieldList(&list);
    uint32_t r = 0;
    void* packet = nullptr;
    uint64_t size = 0;
    if (list.ToBinaryPacket(&r, &packet, &size, nullptr) != XQFIELDLIST_SUCCESS) return;
    XQFuzz_WriteSeed(directory, 0, packet, size, 0);
    XQHeap_Free(packet);
    XQTEXT_BUFFER json;
    list.WriteJSON(&json, nullptr);
    XQFuzz_WriteSeed(directory, 1, json.Text(), json.Length());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    XQFuzz_UseRedZoneHeaps();
    if (const char* seeds = std::getenv("FULLCOURT_FUZZ_SEEDS")) WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    uint32_t result = 0;
    XQFIELDLIST list;
    list.DoErrorOnUndefinedField = 0;
    list.FromBinaryPacket(&result, data + 1, size - 1, data[0] & 3);
    Apply(list);
    std::vector<char> json(data, data + size);
    json.push_back(0);
    XQFIELDLIST fromText;
    fromText.DoErrorOnUndefinedField = 0;
    XQFIELDLIST names;
    fromText.FromJSON(&result, json.data(), &names);
    Apply(fromText);
    return 0;
}
