#include "engine/graphics/texture/texture_cache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/base/events/event_manager.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/screen/screen_display.h"
#include "host/gpu/fake_gpu.h"

namespace {

constexpr uint32_t kHash = 0x5678u;

// A screen whose display-list ids the test hands out and completes, and a frame buffer.
class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        cache_ = XQTEXTURE_CACHE::Get();
        ASSERT_NE(cache_, nullptr);
        XQScreen_Set(&screen_);
        SetFrameBuffer(1920, 1080);
        countBefore_ = cache_->texture_count;
    }
    void TearDown() override {
        cache_->PurgeFreePool();
        EXPECT_EQ(cache_->texture_count, countBefore_);
        XQScreen_SetFrameBufferTexture(nullptr);
        XQScreen_Set(nullptr);
    }
    void SetFrameBuffer(int32_t w, int32_t h) {
        frameBuffer_.word_b = static_cast<uint32_t>(w);
        frameBuffer_.height = h;
        frameBuffer_.word_a = 28;
        XQScreen_SetFrameBufferTexture(&frameBuffer_);
    }
    static XQTEXTURE_INIT_PARAMETERS ReadOnly(uint64_t key) {
        XQTEXTURE_INIT_PARAMETERS p;
        p.width = p.height = 8;
        p.key = key;
        return p;
    }
    XQTEXTURE_CACHE* cache_ = nullptr;
    XQSCREEN screen_;
    XQTEXTURE frameBuffer_;
    int32_t countBefore_ = 0;
};

TEST_F(TextureCacheTest, KeyedReadOnlyTexturesAreShared) {
    XQTEXTURE_INIT_PARAMETERS p = ReadOnly(0xABCDEF0012345678ull);
    XQTEXTURE* a = XQTexture_Create(&p, 0, 77, kHash, __LINE__);
    ASSERT_NE(a, nullptr);
    XQTEXTURE_INIT_PARAMETERS q = ReadOnly(0xABCDEF0012345678ull);
    XQTEXTURE* b = XQTexture_Create(&q, 0, 77, kHash, __LINE__);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->reference_count, 2);
    EXPECT_TRUE(XQTexture_IsShareable(a));
    EXPECT_EQ(cache_->texture_count, countBefore_ + 1);

    // Another name or another size is another texture.
    XQTEXTURE_INIT_PARAMETERS r = ReadOnly(0xABCDEF0012345678ull);
    r.width = 16;
    XQTEXTURE* c = XQTexture_Create(&r, 0, 77, kHash, __LINE__);
    EXPECT_NE(c, a);

    XQTexture_Release(b, 0);
    EXPECT_EQ(a->reference_count, 1);
    XQTEXTURE_INIT_PARAMETERS s = ReadOnly(0xABCDEF0012345678ull);
    XQTEXTURE* found = cache_->Find(77, &s, 1);
    EXPECT_EQ(found, a);
    XQTexture_Release(found, 0);
    XQTexture_Release(a, 0);
    XQTexture_Release(c, 0);
}

TEST_F(TextureCacheTest, WritableOrUnnamedKeyedTexturesAreNotShared) {
    XQTEXTURE_INIT_PARAMETERS p = ReadOnly(42);
    p.gpu_usage = 3;
    XQTEXTURE* writable = XQTexture_Create(&p, 0, 77, kHash, __LINE__);
    ASSERT_NE(writable, nullptr);
    EXPECT_NE(writable->word_a & XQTEXTURE_WORD_A_UNKEYED, 0u);
    EXPECT_FALSE(XQTexture_IsShareable(writable));

    for (uint32_t name : {0u, XQTEXTURE_UNSHARED_NAME}) {
        XQTEXTURE_INIT_PARAMETERS q = ReadOnly(43);
        XQTEXTURE* first = XQTexture_Create(&q, 0, name, kHash, __LINE__);
        XQTEXTURE_INIT_PARAMETERS r = ReadOnly(43);
        XQTEXTURE* second = XQTexture_Create(&r, 0, name, kHash, __LINE__);
        ASSERT_NE(first, nullptr);
        EXPECT_NE(first, second) << name;
        EXPECT_EQ(first->key, 0u);
        EXPECT_NE(first->word_a & XQTEXTURE_WORD_A_UNKEYED, 0u);
        XQTexture_Release(first, 0);
        XQTexture_Release(second, 0);
    }
    XQTexture_Release(writable, 0);
}

