#pragma once
// Settings of the pitch corrector: reference pitch, scale (which of the twelve notes above A are
// in it, and which of those are marked for correction), correction strength and smoothness, the
// vibrato LFO, the detection period range and the wet/dry mix. They are read from and written to
// field lists keyed by the name hashes of their names.

#include <cstdint>

#include "engine/base/typeid/base_class.h"

class XQFIELDLIST;
class XQFIELDLIST_READ_ONLY;
class XQAUDIO_EFFECT;

class XQAUDIO_PITCH_CORRECTION_SETTINGS : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(XQAUDIO_PITCH_CORRECTION_SETTINGS, "XQAUDIO_PITCH_CORRECTION_SETTINGS", XQ_UNREFLECTED,
                        ::XQBASECLASS);

    static constexpr int32_t NOTES = 12;

    XQAUDIO_PITCH_CORRECTION_SETTINGS();

    // Reads every key the list holds (as a double: floats narrowed, integers and flags truncated,
    // flags keeping the low byte), mirrors each to the effect node's state (when a node is given),
    // then the nested "ScaleNotes" marks, and recomputes the lag range when a period changed.
    virtual void ApplyFieldList(XQAUDIO_EFFECT* node, const XQFIELDLIST_READ_ONLY* list);
    // Writes the sixteen keyed values and the twelve marks (nested under "ScaleNotes").
    virtual void WriteFieldList(XQFIELDLIST* list) const;

    void RebuildScale();
    void SetLagRange(float sampleRate, uint32_t maximumLagLimit);

    float MiddleA = 440.0f;
    int32_t NoteShift = 0;
    float FixedPitch = 0.0f;
    uint8_t PullToFixedPitch = 0;
    float SpeechThreshold = 0.7f;
    float CorrectionSmoothness = 0.0f;
    float CorrectionStrength = 1.0f;
    int32_t ScaleWarp = 0;
    float DefaultPeriod = 0.01f;
    float LFORate = 5.0f;
    float LFOShape = 0.0f;
    float LFOSymmetry = 0.0f;
    float LFODepth = 0.0f;
    uint8_t LFOQuantization = 0;
    float MinPeriod = 1.0f / 700.0f;
    float MaxPeriod = 1.0f / 70.0f;
    int32_t ScaleNotes[NOTES] = {0, -1, 0, 0, -1, 0, -1, 0, 0, -1, 0, -1};
    int8_t ScaleList[NOTES] = {};
    int8_t NotePositions[NOTES] = {};
    int32_t ScaleNoteCount = 0;
    float WetDryPercentage = 1.0f;
    float SampleRate = 0.0f;
    uint32_t MinimumLag = 0;
    uint32_t MaximumLag = 0;
    uint32_t MaximumLagLimit = 0;
};

// The name hashes of the note keys ("A", "Bb", ... "Ab"), indexed by semitone above A.
uint32_t XQAudio_PitchCorrectionNoteKey(int32_t semitone);
