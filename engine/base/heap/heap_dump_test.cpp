#include "engine/base/heap/heap_dump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/free_list_heap.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/stream/string_table.h"

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.push_back("");
    return parts;
}

TEST(HeapDump, HeaderAndRowsHaveTheSameColumns) {
    constexpr size_t kBytes = 64 * 1024;
    uint8_t* buffer = static_cast<uint8_t*>(std::aligned_alloc(64, kBytes));
    {
        XQHEAP heap;
        heap.Configure(0, nullptr, "dump");
        ASSERT_EQ(heap.AddRegion(buffer, kBytes, 1, __LINE__, 0, nullptr), 1);
        XQStringTable_GetGlobal()->AddString8("dump_test.cpp");
        void* plain = XQHeap_Allocate(&heap, 100, 0, 3, XQHash_String8("dump_test.cpp"), 42, 0);
        void* object = XQHeap_Allocate(&heap, 64, 0, XQHEAP_FLAG_OBJECT | XQHEAP_FLAG_ZERO, 0x00C0FFEEu, 7, 0);
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(object, nullptr);
        std::memset(object, 0, 16);  // an object block whose first word is still zero

        XQSTRING out;
        XQHeap_DumpCsv(&heap, &out, 0);
        std::string text(out.GetText8(), static_cast<size_t>(out.GetLength()));
        std::vector<std::string> lines = Split(text, '\n');
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], "Heap,Block,IsFree,Size,AllocateMode,File,Line,Type,Stack");
        size_t columns = Split(lines[0], ',').size();
        bool sawPlain = false, sawObject = false;
        for (size_t i = 1; i < lines.size(); ++i) {
            if (lines[i].empty()) continue;
            std::vector<std::string> cells = Split(lines[i], ',');
            EXPECT_EQ(cells.size(), columns) << lines[i];
            if (cells.size() != columns) continue;
            if (cells[5] == "dump_test.cpp") {
                sawPlain = true;
                EXPECT_EQ(cells[2], "ALLOCATED");
                EXPECT_EQ(cells[4], "3");  // the allocation mode
                EXPECT_EQ(cells[6], "42");
            }
            if (cells[5] == "<crc>00c0ffee</crc>" && cells[2] == "ALLOCATED") {
                sawObject = true;
                EXPECT_EQ(cells[7], "0x0000000000000000");  // zero first word: the raw value
                EXPECT_EQ(cells[8], "");
            }
        }
        EXPECT_TRUE(sawPlain);
        EXPECT_TRUE(sawObject);
        XQHeap_Free(plain);
        XQHeap_Free(object);
        heap.heapFlags |= XQHEAP_QUIET_LEAKS;
        XQCRITICAL_SECTION_SCOPE hold(&heap.lock);
        heap._RemoveRegion(buffer);
    }
    std::free(buffer);
}

}  // namespace