TEST_F(TextureCacheTest, DeferredReleaseParksUntilTheListCompletes) {
    XQTEXTURE_INIT_PARAMETERS p;
    p.width = p.height = 32;
    p.gpu_usage = 3;
    XQTEXTURE* t = XQTexture_Create(&p, 0, 5, kHash, __LINE__);
    ASSERT_NE(t, nullptr);
    const uint32_t list = XQScreen_NextDisplayListId(&screen_);
    t->last_use = list;
    EXPECT_TRUE(XQTexture_IsInUseByGpu(t));

    XQTexture_Release(t, 1);
    EXPECT_NE(t->flags & XQTEXTURE_FLAG_PARKED, 0u);
    EXPECT_EQ(cache_->free_pool, t);
    cache_->PurgeFreePool();  // still pending: stays
    EXPECT_EQ(cache_->free_pool, t);

    // A creation with reuse and equal parameters takes it back.
    XQTEXTURE_INIT_PARAMETERS again;
    again.width = again.height = 32;
    again.gpu_usage = 3;
    XQTEXTURE* reused = XQTexture_Create(&again, 1, 6, kHash, __LINE__);
    EXPECT_EQ(reused, t);
    EXPECT_EQ(t->flags & XQTEXTURE_FLAG_PARKED, 0u);
    EXPECT_EQ(t->name, 6u);
    EXPECT_EQ(t->owner, kHash);
    EXPECT_EQ(cache_->free_pool, nullptr);

    // Parked again, then purged once the list has completed.
    XQTexture_Release(t, 1);
    EXPECT_EQ(cache_->free_pool, t);
    XQScreen_MarkListDone(&screen_, list);
    cache_->PurgeFreePool();
    EXPECT_EQ(cache_->free_pool, nullptr);

    // Without defer, or once idle, the last release destroys at once.
    XQTEXTURE* idle = XQTexture_Create(&again, 0, 6, kHash, __LINE__);
    ASSERT_NE(idle, nullptr);
    XQTexture_Release(idle, 1);
    EXPECT_EQ(cache_->free_pool, nullptr);
}

TEST_F(TextureCacheTest, CountsTexturesAndBytes) {
    const uint64_t bytes = cache_->total_bytes;
    XQTEXTURE_INIT_PARAMETERS p;
    p.gpu_usage = 0;
    p.width = 16;
    p.height = 4;
    XQTEXTURE* t = XQTexture_Create(&p, 0, 1, kHash, __LINE__);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(cache_->texture_count, countBefore_ + 1);
    EXPECT_EQ(cache_->total_bytes, bytes + 256);
    EXPECT_GE(cache_->peak_bytes, cache_->total_bytes);
    XQTEXTURE* clone = XQTexture_Clone(t, 0, nullptr, nullptr, kHash, __LINE__);
    EXPECT_EQ(clone, t);
    EXPECT_EQ(t->reference_count, 2);
    XQTexture_Release(clone, 0);
    XQTexture_Release(t, 0);
    EXPECT_EQ(cache_->total_bytes, bytes);
}

