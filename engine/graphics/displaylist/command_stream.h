#pragma once
// The command stream of a display list: commands packed back to back in the list's command
// memory, each a 5-byte header (u32 size from this command's start to the next one's, u8 kind)
// and its payload at byte 5, unaligned and little-endian. Pointers in payloads are full 64-bit
// addresses of objects that live until the list is recycled.
//
// A recording starts with DLCMD_RESOURCE_OPS (the list's upload set) and DLCMD_BEGIN (the list)
// and ends with DLCMD_END. When a block is full the last command of the old block is a
// DLCMD_JUMP to the new block's base. Inline data sits in DLCMD_DATA commands.
//
// Kinds below 6 are control commands and always act; kinds 6 and above act only in the passes the
// current pass mask selects. Payloads (offsets from the command's start):
//   2  JUMP                    13  +5 u64 next address (0: continue after this command)
//   3  REPEAT_BEGIN             6  +5 u8 pass count n
//   4  REPEAT_END               5
//   5  PASS_MASK                9  +5 u32 pass mask
//   6  BEGIN                   13  +5 u64 display list
//   7  END                      5
//   8  SUPPRESS_BEGIN          13  +5 u64 token
//   9  SUPPRESS_END             5
//   10 CALLBACK, 11 CALLBACK2  25  +5 u32 tag, +9 u64 function, +17 u64 argument
//   12 CLEAR_TARGETS ... 17 RESOURCE_OPS, 28 MATRIX_PALETTE, 35 COPY_REGION, 48 DISPATCH_RAYS,
//   21 CUSTOM, 22 CUSTOM2      13  +5 u64 record
//   23 VERTEX_BUFFERS          17  +5 u8 upload mask, +6 u8 stream count, +7 u16, +9 u64 stream buffer array
//   24 VERTEX_BUFFER           15  +5 u8 upload mask, +7 u64 stream buffer (0 none)
//   25 VERTEX_DATA             19  +5 u16 stride, +7 u32 byte length, +11 u64 vertex bytes
//   26 INDEX_BUFFER            18  +5 u8 upload flag, +6 u32 byte offset, +10 u64 index buffer
//   27 INDEX_DATA              18  +5 u8 index format (57 R16_UINT, 42 R32_UINT), +6 u32 length, +10 u64 bytes
//   29 MATRIX_DATA             14  +5 u8 matrix count, +6 u64 3x4 float matrices
//   30 VIEWPORT                21  +5 i16 x, +7 i16 y, +9 u16 width, +11 u16 height, +13 f32 min, +17 f32 max
//   31 CONSTANT_BUFFER         89  +5 u8 slot, +6 u16 stage mask, +8 u8 0, +9 48-byte view, +49 buffer record,
//                                  +57 16 bytes of the buffer, +73 u64 data address, +81 u64 byte size
//   32 SAMPLER                 (recorder) +5 u8 slot, +6 u16 stage mask, +9 sampler description
//   33 TEXTURE                 (recorder) +5 u8 slot, +6 u16 stage mask, +9 view, +49 texture, +73 u64 data
//   34 UAV                     (recorder) +5 u8 slot, +6 u16 stage mask, +9 view, +49 resource
//   36 PASS                    38  +5 material, +13 effect pass, +21 parameter block, +29 vertex description,
//                                  +37 u8 force upload
//   38 DRAW                    14  +5 u8 primitive, +6 u32 vertex count, +10 u32 first vertex
//   39 DRAW_INDEXED            18  +5 u8 primitive, +6 u32 index count, +10 u32 first index, +14 i32 base vertex
//   40 DRAW_INDEXED_INSTANCED  26  +5 u8 primitive, +6 u32 index count, +10 u32 instances, +14 u32 first index,
//                                  +18 i32 base vertex, +22 u32 first instance
//   41 DRAW_INSTANCED          22  +5 u8 primitive, +6 u32 vertex count, +10 u32 instances, +14 u32 first vertex,
//                                  +18 u32 first instance
//   42 DRAW_AUTO                6  +5 u8 primitive
//   43 DRAW_MODEL              15  +5 u8 detail level, +7 u64 model primitive instance
//   44 DISPATCH                17  +5 u32 x, +9 u32 y, +13 u32 z
//   45 DISPATCH_INDIRECT       17  +5 u32 argument offset, +9 u64 argument buffer
//   46 DRAW_INDEXED_INDIRECT,
//   47 DRAW_INDIRECT           26  +5 u8 primitive, +6 u64 argument buffer, +14 u32 offset, +18 u32 draw count,
//                                  +22 u32 stride
// Kinds 18, 19, 20 and 37 are not used and are skipped by size.

