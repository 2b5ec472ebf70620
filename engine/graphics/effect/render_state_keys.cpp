#include "engine/graphics/effect/render_state_keys.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/json/json_value.h"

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

namespace {

struct NAME {
    uint32_t hash;
    uint32_t value;
};

constexpr uint32_t N(const char* text) { return XQHash_Const8(text); }

constexpr NAME kBlendOps[] = {{N("ADD"), 0}, {N("SUBTRACT"), 1}, {N("REVERSE_SUBTRACT"), 2}, {N("MIN"), 3},
                              {N("MAX"), 4}, {N("DEFAULT"), 0},  {N("REVSUBTRACT"), 2}};
constexpr NAME kBlendFactors[] = {{N("ZERO"), 0},
                                  {N("ONE"), 1},
                                  {N("SRCCOLOR"), 2},
                                  {N("INVSRCCOLOR"), 3},
                                  {N("SRCALPHA"), 4},
                                  {N("INVSRCALPHA"), 5},
                                  {N("DESTALPHA"), 6},
                                  {N("INVDESTALPHA"), 7},
                                  {N("DESTCOLOR"), 8},
                                  {N("INVDESTCOLOR"), 9},
                                  {N("SRCALPHASAT"), 10},
                                  {N("CONSTANTCOLOR"), 11},
                                  {N("INVCONSTANTCOLOR"), 12},
                                  {N("CONSTANTALPHA"), 13},
                                  {N("INVCONSTANTALPHA"), 14},
                                  {N("SRC1COLOR"), 15},
                                  {N("INVSRC1COLOR"), 16},
                                  {N("SRC1ALPHA"), 17},
                                  {N("INVSRC1ALPHA"), 18},
                                  {N("BLENDFACTOR"), 11},
                                  {N("INVBLENDFACTOR"), 12}};
constexpr NAME kFillModes[] = {{N("POINT"), 0}, {N("WIREFRAME"), 1}, {N("SOLID"), 2}, {N("DEFAULT"), 2}};
constexpr NAME kCullModes[] = {{N("NONE"), 0},
                               {N("FRONT"), 1},
                               {N("BACK"), 2},
                               {N("FRONT_AND_BACK"), 3},
                               {N("DEFAULT"), 0},
                               {N("CLOCKWISE"), 1},
                               {N("COUNTERCLOCKWISE"), 2},
                               {N("CW"), 1},
                               {N("CCW"), 2},
                               {N("ALL"), 3}};
#define FC_COMPARISONS                                                                                                 \
    {N("NEVER"), 0}, {N("LESS"), 1}, {N("EQUAL"), 2}, {N("LESS_OR_EQUAL"), 3}, {N("GREATER"), 4}, {N("NOT_EQUAL"), 5}, \
        {N("GREATER_OR_EQUAL"), 6}, {N("ALWAYS"), 7}, {N("GEQUAL"), 6}, {N("GREATER_EQUAL"), 6},                       \
        {N("GREATEREQUAL"), 6}, {N("GREATEROREQUAL"), 6}, {N("LEQUAL"), 3}, {N("LESS_EQUAL"), 3}, {N("LESSEQUAL"), 3}, \
        {N("LESSOREQUAL"), 3}, {                                                                                       \
        N("NOTEQUAL"), 5                                                                                               \
    }
constexpr NAME kComparisons[] = {FC_COMPARISONS, {N("DEFAULT"), 7}};
constexpr NAME kDepthComparisons[] = {FC_COMPARISONS,   {N("DEFAULT"), 3}, {N("BEHIND"), 4}, {N("BEHIND_OR_EQUAL"), 6},
                                      {0x62BE0440u, 1}, {0x82BEBFFFu, 3}};
#undef FC_COMPARISONS
constexpr NAME kStencilOps[] = {{N("KEEP"), 0},      {N("INVERT"), 5}, {N("INCREASE"), 6}, {N("DECREASE"), 7},
                                {N("DEFAULT"), 0},   {N("ZERO"), 1},   {N("REPLACE"), 2},  {N("INCR_SAT"), 3},
                                {N("DECR_SAT"), 4},  {N("INCR"), 6},   {N("DECR"), 7},     {N("INCR_WRAP"), 6},
                                {N("DECR_WRAP"), 7}, {0x5C77882Au, 1}, {0xA7FA5570u, 2},   {0x0889585Cu, 3},
                                {0xDF37BCFBu, 4}};

enum class KIND { NONE, BOOL, INT, FLOAT, COLOUR, BLEND_OP, BLEND_FACTOR, FILL, CULL, COMPARISON, DEPTH, STENCIL };

KIND KindOf(int32_t slot) {
    if (slot < 0) return KIND::NONE;
    if (slot < 8) return KIND::BOOL;
    if (slot < 24) return KIND::BLEND_OP;
    if (slot < 32) return KIND::INT;
    if (slot < 48) return KIND::BLEND_FACTOR;
    if (slot < 56) return KIND::BOOL;
    if (slot < 72) return KIND::BLEND_FACTOR;
    switch (slot) {
        case 72:
            return KIND::COLOUR;
        case 73:
        case 74:
        case 75:
        case 76:
        case 83:
        case 84:
        case 85:
        case 117:
            return KIND::FLOAT;
        case 77:
        case 78:
        case 82:
        case 86:
        case 87:
        case 88:
        case 89:
        case 96:
        case 97:
        case 98:
        case 99:
        case 101:
        case 102:
            return KIND::BOOL;
        case 79:
        case 103:
        case 104:
        case 105:
            return KIND::INT;
        case 80:
            return KIND::FILL;
        case 81:
            return KIND::CULL;
        case 100:
            return KIND::DEPTH;
        case 106:
        case 107:
        case 108:
        case 110:
        case 111:
        case 112:
            return KIND::STENCIL;
        case 109:
        case 113:
            return KIND::COMPARISON;
        default:
            return KIND::NONE;  // 90-95 and 114-116 are not set by descriptions
    }
}

template <size_t COUNT>
bool Lookup(const NAME (&table)[COUNT], const XQJSON_VALUE* value, uint32_t* out) {
    const uint32_t hash = value->AsStringCrc();
    if (hash == 0) return false;
    for (const NAME& entry : table) {
        if (entry.hash == hash) {
            *out = entry.value;
            return true;
        }
    }
    return false;
}

bool IsNumber(const XQJSON_VALUE* value) {
    return value->Kind() == XQJSON_INT || value->Kind() == XQJSON_FLOAT || value->Kind() == XQJSON_BOOL;
}

uint32_t ColourByte(float channel) {
    if (!(channel > 0.0f)) return 0;  // also NaN
    if (channel >= 1.0f) return 255;
    return static_cast<uint32_t>(channel * 255.0f + 0.5f);
}

}  // namespace

