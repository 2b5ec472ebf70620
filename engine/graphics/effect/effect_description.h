#pragma once
// Effect descriptions: the JSON reflection record that comes with an effect's compiled shaders,
// read into an XQEFFECT (parameters and their constant-buffer layout, resource slots,
// techniques and their passes, each pass's stages with signatures and binding items, the render
// states a pass sets, and the parameters computed by expressions), followed by the layout of the
// data block every material of the effect carries.
//
// The description is outside input: every count, register, slot and offset is checked, and a
// description that does not fit fails with a status code in the scene binary instead of being
// read past its limits.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/atomic/string/name_hash.h"

struct XQJSON_VALUE;
struct XQSCENE_BINARY;

// Status codes recorded in the scene binary.
inline constexpr uint32_t XQEFFECT_RESULT_SUCCESS = XQHash_Const8("SUCCESS");
inline constexpr uint32_t XQEFFECT_RESULT_OUT_OF_MEMORY = XQHash_Const8("OUT_OF_MEMORY");
inline constexpr uint32_t XQEFFECT_RESULT_NO_NAME = 0xE13E8E50u;
inline constexpr uint32_t XQEFFECT_RESULT_SLOT_WITHOUT_NAME = 0xE38BEA50u;
inline constexpr uint32_t XQEFFECT_RESULT_MISSING_SCRIPT = 0x9286BC69u;
inline constexpr uint32_t XQEFFECT_RESULT_MISSING_BINARY = 0x9AD10E01u;
inline constexpr uint32_t XQEFFECT_RESULT_HASH_FROM_CRC = 0x6149F8BCu;
inline constexpr uint32_t XQEFFECT_RESULT_PARAMETER_WITHOUT_KEY = 0xB1E26A24u;
// A resource parameter names no resource slot (or one past index 255).
inline constexpr uint32_t XQEFFECT_RESULT_SLOT_NOT_FOUND = XQHash_Const8("RESOURCE_SLOT_NOT_FOUND");
// A count, register, slot, offset or size lies outside what the records can hold.
inline constexpr uint32_t XQEFFECT_RESULT_OUT_OF_RANGE = XQHash_Const8("OUT_OF_RANGE");

// Element types that are not the hash of a base type text.
inline constexpr uint32_t XQEFFECT_ELEMENT_SAMPLER = 0x6E9567E1u;
inline constexpr uint32_t XQEFFECT_ELEMENT_TEXTURE = 0x82660D72u;
inline constexpr uint32_t XQEFFECT_ELEMENT_BUFFER = 0x315AF0F2u;
// The name expression parameters take.
inline constexpr uint32_t XQEFFECT_EXPRESSION_NAME = 0xAE56FF95u;

// Shape-and-flags word of a parameter.
inline constexpr uint32_t XQEFFECT_SHAPE_ROWS_MASK = 0x7u;
inline constexpr uint32_t XQEFFECT_SHAPE_COLUMNS_SHIFT = 3;
inline constexpr uint32_t XQEFFECT_SHAPE_MARKED = 1u << 6;
inline constexpr uint32_t XQEFFECT_SHAPE_EXPRESSION_REFERENCED = 1u << 7;
inline constexpr uint32_t XQEFFECT_SHAPE_SIZE_CLASS_SHIFT = 8;
inline constexpr uint32_t XQEFFECT_SHAPE_SYSTEM_VALUE = 1u << 10;
inline constexpr uint32_t XQEFFECT_SHAPE_USER_SHIFT = 11;

// Effect flags.
inline constexpr uint32_t XQEFFECT_FLAG_RESOURCE_REFERENCE = 1u << 2;

// Stages, in the order of a pass's shader array.
enum XQEFFECT_STAGE : uint32_t {
    XQEFFECT_STAGE_VERTEX = 0,
    XQEFFECT_STAGE_HULL = 1,
    XQEFFECT_STAGE_DOMAIN = 2,
    XQEFFECT_STAGE_GEOMETRY = 3,
    XQEFFECT_STAGE_PIXEL = 4,
    XQEFFECT_STAGE_COMPUTE = 5,
    XQEFFECT_STAGE_COUNT = 12,
};