#include <cstdint>
#include <cstring>

struct XQDISPLAYLIST;

enum XQDLCMD : uint8_t {
    DLCMD_NULL = 0,
    DLCMD_DATA = 1,
    DLCMD_JUMP = 2,
    DLCMD_REPEAT_BEGIN = 3,
    DLCMD_REPEAT_END = 4,
    DLCMD_PASS_MASK = 5,
    DLCMD_BEGIN = 6,
    DLCMD_END = 7,
    DLCMD_SUPPRESS_BEGIN = 8,
    DLCMD_SUPPRESS_END = 9,
    DLCMD_CALLBACK = 10,
    DLCMD_CALLBACK2 = 11,
    DLCMD_CLEAR_TARGETS = 12,
    DLCMD_SET_TARGETS = 13,
    DLCMD_RESOLVE_TARGETS = 14,
    DLCMD_TRANSITION_BEGIN = 15,
    DLCMD_TRANSITION_END = 16,
    DLCMD_RESOURCE_OPS = 17,
    DLCMD_CUSTOM = 21,
    DLCMD_CUSTOM2 = 22,
    DLCMD_VERTEX_BUFFERS = 23,
    DLCMD_VERTEX_BUFFER = 24,
    DLCMD_VERTEX_DATA = 25,
    DLCMD_INDEX_BUFFER = 26,
    DLCMD_INDEX_DATA = 27,
    DLCMD_MATRIX_PALETTE = 28,
    DLCMD_MATRIX_DATA = 29,
    DLCMD_VIEWPORT = 30,
    DLCMD_CONSTANT_BUFFER = 31,
    DLCMD_SAMPLER = 32,
    DLCMD_TEXTURE = 33,
    DLCMD_UAV = 34,
    DLCMD_COPY_REGION = 35,
    DLCMD_PASS = 36,
    DLCMD_DRAW = 38,
    DLCMD_DRAW_INDEXED = 39,
    DLCMD_DRAW_INDEXED_INSTANCED = 40,
    DLCMD_DRAW_INSTANCED = 41,
    DLCMD_DRAW_AUTO = 42,
    DLCMD_DRAW_MODEL = 43,
    DLCMD_DISPATCH = 44,
    DLCMD_DISPATCH_INDIRECT = 45,
    DLCMD_DRAW_INDEXED_INDIRECT = 46,
    DLCMD_DRAW_INDIRECT = 47,
    DLCMD_DISPATCH_RAYS = 48,
};
inline constexpr uint32_t DLCMD_COUNT = 49;
inline constexpr uint32_t DLCMD_HEADER_SIZE = 5;
// Kinds below this are control commands that act in every pass.
inline constexpr uint8_t DLCMD_FIRST_MASKED = DLCMD_BEGIN;

// The kind's name ("DLCMD_DRAW"); null for the unused kinds 18-20 and 37 and beyond 48.
const char* XQDLCmd_GetName(uint32_t kind);
// Size of the kind's command as this system's recorders write it; 0 for DLCMD_DATA (variable),
// DLCMD_NULL and the recorder-defined kinds 32-34.
uint32_t XQDLCmd_GetSize(uint32_t kind);

// Unaligned little-endian field access.
template <class T>
inline void XQDLCmd_Put(uint8_t* command, uint32_t offset, T value) {
    std::memcpy(command + offset, &value, sizeof value);
}
template <class T>
inline T XQDLCmd_Get(const uint8_t* command, uint32_t offset) {
    T value;
    std::memcpy(&value, command + offset, sizeof value);
    return value;
}
inline uint32_t XQDLCmd_Size(const uint8_t* command) { return XQDLCmd_Get<uint32_t>(command, 0); }
inline uint8_t XQDLCmd_Kind(const uint8_t* command) { return command[4]; }
// The size as a walk steps by it: the stored size is signed, and a negative one reads as 0 so that
// every "shorter than its header" check ends the walk instead of stepping gigabytes away.
inline uint32_t XQDLCmd_WalkSize(const uint8_t* command) {
    const int32_t size = XQDLCmd_Get<int32_t>(command, 0);
    return size < 0 ? 0u : static_cast<uint32_t>(size);
}
inline void XQDLCmd_PutHeader(uint8_t* command, uint32_t size, uint8_t kind) {
    XQDLCmd_Put<uint32_t>(command, 0, size);
    command[4] = kind;
}

