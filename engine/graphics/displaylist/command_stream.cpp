#include "engine/graphics/displaylist/command_stream.h"

#include "engine/base/atomic/string/name_hash.h"
#include "engine/graphics/displaylist/display_list.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("command_stream.cpp");
constexpr uint64_t kWalkLimit = 2147483647ull;

struct KindInfo {
    const char* name;
    uint32_t size;
};

constexpr KindInfo kKinds[DLCMD_COUNT] = {
    {"DLCMD_NULL", 0},
    {"DLCMD_DATA", 0},
    {"DLCMD_JUMP", 13},
    {"DLCMD_REPEAT_BEGIN", 6},
    {"DLCMD_REPEAT_END", 5},
    {"DLCMD_PASS_MASK", 9},
    {"DLCMD_BEGIN", 13},
    {"DLCMD_END", 5},
    {"DLCMD_SUPPRESS_BEGIN", 13},
    {"DLCMD_SUPPRESS_END", 5},
    {"DLCMD_CALLBACK", 25},
    {"DLCMD_CALLBACK2", 25},
    {"DLCMD_CLEAR_TARGETS", 13},
    {"DLCMD_SET_TARGETS", 13},
    {"DLCMD_RESOLVE_TARGETS", 13},
    {"DLCMD_TRANSITION_BEGIN", 13},
    {"DLCMD_TRANSITION_END", 13},
    {"DLCMD_RESOURCE_OPS", 13},
    {nullptr, 0},
    {nullptr, 0},
    {nullptr, 0},
    {"DLCMD_CUSTOM", 13},
    {"DLCMD_CUSTOM2", 13},
    {"DLCMD_VERTEX_BUFFERS", 17},
    {"DLCMD_VERTEX_BUFFER", 15},
    {"DLCMD_VERTEX_DATA", 19},
    {"DLCMD_INDEX_BUFFER", 18},
    {"DLCMD_INDEX_DATA", 18},
    {"DLCMD_MATRIX_PALETTE", 13},
    {"DLCMD_MATRIX_DATA", 14},
    {"DLCMD_VIEWPORT", 21},
    {"DLCMD_CONSTANT_BUFFER", 89},
    {"DLCMD_SAMPLER", 0},
    {"DLCMD_TEXTURE", 0},
    {"DLCMD_UAV", 0},
    {"DLCMD_COPY_REGION", 13},
    {"DLCMD_PASS", 38},
    {nullptr, 0},
    {"DLCMD_DRAW", 14},
    {"DLCMD_DRAW_INDEXED", 18},
    {"DLCMD_DRAW_INDEXED_INSTANCED", 26},
    {"DLCMD_DRAW_INSTANCED", 22},
    {"DLCMD_DRAW_AUTO", 6},
    {"DLCMD_DRAW_MODEL", 15},
    {"DLCMD_DISPATCH", 17},
    {"DLCMD_DISPATCH_INDIRECT", 17},
    {"DLCMD_DRAW_INDEXED_INDIRECT", 26},
    {"DLCMD_DRAW_INDIRECT", 26},
    {"DLCMD_DISPATCH_RAYS", 13},
};

inline uint64_t Address(const void* p) { return reinterpret_cast<uint64_t>(p); }

}  // namespace

const char* XQDLCmd_GetName(uint32_t kind) { return kind < DLCMD_COUNT ? kKinds[kind].name : nullptr; }
uint32_t XQDLCmd_GetSize(uint32_t kind) { return kind < DLCMD_COUNT ? kKinds[kind].size : 0; }

uint8_t* XQDisplayList_BeginCommand(XQDISPLAYLIST* list, uint8_t kind, uint32_t size) {
    uint8_t* command = XQDisplayListMemory_Reserve(&list->commandMemory, size, kFileHash, __LINE__);
    if (command != nullptr) XQDLCmd_PutHeader(command, size, kind);
    return command;
}

