// Plain codecs built from the format table and the format names, the codec of legacy pixel
// masks, and the BC1-BC5 block codecs over libsquish.
#include "engine/graphics/texture/codec.h"

#include <squish.h>

#include <cmath>
#include <cstring>
#include <new>

#include "engine/graphics/format/format.h"

void XQCODEC::ReadFloat4(const uint8_t*, int32_t, float out[4]) const { out[0] = out[1] = out[2] = out[3] = 0.0f; }
void XQCODEC::WriteFloat4(uint8_t*, int32_t, const float*) const {}
bool XQCODEC::DecodeBlock(const uint8_t*, float (*)[4]) const { return false; }
bool XQCODEC::EncodeBlock(const float (*)[4], uint8_t*) const { return false; }

float XQColor_SrgbToLinear(float v) {
    if (v <= 0.04045f) return v / 12.92f;
    return static_cast<float>(std::pow((static_cast<double>(v) + 0.055) / 1.055, 2.4));
}

float XQColor_LinearToSrgb(float v) {
    if (v <= 0.0031308f) return v * 12.92f;
    return static_cast<float>(1.055 * std::pow(static_cast<double>(v), 1.0 / 2.4) - 0.055);
}

float XQColor_HalfToFloat(uint16_t h) {
    const uint32_t sign = static_cast<uint32_t>(h & 0x8000u) << 16;
    uint32_t exponent = (h >> 10) & 0x1Fu;
    uint32_t mantissa = h & 0x3FFu;
    uint32_t bits;
    if (exponent == 0) {
        if (mantissa == 0) {
            bits = sign;
        } else {
            exponent = 127 - 14;
            while ((mantissa & 0x400u) == 0) {
                mantissa <<= 1;
                --exponent;
            }
            bits = sign | (exponent << 23) | ((mantissa & 0x3FFu) << 13);
        }
    } else if (exponent == 31) {
        bits = sign | 0x7F800000u | (mantissa << 13);
    } else {
        bits = sign | ((exponent + 112) << 23) | (mantissa << 13);
    }
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

uint16_t XQColor_FloatToHalf(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    const uint16_t sign = static_cast<uint16_t>((bits >> 16) & 0x8000u);
    const uint32_t exponent = (bits >> 23) & 0xFFu;
    uint32_t mantissa = bits & 0x7FFFFFu;
    if (exponent == 255) return static_cast<uint16_t>(sign | 0x7C00u | (mantissa != 0 ? 0x200u : 0u));
    const int32_t e = static_cast<int32_t>(exponent) - 127 + 15;
    if (e >= 31) return static_cast<uint16_t>(sign | 0x7C00u);
    if (e <= 0) {
        if (e < -10) return sign;
        mantissa |= 0x800000u;
        const uint32_t shift = static_cast<uint32_t>(14 - e);
        uint32_t half = mantissa >> shift;
        const uint32_t rest = mantissa & ((1u << shift) - 1u);
        const uint32_t halfway = 1u << (shift - 1);
        if (rest > halfway || (rest == halfway && (half & 1u) != 0)) ++half;
        return static_cast<uint16_t>(sign | half);
    }
    uint32_t half = (static_cast<uint32_t>(e) << 10) | (mantissa >> 13);
    const uint32_t rest = mantissa & 0x1FFFu;
    if (rest > 0x1000u || (rest == 0x1000u && (half & 1u) != 0)) ++half;
    return static_cast<uint16_t>(sign | half);
}

namespace {

// Small unsigned floats with a 5-bit exponent and `mantissaBits` of mantissa (R11G11B10).
float SmallFloatToFloat(uint32_t v, uint32_t mantissaBits) {
    const uint32_t exponent = v >> mantissaBits;
    const uint32_t mantissa = v & ((1u << mantissaBits) - 1u);
    const uint16_t half = static_cast<uint16_t>((exponent << 10) | (mantissa << (10 - mantissaBits)));
    return XQColor_HalfToFloat(half);
}

uint32_t FloatToSmallFloat(float value, uint32_t mantissaBits) {
    if (!(value > 0.0f)) return 0;  // negative and NaN clamp to 0
    const uint16_t half = XQColor_FloatToHalf(value);
    if ((half & 0x7C00u) == 0x7C00u) return (30u << mantissaBits) | ((1u << mantissaBits) - 1u);
    return static_cast<uint32_t>(half) >> (10 - mantissaBits);
}

// Reads `bits` (1..32) bits at bit `offset` of a little-endian element of `bytes` bytes.
uint32_t ReadBits(const uint8_t* element, uint32_t bytes, uint32_t offset, uint32_t bits) {
    uint64_t window = 0;
    const uint32_t first = offset >> 3;
    for (uint32_t i = 0; i < 5 && first + i < bytes; ++i)
        window |= static_cast<uint64_t>(element[first + i]) << (8 * i);
    window >>= offset & 7u;
    return static_cast<uint32_t>(window & ((bits >= 32 ? 0xFFFFFFFFull : ((1ull << bits) - 1ull))));
}

void WriteBits(uint8_t* element, uint32_t bytes, uint32_t offset, uint32_t bits, uint32_t value) {
    const uint64_t mask = (bits >= 32 ? 0xFFFFFFFFull : ((1ull << bits) - 1ull)) << (offset & 7u);
    const uint64_t shifted = (static_cast<uint64_t>(value) << (offset & 7u)) & mask;
    const uint32_t first = offset >> 3;
    for (uint32_t i = 0; i < 5 && first + i < bytes; ++i) {
        const uint8_t m = static_cast<uint8_t>(mask >> (8 * i));
        if (m == 0) continue;
        element[first + i] =
            static_cast<uint8_t>((element[first + i] & ~m) | (static_cast<uint8_t>(shifted >> (8 * i)) & m));
    }
}

float Clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// One channel of a plain format: where its bits are, how they are read and which of red,
// green, blue, alpha (0-3) it feeds; target -1 is padding.
struct PLAIN_CHANNEL {
    uint8_t offset;
    uint8_t bits;
    uint8_t type;
    int8_t target;
};

class PLAIN_CODEC final : public XQCODEC {
public:
    PLAIN_CHANNEL Channels[4] = {};
    uint8_t ChannelCount = 0;
    bool Srgb = false;
    bool SharedExponent = false;
    bool Valid = false;

    bool IsValid() const override { return Valid; }
    bool IsSrgb() const override { return Srgb; }

    void ReadFloat4(const uint8_t* row, int32_t x, float out[4]) const override {
        out[0] = out[1] = out[2] = 0.0f;
        out[3] = 1.0f;
        uint32_t bytes = (BitsPerElement + 7u) / 8u;
        uint32_t base = 0;
        const uint8_t* element = row;
        if (BitsPerElement < 8) {
            const uint32_t bit = static_cast<uint32_t>(x) * BitsPerElement;
            element = row + bit / 8;
            base = bit & 7u;
            bytes = 1;
        } else {
            element = row + static_cast<uint64_t>(x) * bytes;
        }
        if (SharedExponent) {
            const uint32_t word = ReadBits(element, 4, 0, 32);
            const int32_t exponent = static_cast<int32_t>(word >> 27) - 15 - 9;
            const float scale = std::ldexp(1.0f, exponent);
            for (int i = 0; i < 3; ++i) out[i] = static_cast<float>((word >> (9 * i)) & 0x1FFu) * scale;
            return;
        }
        for (uint32_t c = 0; c < ChannelCount; ++c) {
            const PLAIN_CHANNEL& ch = Channels[c];
            if (ch.target < 0) continue;
            const uint32_t raw = ReadBits(element, bytes, base + ch.offset, ch.bits);
            float v = 0.0f;
            switch (ch.type) {
                case XQFORMAT_TYPE_FLOAT:
                    if (ch.bits == 32) {
                        std::memcpy(&v, &raw, 4);
                    } else {
                        v = XQColor_HalfToFloat(static_cast<uint16_t>(raw));
                    }
                    break;
                case XQFORMAT_TYPE_UFLOAT:
                    v = SmallFloatToFloat(raw, ch.bits - 5u);
                    break;
                case XQFORMAT_TYPE_UINT:
                    v = static_cast<float>(raw);
                    break;
                case XQFORMAT_TYPE_SINT: {
                    const int64_t s = ch.bits >= 32 ? static_cast<int32_t>(raw)
                                                    : static_cast<int64_t>(raw) -
                                                          ((raw >> (ch.bits - 1)) != 0 ? (1ll << ch.bits) : 0);
                    v = static_cast<float>(s);
                    break;
                }
                case XQFORMAT_TYPE_SNORM: {
                    const int64_t s = static_cast<int64_t>(raw) - ((raw >> (ch.bits - 1)) != 0 ? (1ll << ch.bits) : 0);
                    v = static_cast<float>(static_cast<double>(s) / static_cast<double>((1ll << (ch.bits - 1)) - 1));
                    if (v < -1.0f) v = -1.0f;
                    break;
                }
                default:  // unsigned normalised, sRGB and typeless
                    v = static_cast<float>(static_cast<double>(raw) / static_cast<double>((1ull << ch.bits) - 1ull));
                    if (Srgb && ch.target < 3) v = XQColor_SrgbToLinear(v);
                    break;
            }
            out[ch.target] = v;
        }
    }

    void WriteFloat4(uint8_t* row, int32_t x, const float in[4]) const override {
        uint32_t bytes = (BitsPerElement + 7u) / 8u;
        uint32_t base = 0;
        uint8_t* element = row;
        if (BitsPerElement < 8) {
            const uint32_t bit = static_cast<uint32_t>(x) * BitsPerElement;
            element = row + bit / 8;
            base = bit & 7u;
            bytes = 1;
        } else {
            element = row + static_cast<uint64_t>(x) * bytes;
        }
        if (SharedExponent) {
            float maxValue = 0.0f;
            float c[3];
            for (int i = 0; i < 3; ++i) {
                c[i] = in[i] > 0.0f ? (in[i] < 65408.0f ? in[i] : 65408.0f) : 0.0f;
                if (c[i] > maxValue) maxValue = c[i];
            }
            int32_t exponent = 0;
            if (maxValue > 0.0f) {
                std::frexp(maxValue, &exponent);
                exponent = exponent < -15 ? -15 : exponent;
            } else {
                exponent = -15;
            }
            uint32_t word = static_cast<uint32_t>(exponent + 15) << 27;
            const float scale = std::ldexp(1.0f, 9 - exponent);
            for (int i = 0; i < 3; ++i) {
                uint32_t m = static_cast<uint32_t>(c[i] * scale + 0.5f);
                if (m > 511u) m = 511u;
                word |= m << (9 * i);
            }
            WriteBits(element, 4, 0, 32, word);
            return;
        }
        for (uint32_t c = 0; c < ChannelCount; ++c) {
            const PLAIN_CHANNEL& ch = Channels[c];
            float v = ch.target < 0 ? 0.0f : in[ch.target];
            uint32_t raw = 0;
            switch (ch.type) {
                case XQFORMAT_TYPE_FLOAT:
                    if (ch.bits == 32) {
                        std::memcpy(&raw, &v, 4);
                    } else {
                        raw = XQColor_FloatToHalf(v);
                    }
                    break;
                case XQFORMAT_TYPE_UFLOAT:
                    raw = FloatToSmallFloat(v, ch.bits - 5u);
                    break;
                case XQFORMAT_TYPE_UINT: {
                    const double top = static_cast<double>(ch.bits >= 32 ? 0xFFFFFFFFull : (1ull << ch.bits) - 1ull);
                    const double d = v != v ? 0.0 : (v < 0.0f ? 0.0 : (v > top ? top : static_cast<double>(v)));
                    raw = static_cast<uint32_t>(d + 0.5);
                    break;
                }
                case XQFORMAT_TYPE_SINT: {
                    const double top = static_cast<double>((1ll << (ch.bits - 1)) - 1);
                    const double d =
                        v != v ? 0.0 : (v < -top - 1.0 ? -top - 1.0 : (v > top ? top : static_cast<double>(v)));
                    raw = static_cast<uint32_t>(static_cast<int64_t>(std::floor(d + 0.5)));
                    break;
                }
                case XQFORMAT_TYPE_SNORM: {
                    const double top = static_cast<double>((1ll << (ch.bits - 1)) - 1);
                    const double d = v != v ? 0.0 : (v < -1.0f ? -1.0 : (v > 1.0f ? 1.0 : static_cast<double>(v)));
                    raw = static_cast<uint32_t>(static_cast<int64_t>(std::floor(d * top + 0.5)));
                    break;
                }
                default: {
                    if (ch.target < 0) break;
                    if (Srgb && ch.target < 3) v = XQColor_LinearToSrgb(Clamp01(v));
                    const double top = static_cast<double>((1ull << ch.bits) - 1ull);
                    raw = static_cast<uint32_t>(static_cast<double>(Clamp01(v)) * top + 0.5);
                    break;
                }
            }
            WriteBits(element, bytes, base + ch.offset, ch.bits, raw);
        }
    }
};

// Reads the channel letters and bit counts from a format name ("B5G6R5_UNORM",
// "D24_UNORM_S8_UINT", "R32_FLOAT_X8X24_TYPELESS"): every underscore-separated word made only of
// letter-and-number groups names channels in order from the lowest bit.
int ParseChannels(const char* name, char letters[4], uint8_t bits[4]) {
    int count = 0;
    const char* word = name;
    while (*word != 0) {
        const char* end = word;
        while (*end != 0 && *end != '_') ++end;
        char wordLetters[4];
        uint8_t wordBits[4];
        int n = 0;
        bool ok = end > word;
        for (const char* p = word; ok && p < end;) {
            const char letter = *p++;
            if (!(letter == 'R' || letter == 'G' || letter == 'B' || letter == 'A' || letter == 'X' || letter == 'D' ||
                  letter == 'S' || letter == 'E')) {
                ok = false;
                break;
            }
            uint32_t value = 0;
            const char* digits = p;
            while (p < end && *p >= '0' && *p <= '9') value = value * 10 + static_cast<uint32_t>(*p++ - '0');
            if (p == digits || value == 0 || value > 32 || n == 4) {
                ok = false;
                break;
            }
            wordLetters[n] = letter;
            wordBits[n] = static_cast<uint8_t>(value);
            ++n;
        }
        if (ok) {
            for (int i = 0; i < n; ++i) {
                if (count == 4) return -1;
                letters[count] = wordLetters[i];
                bits[count] = wordBits[i];
                ++count;
            }
        }
        word = *end == '_' ? end + 1 : end;
    }
    return count;
}

bool BuildPlain(PLAIN_CODEC* codec, int32_t format, uint32_t flags) {
    const XQFORMAT_INFO& info = XQFormat_GetInfo(format);
    codec->Format = format;
    codec->Flags = flags;
    codec->BitsPerElement = info.bits_per_element;
    if (format <= 0 || format >= XQFORMAT_COUNT || info.block_width != 1 || info.block_height != 1 ||
        info.block_depth != 1 || info.bits_per_element == 0 || info.bits_per_element > 128)
        return false;
    if (format == XQFORMAT_R9G9B9E5_SHAREDEXP) {
        codec->SharedExponent = true;
        return true;
    }
    if (format == XQFORMAT_R10G10B10_XR_BIAS_A2_UNORM || format == 116 || format == 117) return false;
    const char* name = XQFormat_GetName(format);
    if (name == nullptr) return false;
    char letters[4];
    uint8_t bits[4];
    const int count = ParseChannels(name, letters, bits);
    if (count <= 0) return false;
    uint32_t offset = 0;
    for (int i = 0; i < count; ++i) {
        PLAIN_CHANNEL& ch = codec->Channels[i];
        ch.offset = static_cast<uint8_t>(offset);
        ch.bits = bits[i];
        uint8_t type = info.component_type[i];
        if (type == XQFORMAT_TYPE_TYPELESS || type == 0) type = XQFORMAT_TYPE_UNORM;
        ch.type = type;
        switch (letters[i]) {
            case 'R':
            case 'D':
                ch.target = 0;
                break;
            case 'G':
            case 'S':
                ch.target = 1;
                break;
            case 'B':
                ch.target = 2;
                break;
            case 'A':
                ch.target = 3;
                break;
            default:
                ch.target = -1;
                break;
        }
        if (type == XQFORMAT_TYPE_UNUSED) ch.target = -1;
        if (ch.target >= 0) {
            if (type == XQFORMAT_TYPE_FLOAT && ch.bits != 16 && ch.bits != 32) return false;
            if (type == XQFORMAT_TYPE_UFLOAT && ch.bits != 10 && ch.bits != 11) return false;
            if (type == XQFORMAT_TYPE_SHAREDEXP || type == XQFORMAT_TYPE_XR_BIAS || type == XQFORMAT_TYPE_VIDEO)
                return false;
        }
        offset += bits[i];
    }
    if (offset > info.bits_per_element) return false;
    codec->ChannelCount = static_cast<uint8_t>(count);
    const bool srgbRow = info.data_type == XQFORMAT_TYPE_UNORM_SRGB;
    codec->Srgb = (flags & XQCODEC_FLAG_ALTERNATIVE) == 0 && ((flags & XQCODEC_FLAG_SRGB) != 0 || srgbRow);
    return true;
}

// Plain codecs per format and mode (0 linear, 1 sRGB, 2 alternative), built once.
struct PLAIN_CODECS {
    PLAIN_CODEC Codecs[3][XQFORMAT_COUNT];
    PLAIN_CODECS() {
        for (int mode = 0; mode < 3; ++mode) {
            const uint32_t flags = mode == 1 ? XQCODEC_FLAG_SRGB : (mode == 2 ? XQCODEC_FLAG_ALTERNATIVE : 0u);
            for (int32_t f = 0; f < XQFORMAT_COUNT; ++f) Codecs[mode][f].Valid = BuildPlain(&Codecs[mode][f], f, flags);
        }
    }
};

const PLAIN_CODECS& GetPlainCodecs() {
    static const PLAIN_CODECS codecs;
    return codecs;
}

class NULL_CODEC final : public XQCODEC {};

// The generic codec of a legacy bit-mask pixel layout.
class MASK_CODEC final : public XQCODEC {
public:
    uint32_t Masks[4] = {};
    uint8_t Shifts[4] = {};
    uint8_t Widths[4] = {};
    bool Luminance = false;

    bool IsValid() const override { return true; }

    void ReadFloat4(const uint8_t* row, int32_t x, float out[4]) const override {
        const uint32_t bytes = (BitsPerElement + 7u) / 8u;
        uint64_t value = 0;
        if (BitsPerElement < 8) {
            const uint32_t bit = static_cast<uint32_t>(x) * BitsPerElement;
            value = (row[bit / 8] >> (bit & 7u)) & ((1u << BitsPerElement) - 1u);
        } else {
            const uint8_t* e = row + static_cast<uint64_t>(x) * bytes;
            for (uint32_t i = 0; i < bytes && i < 8; ++i) value |= static_cast<uint64_t>(e[i]) << (8 * i);
        }
        for (int c = 0; c < 4; ++c) {
            if (Masks[c] == 0) {
                out[c] = c == 3 ? 1.0f : 0.0f;
                continue;
            }
            const uint64_t v = (value & Masks[c]) >> Shifts[c];
            out[c] = static_cast<float>(static_cast<double>(v) / static_cast<double>((1ull << Widths[c]) - 1ull));
        }
        if (Luminance) out[1] = out[2] = out[0];
    }

    void WriteFloat4(uint8_t* row, int32_t x, const float in[4]) const override {
        const uint32_t bytes = (BitsPerElement + 7u) / 8u;
        uint64_t value = 0;
        uint64_t all = 0;
        for (int c = 0; c < 4; ++c) {
            if (Masks[c] == 0) continue;
            float v = in[c];
            if (Luminance && c == 0) v = 0.299f * in[0] + 0.587f * in[1] + 0.114f * in[2];
            const uint64_t top = (1ull << Widths[c]) - 1ull;
            const uint64_t q = static_cast<uint64_t>(static_cast<double>(Clamp01(v)) * static_cast<double>(top) + 0.5);
            value |= (q << Shifts[c]) & Masks[c];
            all |= Masks[c];
        }
        if (BitsPerElement < 8) {
            const uint32_t bit = static_cast<uint32_t>(x) * BitsPerElement;
            const uint8_t m = static_cast<uint8_t>(((1u << BitsPerElement) - 1u) << (bit & 7u));
            row[bit / 8] = static_cast<uint8_t>((row[bit / 8] & ~m) | ((value << (bit & 7u)) & m));
            return;
        }
        uint8_t* e = row + static_cast<uint64_t>(x) * bytes;
        for (uint32_t i = 0; i < bytes && i < 8; ++i) {
            const uint8_t m = static_cast<uint8_t>(all >> (8 * i));
            e[i] = static_cast<uint8_t>((e[i] & ~m) | (static_cast<uint8_t>(value >> (8 * i)) & m));
        }
    }
};

// BC1 to BC5 through libsquish.
class SQUISH_CODEC final : public XQCODEC {
public:
    int SquishFlags = 0;
    int Channels = 4;  // 1 for BC4, 2 for BC5
    bool Srgb = false;
    bool Valid = false;

    bool IsValid() const override { return Valid; }
    bool IsBlock() const override { return true; }
    bool IsSrgb() const override { return Srgb; }

    bool DecodeBlock(const uint8_t* block, float (*out)[4]) const override {
        uint8_t rgba[64];
        squish::Decompress(rgba, block, SquishFlags);
        for (int i = 0; i < 16; ++i) {
            for (int c = 0; c < 4; ++c) out[i][c] = static_cast<float>(rgba[4 * i + c]) / 255.0f;
            if (Channels < 4) {
                out[i][2] = 0.0f;
                out[i][3] = 1.0f;
                if (Channels < 2) out[i][1] = 0.0f;
            } else if (Srgb) {
                for (int c = 0; c < 3; ++c) out[i][c] = XQColor_SrgbToLinear(out[i][c]);
            }
        }
        return true;
    }

    bool EncodeBlock(const float (*in)[4], uint8_t* block) const override {
        uint8_t rgba[64];
        for (int i = 0; i < 16; ++i) {
            for (int c = 0; c < 4; ++c) {
                float v = Clamp01(in[i][c]);
                if (Srgb && c < 3 && Channels == 4) v = XQColor_LinearToSrgb(v);
                rgba[4 * i + c] = static_cast<uint8_t>(v * 255.0f + 0.5f);
            }
        }
        const int quality = static_cast<int>((Flags & XQCODEC_QUALITY_MASK) >> XQCODEC_QUALITY_SHIFT);
        const int fit = quality < 5 ? squish::kColourRangeFit
                                    : (quality < 10 ? squish::kColourClusterFit : squish::kColourIterativeClusterFit);
        squish::Compress(rgba, block, SquishFlags | fit);
        return true;
    }
};

struct SQUISH_CODECS {
    // [sRGB][quality][codec id]
    SQUISH_CODEC Codecs[2][XQCODEC_QUALITY_COUNT][8];
    SQUISH_CODECS() {
        for (int s = 0; s < 2; ++s) {
            for (int q = 0; q < XQCODEC_QUALITY_COUNT; ++q) {
                for (int id = 0; id < 8; ++id) {
                    SQUISH_CODEC& c = Codecs[s][q][id];
                    c.Flags = (static_cast<uint32_t>(q) << XQCODEC_QUALITY_SHIFT) | (s != 0 ? XQCODEC_FLAG_SRGB : 0u);
                    c.BlockWidth = 4;
                    c.BlockHeight = 4;
                    switch (id) {
                        case 1:
                            c.SquishFlags = squish::kDxt1, c.BitsPerElement = 64, c.Format = 71;
                            break;
                        case 2:
                            c.SquishFlags = squish::kDxt3, c.BitsPerElement = 128, c.Format = 74;
                            break;
                        case 3:
                            c.SquishFlags = squish::kDxt5, c.BitsPerElement = 128, c.Format = 77;
                            break;
                        case 4:
                            c.SquishFlags = squish::kBc4, c.BitsPerElement = 64, c.Format = 80, c.Channels = 1;
                            break;
                        case 6:
                            c.SquishFlags = squish::kBc5, c.BitsPerElement = 128, c.Format = 83, c.Channels = 2;
                            break;
                        default:
                            continue;
                    }
                    c.Srgb = s != 0 && c.Channels == 4;
                    c.Valid = true;
                }
            }
        }
    }
};

const SQUISH_CODECS& GetSquishCodecs() {
    static const SQUISH_CODECS codecs;
    return codecs;
}

const NULL_CODEC kNullCodec;

}  // namespace

const XQCODEC* XQCodec_GetNull() { return &kNullCodec; }

const XQCODEC* XQCodec_Find(int32_t format, uint32_t flags) {
    if (format <= 0 || format >= XQFORMAT_COUNT) return nullptr;
    const int mode = (flags & XQCODEC_FLAG_ALTERNATIVE) != 0 ? 2 : ((flags & XQCODEC_FLAG_SRGB) != 0 ? 1 : 0);
    const PLAIN_CODEC& codec = GetPlainCodecs().Codecs[mode][format];
    return codec.Valid ? &codec : nullptr;
}

const XQCODEC* XQCodec_FindBlock(int32_t codecId, int32_t format, uint32_t flags) {
    (void)format;
    if (codecId <= 0 || codecId >= 8) return nullptr;
    uint32_t quality = (flags & XQCODEC_QUALITY_MASK) >> XQCODEC_QUALITY_SHIFT;
    if (quality >= static_cast<uint32_t>(XQCODEC_QUALITY_COUNT)) quality = 0;
    const int srgb = (flags & XQCODEC_FLAG_SRGB) != 0 && (flags & XQCODEC_FLAG_ALTERNATIVE) == 0 ? 1 : 0;
    const SQUISH_CODEC& codec = GetSquishCodecs().Codecs[srgb][quality][codecId];
    return codec.Valid ? &codec : nullptr;
}

const XQCODEC* XQCodec_BuildFromMasks(void* buffer, uint32_t bufferSize, uint32_t bitCount, const uint32_t masks[4],
                                      bool luminance) {
    static_assert(sizeof(MASK_CODEC) <= XQCODEC_GENERIC_SIZE, "generic codecs fit the caller's buffer");
    if (buffer == nullptr || bufferSize < sizeof(MASK_CODEC) || bitCount == 0 || bitCount > 64) return nullptr;
    if (bitCount < 8 && 8 % bitCount != 0) return nullptr;
    if (bitCount > 8 && bitCount % 8 != 0) return nullptr;
    MASK_CODEC* codec = new (buffer) MASK_CODEC();
    codec->BitsPerElement = static_cast<uint8_t>(bitCount);
    bool any = false;
    for (int c = 0; c < 4; ++c) {
        uint32_t m = masks[c];
        if (bitCount < 32) m &= (1u << bitCount) - 1u;
        codec->Masks[c] = m;
        if (m == 0) continue;
        any = true;
        codec->Shifts[c] = static_cast<uint8_t>(__builtin_ctz(m));
        codec->Widths[c] = static_cast<uint8_t>(32 - __builtin_clz(m) - __builtin_ctz(m));
    }
    codec->Luminance = luminance;
    return any ? codec : nullptr;
}
