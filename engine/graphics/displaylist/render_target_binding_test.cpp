#include "engine/graphics/displaylist/render_target_binding.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/display_list_test_fixture.h"
#include "engine/graphics/displaylist/target_query.h"
#include "engine/graphics/displaylist/target_set.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/texture/texture_cache.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

constexpr uint32_t kHash = 0xB1D0u;

class RenderTargetBindingTest : public DisplayListTestBase {
protected:
    RenderTargetBindingTest() {
        EXPECT_EQ(XQDisplayList_Init(&list_, 1, 4096, 0), XQDISPLAYLIST_SUCCESS);
        XQDisplayList_Begin(&list_, XQScreen_NextDisplayListId(&screen_));
    }
    XQTEXTURE* Texture(int32_t format = 28, int32_t depth = 1, int32_t slices = 1, int32_t mips = 1) {
        auto* t = new XQTEXTURE();
        XQTEXTURE_INIT_PARAMETERS p;
        p.format = format;
        p.gpu_usage = 3;
        p.width = 64;
        p.height = 32;
        p.depth = depth;
        p.array_size = slices;
        p.mip_count = mips;
        p.register_texture = 0;
        EXPECT_EQ(XQTexture_InitFromParameters(t, &p, 1, kHash, __LINE__), 1);
        textures_.push_back(t);
        return t;
    }
    void Bind(int32_t slot, XQTEXTURE* t, int32_t depthSlice = 0, int32_t arraySlice = 0, uint32_t mip = 0) {
        XQDisplayList_SetRenderTarget(&list_, slot, t, depthSlice, arraySlice, mip, kHash, __LINE__);
    }
};

TEST_F(RenderTargetBindingTest, SetsAreMadeOnlyWhenNeeded) {
    // Unbinding a slot that was never bound makes no set.
    Bind(3, nullptr);
    Bind(8, nullptr);
    EXPECT_EQ(list_.currentBindingSet, nullptr);

    XQTEXTURE* a = Texture();
    Bind(0, a);
    XQTARGETSET* first = list_.currentBindingSet;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->count, 1);
    EXPECT_EQ(a->last_use, list_.id);
    Bind(1, Texture());
    XQTARGETSET* two = list_.currentBindingSet;
    EXPECT_EQ(two->count, 2);

    // Slot 5 into a set of two: a new set of six, slots 2-4 unbound, the others copied as keep.
    Bind(5, Texture());
    XQTARGETSET* six = list_.currentBindingSet;
    ASSERT_NE(six, two);
    EXPECT_EQ(six->count, 6);
    EXPECT_EQ(six->Slots()[0].render.resource, a);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(six->Slots()[i].render.resource, nullptr) << i;

    // The same binding before the set has begun changes nothing; after, it makes a new set.
    Bind(0, a);
    EXPECT_EQ(list_.currentBindingSet, six);
    XQDisplayList_PrepareDirectDraw(&list_);
    ASSERT_EQ(list_.openTargetSet, six);
    Bind(0, a);
    EXPECT_EQ(list_.currentBindingSet, six);  // the open pass itself
    XQDisplayList_EndTargetSet(&list_);
    Bind(0, a);
    ASSERT_NE(list_.currentBindingSet, six);
    EXPECT_EQ(list_.currentBindingSet->count, 6);
    // A set in the stream is never edited.
    Bind(0, nullptr);
    EXPECT_EQ(six->Slots()[0].render.resource, a);
}