void XQDisplayList_EndCommand(XQDISPLAYLIST* list, uint8_t* command) {
    XQDisplayListMemory_Commit(&list->commandMemory, command);
}

namespace {

// Reserves, lets `fill` write the payload, commits.
template <class Fill>
uint8_t* Record(XQDISPLAYLIST* list, uint8_t kind, uint32_t size, Fill fill) {
    uint8_t* command = XQDisplayList_BeginCommand(list, kind, size);
    if (command == nullptr) return nullptr;
    fill(command);
    XQDisplayList_EndCommand(list, command);
    return command;
}

}  // namespace

uint8_t* XQDisplayList_RecordPointerCommand(XQDISPLAYLIST* list, uint8_t kind, const void* record) {
    return Record(list, kind, 13, [&](uint8_t* c) { XQDLCmd_Put<uint64_t>(c, 5, Address(record)); });
}

uint8_t* XQDisplayList_RecordCallback(XQDISPLAYLIST* list, uint8_t kind, uint32_t tag, void (*function)(void*),
                                      void* argument) {
    return Record(list, kind, 25, [&](uint8_t* c) {
        XQDLCmd_Put<uint32_t>(c, 5, tag);
        XQDLCmd_Put<uint64_t>(c, 9, reinterpret_cast<uint64_t>(function));
        XQDLCmd_Put<uint64_t>(c, 17, Address(argument));
    });
}

uint8_t* XQDisplayList_RecordRepeatBegin(XQDISPLAYLIST* list, uint8_t passes) {
    return Record(list, DLCMD_REPEAT_BEGIN, 6, [&](uint8_t* c) { c[5] = passes; });
}

uint8_t* XQDisplayList_RecordRepeatEnd(XQDISPLAYLIST* list) {
    return Record(list, DLCMD_REPEAT_END, 5, [](uint8_t*) {});
}

uint8_t* XQDisplayList_RecordPassMask(XQDISPLAYLIST* list, uint32_t mask) {
    return Record(list, DLCMD_PASS_MASK, 9, [&](uint8_t* c) { XQDLCmd_Put<uint32_t>(c, 5, mask); });
}

uint8_t* XQDisplayList_RecordVertexBuffers(XQDISPLAYLIST* list, uint8_t uploadMask, uint8_t count,
                                           const void* buffers) {
    return Record(list, DLCMD_VERTEX_BUFFERS, 17, [&](uint8_t* c) {
        c[5] = uploadMask;
        c[6] = count;
        XQDLCmd_Put<uint16_t>(c, 7, 0);
        XQDLCmd_Put<uint64_t>(c, 9, Address(buffers));
    });
}

uint8_t* XQDisplayList_RecordVertexData(XQDISPLAYLIST* list, uint16_t stride, uint32_t length, const void* data) {
    return Record(list, DLCMD_VERTEX_DATA, 19, [&](uint8_t* c) {
        XQDLCmd_Put<uint16_t>(c, 5, stride);
        XQDLCmd_Put<uint32_t>(c, 7, length);
        XQDLCmd_Put<uint64_t>(c, 11, Address(data));
    });
}

uint8_t* XQDisplayList_RecordIndexBuffer(XQDISPLAYLIST* list, uint8_t upload, uint32_t offset, const void* buffer) {
    return Record(list, DLCMD_INDEX_BUFFER, 18, [&](uint8_t* c) {
        c[5] = upload;
        XQDLCmd_Put<uint32_t>(c, 6, offset);
        XQDLCmd_Put<uint64_t>(c, 10, Address(buffer));
    });
}

uint8_t* XQDisplayList_RecordIndexData(XQDISPLAYLIST* list, uint8_t format, uint32_t length, const void* data) {
    return Record(list, DLCMD_INDEX_DATA, 18, [&](uint8_t* c) {
        c[5] = format;
        XQDLCmd_Put<uint32_t>(c, 6, length);
        XQDLCmd_Put<uint64_t>(c, 10, Address(data));
    });
}