// Writing a command: BeginCommand reserves `size` bytes in the command memory and writes the
// header; the caller writes the payload and calls EndCommand. Null (nothing written, list marked
// failed) when no block could be had.
uint8_t* XQDisplayList_BeginCommand(XQDISPLAYLIST* list, uint8_t kind, uint32_t size);
void XQDisplayList_EndCommand(XQDISPLAYLIST* list, uint8_t* command);

// Recorders of the fixed commands; each returns the command written or null.
uint8_t* XQDisplayList_RecordPointerCommand(XQDISPLAYLIST* list, uint8_t kind, const void* record);
uint8_t* XQDisplayList_RecordCallback(XQDISPLAYLIST* list, uint8_t kind, uint32_t tag, void (*function)(void*),
                                      void* argument);
uint8_t* XQDisplayList_RecordRepeatBegin(XQDISPLAYLIST* list, uint8_t passes);
uint8_t* XQDisplayList_RecordRepeatEnd(XQDISPLAYLIST* list);
uint8_t* XQDisplayList_RecordPassMask(XQDISPLAYLIST* list, uint32_t mask);
uint8_t* XQDisplayList_RecordVertexBuffers(XQDISPLAYLIST* list, uint8_t uploadMask, uint8_t count, const void* buffers);
uint8_t* XQDisplayList_RecordVertexData(XQDISPLAYLIST* list, uint16_t stride, uint32_t length, const void* data);
uint8_t* XQDisplayList_RecordIndexBuffer(XQDISPLAYLIST* list, uint8_t upload, uint32_t offset, const void* buffer);
uint8_t* XQDisplayList_RecordIndexData(XQDISPLAYLIST* list, uint8_t format, uint32_t length, const void* data);
uint8_t* XQDisplayList_RecordMatrixData(XQDISPLAYLIST* list, uint8_t count, const void* matrices);
uint8_t* XQDisplayList_RecordViewport(XQDISPLAYLIST* list, int16_t x, int16_t y, uint16_t width, uint16_t height,
                                      float minDepth, float maxDepth);
uint8_t* XQDisplayList_RecordPassCommand(XQDISPLAYLIST* list, const void* material, const void* pass,
                                         const void* parameters, const void* vertexDescription, uint8_t forceUpload);
uint8_t* XQDisplayList_RecordDraw(XQDISPLAYLIST* list, uint8_t primitive, uint32_t vertexCount, uint32_t firstVertex);
uint8_t* XQDisplayList_RecordDrawIndexed(XQDISPLAYLIST* list, uint8_t primitive, uint32_t indexCount,
                                         uint32_t firstIndex, int32_t baseVertex);
uint8_t* XQDisplayList_RecordDrawIndexedInstanced(XQDISPLAYLIST* list, uint8_t primitive, uint32_t indexCount,
                                                  uint32_t instanceCount, uint32_t firstIndex, int32_t baseVertex,
                                                  uint32_t firstInstance);
uint8_t* XQDisplayList_RecordDrawInstanced(XQDISPLAYLIST* list, uint8_t primitive, uint32_t vertexCount,
                                           uint32_t instanceCount, uint32_t firstVertex, uint32_t firstInstance);
uint8_t* XQDisplayList_RecordDispatch(XQDISPLAYLIST* list, uint32_t x, uint32_t y, uint32_t z);
// Copies `length` bytes into the list's data memory as inline data; the address, or null.
void* XQDisplayList_RecordInlineData(XQDISPLAYLIST* list, const void* data, uint64_t length, uint64_t alignment);

// Walks a list's stream as the executor does: jumps are followed, data commands and the unused
// kinds skipped, repeat blocks replayed and pass masks applied; Next hands out every command that
// acts (the kinds from DLCMD_BEGIN up that the current pass selects) and null after DLCMD_END. A
// zero kind ends the walk on the "11" device and is handed out like DLCMD_BEGIN on the "12"
// device. A failed list walks as empty.
struct XQDISPLAYLIST_READER {
    const uint8_t* next = nullptr;
    const uint8_t* loopStart = nullptr;
    uint32_t passBit = 1;
    uint32_t passMask = 1;
    uint32_t loopMask = 0;
    uint8_t dx12 = 0;
    uint64_t walked = 0;
    // The command cursor when the walk began: a list still being recorded has no end command yet,
    // and the bytes past its cursor are whatever the block held before.
    const uint8_t* end = nullptr;
};
void XQDisplayListReader_Init(XQDISPLAYLIST_READER* reader, const XQDISPLAYLIST* list, int dx12);
const uint8_t* XQDisplayListReader_Next(XQDISPLAYLIST_READER* reader);
