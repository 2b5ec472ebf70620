#include "engine/audio/effects/effect_name_table.h"

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/fieldlist/field_list.h"

namespace {
constexpr const char* kWords[] = {
    // effect types
    "XQAUDIO_EFFECT_PITCH_CORRECTION", "XQAUDIO_EFFECT_COMPRESSOR", "XQAUDIO_EFFECT_EQUALIZER",
    "XQAUDIO_EFFECT_SIDECHAIN_INPUT", "XQAUDIO_EFFECT_NGS2_REVERB", "XQAUDIO_EFFECT_XAUDIO2_REVERB",
    "XQAUDIO_EFFECT_REVERB", "XQAUDIO_EFFECT_METER", "XQAUDIO_EFFECT_QUEUE",
    // states
    "ENABLED", "DISABLED",
    // more effect types
    "XQAUDIO_EFFECT_SPECTRUM_ANALYZER", "XQAUDIO_EFFECT_DELAY", "XQAUDIO_EFFECT_MASTER",
    "XQAUDIO_EFFECT_CONTROLLER_MASTER",
    // common keys
    "ID", "Outputs", "MergeBins", "Bands", "Name",
    // pitch-correction keys
    "MiddleA", "NoteShift", "PullToFixedPitch", "SpeechThreshold", "CorrectionSmoothness", "CorrectionStrength",
    "ScaleWarp", "WetDryPercentage", "LFORate", "LFOShape", "LFOSymmetry", "LFODepth", "LFOQuantization",
    "DefaultPeriod", "MinPeriod", "MaxPeriod", "ScaleNotes",
    // note names
    "A", "Bb", "B", "C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab"};
}  // namespace

void XQAUDIO_EFFECT_NAME_TABLE::AddNames(XQFIELDLIST* names) {
    uint32_t result = 0;
    for (const char* word : kWords) names->SetString8(&result, XQHash_String8(word), word, 0);
}

XQAUDIO_EFFECT_NAME_TABLE* XQAudio_GetEffectNameTable() {
    static XQAUDIO_EFFECT_NAME_TABLE table;
    return &table;
}