TEST_F(TextureCacheTest, FollowSizeTargetsAreRecreatedOnAModeChange) {
    XQTEXTURE_INIT_PARAMETERS half;
    half.gpu_usage = 3;
    half.width = 960;
    half.height = 540;
    half.follow_frame_buffer_resize = 1;
    XQTEXTURE* a = XQTexture_Create(&half, 0, 1, kHash, __LINE__);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->resize_handler, nullptr);
    EXPECT_EQ(a->resize_handler->width_ratio, 0.5f);

    XQTEXTURE_INIT_PARAMETERS full;
    full.gpu_usage = 3;
    full.follow_frame_buffer_size = 1;
    XQTEXTURE* b = XQTexture_Create(&full, 0, 2, kHash, __LINE__);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(XQTexture_GetWidth(b), 1920);
    EXPECT_EQ(b->resize_handler->width_ratio, 1.0f);
    EXPECT_EQ(b->resize_handler->height_ratio, 1.0f);

    SetFrameBuffer(2560, 1440);
    uint32_t result = 0;
    XQEVENT_MANAGER::Get()->SendEvent(&result, XQTEXTURE_RESIZE_HANDLER::CATEGORY, XQTEXTURE_RESIZE_HANDLER::EVENT,
                                      nullptr, nullptr);
    EXPECT_EQ(XQTexture_GetWidth(a), 1280);
    EXPECT_EQ(XQTexture_GetHeight(a), 720);
    EXPECT_EQ(XQTexture_GetWidth(b), 2560);
    EXPECT_EQ(XQTexture_GetHeight(b), 1440);
    EXPECT_EQ(a->reference_count, 1);
    EXPECT_NE(a->flags & XQTEXTURE_FLAG_CREATED, 0u);
    ASSERT_NE(a->resize_handler, nullptr);
    EXPECT_EQ(a->resize_handler->texture, a);

    SetFrameBuffer(1000, 1000);
    XQEVENT_MANAGER::Get()->SendEvent(&result, XQTEXTURE_RESIZE_HANDLER::CATEGORY, XQTEXTURE_RESIZE_HANDLER::EVENT,
                                      nullptr, nullptr);
    EXPECT_EQ(XQTexture_GetWidth(b), 1000);
    EXPECT_EQ(XQTexture_GetHeight(a), 500);
    XQTexture_Release(a, 0);
    XQTexture_Release(b, 0);
}

TEST_F(TextureCacheTest, ReinitRefusesKeyedTextures) {
    XQTEXTURE_INIT_PARAMETERS p = ReadOnly(99);
    XQTEXTURE* t = XQTexture_Create(&p, 0, 3, kHash, __LINE__);
    ASSERT_NE(t, nullptr);
    XQTEXTURE_INIT_PARAMETERS q;
    q.width = 4;
    EXPECT_EQ(XQTexture_Reinit(t, &q, 0, kHash, __LINE__), 0);
    EXPECT_EQ(XQTexture_GetWidth(t), 8);
    XQTexture_Release(t, 0);
}

// A back end on the fake device: every texture that is not a CPU image gets a device texture.
host::gpu::FakeGpu* g_fake = nullptr;

int CreateOnFake(XQTEXTURE* t, XQTEXTURE_INIT_PARAMETERS*) {
    host::gpu::TextureDesc desc;
    desc.width = static_cast<uint32_t>(XQTexture_GetWidth(t));
    desc.height = static_cast<uint32_t>(t->height);
    desc.mipLevels = static_cast<uint32_t>(XQTexture_GetMipCount(t));
    desc.format = XQTexture_GetFormat(t);
    t->resource = g_fake->GetDevice11()->CreateTexture(desc, nullptr);
    return t->resource != nullptr ? 1 : 0;
}

void DestroyOnFake(XQTEXTURE* t) { static_cast<host::gpu::Texture*>(t->resource)->Release(); }

