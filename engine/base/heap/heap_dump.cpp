#include "engine/base/heap/heap_dump.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "engine/base/heap/heap_interface.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/stream/string_table.h"

namespace {

void AppendText(XQSTRING* builder, const char* text) {
    builder->Append8(text, static_cast<int32_t>(std::strlen(text)));
}

void AppendAddress(XQSTRING* builder, uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof(text), "0x%016" PRIx64, value);
    AppendText(builder, text);
}

void AppendHashText(XQSTRING* builder, uint32_t hash) {
    uint32_t result = 0;
    XQSTRING_TABLE* table = XQStringTable_GetGlobal();
    if (table != nullptr) {
        table->GetText(&result, builder, &hash, nullptr);
        return;
    }
    char text[32];
    std::snprintf(text, sizeof(text), "<crc>%08x</crc>", hash);
    AppendText(builder, text);
}

}  // namespace

void XQHeap_DumpCsv(XQHEAPINTERFACE* heap, XQSTRING* builder, uint32_t) {
    if (heap == nullptr || builder == nullptr) return;
    XQHEAP_WALK walk(heap, 0, 0, 1, 1);
    AppendText(builder, "Heap,Block,IsFree,Size,AllocateMode,File,Line,Type,Stack\n");
    for (void* block = heap->FirstBlock(&walk); block != nullptr; block = heap->NextBlock(&walk)) {
        char text[96];
        AppendAddress(builder, reinterpret_cast<uintptr_t>(heap));
        AppendText(builder, ",");
        AppendAddress(builder, reinterpret_cast<uintptr_t>(block));
        bool free = heap->IsFreeBlock(&walk, block) != 0;
        std::snprintf(text, sizeof(text), ",%s,%" PRIu64 ",%u,", free ? "FREE" : "ALLOCATED",
                      heap->GetBlockSize(&walk, block), static_cast<unsigned>(heap->GetBlockMode(&walk, block)));
        AppendText(builder, text);
        uint32_t file = 0;
        heap->GetBlockFile(&walk, &file, block);
        AppendHashText(builder, file);
        std::snprintf(text, sizeof(text), ",%d,", heap->GetBlockLine(&walk, block));
        AppendText(builder, text);
        if (!free && heap->IsObjectBlock(&walk, block)) {
            uint64_t first = 0;
            std::memcpy(&first, block, sizeof(first));
            if (first != 0 && (first & 7u) == 0 && first < (1ull << 47)) {
                uint32_t typeId = 0;
                static_cast<const XQBASECLASS*>(block)->GetTypeId(&typeId);
                AppendHashText(builder, typeId);
            } else {
                AppendAddress(builder, first);
            }
        }
        AppendText(builder, ",");
        int depth = heap->GetBlockStackDepth(&walk, block);
        const uint64_t* stack = depth > 0 ? heap->GetBlockStack(&walk, block) : nullptr;
        for (int i = 0; stack != nullptr && i < depth; ++i) {
            if (i > 0) AppendText(builder, " ");
            AppendAddress(builder, stack[i]);
        }
        AppendText(builder, "\n");
    }
}
