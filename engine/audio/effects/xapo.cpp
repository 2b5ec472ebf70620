#include "engine/audio/effects/xapo.h"

#include <cstring>

#include "engine/base/heap/heap.h"

namespace {

constexpr uint32_t kMatch = XQAUDIO_XAPO_FLAG_CHANNELS_MUST_MATCH | XQAUDIO_XAPO_FLAG_FRAMERATE_MUST_MATCH |
                            XQAUDIO_XAPO_FLAG_BITSPERSAMPLE_MUST_MATCH | XQAUDIO_XAPO_FLAG_BUFFERCOUNT_MUST_MATCH |
                            XQAUDIO_XAPO_FLAG_INPLACE_SUPPORTED;
constexpr uint32_t kInPlace = kMatch | XQAUDIO_XAPO_FLAG_INPLACE_REQUIRED;
constexpr char16_t kNotice[] = u"Fullcourt audio effects";

constexpr XQAUDIO_GUID kWrapperId = {0x575835C4, 0x8FDE, 0x46E5, {0x92, 0x9D, 0x93, 0x86, 0x8B, 0xDC, 0x06, 0xCE}};
constexpr XQAUDIO_GUID kDelayId = {0xC13D0ED9, 0xDD80, 0x4092, {0xAB, 0x09, 0x32, 0xDD, 0x49, 0xD1, 0x7B, 0x16}};
constexpr XQAUDIO_GUID kAnalysisId = {0xFF8F9A34, 0xDF35, 0x4084, {0xA7, 0xC7, 0xD7, 0xE1, 0xEB, 0x85, 0xFB, 0x03}};
constexpr XQAUDIO_GUID kSideInputId = {0x7A6F15F7, 0x1208, 0x47FD, {0xB2, 0xE7, 0xEC, 0x03, 0x78, 0xD2, 0xD8, 0xE4}};

constexpr XQAUDIO_XAPO_REGISTRATION_PROPERTIES Record(XQAUDIO_GUID id, const char16_t* name, uint32_t flags) {
    return XQAUDIO_XAPO_REGISTRATION_PROPERTIES{id, name, kNotice, 1, 0, flags, 1, 1, 1, 1};
}

// In the order of XQAUDIO_XAPO_CLASS. The two wrappers share a class id, as do the pitch
// corrector and the analyser; objects are made by their create functions, never looked up by id.
constexpr XQAUDIO_XAPO_REGISTRATION_PROPERTIES kRecords[XQAUDIO_XAPO_CLASS_COUNT] = {
    Record(kWrapperId, u"XQ TrackPlug Wrapper APO", kMatch),
    Record(kDelayId, u"XQ Time Delay APO", kInPlace),
    Record(kAnalysisId, u"XQ Pitch Correction APO", kInPlace),
    Record(kWrapperId, u"XQ MasterVerb Wrapper APO", kMatch),
    Record(kSideInputId, u"XQ SideInput Filter APO", kInPlace),
    Record(kAnalysisId, u"XQ Spectrum Analyzer Filter APO", kInPlace),
};
constexpr uint32_t kBlockSizes[XQAUDIO_XAPO_CLASS_COUNT] = {416, 4, 8, 100, 0, 128};

}  // namespace

const XQAUDIO_XAPO_REGISTRATION_PROPERTIES* XQAudio_GetXapoRegistration(XQAUDIO_XAPO_CLASS kind) {
    if (kind < 0 || kind >= XQAUDIO_XAPO_CLASS_COUNT) return nullptr;
    return &kRecords[kind];
}

uint32_t XQAudio_GetXapoParameterBlockSize(XQAUDIO_XAPO_CLASS kind) {
    if (kind < 0 || kind >= XQAUDIO_XAPO_CLASS_COUNT) return 0;
    return kBlockSizes[kind];
}

XQAUDIO_XAPO::XQAUDIO_XAPO(XQAUDIO_XAPO_CLASS kind) : Registration(XQAudio_GetXapoRegistration(kind)) {}

XQAUDIO_XAPO::~XQAUDIO_XAPO() = default;

int32_t XQAUDIO_XAPO::AddRef() { return __atomic_add_fetch(&References, 1, __ATOMIC_ACQ_REL); }

int32_t XQAUDIO_XAPO::Release() {
    const int32_t left = __atomic_sub_fetch(&References, 1, __ATOMIC_ACQ_REL);
    if (left == 0 && OwnedByHeap != 0) {
        this->~XQAUDIO_XAPO();
        XQHeap_Free(this);
    }
    return left;
}

bool XQAUDIO_XAPO::LockForProcess(const host::audio::Format& format, uint32_t /*maxFrames*/) {
    if (!format.Float || format.BitsPerSample != 32 || format.Channels == 0) return false;
    LockedFormat = format;
    Channels = format.Channels;
    Locked = 1;
    return true;
}

void XQAUDIO_XAPO::SetEnabled(bool enabled) { __atomic_store_n(&Enabled, enabled ? 1 : 0, __ATOMIC_RELAXED); }

void XQAUDIO_XAPO::ProcessInPlace(float* samples, uint32_t frames, uint32_t /*channels*/, bool* silent) {
    XQAUDIO_XAPO_BUFFER input{samples, static_cast<uint8_t>(*silent ? 1 : 0), frames};
    XQAUDIO_XAPO_BUFFER output{samples, input.Silent, frames};
    Process(input, &output, __atomic_load_n(&Enabled, __ATOMIC_RELAXED) != 0);
    *silent = output.Silent != 0;
}

void XQAUDIO_XAPO::PassThrough(const XQAUDIO_XAPO_BUFFER& input, XQAUDIO_XAPO_BUFFER* output) {
    output->Silent = input.Silent;
    output->ValidFrameCount = input.ValidFrameCount;
}

XQAUDIO_XAPO_PARAMETERS::XQAUDIO_XAPO_PARAMETERS(XQAUDIO_XAPO_CLASS kind)
    : XQAUDIO_XAPO(kind), Parameters(XQAudio_GetXapoParameterBlockSize(kind), nullptr) {}

void XQAUDIO_XAPO_PARAMETERS::SetParameters(const void* data, uint32_t size) {
    if (data == nullptr) return;
    Parameters.Set(data, size);
    OnSetParameters(data, size);
}

void XQAUDIO_XAPO_PARAMETERS::GetParameters(void* data, uint32_t size) {
    if (data != nullptr) Parameters.Get(data, size);
}
