#include "engine/audio/effects/pitch_correction/pitch_correction_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio_global.h"
#include "engine/audio/effect.h"
#include "engine/audio/name_registry.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/fieldlist/field_list.h"

namespace {

TEST(PitchCorrectionSettings, PeriodsSetTheLagRangeWithinItsLimit) {
    struct Case {
        double maxPeriod;
        uint32_t maximumLag;
    };
    const Case cases[] = {{0.005, 240}, {0.1, 1025}, {-1.0, 0}, {1e300, 1025}};
    for (const Case& c : cases) {
        XQAUDIO_PITCH_CORRECTION_SETTINGS settings;
        settings.SetLagRange(48000.0f, 1025);
        EXPECT_EQ(settings.MinimumLag, 68u);  // 48000 / 700
        EXPECT_EQ(settings.MaximumLag, 685u);
        XQFIELDLIST list;
        uint32_t result = 0;
        list.SetF32(&result, XQHash_Const8("MaxPeriod"), static_cast<float>(c.maxPeriod), 0);
        settings.ApplyFieldList(nullptr, &list);
        EXPECT_EQ(settings.MaximumLag, c.maximumLag) << c.maxPeriod;
        EXPECT_EQ(settings.MinimumLag, 68u);
    }
}

TEST(PitchCorrectionSettings, ScaleNotesChangeOnlyTheNotesGivenAndRebuildTheScale) {
    XQAUDIO_PITCH_CORRECTION_SETTINGS settings;
    EXPECT_EQ(settings.ScaleNoteCount, 7);
    const int8_t naturals[7] = {0, 2, 3, 5, 7, 8, 10};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(settings.ScaleList[i], naturals[i]);
    EXPECT_EQ(settings.ScaleList[7], -1);
    XQFIELDLIST notes;
    uint32_t result = 0;
    notes.SetS32(&result, XQHash_Const8("Db"), 0, 0);  // add Db
    notes.SetS32(&result, XQHash_Const8("G"), 1, 0);   // mark G
    XQFIELDLIST list;
    list.SetXQFieldList(&result, XQHash_Const8("ScaleNotes"), &notes, 0);
    settings.ApplyFieldList(nullptr, &list);
    EXPECT_EQ(settings.ScaleNotes[4], 0);
    EXPECT_EQ(settings.ScaleNotes[10], 1);
    EXPECT_EQ(settings.ScaleNotes[1], -1) << "notes not given stay";
    EXPECT_EQ(settings.ScaleNoteCount, 8);
    EXPECT_EQ(settings.NotePositions[4], 3);
    EXPECT_EQ(settings.NotePositions[5], 4);
    EXPECT_EQ(settings.NotePositions[1], -1);
    // A ScaleNotes list without note keys leaves the scale as it is.
    XQFIELDLIST empty;
    XQFIELDLIST other;
    other.SetS32(&result, XQHash_Const8("H"), 0, 0);
    empty.SetXQFieldList(&result, XQHash_Const8("ScaleNotes"), &other, 0);
    settings.ApplyFieldList(nullptr, &empty);
    EXPECT_EQ(settings.ScaleNoteCount, 8);
}

TEST(PitchCorrectionSettings, WrittenSettingsApplyBackToTheSameValuesAndAreMirrored) {
    XQAUDIO_PITCH_CORRECTION_SETTINGS source;
    source.MiddleA = 442.0f;
    source.NoteShift = -3;
    source.PullToFixedPitch = 1;
    source.CorrectionSmoothness = 0.25f;
    source.ScaleWarp = 2;
    source.LFODepth = 0.5f;
    source.LFOQuantization = 1;
    source.WetDryPercentage = 0.75f;
    source.MaxPeriod = 0.01f;
    source.ScaleNotes[1] = 1;
    source.RebuildScale();
    XQFIELDLIST written;
    source.WriteFieldList(&written);

    XQAUDIO_GLOBAL* engine = XQAUDIO_GLOBAL::Get();
    engine->EnableEffectState(true);
    XQAUDIO_EFFECT node(engine);
    XQAUDIO_PITCH_CORRECTION_SETTINGS copy;
    copy.SetLagRange(48000.0f, 1025);
    copy.ApplyFieldList(&node, &written);
    engine->EnableEffectState(false);
    EXPECT_EQ(copy.MiddleA, 442.0f);
    EXPECT_EQ(copy.NoteShift, -3);
    EXPECT_EQ(copy.PullToFixedPitch, 1);
    EXPECT_EQ(copy.CorrectionSmoothness, 0.25f);
    EXPECT_EQ(copy.ScaleWarp, 2);
    EXPECT_EQ(copy.LFODepth, 0.5f);
    EXPECT_EQ(copy.LFOQuantization, 1);
    EXPECT_EQ(copy.WetDryPercentage, 0.75f);
    EXPECT_EQ(copy.MaximumLag, 480u);
    EXPECT_EQ(copy.ScaleNoteCount, 8);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(copy.ScaleNotes[i], source.ScaleNotes[i]) << i;
    ASSERT_NE(node.StateEntry, nullptr);
    EXPECT_EQ(node.StateEntry->GetF32(XQHash_Const8("MiddleA")), 442.0f);
    EXPECT_EQ(node.StateEntry->GetS32(XQHash_Const8("NoteShift")), -3);
    EXPECT_EQ(node.StateEntry->GetU8(XQHash_Const8("PullToFixedPitch")), 1);
}

TEST(PitchCorrectionSettings, OutOfRangeValuesSaturateAndFlagsKeepTheLowByte) {
    XQAUDIO_PITCH_CORRECTION_SETTINGS settings;
    XQFIELDLIST list;
    uint32_t result = 0;
    list.SetF32(&result, XQHash_Const8("NoteShift"), 1e30f, 0);
    list.SetF32(&result, XQHash_Const8("ScaleWarp"), std::numeric_limits<float>::quiet_NaN(), 0);
    list.SetS32(&result, XQHash_Const8("LFOQuantization"), 0x1FF, 0);
    list.SetF32(&result, XQHash_Const8("MiddleA"), std::numeric_limits<float>::infinity(), 0);
    settings.ApplyFieldList(nullptr, &list);
    EXPECT_EQ(settings.NoteShift, 2147483647);
    EXPECT_EQ(settings.ScaleWarp, 0);
    EXPECT_EQ(settings.LFOQuantization, 0xFF);
    EXPECT_FALSE(std::isnan(settings.MiddleA));
}

TEST(AudioEffectNameTable, TurnsTypeWordsAndKeysBackIntoText) {
    XQAUDIO_NAME_REGISTRY* registry = XQAudio_GetNameRegistry();
    registry->Collect();
    const char* words[] = {"DELETED",          "XQAUDIO_EFFECT_DELAY", "ENABLED", "MergeBins",
                           "WetDryPercentage", "ScaleNotes",           "Ab"};
    for (const char* word : words) EXPECT_STREQ(registry->Find(XQHash_String8(word)), word);
    EXPECT_EQ(registry->Find(XQHash_Const8("NOT_A_NAME")), nullptr);
}

}  // namespace