// Binding item kinds.
enum XQEFFECT_BINDING_KIND : uint32_t {
    XQEFFECT_BINDING_CBUFFER = 0,
    XQEFFECT_BINDING_SAMPLER = 1,
    XQEFFECT_BINDING_TEXTURE = 2,
    XQEFFECT_BINDING_UAV = 3,
    XQEFFECT_BINDING_BUFFER = 4,
};

// Sizes of the per-pass, per-slot and per-parameter blocks of the material data.
inline constexpr int32_t XQEFFECT_PASS_BLOCK_SIZE = 224;
inline constexpr int32_t XQEFFECT_RESOURCE_BLOCK_SIZE = 104;
inline constexpr int32_t XQEFFECT_LINK_RECORD_SIZE = 40;
// Largest material data block: binding items keep offsets into it in 19 bits.
inline constexpr int32_t XQEFFECT_MAX_DATA_SIZE = 1 << 19;

struct XQEFFECT_PARAMETER {
    uint32_t name = 0;
    uint32_t resourceType = 0;
    uint32_t elementType = 0;
    uint32_t usage = 0;
    uint16_t usageIndex = 0;
    uint8_t rowStride = 0;  // for a resource parameter: its resource slot's index
    uint8_t columnStride = 0;
    int32_t arrayStride = 0;
    int32_t arrayCount = 1;
    uint32_t shape = 0;
    int32_t dataOffset = 0;
    int32_t linkOffset = 0;

    uint32_t Rows() const { return shape & XQEFFECT_SHAPE_ROWS_MASK; }
    uint32_t Columns() const { return (shape >> XQEFFECT_SHAPE_COLUMNS_SHIFT) & 0x7u; }
};

struct XQEFFECT_RESOURCE {
    uint32_t name = 0;
    uint32_t samplerName = 0;
    uint32_t resultType = 0;
    // Bit 0 keep, bits 1-5 view dimension, bit 6 the second flag, bits 9-14 sample count, bits
    // 15 and up the texture properties parameters are filled with (15 + suffix index).
    uint32_t packed = 0;
    int32_t dataOffset = 0;
    uint32_t samplerStateMask = 0;  // bit per sampler-state key present

    uint32_t ViewDimension() const { return (packed >> 1) & 0x1Fu; }
    uint32_t SampleCount() const { return (packed >> 9) & 0x3Fu; }
};

struct XQEFFECT_SHADER {
    // Stage (bits 0-3), input count (5-10), output count (11-15), bone weight count (16-21),
    // profile major * 16 + minor (22-29).
    uint32_t packed = 0;
    uint8_t nonSystemInputs = 0;
    uint8_t renderTargetMask = 0;
    uint16_t constantBufferMask = 0;
    uint64_t samplerMask = 0;
    uint64_t unorderedAccessMask = 0;
    uint64_t textureMask[2] = {0, 0};
    int32_t binarySize = 0;
    const uint8_t* binary = nullptr;
    std::vector<XQEFFECT_PARAMETER> inputs;
    std::vector<XQEFFECT_PARAMETER> outputs;
    uint64_t shaderHash = 0;

    uint32_t Stage() const { return packed & 0xFu; }
    uint32_t InputCount() const { return (packed >> 5) & 0x3Fu; }
    uint32_t OutputCount() const { return (packed >> 11) & 0x1Fu; }
    uint32_t BoneWeights() const { return (packed >> 16) & 0x3Fu; }
    uint32_t Profile() const { return (packed >> 22) & 0xFFu; }
};

// Binding item: first word stage (0-3), kind (4-6), class (7-11), register (12-18), slot
// (19-31, bound items); second word the slot's data offset (0-18), bit (19 + stage), and in bit
// 31 the sign of the slot.
struct XQEFFECT_BINDING {
    uint32_t word0;
    uint32_t word1;
};

struct XQEFFECT_PASS {
    uint32_t name = 0;
    uint8_t itemCount = 0;
    uint8_t unboundCount = 0;
    uint8_t stateCount = 0;
    uint8_t topology = 48;
    uint32_t flags = 0;  // bit 0 the effect's resource-reference flag, bit (stage + 1) per stage
    int32_t parameterRefs[3] = {0, 0, 0};
    int32_t stateOffset = 0;
    std::vector<XQEFFECT_BINDING> items;
    std::unique_ptr<XQEFFECT_SHADER> shaders[XQEFFECT_STAGE_COUNT];
    std::vector<uint8_t> stateSlots;
};