uint8_t* XQDisplayList_RecordMatrixData(XQDISPLAYLIST* list, uint8_t count, const void* matrices) {
    return Record(list, DLCMD_MATRIX_DATA, 14, [&](uint8_t* c) {
        c[5] = count;
        XQDLCmd_Put<uint64_t>(c, 6, Address(matrices));
    });
}

uint8_t* XQDisplayList_RecordViewport(XQDISPLAYLIST* list, int16_t x, int16_t y, uint16_t width, uint16_t height,
                                      float minDepth, float maxDepth) {
    return Record(list, DLCMD_VIEWPORT, 21, [&](uint8_t* c) {
        XQDLCmd_Put<int16_t>(c, 5, x);
        XQDLCmd_Put<int16_t>(c, 7, y);
        XQDLCmd_Put<uint16_t>(c, 9, width);
        XQDLCmd_Put<uint16_t>(c, 11, height);
        XQDLCmd_Put<float>(c, 13, minDepth);
        XQDLCmd_Put<float>(c, 17, maxDepth);
    });
}

uint8_t* XQDisplayList_RecordPassCommand(XQDISPLAYLIST* list, const void* material, const void* pass,
                                         const void* parameters, const void* vertexDescription, uint8_t forceUpload) {
    return Record(list, DLCMD_PASS, 38, [&](uint8_t* c) {
        XQDLCmd_Put<uint64_t>(c, 5, Address(material));
        XQDLCmd_Put<uint64_t>(c, 13, Address(pass));
        XQDLCmd_Put<uint64_t>(c, 21, Address(parameters));
        XQDLCmd_Put<uint64_t>(c, 29, Address(vertexDescription));
        c[37] = forceUpload;
    });
}

uint8_t* XQDisplayList_RecordDraw(XQDISPLAYLIST* list, uint8_t primitive, uint32_t vertexCount, uint32_t firstVertex) {
    return Record(list, DLCMD_DRAW, 14, [&](uint8_t* c) {
        c[5] = primitive;
        XQDLCmd_Put<uint32_t>(c, 6, vertexCount);
        XQDLCmd_Put<uint32_t>(c, 10, firstVertex);
    });
}

uint8_t* XQDisplayList_RecordDrawIndexed(XQDISPLAYLIST* list, uint8_t primitive, uint32_t indexCount,
                                         uint32_t firstIndex, int32_t baseVertex) {
    return Record(list, DLCMD_DRAW_INDEXED, 18, [&](uint8_t* c) {
        c[5] = primitive;
        XQDLCmd_Put<uint32_t>(c, 6, indexCount);
        XQDLCmd_Put<uint32_t>(c, 10, firstIndex);
        XQDLCmd_Put<int32_t>(c, 14, baseVertex);
    });
}

uint8_t* XQDisplayList_RecordDrawIndexedInstanced(XQDISPLAYLIST* list, uint8_t primitive, uint32_t indexCount,
                                                  uint32_t instanceCount, uint32_t firstIndex, int32_t baseVertex,
                                                  uint32_t firstInstance) {
    return Record(list, DLCMD_DRAW_INDEXED_INSTANCED, 26, [&](uint8_t* c) {
        c[5] = primitive;
        XQDLCmd_Put<uint32_t>(c, 6, indexCount);
        XQDLCmd_Put<uint32_t>(c, 10, instanceCount);
        XQDLCmd_Put<uint32_t>(c, 14, firstIndex);
        XQDLCmd_Put<int32_t>(c, 18, baseVertex);
        XQDLCmd_Put<uint32_t>(c, 22, firstInstance);
    });
}

