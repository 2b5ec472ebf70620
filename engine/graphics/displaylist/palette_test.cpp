#include "engine/graphics/displaylist/palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/display_list_test_fixture.h"
#include "engine/graphics/displaylist/resource_ops.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/texture/texture_cache.h"
#include "engine/graphics/texture/texture_record.h"

namespace {

class PaletteTest : public DisplayListTestBase {
protected:
    uint64_t FromBase(const void* p) const {
        return static_cast<uint64_t>(static_cast<const uint8_t*>(p) - list_.dataMemory->current->base);
    }
    std::vector<const uint8_t*> Callbacks() {
        XQDisplayList_End(&list_);
        std::vector<const uint8_t*> out;
        XQDISPLAYLIST_READER reader;
        XQDisplayListReader_Init(&reader, &list_, 0);
        while (const uint8_t* c = XQDisplayListReader_Next(&reader))
            if (XQDLCmd_Kind(c) == DLCMD_CALLBACK) out.push_back(c);
        return out;
    }
};

TEST_F(PaletteTest, TransformsBecomeTransposedThreeByFourRows) {
    Begin();
    float m[32];
    for (int i = 0; i < 32; ++i) m[i] = static_cast<float>(i + 1);
    XQMATRIXPALETTE* p = XQObject_SetMatrixPalette(&list_, m, 2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->owner_id, list_.id);
    EXPECT_EQ(p->matrix_count, 2u);
    EXPECT_EQ(p->lead_count, 0u);
    EXPECT_EQ(p->buffer, nullptr);
    EXPECT_EQ(FromBase(p->data) % 48, 0u);
    // Row k is column k of the input (element (r, c) at 4r + c).
    for (int matrix = 0; matrix < 2; ++matrix)
        for (int k = 0; k < 3; ++k)
            for (int r = 0; r < 4; ++r) EXPECT_EQ(p->data[12 * matrix + 4 * k + r], m[16 * matrix + 4 * r + k]);
}

TEST_F(PaletteTest, IdentityPalettes) {
    Begin();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float unordered[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    unordered[3] = nan;  // compares neither equal nor unequal: still the identity
    float moved[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1};
    XQMATRIXPALETTE* shared = XQMatrixPalette_GetIdentity();
    EXPECT_EQ(XQObject_SetMatrixPalette(&list_, identity, 1), shared);
    EXPECT_EQ(XQObject_SetMatrixPalette(&list_, nullptr, 1), shared);
    EXPECT_EQ(XQObject_SetMatrixPalette(&list_, unordered, 1), shared);
    XQMATRIXPALETTE* translated = XQObject_SetMatrixPalette(&list_, moved, 1);
    ASSERT_NE(translated, shared);
    EXPECT_EQ(translated->data[3], 5.0f);
    XQMATRIXPALETTE* three = XQObject_SetMatrixPalette(&list_, nullptr, 3);
    ASSERT_NE(three, shared);
    EXPECT_EQ(three->matrix_count, 3u);
    for (int matrix = 0; matrix < 3; ++matrix)
        for (int i = 0; i < 12; ++i) EXPECT_EQ(three->data[12 * matrix + i], shared->data[i]);
}

TEST_F(PaletteTest, LeadMatricesAreZeroedAndTheMinimumSizeHonoured) {
    Begin();
    // Dirty the data memory so that zeroing shows.
    void* junk = XQDisplayList_Alloc(list_.dataMemory, 512, 16, 0, 0, __LINE__);
    std::memset(junk, 0xAB, 512);
    XQDisplayList_Recycle(&list_, 1);
    XQDisplayList_Begin(&list_, XQScreen_NextDisplayListId(&screen_));
    const uint64_t before = list_.dataMemory->bytesUsed;
    XQMATRIXPALETTE* p = XQDisplayList_AllocMatrixPalette(&list_, 1, 2, 480);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->lead_count, 2u);
    EXPECT_GE(list_.dataMemory->bytesUsed - before, 480u);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(p->data[i], 0.0f);
}

TEST_F(PaletteTest, LargePalettesUsePooledBuffersOnlyOnTheElevenDevice) {
    Begin();
    XQMATRIXPALETTE* fifteen = XQDisplayList_AllocMatrixPalette(&list_, 15, 0, 0);
    ASSERT_NE(fifteen, nullptr);
    EXPECT_EQ(fifteen->buffer, nullptr);
    XQMATRIXPALETTE* sixteen = XQDisplayList_AllocMatrixPalette(&list_, 16, 0, 0);
    ASSERT_NE(sixteen, nullptr);
    ASSERT_NE(sixteen->buffer, nullptr);
    XQTEXTURE* buffer = sixteen->buffer;
    EXPECT_EQ(sixteen->data, buffer->cpu_memory);
    EXPECT_EQ(XQMatrixPalette_GetData(sixteen), buffer->cpu_memory);
    EXPECT_EQ(XQTexture_GetKind(buffer), 17u);
    EXPECT_EQ(buffer->stride, 48u);
    EXPECT_EQ(buffer->size, 768u);
    // The buffer's data is uploaded when the list runs.
    const auto callbacks = Callbacks();
    ASSERT_EQ(callbacks.size(), 1u);
    EXPECT_EQ(XQDLCmd_Get<uint32_t>(callbacks[0], 5), XQTEXTURE_UPDATE_TAG);

    XQDISPLAYLIST other;
    screen_.isDx12 = 1;
    ASSERT_EQ(XQDisplayList_Init(&other, 0, 4096, 0), XQDISPLAYLIST_SUCCESS);
    XQDisplayList_Begin(&other, XQScreen_NextDisplayListId(&screen_));
    XQMATRIXPALETTE* onTwelve = XQDisplayList_AllocMatrixPalette(&other, 16, 0, 0);
    ASSERT_NE(onTwelve, nullptr);
    EXPECT_EQ(onTwelve->buffer, nullptr);
}

TEST_F(PaletteTest, DynamicBuffersShareSizeClassesAndReturnToThePool) {
    Begin();
    XQTEXTURE* a = XQDisplayList_GetDynamicBuffer(&list_, 17);
    XQTEXTURE* b = XQDisplayList_GetDynamicBuffer(&list_, 32);
    XQTEXTURE* c = XQDisplayList_GetDynamicBuffer(&list_, 48);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(a, b);          // both in use
    EXPECT_EQ(a->size, 48u);  // a whole matrix
    EXPECT_EQ(list_.dynamicClassCount, 2u);
    XQDisplayList_RecycleDynamicBuffers(&list_);
    XQTEXTURE* again = XQDisplayList_GetDynamicBuffer(&list_, 20);
    EXPECT_TRUE(again == a || again == b);
    EXPECT_EQ(XQDisplayList_GetDynamicBuffer(&list_, 48), c);
    EXPECT_EQ(list_.dynamicClassCount, 2u);
}

TEST_F(PaletteTest, OwnBuffersAndResourceData) {
    Begin();
    XQMATRIXPALETTE palette{};
    ASSERT_EQ(XQMatrixPalette_CreateBuffer(&palette, nullptr, 2, 1, 480, 0), 1);
    ASSERT_NE(palette.buffer, nullptr);
    EXPECT_EQ(palette.buffer->size, 480u);  // ceil(480 / 48) = 10 matrices beat 3
    EXPECT_NE(palette.buffer->flags & XQTEXTURE_FLAG_DEVICE_COUNTED, 0u);
    EXPECT_EQ(palette.data, nullptr);
    EXPECT_EQ(XQMatrixPalette_GetData(&palette), palette.buffer->cpu_memory);
    XQMatrixPalette_Commit(&palette);
    EXPECT_TRUE(XQTexture_IsDirty(palette.buffer));

    // Resource data: structured buffers align to their stride, others to their CPU alignment.
    void* data = XQDisplayList_AllocResourceData(&list_, palette.buffer, 1, 0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(FromBase(data) % 48, 0u);
    EXPECT_EQ(static_cast<uint8_t*>(data)[0], 0);
    XQTEXTURE texture;
    XQTEXTURE_INIT_PARAMETERS p;
    p.width = p.height = 8;
    p.min_alignment = 128;
    p.register_texture = 0;
    p.cpu_access = 2;
    ASSERT_EQ(XQTexture_InitFromParameters(&texture, &p, 1, 0, __LINE__), 1);
    const uint64_t alignment = uint64_t{1} << XQTexture_GetAlignmentLog2(&texture);
    void* pixels = XQDisplayList_AllocResourceData(&list_, &texture, 0, 0);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(FromBase(pixels) % alignment, 0u);
    XQTexture_Deinit(&texture);

    XQMatrixPalette_Release(&palette);
    EXPECT_EQ(palette.buffer, nullptr);
    EXPECT_EQ(palette.matrix_count, 0u);
}

}  // namespace
