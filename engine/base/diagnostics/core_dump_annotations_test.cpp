#include "engine/base/diagnostics/core_dump_annotations.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/base/heap/heap.h"
#include "engine/base/heap/heap_interface.h"
#include "engine/base/json/json_value.h"

namespace {

TEST(CoreDumpAnnotations, OneObjectOnItsOwnHeap) {
    XQJSON_VALUE* document = XQCoreDump_Get();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(XQCoreDump_Get(), document);
    EXPECT_EQ(document->Kind(), XQJSON_OBJECT);
    XQHEAPINTERFACE* heap = XQCoreDump_GetHeap();
    ASSERT_NE(heap, nullptr);
    EXPECT_STREQ(heap->name, "XQCoreDump");
    EXPECT_EQ(heap->GetManagedBytes() <= 0x8000u, true);

    ASSERT_TRUE(document->GetOrAddMember("Name", false)->SetString("player one"));
    XQJSON_VALUE* name = document->FindMemberNode(XQHash_Const8("Name"));
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name->String(), "player one");
    EXPECT_EQ(XQHeap_GetOwner(name->payload.string), heap);  // member texts live on the private heap
}

}  // namespace
