#include "engine/graphics/effect/effect_description.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <new>
#include <string_view>

#include "engine/base/json/json_value.h"
#include "engine/graphics/effect/render_state_keys.h"
#include "engine/graphics/effect/scene_binary.h"

namespace {

constexpr uint32_t H(const char* text) { return XQHash_Const8(text); }

std::atomic<int32_t> g_lowestVersion{INT32_MAX};
std::atomic<int32_t> g_highestVersion{INT32_MIN};
std::atomic<uint32_t> g_usedStages{0};

// Largest element count of one parameter and largest "Offset": far above any real constant
// buffer, small enough that no layout sum overflows.
constexpr int64_t kMaxArrayCount = 1 << 16;
constexpr int64_t kMaxOffset = XQEFFECT_MAX_DATA_SIZE;

const XQJSON_VALUE* Member(const XQJSON_VALUE* node, uint32_t hash) {
    return node != nullptr && node->Kind() == XQJSON_OBJECT ? node->FindMemberNode(hash) : nullptr;
}

const XQJSON_VALUE* ObjectMember(const XQJSON_VALUE* node, uint32_t hash) {
    const XQJSON_VALUE* member = Member(node, hash);
    return member != nullptr && member->Kind() == XQJSON_OBJECT ? member : nullptr;
}

uint32_t ObjectCount(const XQJSON_VALUE* node) {
    return node != nullptr && node->Kind() == XQJSON_OBJECT ? node->Count() : 0;
}

bool Fail(XQSCENE_BINARY* binary, uint32_t code) {
    if (binary != nullptr) binary->Record(code);
    return false;
}

void UpdateVersion(int32_t version) {
    int32_t low = g_lowestVersion.load();
    while (version < low && !g_lowestVersion.compare_exchange_weak(low, version)) {
    }
    int32_t high = g_highestVersion.load();
    while (version > high && !g_highestVersion.compare_exchange_weak(high, version)) {
    }
}

struct BASE_TYPE {
    const char* text;
    uint32_t size;
};
constexpr BASE_TYPE kBaseTypes[] = {{"byte", 1}, {"sbyte", 1}, {"short", 2}, {"ushort", 2}, {"int", 4},   {"uint", 4},
                                    {"long", 8}, {"ulong", 8}, {"half", 2},  {"float", 4},  {"double", 8}};

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Reads N or NxM (each 1 to 4) after a base type; false for anything else.
bool ReadShape(std::string_view rest, uint32_t* rows, uint32_t* columns) {
    if (rest.empty()) {
        *rows = *columns = 1;
        return true;
    }
    auto digit = [](char c) { return c >= '1' && c <= '4'; };
    if (rest.size() == 1 && digit(rest[0])) {
        *rows = 1;
        *columns = static_cast<uint32_t>(rest[0] - '0');
        return true;
    }
    if (rest.size() == 3 && digit(rest[0]) && rest[1] == 'x' && digit(rest[2])) {
        *rows = static_cast<uint32_t>(rest[0] - '0');
        *columns = static_cast<uint32_t>(rest[2] - '0');
        return true;
    }
    return false;
}

uint32_t SizeClass(uint32_t size) {
    switch (size) {
        case 2:
            return 1;
        case 4:
            return 2;
        case 8:
            return 3;
        default:
            return 0;  // bytes, and the 16-byte whole-text types
    }
}

// Resource property suffixes of a usage text "<slot>_<SUFFIX>", in bit order from bit 15.
constexpr uint32_t kPropertySuffixes[] = {
    H("ENABLE"), H("WIDTH"),       H("HEIGHT"),       H("DEPTH"),           H("FACES"),         H("MIPS"),
    H("SCALE"),  H("OFFSET"),      H("BORDERCOLOR"),  H("ISCONSTANTCOLOR"), H("CONSTANTCOLOR"), H("MIN"),
    H("MAX"),    H("XYZALLEQUAL"), H("XYZWALLEQUAL"), H("NUMSAMPLES"),      H("SRGBTEXTURE"),
};

int32_t FindSlot(const XQEFFECT_RESOURCE* slots, uint32_t slotCount, uint32_t name) {
    for (uint32_t i = 0; i < slotCount; ++i) {
        if (slots[i].name == name || slots[i].samplerName == name) return static_cast<int32_t>(i);
    }
    return -1;
}

void MarkSlotProperty(std::string_view usage, XQEFFECT_RESOURCE* slots, uint32_t slotCount) {
    const size_t underscore = usage.rfind('_');
    if (underscore == std::string_view::npos || underscore == 0 || underscore + 1 == usage.size()) return;
    const std::string_view suffix = usage.substr(underscore + 1);
    const uint32_t suffixHash = XQHash_String8(suffix.data(), static_cast<int32_t>(suffix.size()));
    for (uint32_t index = 0; index < std::size(kPropertySuffixes); ++index) {
        if (kPropertySuffixes[index] != suffixHash) continue;
        const int32_t slot = FindSlot(slots, slotCount, XQHash_String8(usage.data(), static_cast<int32_t>(underscore)));
        if (slot >= 0) slots[slot].packed |= 1u << (15 + index);
        return;
    }
}

// View dimension names of a resource slot's "Type".
struct NAMED {
    uint32_t hash;
    uint32_t value;
};
constexpr NAMED kViewDimensions[] = {
    {H("UNKNOWN"), 0},
    {H("SAMPLERSTATE"), 1},
    {H("TEXTURE1D"), 2},
    {H("TEXTURE1DARRAY"), 3},
    {H("TEXTURE2D"), 4},
    {H("TEXTURE2DARRAY"), 5},
    {H("TEXTURE2DMS"), 6},
    {H("TEXTURE2DMSARRAY"), 7},
    {H("TEXTURE3D"), 8},
    {H("TEXTURECUBE"), 9},
    {H("TEXTURECUBEARRAY"), 10},
    {H("INDEXBUFFER"), 11},
    {H("VERTEXBUFFER"), 12},
    {H("CONSTANTBUFFER"), 13},
    {H("TEXTUREBUFFER"), 14},
    {H("TYPEDBUFFER"), 15},
    {H("BYTEADDRESSBUFFER"), 16},
    {H("STRUCTUREDBUFFER"), 17},
    {H("APPENDSTRUCTUREDBUFFER"), 18},
    {H("CONSUMESTRUCTUREDBUFFER"), 19},
    {H("RAYTRACINGACCELERATIONSTRUCTURE"), 20},
    {H("BUFFER"), 15},
};

// The sampler-state keys a slot may carry, in slot order.
constexpr uint32_t kSamplerStateKeys[] = {
    H("ADDRESSU"),      H("ADDRESSV"),      H("ADDRESSW"),    H("BORDERCOLOR"), H("MAGFILTER"),    H("MINFILTER"),
    H("MIPFILTER"),     H("MIPMAPLODBIAS"), H("MINMIPLEVEL"), 0xE0EE973Cu,      H("MAXMIPLEVEL"),  0xF56543CEu,
    H("MAXANISOTROPY"), H("COMPAREFUNC"),   H("SRGBTEXTURE"), H("FACEINDEX"),   H("MAXFACEINDEX"), 0x4DCF4915u,
    H("VIEWDIMENSION"), 0x2F128D77u,        0x105E3A6Eu,      0x88978FCEu,      0x47DDA86Fu,
};

struct STAGE_KEYS {
    uint32_t shortKey;
    uint32_t longKey;
};
constexpr STAGE_KEYS kStageKeys[XQEFFECT_STAGE_COUNT] = {
    {H("VS"), H("VertexShader")},         {H("HS"), H("HullShader")},         {H("DS"), H("DomainShader")},
    {H("GS"), H("GeometryShader")},       {H("PS"), H("PixelShader")},        {H("CS"), H("ComputeShader")},
    {H("RGS"), H("RayGenerationShader")}, {H("IS"), H("IntersectionShader")}, {H("AHS"), H("AnyHitShader")},
    {H("CHS"), H("ClosestHitShader")},    {H("MS"), H("MeshShader")},         {H("TS"), H("TaskShader")},
};

const XQJSON_VALUE* StageMember(const XQJSON_VALUE* pass, uint32_t stage) {
    const XQJSON_VALUE* member = ObjectMember(pass, kStageKeys[stage].shortKey);
    return member != nullptr ? member : ObjectMember(pass, kStageKeys[stage].longKey);
}

constexpr uint32_t kTopologyKey = 0xACC1C8FCu;
constexpr uint32_t kParameterRefKeys[3] = {0x0C5F5024u, 0xAAAF63EEu, 0x91D752BDu};
// Case-insensitive hashes of the pass keys that are never render states.
constexpr uint32_t kExcludedPassKeys[] = {0x3BDD3692u, 0x5C8CDE93u, 0x81F0F52Au, 0x8614990Eu, 0xFA7CED59u};

constexpr NAMED kTopologies[] = {
    {H("NONE"), 0}, {H("POINT"), 1}, {H("LINE"), 2}, {H("TRIANGLE"), 3}, {H("MESH"), 4},
};

// Class of an unbound item of a description older than version 2, by -slot.
constexpr uint8_t kLegacyClasses[20] = {0, 13, 14, 15, 16, 17, 18, 19, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr uint32_t kDefaultClasses[5] = {13, 1, 4, 4, 17};

bool IsStageOrReservedKey(const XQJSON_VALUE& member) {
    for (const STAGE_KEYS& keys : kStageKeys) {
        if (member.keyHash == keys.shortKey || member.keyHash == keys.longKey) return true;
    }
    if (member.keyHash == kTopologyKey) return true;
    for (uint32_t key : kParameterRefKeys) {
        if (member.keyHash == key) return true;
    }
    return false;
}

}  // namespace

int32_t XQEffect_LowestVersion() { return g_lowestVersion.load(); }
int32_t XQEffect_HighestVersion() { return g_highestVersion.load(); }
uint32_t XQEffect_UsedStages() { return g_usedStages.load(); }

int XQEffect_ReadParameter(XQEFFECT_PARAMETER* parameter, const XQJSON_VALUE* member, XQSCENE_BINARY* binary,
                           bool signature, XQEFFECT_RESOURCE* slots, uint32_t slotCount) {
    if (member == nullptr || member->keyHash == 0) return Fail(binary, XQEFFECT_RESULT_PARAMETER_WITHOUT_KEY);
    XQEFFECT_PARAMETER record;
    record.name = member->keyHash;

    const char* typeText = member->GetString(H("Type"), "float4");
    if (typeText == nullptr) typeText = "float4";
    const std::string_view type(typeText);
    record.resourceType = XQHash_String8(typeText);

    uint32_t size = 16;
    uint32_t rows = 1;
    uint32_t columns = 1;
    bool resource = false;
    record.elementType = record.resourceType;
    const BASE_TYPE* base = nullptr;
    for (const BASE_TYPE& candidate : kBaseTypes) {
        if (StartsWith(type, candidate.text)) {
            base = &candidate;
            break;
        }
    }
    if (base != nullptr) {
        if (ReadShape(type.substr(std::strlen(base->text)), &rows, &columns)) {
            size = base->size;
            record.elementType = XQHash_String8(base->text);
        } else {
            rows = columns = 1;  // invalid: taken whole
        }
    } else {
        const std::string_view name = StartsWith(type, "RW") ? type.substr(2) : type;
        if (StartsWith(name, "sampler")) {
            record.elementType = XQEFFECT_ELEMENT_SAMPLER;
        } else if (StartsWith(name, "Texture")) {
            record.elementType = XQEFFECT_ELEMENT_TEXTURE;
        } else if (StartsWith(name, "Buffer") || StartsWith(name, "ByteAddressBuffer") ||
                   StartsWith(name, "StructuredBuffer") || StartsWith(name, "AppendStructuredBuffer") ||
                   StartsWith(name, "ConsumeStructuredBuffer")) {
            record.elementType = XQEFFECT_ELEMENT_BUFFER;
        }
    }
    resource = record.elementType == XQEFFECT_ELEMENT_SAMPLER || record.elementType == XQEFFECT_ELEMENT_TEXTURE ||
               record.elementType == XQEFFECT_ELEMENT_BUFFER || record.elementType == H("SamplerState");
    const bool texture = record.elementType == XQEFFECT_ELEMENT_TEXTURE;

    // Usage text: its trailing digits are the usage index (a texture keeps them in its name).
    const char* usageText = signature ? member->key : member->GetString(H("Usage"), "");
    const std::string_view usage(usageText != nullptr ? usageText : "");
    size_t stem = usage.size();
    if (!texture) {
        while (stem > 0 && usage[stem - 1] >= '0' && usage[stem - 1] <= '9') --stem;
        uint32_t index = 0;
        for (size_t i = stem; i < usage.size(); ++i) index = std::min<uint32_t>(index * 10 + (usage[i] - '0'), 0xFFFF);
        record.usageIndex = static_cast<uint16_t>(index);
    }
    record.usage = stem == 0 ? 0 : XQHash_String8(usage.data(), static_cast<int32_t>(stem));
    const uint32_t noCase = stem == 0 ? 0 : XQHash_StringNoCase8(usage.data(), static_cast<int32_t>(stem));
    if (noCase == 0xC1F3E005u || noCase == 0x52A4C051u || noCase == 0x86738C23u) record.usage = noCase;
    if (!signature) MarkSlotProperty(usage, slots, slotCount);

    const bool rowMajor = member->GetBool(H("RowMajor"), false);
    record.rowStride = static_cast<uint8_t>(size * (rowMajor && columns >= 2 ? 4 : 1));
    record.columnStride = static_cast<uint8_t>(!rowMajor && rows >= 2 ? 4 * size : size);
    // A non-square matrix spans more 16-byte registers than its rows (or columns, row-major)
    // count; the array stride takes the larger of the two so that elements never overlap.
    const uint32_t counted = (rowMajor ? columns : rows) * 4 * size;
    const uint32_t span = (rows - 1) * record.rowStride + (columns - 1) * record.columnStride + size;
    const uint32_t unit = 4 * size;
    record.arrayStride = static_cast<int32_t>(std::max(counted, (span + unit - 1) / unit * unit));

    const int64_t count = std::max<int64_t>(member->GetInt64(H("ArrayCount"), 1), 1);
    const int64_t offset = member->GetInt64(H("Offset"), 0);
    const int64_t user = member->GetInt64(0x59DDEE49u, 0);
    if (count > kMaxArrayCount || offset < 0 || offset > kMaxOffset || user < 0 || user >= (1 << 21)) {
        return Fail(binary, XQEFFECT_RESULT_OUT_OF_RANGE);
    }
    record.arrayCount = static_cast<int32_t>(count);
    record.dataOffset = static_cast<int32_t>(offset);
    // Every parameter has a usage text (empty or its key), so every parameter is marked.
    record.shape = rows | (columns << XQEFFECT_SHAPE_COLUMNS_SHIFT) | XQEFFECT_SHAPE_MARKED |
                   (SizeClass(size) << XQEFFECT_SHAPE_SIZE_CLASS_SHIFT) |
                   (static_cast<uint32_t>(user) << XQEFFECT_SHAPE_USER_SHIFT);

    if (resource && !signature) {
        const int32_t slot = FindSlot(slots, slotCount, record.name);
        if (slot < 0 || slot > 255) return Fail(binary, XQEFFECT_RESULT_SLOT_NOT_FOUND);
        record.rowStride = static_cast<uint8_t>(slot);
    }
    if (parameter != nullptr) *parameter = record;
    return 1;
}

int XQEffect_ReadResourceSlot(XQEFFECT_RESOURCE* slot, const XQJSON_VALUE* member, XQSCENE_BINARY* binary) {
    if (member == nullptr || member->keyHash == 0) return Fail(binary, XQEFFECT_RESULT_SLOT_WITHOUT_NAME);
    XQEFFECT_RESOURCE record;
    record.name = member->keyHash;
    record.samplerName = member->GetStringCrc(H("Sampler"), record.name);
    if (record.samplerName == record.name) {
        const uint32_t textureName = member->GetStringCrc(H("Texture"), 0);
        if (textureName != 0) record.name = textureName;
    }
    record.resultType = member->GetStringCrc(H("Result"), H("float4"));
    uint32_t dimension = 4;
    const uint32_t typeHash = member->GetStringCrc(H("Type"), 0);
    for (const NAMED& entry : kViewDimensions) {
        if (entry.hash == typeHash) dimension = entry.value;
    }
    const int64_t samples = std::clamp<int64_t>(member->GetInt64(H("Samples"), 1), 1, 63);
    record.packed = (member->GetBool(0x118CF3D1u, false) ? 1u : 0u) | (dimension << 1) |
                    (member->GetBool(0x5EC6C27Du, false) ? 1u << 6 : 0u) | (static_cast<uint32_t>(samples) << 9);
    for (uint32_t i = 0; i < std::size(kSamplerStateKeys); ++i) {
        if (member->Kind() == XQJSON_OBJECT && member->FindMemberNode(kSamplerStateKeys[i]) != nullptr) {
            record.samplerStateMask |= 1u << i;
        }
    }
    if (slot != nullptr) *slot = record;
    return 1;
}

int XQEffect_ReadBindings(XQEFFECT_SHADER* shader, const XQJSON_VALUE* array, std::vector<XQEFFECT_BINDING>* items,
                          uint32_t effectFlags, int32_t version, uint32_t kind, uint32_t slotCount) {
    if (array == nullptr || array->Kind() != XQJSON_ARRAY) return 1;
    const uint32_t stage = shader->Stage();
    for (uint32_t i = 0; i + 1 < array->Count(); i += 2) {
        const int64_t reg = array->Child(i)->AsInt64(-1);
        const int64_t slot = array->Child(i + 1)->AsInt64(0);
        if (reg < 0 || reg > 127 || slot >= 8192 || slot < -31) return 0;
        if (slot >= 0 && static_cast<uint64_t>(slot) >= slotCount) return 0;
        uint32_t itemKind = kind;
        uint32_t itemClass = kDefaultClasses[kind];
        if (slot < 0) {
            if (version >= 2) {
                itemClass = static_cast<uint32_t>(-slot);
            } else if (-slot < 20) {
                itemClass = kLegacyClasses[-slot];
            } else {
                return 0;
            }
        }
        if (itemKind == XQEFFECT_BINDING_SAMPLER) itemClass = 1;
        if (itemClass == 13) {
            itemKind = XQEFFECT_BINDING_CBUFFER;
        } else if ((itemKind == XQEFFECT_BINDING_CBUFFER || itemKind == XQEFFECT_BINDING_BUFFER) && itemClass >= 2 &&
                   itemClass <= 20) {
            itemKind = XQEFFECT_BINDING_TEXTURE;
        }
        XQEFFECT_BINDING item{};
        item.word0 = stage | (itemKind << 4) | (itemClass << 7) | (static_cast<uint32_t>(reg) << 12);
        if (slot >= 0) item.word0 |= static_cast<uint32_t>(slot) << 19;
        item.word1 = (1u << (19 + stage)) | (slot < 0 ? 1u << 31 : 0u);
        items->push_back(item);

        if ((effectFlags & XQEFFECT_FLAG_RESOURCE_REFERENCE) == 0 || slot < 0) {
            switch (itemKind) {
                case XQEFFECT_BINDING_CBUFFER:
                    if (reg >= 16) return 0;
                    shader->constantBufferMask |= static_cast<uint16_t>(1u << reg);
                    break;
                case XQEFFECT_BINDING_SAMPLER:
                    if (reg >= 64) return 0;
                    shader->samplerMask |= 1ull << reg;
                    break;
                case XQEFFECT_BINDING_TEXTURE:
                    shader->textureMask[reg / 64] |= 1ull << (reg % 64);
                    break;
                case XQEFFECT_BINDING_UAV:
                    if (reg >= 64) return 0;
                    shader->unorderedAccessMask |= 1ull << reg;
                    break;
                default:
                    break;
            }
        }
    }
    return 1;
}

const char* XQShader_FindSemantic(uint32_t usageHash, uint32_t* mask, uint8_t* systemValue, uint32_t stage,
                                  bool output);

int XQEffect_ReadStage(std::unique_ptr<XQEFFECT_SHADER>* shader, uint32_t stage, const XQJSON_VALUE* member,
                       XQSCENE_BINARY* binary, std::vector<XQEFFECT_BINDING>* items, uint32_t effectFlags,
                       int32_t version, uint32_t slotCount) {
    const char* binaryName = member->GetString(H("Binary"), nullptr);
    XQSCENE_MEMBER data{nullptr, 0, 0};
    if (binaryName == nullptr || binary == nullptr || binary->ReadMember(binaryName, &data) == 0) {
        return Fail(binary, XQEFFECT_RESULT_MISSING_BINARY);
    }
    if (data.size > static_cast<uint64_t>(INT32_MAX)) return Fail(binary, XQEFFECT_RESULT_OUT_OF_RANGE);

    std::unique_ptr<XQEFFECT_SHADER> record(new (std::nothrow) XQEFFECT_SHADER());
    if (!record) return Fail(binary, XQEFFECT_RESULT_OUT_OF_MEMORY);
    record->binary = data.data;
    record->binarySize = static_cast<int32_t>(data.size);

    for (int side = 0; side < 2; ++side) {
        const XQJSON_VALUE* signature = ObjectMember(member, side == 0 ? H("Input") : H("Output"));
        std::vector<XQEFFECT_PARAMETER>& elements = side == 0 ? record->inputs : record->outputs;
        for (uint32_t i = 0; i < ObjectCount(signature); ++i) {
            XQEFFECT_PARAMETER element;
            if (!XQEffect_ReadParameter(&element, signature->Child(i), binary, true, nullptr, 0)) return 0;
            const char* text = XQShader_FindSemantic(element.usage, nullptr, nullptr, stage, side == 1);
            if (text != nullptr && std::strncmp(text, "SV_", 3) == 0) element.shape |= XQEFFECT_SHAPE_SYSTEM_VALUE;
            elements.push_back(element);
        }
    }
    if (record->inputs.size() > 63 || record->outputs.size() > 31) return Fail(binary, XQEFFECT_RESULT_OUT_OF_RANGE);

    uint32_t boneWeights = 0;
    if (stage == XQEFFECT_STAGE_VERTEX) {
        bool indices = false;
        for (const XQEFFECT_PARAMETER& input : record->inputs) {
            if (input.usage == H("BLENDWEIGHT")) boneWeights += input.Columns();
            if (input.usage == H("BLENDINDICES")) indices = true;
            if ((input.shape & XQEFFECT_SHAPE_SYSTEM_VALUE) == 0) ++record->nonSystemInputs;
        }
        if (boneWeights == 0 && indices) boneWeights = 1;
        boneWeights = std::min(boneWeights, 63u);
    }
    if (stage == XQEFFECT_STAGE_PIXEL) {
        for (const XQEFFECT_PARAMETER& output : record->outputs) {
            if ((output.usage == H("COLOR") || output.usage == H("SV_TARGET") || output.usage == H("SV_Target")) &&
                output.usageIndex < 8) {
                record->renderTargetMask |= static_cast<uint8_t>(1u << output.usageIndex);
            }
        }
    }

    // Shader hash: the hexadecimal number after the first '_' (else '.', else '#') of the
    // member name; the binary's CRC-32 when there is none.
    const std::string_view name(binaryName);
    size_t mark = name.find('_');
    if (mark == std::string_view::npos) mark = name.find('.');
    if (mark == std::string_view::npos) mark = name.find('#');
    uint64_t hash = 0;
    if (mark != std::string_view::npos) {
        for (size_t i = mark + 1, digits = 0; i < name.size() && digits < 16; ++i, ++digits) {
            const char c = name[i];
            const int value = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (value < 0) break;
            hash = hash * 16 + static_cast<uint64_t>(value);
        }
    }
    if (hash == 0) {
        hash = XQCrc32_Compute(data.data, data.size);
        binary->Record(XQEFFECT_RESULT_HASH_FROM_CRC);
    }
    record->shaderHash = hash;

    // Profile "xs_M_m": the numbers after the first and the second underscore.
    uint32_t major = 0;
    uint32_t minor = 0;
    if (const char* profile = member->GetString(H("Profile"), nullptr)) {
        const std::string_view text(profile);
        const size_t first = text.find('_');
        const size_t second = first == std::string_view::npos ? first : text.find('_', first + 1);
        auto number = [&](size_t at) {
            uint32_t value = 0;
            for (size_t i = at; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
                value = std::min<uint32_t>(value * 10 + (text[i] - '0'), 15);
            }
            return value;
        };
        if (first != std::string_view::npos) major = number(first + 1);
        if (second != std::string_view::npos) minor = number(second + 1);
    }
    record->packed = stage | (static_cast<uint32_t>(record->inputs.size()) << 5) |
                     (static_cast<uint32_t>(record->outputs.size()) << 11) | (boneWeights << 16) |
                     ((major * 16 + minor) << 22);

    static constexpr uint32_t kBindingKeys[5] = {H("Cbuffer"), H("Sampler"), H("Texture"), H("Uav"), H("Buffer")};
    for (uint32_t kind = 0; kind < 5; ++kind) {
        if (!XQEffect_ReadBindings(record.get(), Member(member, kBindingKeys[kind]), items, effectFlags, version, kind,
                                   slotCount)) {
            return Fail(binary, XQEFFECT_RESULT_OUT_OF_RANGE);
        }
    }
    *shader = std::move(record);
    return 1;
}

int XQEffect_ReadPass(XQEFFECT_PASS* pass, const XQJSON_VALUE* member, XQSCENE_BINARY* binary, uint32_t effectFlags,
                      int32_t version, uint32_t slotCount) {
    pass->name = member->keyHash;
    const bool referenceFlag = (effectFlags & XQEFFECT_FLAG_RESOURCE_REFERENCE) != 0;
    pass->flags = referenceFlag ? 1u : 0u;
    for (uint32_t stage = 0; stage < XQEFFECT_STAGE_COUNT; ++stage) {
        const XQJSON_VALUE* stageMember = StageMember(member, stage);
        if (stageMember == nullptr) continue;
        if (!XQEffect_ReadStage(&pass->shaders[stage], stage, stageMember, binary, &pass->items, effectFlags, version,
                                slotCount)) {
            return 0;
        }
        pass->flags |= 1u << (stage + 1);
    }
    if (pass->items.size() > 255) return Fail(binary, XQEFFECT_RESULT_OUT_OF_RANGE);

    // Render-state slots: every other key of four or more characters (unknown keys give slot 0);
    // any blend-factor key lists all five blend-factor slots.
    std::vector<uint8_t> slots;
    for (uint32_t i = 0; i < ObjectCount(member); ++i) {
        const XQJSON_VALUE& key = *member->Child(i);
        if (key.key == nullptr || std::strlen(key.key) < 4 || IsStageOrReservedKey(key)) continue;
        const uint32_t noCase = XQHash_StringNoCase8(key.key);
        if (std::find(std::begin(kExcludedPassKeys), std::end(kExcludedPassKeys), noCase) !=
            std::end(kExcludedPassKeys)) {
            continue;
        }
        const int32_t slot = std::max(XQRenderState_FindKey(key.key), 0);
        if (slot >= 72 && slot <= 76) {
            for (uint8_t s = 72; s <= 76; ++s) slots.push_back(s);
        } else {
            slots.push_back(static_cast<uint8_t>(slot));
        }
    }
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    pass->stateSlots = std::move(slots);
    pass->stateCount = static_cast<uint8_t>(pass->stateSlots.size());

    // Bound items first, then by stage, kind, slot and register; the unbound ones trail.
    auto order = [](const XQEFFECT_BINDING& item) {
        const uint64_t unbound = item.word1 >> 31;
        const uint64_t stage = item.word0 & 0xF;
        const uint64_t kind = (item.word0 >> 4) & 0x7;
        const uint64_t slot = item.word0 >> 19;
        const uint64_t reg = (item.word0 >> 12) & 0x7F;
        return (unbound << 40) | (stage << 36) | (kind << 32) | (slot << 8) | reg;
    };
    std::stable_sort(pass->items.begin(), pass->items.end(),
                     [&](const XQEFFECT_BINDING& a, const XQEFFECT_BINDING& b) { return order(a) < order(b); });
    pass->itemCount = static_cast<uint8_t>(pass->items.size());
    pass->unboundCount = static_cast<uint8_t>(
        std::count_if(pass->items.begin(), pass->items.end(), [](const XQEFFECT_BINDING& b) { return b.word1 >> 31; }));

    pass->topology = 48;
    const uint32_t topology = member->GetStringCrc(kTopologyKey, 0);
    for (const NAMED& entry : kTopologies) {
        if (entry.hash == topology) pass->topology = static_cast<uint8_t>(entry.value);
    }
    for (int i = 0; i < 3; ++i)
        pass->parameterRefs[i] = static_cast<int32_t>(member->GetStringCrc(kParameterRefKeys[i], 0));
    g_usedStages.fetch_or(pass->flags >> 1);
    return 1;
}

int XQEffect_Layout(XQEFFECT* effect, int32_t constantAlignment) {
    if (constantAlignment < 16 || (constantAlignment & (constantAlignment - 1)) != 0) constantAlignment = 16;
    auto align = [](int64_t value, int64_t to) { return (value + to - 1) & ~(to - 1); };
    int64_t at = 16;
    for (XQEFFECT_VARIANT& variant : effect->variants) {
        variant.switchOffset = static_cast<int32_t>(at);
        at += 4;
    }
    at = align(at, 8);
    for (XQEFFECT_VARIANT& variant : effect->variants) {
        for (XQEFFECT_PASS& pass : variant.passes) {
            pass.stateOffset = static_cast<int32_t>(at);
            at += XQEFFECT_PASS_BLOCK_SIZE;
        }
        if (at > XQEFFECT_MAX_DATA_SIZE) return 0;
    }
    const int64_t base = align(at, constantAlignment);
    int64_t end = base;
    for (const XQEFFECT_PARAMETER& parameter : effect->parameters) {
        end = std::max(end, base + parameter.dataOffset + int64_t{parameter.arrayCount} * parameter.arrayStride);
    }
    end = align(end, 16);
    if (end > XQEFFECT_MAX_DATA_SIZE) return 0;
    for (XQEFFECT_PARAMETER& parameter : effect->parameters) parameter.dataOffset += static_cast<int32_t>(base);
    effect->dataBase = static_cast<int32_t>(base);
    effect->constantSize = static_cast<int32_t>(end - base);
    at = end;
    for (XQEFFECT_RESOURCE& slot : effect->resources) {
        slot.dataOffset = static_cast<int32_t>(at);
        at += XQEFFECT_RESOURCE_BLOCK_SIZE;
    }
    at = align(at, 8);
    for (uint32_t i = 0; i < effect->parameterCount; ++i) {
        effect->parameters[i].linkOffset = static_cast<int32_t>(at);
        at += XQEFFECT_LINK_RECORD_SIZE;
    }
    if (at > XQEFFECT_MAX_DATA_SIZE) return 0;
    effect->dataSize = static_cast<int32_t>(at);

    for (XQEFFECT_VARIANT& variant : effect->variants) {
        for (XQEFFECT_PASS& pass : variant.passes) {
            for (int32_t& reference : pass.parameterRefs) {
                if (reference == 0) continue;
                int32_t offset = 0;
                for (uint32_t i = 0; i < effect->parameterCount; ++i) {
                    if (effect->parameters[i].name == static_cast<uint32_t>(reference)) {
                        offset = effect->parameters[i].dataOffset;
                        break;
                    }
                }
                reference = offset;
            }
            for (XQEFFECT_BINDING& item : pass.items) {
                if (item.word1 >> 31) continue;
                const uint32_t kind = (item.word0 >> 4) & 0x7;
                const uint32_t slot = item.word0 >> 19;
                const XQEFFECT_RESOURCE& resource = effect->resources[slot];
                const uint32_t itemClass = kind == XQEFFECT_BINDING_CBUFFER   ? 13
                                           : kind == XQEFFECT_BINDING_SAMPLER ? 1
                                                                              : resource.ViewDimension();
                item.word0 = (item.word0 & ~(0x1Fu << 7)) | (itemClass << 7);
                item.word1 = (item.word1 & ~0x7FFFFu) | static_cast<uint32_t>(resource.dataOffset);
            }
        }
    }
    return 1;
}

int XQEffect_ReadDescription(XQEFFECT* effect, const XQJSON_VALUE* tree, XQSCENE_BINARY* binary, uint32_t flags,
                             uint32_t versionValue, int32_t constantAlignment) {
    XQEFFECT scratch;
    XQEFFECT& out = effect != nullptr ? *effect : scratch;
    if (tree == nullptr || tree->keyHash == 0) return Fail(binary, XQEFFECT_RESULT_NO_NAME);
    if (tree->Kind() != XQJSON_OBJECT) return Fail(binary, XQEFFECT_RESULT_OUT_OF_RANGE);
    out.name = tree->keyHash;
    out.versionValue = versionValue;
    out.callerFlags = flags;

    const int64_t version64 = tree->GetInt64(H("Version"), 0);
    const int32_t version = static_cast<int32_t>(std::clamp<int64_t>(version64, INT32_MIN, INT32_MAX));
    UpdateVersion(version);

    const XQJSON_VALUE* slots = ObjectMember(tree, H("Resource"));
    if (slots == nullptr) slots = ObjectMember(tree, H("Sampler"));
    const XQJSON_VALUE* parameters = ObjectMember(tree, H("Parameter"));
    const XQJSON_VALUE* techniques = ObjectMember(tree, H("Technique"));
    if (ObjectCount(slots) > 0xFFFF || ObjectCount(parameters) > 0xFFFF || ObjectCount(techniques) > 0xFFFF) {
        return Fail(binary, XQEFFECT_RESULT_OUT_OF_RANGE);
    }
    try {
        out.resources.resize(ObjectCount(slots));
        out.parameters.resize(ObjectCount(parameters));
        out.variants.resize(ObjectCount(techniques));
    } catch (const std::bad_alloc&) {
        return Fail(binary, XQEFFECT_RESULT_OUT_OF_MEMORY);
    }

    for (uint32_t i = 0; i < out.resources.size(); ++i) {
        if (!XQEffect_ReadResourceSlot(&out.resources[i], slots->Child(i), binary)) return 0;
    }
    const uint32_t slotCount = static_cast<uint32_t>(out.resources.size());
    for (uint32_t i = 0; i < out.parameters.size(); ++i) {
        XQEFFECT_PARAMETER& parameter = out.parameters[i];
        if (!XQEffect_ReadParameter(&parameter, parameters->Child(i), binary, false, out.resources.data(), slotCount)) {
            return 0;
        }
        if (parameter.elementType == XQEFFECT_ELEMENT_SAMPLER || parameter.elementType == XQEFFECT_ELEMENT_TEXTURE ||
            parameter.elementType == XQEFFECT_ELEMENT_BUFFER || parameter.elementType == H("SamplerState")) {
            out.flags |= XQEFFECT_FLAG_RESOURCE_REFERENCE;
        }
    }

    for (uint32_t t = 0; t < out.variants.size(); ++t) {
        const XQJSON_VALUE* technique = techniques->Child(t);
        XQEFFECT_VARIANT& variant = out.variants[t];
        variant.name = technique->keyHash;
        const XQJSON_VALUE* passes = ObjectMember(technique, H("Pass"));
        // A technique without passes still has one (empty) pass.
        const uint32_t passCount = passes != nullptr ? passes->Count() : 1;
        if (passCount > 0xFFFF) return Fail(binary, XQEFFECT_RESULT_OUT_OF_RANGE);
        variant.passes.resize(passCount);
        variant.passCount = passCount;
        if (passes == nullptr) continue;
        for (uint32_t p = 0; p < passCount; ++p) {
            if (!XQEffect_ReadPass(&variant.passes[p], passes->Child(p), binary, out.flags, version, slotCount)) {
                return 0;
            }
        }
    }

    // The last "Expressions" parameters are computed by the effect's compiled expressions.
    const int64_t wanted = std::max<int64_t>(tree->GetInt64(H("Expressions"), 0), 0);
    const uint32_t expressions = static_cast<uint32_t>(std::min<int64_t>(wanted, out.parameters.size()));
    out.expressionCount = static_cast<uint16_t>(expressions);
    out.parameterCount = static_cast<uint16_t>(out.parameters.size() - expressions);
    out.slotCount = static_cast<uint16_t>(slotCount);
    out.variantCount = static_cast<uint16_t>(out.variants.size());
    if (expressions > 0) {
        const char* scriptName = tree->GetString(H("Script"), nullptr);
        XQSCENE_MEMBER script{nullptr, 0, 0};
        if (scriptName == nullptr || binary == nullptr || binary->ReadMember(scriptName, &script) == 0 ||
            script.size == 0 || script.data == nullptr) {
            return Fail(binary, XQEFFECT_RESULT_MISSING_SCRIPT);
        }
        try {
            out.script.assign(script.data, script.data + script.size);
        } catch (const std::bad_alloc&) {
            return Fail(binary, XQEFFECT_RESULT_OUT_OF_MEMORY);
        }
        for (uint32_t i = out.parameterCount; i < out.parameters.size(); ++i) {
            out.parameters[i].name = XQEFFECT_EXPRESSION_NAME;
        }
    }

    if (!XQEffect_Layout(&out, constantAlignment)) return Fail(binary, XQEFFECT_RESULT_OUT_OF_RANGE);
    return 1;
}

XQEFFECT_PARAMETER* XQEffect_ResolveSymbol(uint32_t symbol, bool function, XQEFFECT* effect) {
    if (function || effect == nullptr) return nullptr;
    for (XQEFFECT_PARAMETER& parameter : effect->parameters) {
        if (parameter.name == symbol) {
            parameter.shape |= XQEFFECT_SHAPE_EXPRESSION_REFERENCED;
            return &parameter;
        }
    }
    return nullptr;
}

namespace {

struct SEMANTIC {
    uint32_t usage;
    const char* text;
    uint32_t mask;
    uint8_t systemValue;
};

// The classic usages, then the system values (each under its written and its upper-case hash).
constexpr SEMANTIC kSemantics[] = {
    {H("POSITION"), "POSITION", 15, 0},
    {H("POSITIONNT"), "POSITIONNT", 0, 0},
    {H("BLENDWEIGHT"), "BLENDWEIGHT", 15, 0},
    {H("BLENDINDICES"), "BLENDINDICES", 15, 0},
    {H("NORMAL"), "NORMAL", 15, 0},
    {H("TANGENT"), "TANGENT", 15, 0},
    {H("BINORMAL"), "BINORMAL", 15, 0},
    {H("PSIZE"), "PSIZE", 0, 0},
    {H("TEXCOORD"), "TEXCOORD", 15, 0},
    {H("TESSFACTOR"), "TESSFACTOR", 0, 0},
    {H("COLOR"), "COLOR", 15, 0},
    {H("FOG"), "FOG", 0, 0},
    {H("DEPTH"), "DEPTH", 0, 0},
    {H("VPOS"), "VPOS", 0, 0},
    {H("VFACE"), "VFACE", 0, 0},
    {0x338196D3u, "VFACE", 0, 0},
    {H("VERTEXINDEX"), "VERTEXINDEX", 0, 0},
    {H("NORMALINDEX"), "NORMALINDEX", 15, 0},
    {H("TANGENTINDEX"), "TANGENTINDEX", 15, 0},
    {H("SV_ClipDistance"), "SV_ClipDistance", 0, 1},
    {H("SV_CLIPDISTANCE"), "SV_ClipDistance", 0, 1},
    {H("SV_CullDistance"), "SV_CullDistance", 0, 1},
    {H("SV_CULLDISTANCE"), "SV_CullDistance", 0, 1},
    {H("SV_Coverage"), "SV_Coverage", 0, 1},
    {H("SV_COVERAGE"), "SV_Coverage", 0, 1},
    {H("SV_Depth"), "SV_Depth", 0, 1},
    {H("SV_DEPTH"), "SV_Depth", 0, 1},
    {H("SV_DispatchThreadID"), "SV_DispatchThreadID", 0, 1},
    {H("SV_DISPATCHTHREADID"), "SV_DispatchThreadID", 0, 1},
    {H("SV_DomainLocation"), "SV_DomainLocation", 0, 1},
    {H("SV_DOMAINLOCATION"), "SV_DomainLocation", 0, 1},
    {H("SV_GroupID"), "SV_GroupID", 0, 1},
    {H("SV_GROUPID"), "SV_GroupID", 0, 1},
    {H("SV_GroupIndex"), "SV_GroupIndex", 0, 1},
    {H("SV_GROUPINDEX"), "SV_GroupIndex", 0, 1},
    {H("SV_GroupThreadID"), "SV_GroupThreadID", 0, 1},
    {H("SV_GROUPTHREADID"), "SV_GroupThreadID", 0, 1},
    {H("SV_GSInstanceID"), "SV_GSInstanceID", 0, 1},
    {H("SV_GSINSTANCEID"), "SV_GSInstanceID", 0, 1},
    {H("SV_InsideTessFactor"), "SV_InsideTessFactor", 0, 1},
    {H("SV_INSIDETESSFACTOR"), "SV_InsideTessFactor", 0, 1},
    {H("SV_IsFrontFace"), "SV_IsFrontFace", 0, 1},
    {H("SV_ISFRONTFACE"), "SV_IsFrontFace", 0, 1},
    {H("SV_OutputControlPointID"), "SV_OutputControlPointID", 0, 1},
    {H("SV_OUTPUTCONTROLPOINTID"), "SV_OutputControlPointID", 0, 1},
    {H("SV_Position"), "SV_Position", 0, 1},
    {H("SV_POSITION"), "SV_Position", 0, 1},
    {H("SV_RenderTargetArrayIndex"), "SV_RenderTargetArrayIndex", 0, 1},
    {H("SV_RENDERTARGETARRAYINDEX"), "SV_RenderTargetArrayIndex", 0, 1},
    {H("SV_SampleIndex"), "SV_SampleIndex", 0, 1},
    {H("SV_SAMPLEINDEX"), "SV_SampleIndex", 0, 1},
    {H("SV_Target"), "SV_Target", 0, 1},
    {H("SV_TARGET"), "SV_Target", 0, 1},
    {H("SV_TessFactor"), "SV_TessFactor", 0, 1},
    {H("SV_TESSFACTOR"), "SV_TessFactor", 0, 1},
    {H("SV_ViewportArrayIndex"), "SV_ViewportArrayIndex", 0, 1},
    {H("SV_VIEWPORTARRAYINDEX"), "SV_ViewportArrayIndex", 0, 1},
    {H("SV_InstanceID"), "SV_InstanceID", 0, 1},
    {H("SV_INSTANCEID"), "SV_InstanceID", 0, 1},
    {H("SV_PrimitiveID"), "SV_PrimitiveID", 0, 1},
    {H("SV_PRIMITIVEID"), "SV_PrimitiveID", 0, 1},
    {H("SV_VertexID"), "SV_VertexID", 0, 1},
    {H("SV_VERTEXID"), "SV_VertexID", 0, 1},
    {H("SV_SRTDATA"), "SV_SrtData", 0, 1},
    {H("SV_SRT_DATA"), "SV_Srt_Data", 0, 1},
};
static_assert(std::size(kSemantics) == 65);

}  // namespace

const char* XQShader_FindSemantic(uint32_t usageHash, uint32_t* mask, uint8_t* systemValue, uint32_t stage,
                                  bool output) {
    uint32_t foundMask = 0;
    uint8_t foundFlag = 0;
    const char* text = nullptr;
    for (const SEMANTIC& row : kSemantics) {
        if (row.usage != usageHash) continue;
        text = row.text;
        foundMask = row.mask;
        foundFlag = row.systemValue;
        // Pixel-stage colour, depth and face outputs and the rasterised position are system values.
        const bool pixelOutput = stage == XQEFFECT_STAGE_PIXEL && output;
        if (pixelOutput && (usageHash == H("COLOR") || usageHash == H("DEPTH") || usageHash == H("VFACE") ||
                            usageHash == 0x338196D3u)) {
            foundFlag = 1;
        }
        if (usageHash == H("POSITION") && ((stage == XQEFFECT_STAGE_VERTEX && output) ||
                                           (stage == XQEFFECT_STAGE_PIXEL && !output) || (stage >= 1 && stage <= 3))) {
            foundFlag = 1;
        }
        break;
    }
    if (mask != nullptr) *mask = foundMask;
    if (systemValue != nullptr) *systemValue = foundFlag;
    return text;
}