TEST_F(TextureCacheTest, GpuResourcesComeFromTheBackEndHook) {
    host::gpu::FakeGpu gpu;
    g_fake = &gpu;
    XQTexture_SetResourceHooks(CreateOnFake, DestroyOnFake);
    const uint32_t live = gpu.LiveObjects();
    XQTEXTURE_INIT_PARAMETERS p;
    p.width = p.height = 64;
    p.gpu_usage = 3;
    p.mip_count = 0;
    XQTEXTURE* t = XQTexture_Create(&p, 0, 1, kHash, __LINE__);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->resource, nullptr);
    EXPECT_EQ(gpu.LiveObjects(), live + 1);
    ASSERT_EQ(gpu.CallsStartingWith("CreateTexture").size(), 1u);

    // A CPU image never reaches the device.
    XQTEXTURE_INIT_PARAMETERS cpu;
    cpu.gpu_usage = 0;
    XQTEXTURE* image = XQTexture_Create(&cpu, 0, 2, kHash, __LINE__);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->resource, nullptr);
    EXPECT_EQ(gpu.CallsStartingWith("CreateTexture").size(), 1u);

    // A failed device creation fails the texture and leaves nothing registered or held.
    const int32_t count = cache_->texture_count;
    gpu.FailNext("CreateTexture");
    EXPECT_EQ(XQTexture_Create(&p, 0, 3, kHash, __LINE__), nullptr);
    EXPECT_EQ(cache_->texture_count, count);

    XQTexture_Release(t, 0);
    XQTexture_Release(image, 0);
    EXPECT_EQ(gpu.LiveObjects(), live);
    XQTexture_SetResourceHooks(nullptr, nullptr);
    g_fake = nullptr;
}

TEST_F(TextureCacheTest, DeepClonesCopyWrittenTexturesOnly) {
    XQTEXTURE_INIT_PARAMETERS p;
    p.gpu_usage = 0;
    p.cpu_access = 3;
    p.width = 4;
    p.height = 2;
    XQTEXTURE* source = XQTexture_Create(&p, 0, 9, kHash, __LINE__);
    ASSERT_NE(source, nullptr);
    for (uint32_t i = 0; i < 32; ++i) static_cast<uint8_t*>(source->cpu_memory)[i] = static_cast<uint8_t>(i + 1);
    XQTEXTURE* copy = XQTexture_Clone(source, 1, nullptr, nullptr, kHash, __LINE__);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, source);
    ASSERT_NE(copy->cpu_memory, source->cpu_memory);
    EXPECT_EQ(std::memcmp(copy->cpu_memory, source->cpu_memory, 32), 0);
    EXPECT_EQ(XQTexture_IsDirty(copy), 1);
    EXPECT_EQ(copy->name, 9u);
    XQTexture_Release(copy, 0);
    XQTexture_Release(source, 0);

    // A read-only texture is shared, not copied.
    XQTEXTURE_INIT_PARAMETERS r = ReadOnly(0);
    r.gpu_usage = 1;
    XQTEXTURE* readOnly = XQTexture_Create(&r, 0, 10, kHash, __LINE__);
    ASSERT_NE(readOnly, nullptr);
    XQTEXTURE* shared = XQTexture_Clone(readOnly, 1, nullptr, nullptr, kHash, __LINE__);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->cpu_memory, readOnly->cpu_memory);
    EXPECT_EQ(shared->word_c & XQTEXTURE_WORD_C_ALLOCATE, 0u);
    XQTexture_Release(shared, 0);
    XQTexture_Release(readOnly, 0);
}

TEST_F(TextureCacheTest, DeepClonesOfGpuWrittenTexturesCopyTheDeviceResource) {
    host::gpu::FakeGpu gpu;
    g_fake = &gpu;
    XQScreen_SetDevice11(gpu.GetDevice11());
    XQTexture_SetResourceHooks(CreateOnFake, DestroyOnFake);
    XQTEXTURE_INIT_PARAMETERS p;
    p.width = p.height = 4;
    p.gpu_usage = 3;
    p.cpu_access = 2;
    XQTEXTURE* source = XQTexture_Create(&p, 0, 11, kHash, __LINE__);
    ASSERT_NE(source, nullptr);
    gpu.ClearCalls();
    XQTEXTURE* copy = XQTexture_Clone(source, 1, nullptr, nullptr, kHash, __LINE__);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->resource, nullptr);
    const auto copies = gpu.CallsStartingWith("CopyResource");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0], "CopyResource(#" + std::to_string(gpu.LiveObjects()) + ", #" +
                             std::to_string(gpu.LiveObjects() - 1) + ")");
    EXPECT_EQ(XQTexture_IsDirty(copy), 0);  // the device copy is current
    XQTexture_Release(copy, 0);
    XQTexture_Release(source, 0);
    XQTexture_SetResourceHooks(nullptr, nullptr);
    XQScreen_SetDevice11(nullptr);
    g_fake = nullptr;
}

