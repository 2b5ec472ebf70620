#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/gpu/fake_gpu.h"

namespace host::gpu {
namespace {

using ::testing::ElementsAre;

TEST(FakeGpu, Device11CallsAreLoggedInOrderWithArguments) {
    FakeGpu gpu;
    Device* device = gpu.GetDevice11();
    Context* context = device->GetImmediateContext();
    Query* query = device->CreateQuery({kQueryTimestampDisjoint, 0});
    ASSERT_NE(query, nullptr);
    context->Begin(query);
    context->End(query);
    TimestampDisjointData data;
    EXPECT_EQ(context->GetData(query, &data, sizeof data, 1), kNotReady);
    const TimestampDisjointData ready{1000000, 0};
    FakeGpu::SetQueryResult(query, &ready, sizeof ready);
    EXPECT_EQ(context->GetData(query, &data, sizeof data, 1), kOk);
    EXPECT_EQ(data.frequency, 1000000u);
    EXPECT_EQ(query->Release(), 0u);
    EXPECT_THAT(gpu.Calls(), ElementsAre("CreateQuery(type=3) -> #4", "Begin(#4)", "End(#4)",
                                         "GetData(#4, 16, 1) -> not ready", "GetData(#4, 16, 1)", "Release(#4) -> 0"));
}

TEST(FakeGpu, FailNextFailsExactlyTheNamedCalls) {
    FakeGpu gpu;
    gpu.FailNext("CreateBlendState");
    BlendDesc desc;
    EXPECT_EQ(gpu.GetDevice11()->CreateBlendState(desc), nullptr);
    BlendState* state = gpu.GetDevice11()->CreateBlendState(desc);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(gpu.LiveObjects(), 4u);  // two devices, the context and the state
    state->Release();
    EXPECT_EQ(gpu.LiveObjects(), 3u);
    ASSERT_EQ(gpu.CallsStartingWith("CreateBlendState").size(), 2u);
    EXPECT_THAT(gpu.CallsStartingWith("CreateBlendState")[0], ::testing::EndsWith("-> failed"));
}

TEST(FakeGpu, ViewsHoldTheirResource) {
    FakeGpu gpu;
    TextureDesc desc;
    desc.width = 4;
    desc.height = 4;
    Texture* texture = gpu.GetDevice11()->CreateTexture(desc, nullptr);
    ShaderResourceView* view = gpu.GetDevice11()->CreateShaderResourceView(texture, nullptr);
    EXPECT_EQ(texture->Release(), 1u);
    EXPECT_EQ(view->GetResource(), texture);
    view->Release();
    EXPECT_EQ(gpu.LiveObjects(), 3u);
}

TEST(FakeGpu, Device12CommittedBuffersMapRealMemoryAndQueuesCompleteAtOnce) {
    FakeGpu gpu;
    gpu.SetQueueTimestampFrequency(25000000);
    Device12* device = gpu.GetDevice12();
    CommandQueue* queue = device->CreateCommandQueue({});
    Fence* fence = device->CreateFence(0);
    ResourceDesc desc;
    desc.width = 256;
    desc.layout = kLayoutRowMajor;
    Resource12* readback = device->CreateCommittedResource(kHeapReadback, 0, desc, kStateCopyDest, nullptr);
    void* mapped = nullptr;
    const Range none{0, 0};
    ASSERT_EQ(readback->Map(0, &none, &mapped), kOk);
    static_cast<uint64_t*>(mapped)[1] = 42;
    void* again = nullptr;
    ASSERT_EQ(readback->Map(0, nullptr, &again), kOk);
    EXPECT_EQ(static_cast<uint64_t*>(again)[1], 42u);
    uint64_t frequency = 0;
    EXPECT_EQ(queue->GetTimestampFrequency(&frequency), kOk);
    EXPECT_EQ(frequency, 25000000u);
    EXPECT_EQ(queue->Signal(fence, 7), kOk);
    EXPECT_EQ(fence->GetCompletedValue(), 7u);
    for (Object* object : std::initializer_list<Object*>{readback, fence, queue}) object->Release();
    EXPECT_EQ(gpu.LiveObjects(), 3u);
}

}  // namespace
}  // namespace host::gpu
