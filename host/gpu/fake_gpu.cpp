#include "host/gpu/fake_gpu.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace host::gpu {
namespace {

std::string Fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Fmt(const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

const char* N(const Object* object) {
    // Small ring of buffers so that several names fit in one Fmt call.
    static thread_local char names[8][16];
    static thread_local int next = 0;
    char* name = names[next++ & 7];
    if (object == nullptr)
        std::snprintf(name, 16, "null");
    else
        std::snprintf(name, 16, "#%u", object->Id());
    return name;
}

template <class Base>
class FakeObject : public Base {
public:
    explicit FakeObject(FakeGpu* gpu) : gpu_(gpu) { this->SetId(gpu->NextId()); }
    ~FakeObject() override { gpu_->ObjectDestroyed(); }

protected:
    void OnRelease(uint32_t remaining) override { gpu_->Log(Fmt("Release(%s) -> %u", N(this), remaining)); }
    FakeGpu* gpu_;
};

// Creates an object unless the method is set to fail; logs "call -> #n" or "call -> failed".
template <class T, class... Args>
T* Make(FakeGpu* gpu, const char* method, const std::string& call, Args&&... args) {
    if (gpu->ShouldFail(method)) {
        gpu->Log(call + " -> failed");
        return nullptr;
    }
    T* object = new T(gpu, std::forward<Args>(args)...);
    gpu->Log(call + " -> " + N(object));
    return object;
}

int32_t Result(FakeGpu* gpu, const char* method, const std::string& call) {
    if (gpu->ShouldFail(method)) {
        gpu->Log(call + " -> failed");
        return kFailed;
    }
    gpu->Log(call);
    return kOk;
}

// --- "11" side ----------------------------------------------------------------------------------

class FakeBuffer final : public FakeObject<Buffer> {
public:
    FakeBuffer(FakeGpu* gpu, const BufferDesc& desc) : FakeObject(gpu), desc_(desc), memory_(desc.byteWidth) {}
    uint32_t Dimension() const override { return 0; }
    const BufferDesc& Desc() const override { return desc_; }
    BufferDesc desc_;
    std::vector<uint8_t> memory_;
};

class FakeTexture final : public FakeObject<Texture> {
public:
    FakeTexture(FakeGpu* gpu, const TextureDesc& desc) : FakeObject(gpu), desc_(desc) {}
    uint32_t Dimension() const override { return desc_.dimension; }
    const TextureDesc& Desc() const override { return desc_; }
    TextureDesc desc_;
};

template <class Base>
class FakeView final : public FakeObject<Base> {
public:
    FakeView(FakeGpu* gpu, Resource* resource, const ViewDesc& desc)
        : FakeObject<Base>(gpu), resource_(resource), desc_(desc) {
        resource_->AddRef();
    }
    ~FakeView() override { resource_->Release(); }
    Resource* GetResource() const override { return resource_; }
    const ViewDesc& Desc() const override { return desc_; }

private:
    Resource* resource_;
    ViewDesc desc_;
};

template <class Base, class D>
class FakeState final : public FakeObject<Base> {
public:
    FakeState(FakeGpu* gpu, const D& desc) : FakeObject<Base>(gpu), desc_(desc) {}
    const D& Desc() const override { return desc_; }

private:
    D desc_;
};

class FakeInputLayout final : public FakeObject<InputLayout> {
public:
    using FakeObject::FakeObject;
};

class FakeQuery final : public FakeObject<Query> {
public:
    FakeQuery(FakeGpu* gpu, const QueryDesc& desc) : FakeObject(gpu), desc_(desc) {}
    const QueryDesc& Desc() const override { return desc_; }
    QueryDesc desc_;
    bool ready_ = false;
    uint8_t result_[16] = {};
    uint32_t resultSize_ = 0;
};

std::string Describe(const ViewDesc* desc) {
    if (desc == nullptr) return "default";
    return Fmt("format=%u dim=%u mip=%u mips=%u slice=%u slices=%u", desc->format, desc->dimension,
               desc->mostDetailedMip, desc->mipLevels, desc->firstArraySlice, desc->arraySize);
}

class FakeContext final : public FakeObject<Context> {
public:
    using FakeObject::FakeObject;
    void Begin(Query* query) override { gpu_->Log(Fmt("Begin(%s)", N(query))); }
    void End(Query* query) override { gpu_->Log(Fmt("End(%s)", N(query))); }
    int32_t GetData(Query* query, void* data, uint32_t size, uint32_t flags) override {
        auto* fake = static_cast<FakeQuery*>(query);
        const std::string call = Fmt("GetData(%s, %u, %u)", N(query), size, flags);
        if (!fake->ready_) {
            gpu_->Log(call + " -> not ready");
            return kNotReady;
        }
        if (size > fake->resultSize_) {
            gpu_->Log(call + " -> failed");
            return kFailed;
        }
        std::memcpy(data, fake->result_, size);
        gpu_->Log(call);
        return kOk;
    }
    int32_t Map(Resource* resource, uint32_t subresource, uint32_t mapType, uint32_t flags,
                MappedSubresource* mapped) override {
        const int32_t result =
            Result(gpu_, "Map", Fmt("Map(%s, %u, %u, %u)", N(resource), subresource, mapType, flags));
        if (result != kOk) return result;
        *mapped = {};
        if (resource->Dimension() == 0) {
            auto* buffer = static_cast<FakeBuffer*>(resource);
            mapped->data = buffer->memory_.data();
            mapped->rowPitch = mapped->depthPitch = static_cast<uint32_t>(buffer->memory_.size());
        }
        return kOk;
    }
    void Unmap(Resource* resource, uint32_t subresource) override {
        gpu_->Log(Fmt("Unmap(%s, %u)", N(resource), subresource));
    }
    void UpdateSubresource(Resource* resource, uint32_t subresource, const Box* box, const void* data,
                           uint32_t rowPitch, uint32_t depthPitch) override {
        (void)data;
        gpu_->Log(box ? Fmt("UpdateSubresource(%s, %u, box=%u,%u,%u-%u,%u,%u, %u, %u)", N(resource), subresource,
                            box->left, box->top, box->front, box->right, box->bottom, box->back, rowPitch, depthPitch)
                      : Fmt("UpdateSubresource(%s, %u, null, %u, %u)", N(resource), subresource, rowPitch, depthPitch));
    }
    void CopyResource(Resource* destination, Resource* source) override {
        gpu_->Log(Fmt("CopyResource(%s, %s)", N(destination), N(source)));
    }
    void CopySubresourceRegion(Resource* destination, uint32_t destinationSubresource, uint32_t x, uint32_t y,
                               uint32_t z, Resource* source, uint32_t sourceSubresource, const Box* box) override {
        gpu_->Log(Fmt("CopySubresourceRegion(%s, %u, %u, %u, %u, %s, %u, %s)", N(destination), destinationSubresource,
                      x, y, z, N(source), sourceSubresource, box ? "box" : "null"));
    }
    void OMSetBlendState(BlendState* state, const float blendFactor[4], uint32_t sampleMask) override {
        gpu_->Log(blendFactor ? Fmt("OMSetBlendState(%s, %g,%g,%g,%g, 0x%X)", N(state), blendFactor[0], blendFactor[1],
                                    blendFactor[2], blendFactor[3], sampleMask)
                              : Fmt("OMSetBlendState(%s, null, 0x%X)", N(state), sampleMask));
    }
    void OMSetDepthStencilState(DepthStencilState* state, uint32_t stencilRef) override {
        gpu_->Log(Fmt("OMSetDepthStencilState(%s, %u)", N(state), stencilRef));
    }
    void RSSetState(RasterizerState* state) override { gpu_->Log(Fmt("RSSetState(%s)", N(state))); }
    void RSSetViewports(uint32_t count, const Viewport* viewports) override {
        std::string line = Fmt("RSSetViewports(%u", count);
        for (uint32_t i = 0; i < count; ++i)
            line += Fmt(", %g,%g,%g,%g,%g,%g", viewports[i].topLeftX, viewports[i].topLeftY, viewports[i].width,
                        viewports[i].height, viewports[i].minDepth, viewports[i].maxDepth);
        gpu_->Log(line + ")");
    }
    void IASetInputLayout(InputLayout* layout) override { gpu_->Log(Fmt("IASetInputLayout(%s)", N(layout))); }
    void Flush() override { gpu_->Log("Flush()"); }
    void IASetPrimitiveTopology(uint32_t topology) override { gpu_->Log(Fmt("IASetPrimitiveTopology(%u)", topology)); }
    void IASetIndexBuffer(Buffer* buffer, uint32_t format, uint32_t offset) override {
        gpu_->Log(Fmt("IASetIndexBuffer(%s, %u, %u)", N(buffer), format, offset));
    }
    void IASetVertexBuffers(uint32_t firstSlot, uint32_t count, Buffer* const* buffers, const uint32_t* strides,
                            const uint32_t* offsets) override {
        std::string line = Fmt("IASetVertexBuffers(%u, %u", firstSlot, count);
        for (uint32_t i = 0; i < count; ++i)
            line += Fmt(", %s/%u/%u", N(buffers ? buffers[i] : nullptr), strides ? strides[i] : 0,
                        offsets ? offsets[i] : 0);
        gpu_->Log(line + ")");
    }
    void SetConstantBuffers(uint32_t stage, uint32_t firstSlot, uint32_t count, Buffer* const* buffers) override {
        gpu_->Log(Fmt("SetConstantBuffers(%u, %u, %u%s)", stage, firstSlot, count, Names(count, buffers).c_str()));
    }
    void SetShaderResources(uint32_t stage, uint32_t firstSlot, uint32_t count,
                            ShaderResourceView* const* views) override {
        gpu_->Log(Fmt("SetShaderResources(%u, %u, %u%s)", stage, firstSlot, count, Names(count, views).c_str()));
    }
    void CSSetUnorderedAccessViews(uint32_t firstSlot, uint32_t count, UnorderedAccessView* const* views,
                                   const uint32_t* initialCounts) override {
        (void)initialCounts;
        gpu_->Log(Fmt("CSSetUnorderedAccessViews(%u, %u%s)", firstSlot, count, Names(count, views).c_str()));
    }
    void OMSetRenderTargets(uint32_t count, RenderTargetView* const* views, DepthStencilView* depth) override {
        gpu_->Log(Fmt("OMSetRenderTargets(%u%s, %s)", count, Names(count, views).c_str(), N(depth)));
    }
    void ClearState() override { gpu_->Log("ClearState()"); }
    void Draw(uint32_t vertexCount, uint32_t firstVertex) override {
        gpu_->Log(Fmt("Draw(%u, %u)", vertexCount, firstVertex));
    }
    void DrawIndexed(uint32_t indexCount, uint32_t firstIndex, int32_t baseVertex) override {
        gpu_->Log(Fmt("DrawIndexed(%u, %u, %d)", indexCount, firstIndex, baseVertex));
    }

private:
    // ", all null" when every entry is null (or the array is), else ", #a, #b, ...".
    template <class T>
    static std::string Names(uint32_t count, T* const* objects) {
        bool any = false;
        for (uint32_t i = 0; objects != nullptr && i < count; ++i) any = any || objects[i] != nullptr;
        if (!any) return count != 0 ? ", all null" : "";
        std::string text;
        for (uint32_t i = 0; i < count; ++i) text += Fmt(", %s", N(objects[i]));
        return text;
    }
};

class FakeDevice final : public FakeObject<Device> {
public:
    explicit FakeDevice(FakeGpu* gpu) : FakeObject(gpu) { context_ = new FakeContext(gpu); }
    ~FakeDevice() override { context_->Release(); }
    uint32_t FeatureLevel() const override { return gpu_->FeatureLevel(); }
    Context* GetImmediateContext() override { return context_; }
    Buffer* CreateBuffer(const BufferDesc& d, const SubresourceData* initial) override {
        FakeBuffer* buffer = Make<FakeBuffer>(gpu_, "CreateBuffer",
                                              Fmt("CreateBuffer(bytes=%u usage=%u bind=0x%X cpu=0x%X misc=0x%X "
                                                  "stride=%u, %s)",
                                                  d.byteWidth, d.usage, d.bindFlags, d.cpuAccessFlags, d.miscFlags,
                                                  d.structureByteStride, initial ? "data" : "null"),
                                              d);
        if (buffer != nullptr && initial != nullptr && initial->data != nullptr)
            std::memcpy(buffer->memory_.data(), initial->data, d.byteWidth);
        return buffer;
    }
    Texture* CreateTexture(const TextureDesc& d, const SubresourceData* initial) override {
        return Make<FakeTexture>(
            gpu_, "CreateTexture",
            Fmt("CreateTexture(dim=%u %ux%ux%u mips=%u format=%u samples=%u usage=%u bind=0x%X "
                "cpu=0x%X misc=0x%X, %s)",
                d.dimension, d.width, d.height, d.depthOrArraySize, d.mipLevels, d.format, d.sampleCount, d.usage,
                d.bindFlags, d.cpuAccessFlags, d.miscFlags, initial ? "data" : "null"),
            d);
    }
    template <class View>
    View* MakeView(const char* method, Resource* resource, const ViewDesc* desc) {
        return Make<FakeView<View>>(gpu_, method, Fmt("%s(%s, %s)", method, N(resource), Describe(desc).c_str()),
                                    resource, desc ? *desc : ViewDesc{});
    }
    ShaderResourceView* CreateShaderResourceView(Resource* r, const ViewDesc* d) override {
        return MakeView<ShaderResourceView>("CreateShaderResourceView", r, d);
    }
    RenderTargetView* CreateRenderTargetView(Resource* r, const ViewDesc* d) override {
        return MakeView<RenderTargetView>("CreateRenderTargetView", r, d);
    }
    DepthStencilView* CreateDepthStencilView(Resource* r, const ViewDesc* d) override {
        return MakeView<DepthStencilView>("CreateDepthStencilView", r, d);
    }
    UnorderedAccessView* CreateUnorderedAccessView(Resource* r, const ViewDesc* d) override {
        return MakeView<UnorderedAccessView>("CreateUnorderedAccessView", r, d);
    }
    BlendState* CreateBlendState(const BlendDesc& d) override {
        std::string line =
            Fmt("CreateBlendState(a2c=%u independent=%u", d.alphaToCoverageEnable, d.independentBlendEnable);
        for (const RenderTargetBlendDesc& t : d.renderTarget)
            line += Fmt(" [%u %u %u %u %u %u %u 0x%X]", t.blendEnable, t.srcBlend, t.destBlend, t.blendOp,
                        t.srcBlendAlpha, t.destBlendAlpha, t.blendOpAlpha, t.renderTargetWriteMask);
        return Make<FakeState<BlendState, BlendDesc>>(gpu_, "CreateBlendState", line + ")", d);
    }
    RasterizerState* CreateRasterizerState(const RasterizerDesc& d) override {
        return Make<FakeState<RasterizerState, RasterizerDesc>>(
            gpu_, "CreateRasterizerState",
            Fmt("CreateRasterizerState(fill=%u cull=%u ccw=%u bias=%d clamp=%g slope=%g clip=%u scissor=%u ms=%u "
                "aa=%u)",
                d.fillMode, d.cullMode, d.frontCounterClockwise, d.depthBias, d.depthBiasClamp, d.slopeScaledDepthBias,
                d.depthClipEnable, d.scissorEnable, d.multisampleEnable, d.antialiasedLineEnable),
            d);
    }
    DepthStencilState* CreateDepthStencilState(const DepthStencilDesc& d) override {
        return Make<FakeState<DepthStencilState, DepthStencilDesc>>(
            gpu_, "CreateDepthStencilState",
            Fmt("CreateDepthStencilState(depth=%u write=%u func=%u stencil=%u read=0x%X writemask=0x%X "
                "front=%u,%u,%u,%u "
                "back=%u,%u,%u,%u)",
                d.depthEnable, d.depthWriteMask, d.depthFunc, d.stencilEnable, d.stencilReadMask, d.stencilWriteMask,
                d.frontFace.failOp, d.frontFace.depthFailOp, d.frontFace.passOp, d.frontFace.func, d.backFace.failOp,
                d.backFace.depthFailOp, d.backFace.passOp, d.backFace.func),
            d);
    }
    SamplerState* CreateSamplerState(const SamplerDesc& d) override {
        return Make<FakeState<SamplerState, SamplerDesc>>(
            gpu_, "CreateSamplerState",
            Fmt("CreateSamplerState(filter=0x%X address=%u,%u,%u bias=%g aniso=%u cmp=%u border=%g,%g,%g,%g lod=%g,%g)",
                d.filter, d.addressU, d.addressV, d.addressW, d.mipLodBias, d.maxAnisotropy, d.comparisonFunc,
                d.borderColor[0], d.borderColor[1], d.borderColor[2], d.borderColor[3], d.minLod, d.maxLod),
            d);
    }
    InputLayout* CreateInputLayout(const InputElementDesc* elements, uint32_t count, const void* bytecode,
                                   size_t bytecodeSize) override {
        (void)bytecode;
        std::string line = Fmt("CreateInputLayout(%u", count);
        for (uint32_t i = 0; i < count; ++i) {
            const InputElementDesc& e = elements[i];
            line += Fmt(", %s%u format=%u slot=%u offset=%u class=%u step=%u", e.semanticName ? e.semanticName : "null",
                        e.semanticIndex, e.format, e.inputSlot, e.alignedByteOffset, e.inputSlotClass,
                        e.instanceDataStepRate);
        }
        return Make<FakeInputLayout>(gpu_, "CreateInputLayout", line + Fmt(", %zu bytes)", bytecodeSize));
    }
    Query* CreateQuery(const QueryDesc& d) override {
        return Make<FakeQuery>(gpu_, "CreateQuery", Fmt("CreateQuery(type=%u)", d.query), d);
    }

private:
    FakeContext* context_;
};

// --- "12" side ----------------------------------------------------------------------------------

class FakeResource12 final : public FakeObject<Resource12> {
public:
    FakeResource12(FakeGpu* gpu, const ResourceDesc& desc, uint32_t heapType)
        : FakeObject(gpu), desc_(desc), address_(gpu->NextGpuAddress(desc.width)) {
        if (desc.dimension == kResourceBuffer && heapType != kHeapDefault) memory_.resize(desc.width);
    }
    const ResourceDesc& Desc() const override { return desc_; }
    uint64_t GetGpuVirtualAddress() const override { return address_; }
    int32_t Map(uint32_t subresource, const Range* readRange, void** data) override {
        const std::string call =
            readRange ? Fmt("Map(%s, %u, %zu-%zu)", N(this), subresource, readRange->begin, readRange->end)
                      : Fmt("Map(%s, %u, all)", N(this), subresource);
        if (memory_.empty() || gpu_->ShouldFail("Map")) {
            gpu_->Log(call + " -> failed");
            return kFailed;
        }
        gpu_->Log(call);
        *data = memory_.data();
        return kOk;
    }
    void Unmap(uint32_t subresource, const Range* written) override {
        gpu_->Log(written ? Fmt("Unmap(%s, %u, %zu-%zu)", N(this), subresource, written->begin, written->end)
                          : Fmt("Unmap(%s, %u, all)", N(this), subresource));
    }

private:
    ResourceDesc desc_;
    uint64_t address_;
    std::vector<uint8_t> memory_;
};

class FakeFence final : public FakeObject<Fence> {
public:
    FakeFence(FakeGpu* gpu, uint64_t value) : FakeObject(gpu), value_(value) {}
    uint64_t GetCompletedValue() const override { return value_; }
    int32_t Signal(uint64_t value) override {
        const int32_t result = Result(gpu_, "Signal", Fmt("Signal(%s, %llu)", N(this), (unsigned long long)value));
        if (result == kOk) value_ = value;
        return result;
    }
    uint64_t value_;
};

class FakeAllocator final : public FakeObject<CommandAllocator> {
public:
    using FakeObject::FakeObject;
    int32_t Reset() override { return Result(gpu_, "Reset", Fmt("Reset(%s)", N(this))); }
};

class FakeDescriptorHeap final : public FakeObject<DescriptorHeap> {
public:
    FakeDescriptorHeap(FakeGpu* gpu, const DescriptorHeapDesc& desc)
        : FakeObject(gpu), desc_(desc), cpu_(0x10000000ull * Id()), gpu_start_(0x20000000ull * Id()) {}
    const DescriptorHeapDesc& Desc() const override { return desc_; }
    uint64_t CpuStart() const override { return cpu_; }
    uint64_t GpuStart() const override { return (desc_.flags & kDescriptorHeapShaderVisible) ? gpu_start_ : 0; }

private:
    DescriptorHeapDesc desc_;
    uint64_t cpu_, gpu_start_;
};

class FakeRootSignature final : public FakeObject<RootSignature> {
public:
    using FakeObject::FakeObject;
};
class FakePipelineState final : public FakeObject<PipelineState> {
public:
    using FakeObject::FakeObject;
};
class FakeCommandSignature final : public FakeObject<CommandSignature> {
public:
    using FakeObject::FakeObject;
};
class FakeQueryHeap final : public FakeObject<QueryHeap> {
public:
    using FakeObject::FakeObject;
};

class FakeCommandList final : public FakeObject<CommandList> {
public:
    FakeCommandList(FakeGpu* gpu, uint32_t type) : FakeObject(gpu), type_(type) {}
    uint32_t Type() const override { return type_; }
    int32_t Close() override { return Result(gpu_, "Close", Fmt("Close(%s)", N(this))); }
    int32_t Reset(CommandAllocator* allocator, PipelineState* initial) override {
        return Result(gpu_, "Reset", Fmt("Reset(%s, %s, %s)", N(this), N(allocator), N(initial)));
    }
    void EndQuery(QueryHeap* heap, uint32_t type, uint32_t index) override {
        gpu_->Log(Fmt("EndQuery(%s, %s, %u, %u)", N(this), N(heap), type, index));
    }
    void ResolveQueryData(QueryHeap* heap, uint32_t type, uint32_t start, uint32_t count, Resource12* destination,
                          uint64_t offset) override {
        gpu_->Log(Fmt("ResolveQueryData(%s, %s, %u, %u, %u, %s, %llu)", N(this), N(heap), type, start, count,
                      N(destination), (unsigned long long)offset));
    }
    void ResourceBarrier(uint32_t count, const host::gpu::ResourceBarrier* barriers) override {
        std::string line = Fmt("ResourceBarrier(%s, %u", N(this), count);
        for (uint32_t i = 0; i < count; ++i) {
            const host::gpu::ResourceBarrier& b = barriers[i];
            line += Fmt(", [type=%u %s sub=%u 0x%X->0x%X]", b.type, N(b.resource), b.subresource, b.stateBefore,
                        b.stateAfter);
        }
        gpu_->Log(line + ")");
    }
    void CopyBufferRegion(Resource12* destination, uint64_t destinationOffset, Resource12* source,
                          uint64_t sourceOffset, uint64_t bytes) override {
        gpu_->Log(Fmt("CopyBufferRegion(%s, %s, %llu, %s, %llu, %llu)", N(this), N(destination),
                      (unsigned long long)destinationOffset, N(source), (unsigned long long)sourceOffset,
                      (unsigned long long)bytes));
    }
    void SetDescriptorHeaps(uint32_t count, DescriptorHeap* const* heaps) override {
        std::string line = Fmt("SetDescriptorHeaps(%s, %u", N(this), count);
        for (uint32_t i = 0; i < count; ++i) line += Fmt(", %s", N(heaps[i]));
        gpu_->Log(line + ")");
    }
    void SetPipelineState(PipelineState* state) override {
        gpu_->Log(Fmt("SetPipelineState(%s, %s)", N(this), N(state)));
    }
    void SetGraphicsRootSignature(RootSignature* s) override {
        gpu_->Log(Fmt("SetGraphicsRootSignature(%s, %s)", N(this), N(s)));
    }
    void SetComputeRootSignature(RootSignature* s) override {
        gpu_->Log(Fmt("SetComputeRootSignature(%s, %s)", N(this), N(s)));
    }
    void DrawInstanced(uint32_t vertexCount, uint32_t instanceCount, uint32_t firstVertex,
                       uint32_t firstInstance) override {
        gpu_->Log(
            Fmt("DrawInstanced(%s, %u, %u, %u, %u)", N(this), vertexCount, instanceCount, firstVertex, firstInstance));
    }
    void DrawIndexedInstanced(uint32_t indexCount, uint32_t instanceCount, uint32_t firstIndex, int32_t baseVertex,
                              uint32_t firstInstance) override {
        gpu_->Log(Fmt("DrawIndexedInstanced(%s, %u, %u, %u, %d, %u)", N(this), indexCount, instanceCount, firstIndex,
                      baseVertex, firstInstance));
    }
    void Dispatch(uint32_t x, uint32_t y, uint32_t z) override {
        gpu_->Log(Fmt("Dispatch(%s, %u, %u, %u)", N(this), x, y, z));
    }
    void ExecuteIndirect(CommandSignature* signature, uint32_t maxCount, Resource12* arguments, uint64_t argumentOffset,
                         Resource12* countBuffer, uint64_t countOffset) override {
        gpu_->Log(Fmt("ExecuteIndirect(%s, %s, %u, %s, %llu, %s, %llu)", N(this), N(signature), maxCount, N(arguments),
                      (unsigned long long)argumentOffset, N(countBuffer), (unsigned long long)countOffset));
    }

private:
    uint32_t type_;
};

class FakeQueue final : public FakeObject<CommandQueue> {
public:
    FakeQueue(FakeGpu* gpu, const CommandQueueDesc& desc)
        : FakeObject(gpu), desc_(desc), frequency_(gpu->QueueFrequency()) {}
    const CommandQueueDesc& Desc() const override { return desc_; }
    void ExecuteCommandLists(uint32_t count, CommandList* const* lists) override {
        std::string line = Fmt("ExecuteCommandLists(%s, %u", N(this), count);
        for (uint32_t i = 0; i < count; ++i) line += Fmt(", %s", N(lists[i]));
        gpu_->Log(line + ")");
    }
    int32_t Signal(Fence* fence, uint64_t value) override {
        const int32_t result =
            Result(gpu_, "Signal", Fmt("Signal(%s, %s, %llu)", N(this), N(fence), (unsigned long long)value));
        // The fake GPU finishes work at once.
        if (result == kOk) static_cast<FakeFence*>(fence)->value_ = value;
        return result;
    }
    int32_t Wait(Fence* fence, uint64_t value) override {
        return Result(gpu_, "Wait", Fmt("Wait(%s, %s, %llu)", N(this), N(fence), (unsigned long long)value));
    }
    int32_t GetTimestampFrequency(uint64_t* frequency) override {
        if (frequency_ == 0) {
            gpu_->Log(Fmt("GetTimestampFrequency(%s) -> failed", N(this)));
            return kFailed;
        }
        gpu_->Log(Fmt("GetTimestampFrequency(%s)", N(this)));
        *frequency = frequency_;
        return kOk;
    }

private:
    CommandQueueDesc desc_;
    uint64_t frequency_;
};

class FakeDevice12 final : public FakeObject<Device12> {
public:
    using FakeObject::FakeObject;
    CommandQueue* CreateCommandQueue(const CommandQueueDesc& d) override {
        return Make<FakeQueue>(gpu_, "CreateCommandQueue",
                               Fmt("CreateCommandQueue(type=%u priority=%d flags=%u)", d.type, d.priority, d.flags), d);
    }
    Fence* CreateFence(uint64_t initial) override {
        return Make<FakeFence>(gpu_, "CreateFence", Fmt("CreateFence(%llu)", (unsigned long long)initial), initial);
    }
    CommandAllocator* CreateCommandAllocator(uint32_t type) override {
        return Make<FakeAllocator>(gpu_, "CreateCommandAllocator", Fmt("CreateCommandAllocator(%u)", type));
    }
    CommandList* CreateCommandList(uint32_t type, CommandAllocator* allocator, PipelineState* initial) override {
        return Make<FakeCommandList>(gpu_, "CreateCommandList",
                                     Fmt("CreateCommandList(%u, %s, %s)", type, N(allocator), N(initial)), type);
    }
    DescriptorHeap* CreateDescriptorHeap(const DescriptorHeapDesc& d) override {
        return Make<FakeDescriptorHeap>(
            gpu_, "CreateDescriptorHeap",
            Fmt("CreateDescriptorHeap(type=%u count=%u flags=%u)", d.type, d.numDescriptors, d.flags), d);
    }
    uint32_t GetDescriptorHandleIncrementSize(uint32_t heapType) const override {
        return heapType == kDescriptorHeapCbvSrvUav ? 32 : heapType == kDescriptorHeapSampler ? 16 : 8;
    }
    RootSignature* CreateRootSignature(const void* serialized, size_t size) override {
        (void)serialized;
        return Make<FakeRootSignature>(gpu_, "CreateRootSignature", Fmt("CreateRootSignature(%zu bytes)", size));
    }
    PipelineState* CreatePipelineState(const PipelineStateDesc& d) override {
        return Make<FakePipelineState>(
            gpu_, "CreatePipelineState",
            Fmt("CreatePipelineState(%s root=%s targets=%u depth=%u samples=%u)", d.compute ? "compute" : "graphics",
                N(d.rootSignature), d.renderTargetCount, d.depthStencilFormat, d.sampleCount));
    }
    CommandSignature* CreateCommandSignature(const CommandSignatureDesc& d, RootSignature* root) override {
        std::string line = Fmt("CreateCommandSignature(stride=%u", d.byteStride);
        for (uint32_t i = 0; i < d.argumentCount; ++i)
            line += Fmt(" [%u %u]", d.arguments[i].type, d.arguments[i].slot);
        return Make<FakeCommandSignature>(gpu_, "CreateCommandSignature", line + Fmt(", %s)", N(root)));
    }
    Resource12* CreateCommittedResource(uint32_t heapType, uint32_t heapFlags, const ResourceDesc& d,
                                        uint32_t initialState, const ClearValue* clear) override {
        return Make<FakeResource12>(
            gpu_, "CreateCommittedResource",
            Fmt("CreateCommittedResource(heap=%u flags=%u dim=%u align=%llu %llux%ux%u mips=%u format=%u samples=%u "
                "layout=%u flags=0x%X, state=0x%X, %s)",
                heapType, heapFlags, d.dimension, (unsigned long long)d.alignment, (unsigned long long)d.width,
                d.height, d.depthOrArraySize, d.mipLevels, d.format, d.sampleCount, d.layout, d.flags, initialState,
                clear ? "clear" : "null"),
            d, heapType);
    }
    QueryHeap* CreateQueryHeap(const QueryHeapDesc& d) override {
        return Make<FakeQueryHeap>(gpu_, "CreateQueryHeap", Fmt("CreateQueryHeap(type=%u count=%u)", d.type, d.count));
    }
    void CreateShaderResourceView(Resource12* r, const ViewDesc* d, uint64_t handle) override {
        gpu_->Log(
            Fmt("CreateShaderResourceView(%s, %s, 0x%llX)", N(r), Describe(d).c_str(), (unsigned long long)handle));
    }
    void CreateRenderTargetView(Resource12* r, const ViewDesc* d, uint64_t handle) override {
        gpu_->Log(Fmt("CreateRenderTargetView(%s, %s, 0x%llX)", N(r), Describe(d).c_str(), (unsigned long long)handle));
    }
    void CreateDepthStencilView(Resource12* r, const ViewDesc* d, uint64_t handle) override {
        gpu_->Log(Fmt("CreateDepthStencilView(%s, %s, 0x%llX)", N(r), Describe(d).c_str(), (unsigned long long)handle));
    }
    void CreateUnorderedAccessView(Resource12* r, const ViewDesc* d, uint64_t handle) override {
        gpu_->Log(
            Fmt("CreateUnorderedAccessView(%s, %s, 0x%llX)", N(r), Describe(d).c_str(), (unsigned long long)handle));
    }
    void CreateSampler(const SamplerDesc& d, uint64_t handle) override {
        gpu_->Log(
            Fmt("CreateSampler(filter=0x%X aniso=%u, 0x%llX)", d.filter, d.maxAnisotropy, (unsigned long long)handle));
    }
};

}  // namespace

FakeGpu::FakeGpu() {
    device11_ = new FakeDevice(this);
    device12_ = new FakeDevice12(this);
    calls_.clear();
}

FakeGpu::~FakeGpu() {
    device11_->Release();
    device12_->Release();
}

Device* FakeGpu::GetDevice11() { return device11_; }
Device12* FakeGpu::GetDevice12() { return device12_; }

std::vector<std::string> FakeGpu::CallsStartingWith(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const std::string& call : calls_)
        if (std::string_view(call).substr(0, prefix.size()) == prefix) out.push_back(call);
    return out;
}

void FakeGpu::FailNext(std::string_view method, int count) { failures_.push_back({std::string(method), count}); }

bool FakeGpu::ShouldFail(std::string_view method) {
    for (Failure& failure : failures_) {
        if (failure.method == method && failure.count > 0) {
            --failure.count;
            return true;
        }
    }
    return false;
}

uint64_t FakeGpu::NextGpuAddress(uint64_t size) {
    const uint64_t address = nextGpuAddress_;
    nextGpuAddress_ += (size + 0xFFFF) & ~0xFFFFull;
    if (size == 0) nextGpuAddress_ += 0x10000;
    return address;
}

void FakeGpu::SetQueryResult(Query* query, const void* data, uint32_t size) {
    auto* fake = static_cast<FakeQuery*>(query);
    fake->resultSize_ = size > sizeof fake->result_ ? sizeof fake->result_ : size;
    std::memcpy(fake->result_, data, fake->resultSize_);
    fake->ready_ = true;
}

void FakeGpu::SetQueryNotReady(Query* query) { static_cast<FakeQuery*>(query)->ready_ = false; }

std::string FakeName(const Object* object) { return N(object); }

}  // namespace host::gpu