TEST_F(RenderTargetBindingTest, VolumeAndArraySlicesAndTheirQueries) {
    XQTEXTURE* volume = Texture(28, 8);
    XQTEXTURE* array = Texture(28, 1, 8, 2);
    XQTEXTURE* depth = Texture(45);
    Bind(0, volume, 5, 2);
    Bind(1, array, 3, 5, 1);
    int32_t depthSlice = -1, arraySlice = -1, mip = -1;
    EXPECT_EQ(XQDisplayList_GetRenderTarget(&list_, 0, &depthSlice, &arraySlice, &mip), volume);
    EXPECT_EQ(depthSlice, 5);
    EXPECT_EQ(arraySlice, 0);
    EXPECT_EQ(XQDisplayList_GetRenderTarget(&list_, 1, &depthSlice, &arraySlice, &mip), array);
    EXPECT_EQ(depthSlice, 0);
    EXPECT_EQ(arraySlice, 5);
    EXPECT_EQ(mip, 1);
    // No depth target: null and zero outs; a slot at the colour count is out of range.
    EXPECT_EQ(XQDisplayList_GetRenderTarget(&list_, 8, &depthSlice, &arraySlice, &mip), nullptr);
    EXPECT_EQ(depthSlice | arraySlice | mip, 0);
    EXPECT_EQ(XQDisplayList_GetTargetSlot(&list_, 2), nullptr);
    EXPECT_EQ(XQDisplayList_GetRenderTarget(&list_, 9, nullptr, nullptr, nullptr), nullptr);

    // Saving and restoring keeps every binding, the volume's slice included.
    Bind(8, depth);
    list_.rectangleActive = 1;
    list_.viewportRect = {1, 2, 30, 20, 0.0f, 1.0f};
    XQRENDERTARGET_DESC saved;
    XQDisplayList_GetRenderTargets(&list_, &saved);
    EXPECT_EQ(saved.colour_count, 2);
    EXPECT_EQ(saved.rectangle_active, 1);
    EXPECT_EQ(saved.width, 64);  // the depth slot is visited last
    EXPECT_EQ(saved.slots[0].array_slice, 5);
    EXPECT_EQ(saved.slots[0].depth_slice, 0);
    EXPECT_EQ(saved.slots[1].mip, 1);
    EXPECT_EQ(saved.slots[1].mask, 15);
    XQDisplayList_SetColorAndDepthTarget(&list_, Texture(), nullptr, 0, 0, 0, kHash, __LINE__);
    EXPECT_EQ(XQDisplayList_GetRenderTarget(&list_, 1, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(XQDisplayList_GetRenderTarget(&list_, 8, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(list_.rectangleActive, 0);
    XQDisplayList_SetRenderTargets(&list_, &saved);
    EXPECT_EQ(XQDisplayList_GetRenderTarget(&list_, 0, &depthSlice, &arraySlice, &mip), volume);
    EXPECT_EQ(depthSlice, 5);
    EXPECT_EQ(XQDisplayList_GetRenderTarget(&list_, 1, &depthSlice, &arraySlice, &mip), array);
    EXPECT_EQ(arraySlice, 5);
    EXPECT_EQ(XQDisplayList_GetRenderTarget(&list_, 8, nullptr, nullptr, nullptr), depth);
    EXPECT_EQ(list_.rectangleActive, 1);
    EXPECT_EQ(list_.viewportRect.width, 30);

    // Without any set the description is all zero but for the list's rectangle.
    XQDisplayList_SetRenderTargets(&list_, nullptr);
    XQDisplayList_GetRenderTargets(&list_, &saved);
    EXPECT_EQ(saved.colour_count, 0);
    EXPECT_EQ(saved.slots[0].texture, nullptr);
    EXPECT_EQ(saved.rectangle_active, 0);
}

TEST_F(RenderTargetBindingTest, EndingAllBindingKeepsPendingClears) {
    Bind(0, Texture());
    XQTARGETSET* set = list_.currentBindingSet;
    XQDisplayList_Clear(&list_, 1.0f, 0, 0, 0, 0xFF0000FFu, 1);
    ASSERT_NE(set->flags & XQTARGETSET_LOAD_PENDING, 0);
    XQDisplayList_SetRenderTargets(&list_, nullptr);
    EXPECT_NE(set->flags & XQTARGETSET_BEGUN, 0);
    EXPECT_EQ(list_.currentBindingSet, nullptr);
    EXPECT_EQ(list_.openTargetSet, nullptr);
    EXPECT_EQ(XQDisplayList_GetActiveTargetSet(&list_), nullptr);
}

TEST_F(RenderTargetBindingTest, ActiveSetPrefersAnOpenPassThatIsNotABindingSet) {
    Bind(0, Texture());
    XQTARGETSET* binding = list_.currentBindingSet;
    EXPECT_EQ(XQDisplayList_GetActiveTargetSet(&list_), binding);
    XQTARGETSET* pass = XQDisplayList_NewTargetSet(&list_, 1, kHash, __LINE__);
    XQTargetSet_SetColorView(pass, Texture(), 0, 1, 0, 0, 0, 0);
    XQDisplayList_BeginTargetSet(&list_, pass);
    EXPECT_EQ(XQDisplayList_GetActiveTargetSet(&list_), pass);
    // An open binding set is still used when no current binding set exists.
    XQDisplayList_EndTargetSet(&list_);
    list_.openTargetSet = binding;
    list_.currentBindingSet = nullptr;
    EXPECT_EQ(XQDisplayList_GetActiveTargetSet(&list_), binding);
}

std::vector<std::pair<int, void*>> g_calls;

TEST_F(RenderTargetBindingTest, CallbackCommandsRunTheirFunctionWithTheArgument) {
    EXPECT_EQ(XQDisplayList_RecordCallback(&list_, nullptr, this, 5u), nullptr);
    const uint64_t used = list_.commandMemory.bytesUsed;
    g_calls.clear();
    const uint8_t* c = XQDisplayList_RecordCallback(
        &list_,
        [](void* a) {
            g_calls.push_back({1, a});
        },
        &list_, 0xABCDu);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(list_.commandMemory.bytesUsed, used + 25);
    EXPECT_EQ(XQDLCmd_Size(c), 25u);
    EXPECT_EQ(XQDLCmd_Kind(c), DLCMD_CALLBACK);
    EXPECT_EQ(XQDLCmd_Get<uint32_t>(c, 5), 0xABCDu);
    XQDisplayList_RunCallbackCommand(c);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].second, &list_);
}

}  // namespace
