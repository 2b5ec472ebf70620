#include "engine/audio/effects/pitch_correction/pitch_correction_settings.h"

#include <cmath>

#include "engine/audio/effect.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/fieldlist/field_list.h"

namespace {

constexpr uint32_t kNoteKeys[XQAUDIO_PITCH_CORRECTION_SETTINGS::NOTES] = {
    XQHash_Const8("A"),  XQHash_Const8("Bb"), XQHash_Const8("B"),  XQHash_Const8("C"),
    XQHash_Const8("Db"), XQHash_Const8("D"),  XQHash_Const8("Eb"), XQHash_Const8("E"),
    XQHash_Const8("F"),  XQHash_Const8("Gb"), XQHash_Const8("G"),  XQHash_Const8("Ab")};
constexpr uint32_t kScaleNotes = XQHash_Const8("ScaleNotes");

enum class Kind : uint8_t { F32, S32, Flag };
struct Key {
    uint32_t hash;
    Kind kind;
    bool period;
};
// In the order they are read, written and mirrored.
constexpr Key kKeys[16] = {{XQHash_Const8("MiddleA"), Kind::F32, false},
                           {XQHash_Const8("NoteShift"), Kind::S32, false},
                           {XQHash_Const8("PullToFixedPitch"), Kind::Flag, false},
                           {XQHash_Const8("SpeechThreshold"), Kind::F32, false},
                           {XQHash_Const8("CorrectionSmoothness"), Kind::F32, false},
                           {XQHash_Const8("CorrectionStrength"), Kind::F32, false},
                           {XQHash_Const8("ScaleWarp"), Kind::S32, false},
                           {XQHash_Const8("WetDryPercentage"), Kind::F32, false},
                           {XQHash_Const8("LFORate"), Kind::F32, false},
                           {XQHash_Const8("LFOShape"), Kind::F32, false},
                           {XQHash_Const8("LFOSymmetry"), Kind::F32, false},
                           {XQHash_Const8("LFODepth"), Kind::F32, false},
                           {XQHash_Const8("LFOQuantization"), Kind::Flag, false},
                           {XQHash_Const8("DefaultPeriod"), Kind::F32, true},
                           {XQHash_Const8("MinPeriod"), Kind::F32, true},
                           {XQHash_Const8("MaxPeriod"), Kind::F32, true}};

// Truncation towards zero of a double from outside: values beyond the 32-bit range (and NaN)
// would be undefined in C++, so they saturate (NaN gives 0).
int32_t Truncate(double value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int32_t>(value);
}

// Saturating narrowing for the same reason (a double beyond float's range).
float Narrow(double value) {
    if (value > 3.4e38) return 3.4e38f;
    if (value < -3.4e38) return -3.4e38f;
    return static_cast<float>(value);
}

// Lag = truncate(rate x period) with the product in single precision (so 48000 x 0.005 is 240),
// kept in the 32-bit range and never negative.
uint32_t Lag(float sampleRate, float period) {
    const float lag = sampleRate * period;
    if (!(lag > 0.0f)) return 0;
    if (lag >= 4294967040.0f) return 4294967295u;
    return static_cast<uint32_t>(lag);
}

}  // namespace

uint32_t XQAudio_PitchCorrectionNoteKey(int32_t semitone) {
    return semitone >= 0 && semitone < XQAUDIO_PITCH_CORRECTION_SETTINGS::NOTES ? kNoteKeys[semitone] : 0;
}

XQAUDIO_PITCH_CORRECTION_SETTINGS::XQAUDIO_PITCH_CORRECTION_SETTINGS() { RebuildScale(); }

void XQAUDIO_PITCH_CORRECTION_SETTINGS::RebuildScale() {
    for (int32_t i = 0; i < NOTES; ++i) {
        ScaleList[i] = -1;
        NotePositions[i] = -1;
    }
    ScaleNoteCount = 0;
    for (int32_t semitone = 0; semitone < NOTES; ++semitone) {
        if (ScaleNotes[semitone] < 0) continue;
        NotePositions[semitone] = static_cast<int8_t>(ScaleNoteCount);
        ScaleList[ScaleNoteCount] = static_cast<int8_t>(semitone);
        ++ScaleNoteCount;
    }
}