bool XQRenderState_ReadValue(int32_t slot, const XQJSON_VALUE* value, uint32_t* out) {
    if (value == nullptr || out == nullptr) return false;
    switch (KindOf(slot)) {
        case KIND::NONE:
            return false;
        case KIND::BOOL:
            if (!IsNumber(value)) return false;
            *out = value->AsBool(false) ? 1u : 0u;
            return true;
        case KIND::INT:
            if (!IsNumber(value)) return false;
            *out = static_cast<uint32_t>(value->AsInt(0));
            return true;
        case KIND::FLOAT: {
            if (!IsNumber(value)) return false;
            const float number = value->AsFloat(0.0f);
            std::memcpy(out, &number, 4);
            return true;
        }
        case KIND::COLOUR: {
            if (value->Kind() != XQJSON_ARRAY) return false;
            const XQFLOAT4 zero{0, 0, 0, 0};
            const XQFLOAT4 colour = value->AsVector4(zero);
            *out = ColourByte(colour.x) | (ColourByte(colour.y) << 8) | (ColourByte(colour.z) << 16) |
                   (ColourByte(colour.w) << 24);
            return true;
        }
        case KIND::BLEND_OP:
            return Lookup(kBlendOps, value, out);
        case KIND::BLEND_FACTOR:
            return Lookup(kBlendFactors, value, out);
        case KIND::FILL:
            return Lookup(kFillModes, value, out);
        case KIND::CULL:
            return Lookup(kCullModes, value, out);
        case KIND::COMPARISON:
            return Lookup(kComparisons, value, out);
        case KIND::DEPTH:
            return Lookup(kDepthComparisons, value, out);
        case KIND::STENCIL:
            return Lookup(kStencilOps, value, out);
    }
    return false;
}