struct XQEFFECT_VARIANT {
    uint32_t name = 0;
    uint32_t passCount = 0;
    int32_t switchOffset = 0;
    std::vector<XQEFFECT_PASS> passes;
};

struct XQEFFECT {
    uint32_t name = 0;
    uint32_t versionValue = 0;
    uint32_t callerFlags = 0;
    uint32_t flags = 0;
    uint16_t parameterCount = 0;  // without the expression parameters
    uint16_t slotCount = 0;
    uint16_t variantCount = 0;
    uint16_t expressionCount = 0;
    int32_t dataSize = 0;
    int32_t constantSize = 0;
    int32_t dataBase = 0;
    // Every parameter: the ordinary ones, then the expression parameters.
    std::vector<XQEFFECT_PARAMETER> parameters;
    std::vector<XQEFFECT_RESOURCE> resources;
    std::vector<XQEFFECT_VARIANT> variants;
    // The compiled expressions, copied from the archive (empty without expressions).
    std::vector<uint8_t> script;
};

// Reads a description tree (named by its key hash) into the effect. 1, or 0 with the failure
// recorded in the binary's status; the effect may then be partly filled and must not be used.
// A null effect only checks the description. `constantAlignment` is the renderer's
// constant-buffer alignment (16, or 256 on the Direct3D 12 path).
int XQEffect_ReadDescription(XQEFFECT* effect, const XQJSON_VALUE* tree, XQSCENE_BINARY* binary, uint32_t flags,
                             uint32_t versionValue, int32_t constantAlignment = 16);

// One parameter (or, with `signature` set, one signature element whose usage text is its key).
// Resource parameters take the index of the slot named like them; usages "<slot>_<PROPERTY>"
// mark that property in the slot.
int XQEffect_ReadParameter(XQEFFECT_PARAMETER* parameter, const XQJSON_VALUE* member, XQSCENE_BINARY* binary,
                           bool signature, XQEFFECT_RESOURCE* slots, uint32_t slotCount);
int XQEffect_ReadResourceSlot(XQEFFECT_RESOURCE* slot, const XQJSON_VALUE* member, XQSCENE_BINARY* binary);
// `effectFlags` carries the effect's resource-reference flag; `version` the description's.
int XQEffect_ReadPass(XQEFFECT_PASS* pass, const XQJSON_VALUE* member, XQSCENE_BINARY* binary, uint32_t effectFlags,
                      int32_t version, uint32_t slotCount);
int XQEffect_ReadStage(std::unique_ptr<XQEFFECT_SHADER>* shader, uint32_t stage, const XQJSON_VALUE* member,
                       XQSCENE_BINARY* binary, std::vector<XQEFFECT_BINDING>* items, uint32_t effectFlags,
                       int32_t version, uint32_t slotCount);
// Appends the (register, slot) pairs of one binding array; 0 when a register or slot does not fit.
int XQEffect_ReadBindings(XQEFFECT_SHADER* shader, const XQJSON_VALUE* array, std::vector<XQEFFECT_BINDING>* items,
                          uint32_t effectFlags, int32_t version, uint32_t kind, uint32_t slotCount);
// Assigns the material data offsets; 0 when the block would exceed XQEFFECT_MAX_DATA_SIZE.
int XQEffect_Layout(XQEFFECT* effect, int32_t constantAlignment = 16);

// The semantic text of the first row with that usage hash, or null (mask and flag 0).
const char* XQShader_FindSemantic(uint32_t usageHash, uint32_t* mask, uint8_t* systemValue, uint32_t stage,
                                  bool output);

// The parameter an expression names (marked as referenced by an expression), or null; the
// built-in functions belong to the expression layer and are not resolved here.
XQEFFECT_PARAMETER* XQEffect_ResolveSymbol(uint32_t symbol, bool function, XQEFFECT* effect);

// Lowest and highest "Version" seen over every description read; the stages any pass used.
int32_t XQEffect_LowestVersion();
int32_t XQEffect_HighestVersion();
uint32_t XQEffect_UsedStages();