void XQAUDIO_PITCH_CORRECTION_SETTINGS::SetLagRange(float sampleRate, uint32_t maximumLagLimit) {
    SampleRate = sampleRate;
    MaximumLagLimit = maximumLagLimit;
    MinimumLag = Lag(sampleRate, MinPeriod);
    const uint32_t maximum = Lag(sampleRate, MaxPeriod);
    MaximumLag = maximum < maximumLagLimit ? maximum : maximumLagLimit;
}

void XQAUDIO_PITCH_CORRECTION_SETTINGS::ApplyFieldList(XQAUDIO_EFFECT* node, const XQFIELDLIST_READ_ONLY* list) {
    if (list == nullptr) return;
    float* floats[16] = {
        &MiddleA, nullptr,           nullptr,    &SpeechThreshold, &CorrectionSmoothness, &CorrectionStrength,
        nullptr,  &WetDryPercentage, &LFORate,   &LFOShape,        &LFOSymmetry,          &LFODepth,
        nullptr,  &DefaultPeriod,    &MinPeriod, &MaxPeriod};
    bool periods = false;
    for (int32_t i = 0; i < 16; ++i) {
        const Key& key = kKeys[i];
        if (list->FindField(key.hash) == nullptr) continue;
        const double value = list->GetDouble(key.hash, 0);
        switch (key.kind) {
            case Kind::F32:
                *floats[i] = Narrow(value);
                XQAUDIO_EFFECT::MirrorF32(node, key.hash, *floats[i], 0);
                break;
            case Kind::S32: {
                int32_t& field = i == 1 ? NoteShift : ScaleWarp;
                field = Truncate(value);
                XQAUDIO_EFFECT::MirrorS32(node, key.hash, field, 0);
                break;
            }
            case Kind::Flag: {
                uint8_t& field = i == 2 ? PullToFixedPitch : LFOQuantization;
                field = static_cast<uint8_t>(static_cast<uint32_t>(Truncate(value)) & 0xFFu);
                XQAUDIO_EFFECT::MirrorFlag(node, key.hash, field, 0);
                break;
            }
        }
        periods = periods || key.period;
    }
    if (list->FindField(kScaleNotes) != nullptr) {
        const XQFIELDLIST* notes = list->GetXQFieldList(kScaleNotes, 0);
        bool any = false;
        for (int32_t semitone = 0; notes != nullptr && semitone < NOTES; ++semitone) {
            if (notes->FindField(kNoteKeys[semitone]) == nullptr) continue;
            ScaleNotes[semitone] = Truncate(notes->GetDouble(kNoteKeys[semitone], 0));
            any = true;
        }
        if (any) RebuildScale();
    }
    if (periods) SetLagRange(SampleRate, MaximumLagLimit);
}

void XQAUDIO_PITCH_CORRECTION_SETTINGS::WriteFieldList(XQFIELDLIST* list) const {
    if (list == nullptr) return;
    const float floats[16] = {MiddleA,
                              0,
                              0,
                              SpeechThreshold,
                              CorrectionSmoothness,
                              CorrectionStrength,
                              0,
                              WetDryPercentage,
                              LFORate,
                              LFOShape,
                              LFOSymmetry,
                              LFODepth,
                              0,
                              DefaultPeriod,
                              MinPeriod,
                              MaxPeriod};
    uint32_t result = 0;
    for (int32_t i = 0; i < 16; ++i) {
        const Key& key = kKeys[i];
        switch (key.kind) {
            case Kind::F32:
                list->SetF32(&result, key.hash, floats[i], 0);
                break;
            case Kind::S32:
                list->SetS32(&result, key.hash, i == 1 ? NoteShift : ScaleWarp, 0);
                break;
            case Kind::Flag:
                list->SetU32(&result, key.hash, i == 2 ? PullToFixedPitch : LFOQuantization, 0);
                break;
        }
    }
    XQFIELDLIST notes;
    for (int32_t semitone = 0; semitone < NOTES; ++semitone)
        notes.SetS32(&result, kNoteKeys[semitone], ScaleNotes[semitone], 0);
    list->SetXQFieldList(&result, kScaleNotes, &notes, 0);
}