uint8_t* XQDisplayList_RecordDrawInstanced(XQDISPLAYLIST* list, uint8_t primitive, uint32_t vertexCount,
                                           uint32_t instanceCount, uint32_t firstVertex, uint32_t firstInstance) {
    return Record(list, DLCMD_DRAW_INSTANCED, 22, [&](uint8_t* c) {
        c[5] = primitive;
        XQDLCmd_Put<uint32_t>(c, 6, vertexCount);
        XQDLCmd_Put<uint32_t>(c, 10, instanceCount);
        XQDLCmd_Put<uint32_t>(c, 14, firstVertex);
        XQDLCmd_Put<uint32_t>(c, 18, firstInstance);
    });
}

uint8_t* XQDisplayList_RecordDispatch(XQDISPLAYLIST* list, uint32_t x, uint32_t y, uint32_t z) {
    return Record(list, DLCMD_DISPATCH, 17, [&](uint8_t* c) {
        XQDLCmd_Put<uint32_t>(c, 5, x);
        XQDLCmd_Put<uint32_t>(c, 9, y);
        XQDLCmd_Put<uint32_t>(c, 13, z);
    });
}

void* XQDisplayList_RecordInlineData(XQDISPLAYLIST* list, const void* data, uint64_t length, uint64_t alignment) {
    auto* destination = static_cast<uint8_t*>(XQDisplayList_BeginInlineData(list, alignment, length));
    if (destination == nullptr) return nullptr;
    std::memcpy(destination, data, length);
    XQDisplayList_EndInlineData(list, destination + length);
    return destination;
}

// --- walking ------------------------------------------------------------------------------------

void XQDisplayListReader_Init(XQDISPLAYLIST_READER* reader, const XQDISPLAYLIST* list, int dx12) {
    *reader = {};
    reader->dx12 = dx12 ? 1 : 0;
    if (XQDisplayList_HasFailed(list)) return;
    reader->next = list->commandMemory.firstBlock.base;
    if (const XQDISPLAYLIST_BLOCK* current = list->commandMemory.current) reader->end = current->cur;
}

const uint8_t* XQDisplayListReader_Next(XQDISPLAYLIST_READER* reader) {
    while (reader->next != nullptr && reader->next != reader->end) {
        if (++reader->walked > kWalkLimit) break;
        const uint8_t* command = reader->next;
        const uint32_t size = XQDLCmd_WalkSize(command);
        const uint8_t kind = XQDLCmd_Kind(command);
        reader->next = command + size;
        switch (kind) {
            case DLCMD_NULL:
                if (!reader->dx12 || size < DLCMD_HEADER_SIZE) {
                    reader->next = nullptr;
                    return nullptr;
                }
                return command;  // acts like DLCMD_BEGIN
            case DLCMD_DATA:
                continue;
            case DLCMD_JUMP: {
                const uint64_t target = XQDLCmd_Get<uint64_t>(command, 5);
                if (target != 0) reader->next = reinterpret_cast<const uint8_t*>(target);
                continue;
            }
            case DLCMD_REPEAT_BEGIN:
                reader->loopMask = command[5] >= 32 ? 0xFFFFFFFFu : (1u << command[5]) - 1u;
                reader->loopStart = reader->next;
                reader->passBit = 1;
                continue;
            case DLCMD_REPEAT_END:
                if (reader->loopMask & (reader->passBit << 1)) {
                    reader->passBit <<= 1;
                    reader->next = reader->loopStart;
                } else {
                    reader->loopMask = 0;
                    reader->passBit = reader->passMask = 1;
                }
                continue;
            case DLCMD_PASS_MASK:
                if (reader->loopMask == 0)
                    reader->passBit = reader->passMask = 1;
                else
                    reader->passMask = XQDLCmd_Get<uint32_t>(command, 5);
                continue;
            case DLCMD_END:
                reader->next = nullptr;
                return nullptr;
            case 18:
            case 19:
            case 20:
            case 37:
                continue;
            default:
                if (size < DLCMD_HEADER_SIZE) {  // a damaged stream ends the walk
                    reader->next = nullptr;
                    return nullptr;
                }
                if ((reader->passMask & reader->passBit) != 0) return command;
                continue;
        }
    }
    reader->next = nullptr;
    return nullptr;
}