TEST_F(TextureCacheTest, ReinitReusesMemoryThatFits) {
    XQTEXTURE_INIT_PARAMETERS p;
    p.gpu_usage = 0;
    p.width = p.height = 16;
    XQTEXTURE* t = XQTexture_Create(&p, 0, 4, kHash, __LINE__);
    ASSERT_NE(t, nullptr);
    void* memory = t->cpu_memory;
    XQTEXTURE_INIT_PARAMETERS smaller;
    smaller.gpu_usage = 0;
    smaller.width = smaller.height = 8;
    ASSERT_EQ(XQTexture_Reinit(t, &smaller, 1, kHash, __LINE__), 1);
    EXPECT_EQ(t->cpu_memory, memory);
    EXPECT_EQ(XQTexture_GetWidth(t), 8);
    EXPECT_EQ(t->name, 4u);
    EXPECT_EQ(t->size, 16u * 16u * 4u);                    // the kept memory's size
    EXPECT_NE(t->word_c & XQTEXTURE_WORD_C_ALLOCATE, 0u);  // still owned
    XQTEXTURE_INIT_PARAMETERS larger;
    larger.gpu_usage = 0;
    larger.width = larger.height = 32;
    ASSERT_EQ(XQTexture_Reinit(t, &larger, 1, kHash, __LINE__), 1);
    EXPECT_EQ(XQTexture_GetWidth(t), 32);
    XQTexture_Release(t, 0);
}

TEST_F(TextureCacheTest, PendingTexturesAreResetOnTheCurrentDisplayList) {
    XQTEXTURE_INIT_PARAMETERS p;
    p.kind = XQRESOURCE_KIND_VERTEXBUFFER;
    p.gpu_usage = 3;
    p.width = 64;
    XQTEXTURE* buffer = XQTexture_Create(&p, 0, 1, kHash, __LINE__);
    ASSERT_NE(buffer, nullptr);
    ASSERT_NE(buffer->subresource_states, nullptr);
    ASSERT_TRUE(cache_->AddPending(buffer));
    EXPECT_NE(buffer->word_a & XQTEXTURE_WORD_A_PENDING, 0u);

    cache_->FlushPending();  // no display list on this thread: kept
    EXPECT_EQ(cache_->pending_count, 1);

    XQDISPLAYLIST list;
    ASSERT_EQ(XQDisplayList_Init(&list, 0, 4096, 0), XQDISPLAYLIST_SUCCESS);
    XQDisplayList_Begin(&list, XQScreen_NextDisplayListId(&screen_));
    XQScreen_SetCurrentDisplayList(&list);
    cache_->FlushPending();
    XQScreen_SetCurrentDisplayList(nullptr);
    EXPECT_EQ(cache_->pending_count, 0);
    EXPECT_EQ(buffer->word_a & XQTEXTURE_WORD_A_PENDING, 0u);
    EXPECT_EQ(buffer->subresource_states[0], 16u);  // the vertex-buffer state
    EXPECT_EQ(buffer->last_use, list.id);

    // Removal from the pending list keeps the others.
    XQTEXTURE* other = XQTexture_Create(&p, 0, 2, kHash, __LINE__);
    ASSERT_TRUE(cache_->AddPending(buffer));
    ASSERT_TRUE(cache_->AddPending(other));
    cache_->RemovePending(buffer);
    EXPECT_EQ(cache_->pending_count, 1);
    EXPECT_EQ(cache_->pending[0], other);
    XQScreen_MarkListDone(&screen_, list.id);
    XQTexture_Release(buffer, 0);
    XQTexture_Release(other, 0);  // releasing takes it off the pending list
    EXPECT_EQ(cache_->pending_count, 0);
}

}  // namespace
