#include "engine/graphics/effect/render_state_keys.h"

#include <cctype>
#include <cstring>

#include "engine/base/atomic/string/name_hash.h"

namespace {

struct KEY {
    const char* text;  // null: known by hash only
    uint32_t hash;     // case-insensitive hash of the text, or the given hash
    int32_t slot;
};

// Keys that take a target suffix 1 to 7 (slot + n).
constexpr KEY kPerTarget[] = {
    {"ALPHABLENDENABLE", 0, 0},          {"BLENDOP", 0, 8},    {"BLENDOPALPHA", 0, 16},
    {"COLORWRITEENABLE", 0, 24},         {"DESTBLEND", 0, 32}, {"DESTBLENDALPHA", 0, 40},
    {"SEPARATEALPHABLENDENABLE", 0, 48}, {"SRCBLEND", 0, 56},  {"SRCBLENDALPHA", 0, 64},
};

constexpr KEY kSingle[] = {
    {"BLENDFACTOR", 0, 72},
    {"BLENDFACTOR_R", 0, 73},
    {"BLENDFACTOR_G", 0, 74},
    {"BLENDFACTOR_B", 0, 75},
    {"BLENDFACTOR_A", 0, 76},
    {"INDEPENDENTBLENDENABLE", 0, 77},
    {"ALPHATOCOVERAGEENABLE", 0, 78},
    {nullptr, 0xA5DB523Au, 79},
    {"FILLMODE", 0, 80},
    {"CULLMODE", 0, 81},
    {nullptr, 0xD9E969E3u, 82},
    {"DEPTHBIAS", 0, 83},
    {"DEPTHBIASCLAMP", 0, 84},
    {"SLOPESCALEDEPTHBIAS", 0, 85},
    {"CLIPPING", 0, 86},
    {"SCISSORTESTENABLE", 0, 87},
    {"ANTIALIASEDLINEENABLE", 0, 88},
    {"SRGBWRITEENABLE", 0, 89},
    {nullptr, 0xADA5A1E6u, 90},
    {nullptr, 0xD73902BEu, 91},
    {nullptr, 0x49704552u, 92},
    {nullptr, 0x1603C7B3u, 93},
    {nullptr, 0x2A0EF8EAu, 94},
    {nullptr, 0x1EB0D802u, 95},
    {"CONSERVATIVERASTER", 0, 96},
    {"ZENABLE", 0, 97},
    {"ZWRITEENABLE", 0, 98},
    {"REVERSEZ", 0, 99},
    {"ZFUNC", 0, 100},
    {"STENCILENABLE", 0, 101},
    {"TWOSIDEDSTENCILMODE", 0, 102},
    {"STENCILMASK", 0, 103},
    {"STENCILWRITEMASK", 0, 104},
    {"STENCILREF", 0, 105},
    {"STENCILFAIL", 0, 106},
    {"STENCILZFAIL", 0, 107},
    {"STENCILPASS", 0, 108},
    {"STENCILFUNC", 0, 109},
    {"CCW_STENCILFAIL", 0, 110},
    {"CCW_STENCILZFAIL", 0, 111},
    {"CCW_STENCILPASS", 0, 112},
    {"CCW_STENCILFUNC", 0, 113},
    {nullptr, 0x5A234F8Du, 114},
    {nullptr, 0x34252D7Au, 115},
    {nullptr, 0x37312331u, 116},
    {"MIPMAPLODBIAS", 0, 117},
};

bool EqualNoCase(const char* a, const char* b, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != static_cast<unsigned char>(b[i])) return false;
    }
    return true;
}

}  // namespace

int32_t XQRenderState_FindKey(const char* key) {
    if (key == nullptr || key[0] == 0) return -1;
    const size_t length = std::strlen(key);
    for (const KEY& entry : kSingle) {
        if (entry.text != nullptr) {
            if (std::strlen(entry.text) == length && EqualNoCase(key, entry.text, length)) return entry.slot;
        } else if (XQHash_StringNoCase8(key) == entry.hash || XQHash_String8(key) == entry.hash) {
            return entry.slot;
        }
    }
    // A per-target key: its base text followed by one digit 1 to 7.
    const char last = key[length - 1];
    const bool digit = last >= '1' && last <= '7';
    for (const KEY& entry : kPerTarget) {
        const size_t base = std::strlen(entry.text);
        if (length == base && EqualNoCase(key, entry.text, base)) return entry.slot;
        if (digit && length == base + 1 && EqualNoCase(key, entry.text, base)) return entry.slot + (last - '0');
    }
    return -1;
}
