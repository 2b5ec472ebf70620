#pragma once
// The GPU layer: our own interface shaped like the two device APIs the engine drives, the
// "11" side (device, immediate context, buffers and textures, views, state objects, input
// layouts, queries) and the "12" side (device, queues, fences, command allocators and lists,
// descriptor heaps, root signatures, pipeline states, command signatures, committed resources).
// Description records carry the fields the engine reads and writes; numbering of formats, bind
// flags, query types, heap types and resource states follows the APIs' own values so that
// recorded data means the same on every back end.
//
// Objects are reference counted: creation hands out one reference, Release drops one and the
// object goes away with the last. Creation returns null on failure.
//
// Back ends: a recording fake (fake_gpu.h) for tests. A real back end lives here too when it
// comes; nothing outside host/gpu includes a graphics header.

#include <cstddef>
#include <cstdint>

namespace host::gpu {

// --- shared -------------------------------------------------------------------------------------

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    uint32_t AddRef();
    // Drops one reference; the object is destroyed with the last one. Returns the references left.
    uint32_t Release();
    uint32_t RefCount() const { return refs_; }
    // A number the back end gives its objects (creation order on the fake), for logs.
    uint32_t Id() const { return id_; }

protected:
    Object() = default;
    void SetId(uint32_t id) { id_ = id; }
    virtual ~Object() = default;
    // Called by Release before the count drops (remaining = the count after it).
    virtual void OnRelease(uint32_t remaining) { (void)remaining; }

private:
    uint32_t refs_ = 1;
    uint32_t id_ = 0;
};

struct Box {
    uint32_t left = 0, top = 0, front = 0, right = 0, bottom = 0, back = 0;
};

struct Viewport {
    float topLeftX = 0, topLeftY = 0, width = 0, height = 0, minDepth = 0, maxDepth = 1;
};

// --- "11" side ----------------------------------------------------------------------------------

// Usage.
inline constexpr uint32_t kUsageDefault = 0, kUsageImmutable = 1, kUsageDynamic = 2, kUsageStaging = 3;
// Bind flags.
inline constexpr uint32_t kBindVertexBuffer = 0x1, kBindIndexBuffer = 0x2, kBindConstantBuffer = 0x4,
                          kBindShaderResource = 0x8, kBindStreamOutput = 0x10, kBindRenderTarget = 0x20,
                          kBindDepthStencil = 0x40, kBindUnorderedAccess = 0x80;
// CPU access flags.
inline constexpr uint32_t kCpuAccessWrite = 0x10000, kCpuAccessRead = 0x20000;
// Misc flags.
inline constexpr uint32_t kMiscGenerateMips = 0x1, kMiscShared = 0x2, kMiscTextureCube = 0x4,
                          kMiscDrawIndirectArgs = 0x10, kMiscBufferAllowRawViews = 0x20, kMiscBufferStructured = 0x40;
// Query types.
inline constexpr uint32_t kQueryEvent = 0, kQueryOcclusion = 1, kQueryTimestamp = 2, kQueryTimestampDisjoint = 3;
// Map types.
inline constexpr uint32_t kMapRead = 1, kMapWrite = 2, kMapReadWrite = 3, kMapWriteDiscard = 4,
                          kMapWriteNoOverwrite = 5;
// Shader stages of the per-stage binding calls.
inline constexpr uint32_t kStageVertex = 0, kStageHull = 1, kStageDomain = 2, kStageGeometry = 3, kStagePixel = 4,
                          kStageCompute = 5;
// Primitive topologies.
inline constexpr uint32_t kTopologyUndefined = 0, kTopologyPointList = 1, kTopologyLineList = 2, kTopologyLineStrip = 3,
                          kTopologyTriangleList = 4, kTopologyTriangleStrip = 5;
// Results of GetData: ready, or not ready yet (try again later).
inline constexpr int32_t kOk = 0, kNotReady = 1, kFailed = -1;

struct BufferDesc {
    uint32_t byteWidth = 0;
    uint32_t usage = kUsageDefault;
    uint32_t bindFlags = 0;
    uint32_t cpuAccessFlags = 0;
    uint32_t miscFlags = 0;
    uint32_t structureByteStride = 0;
};

// One record for 1D, 2D and 3D textures (dimension 1, 2 or 3); arraySize is the depth of a 3D
// texture.
struct TextureDesc {
    uint32_t dimension = 2;
    uint32_t width = 0, height = 1, depthOrArraySize = 1;
    uint32_t mipLevels = 1;
    uint32_t format = 0;
    uint32_t sampleCount = 1, sampleQuality = 0;
    uint32_t usage = kUsageDefault;
    uint32_t bindFlags = 0;
    uint32_t cpuAccessFlags = 0;
    uint32_t miscFlags = 0;
};

struct SubresourceData {
    const void* data = nullptr;
    uint32_t rowPitch = 0, slicePitch = 0;
};

// View dimensions as the APIs number them for shader-resource views (buffer 1, 1D 2, 1D array 3,
// 2D 4, 2D array 5, 2D MS 6, 2D MS array 7, 3D 8, cube 9, cube array 10); render-target,
// depth and unordered-access views use the same record with their own numbering.
struct ViewDesc {
    uint32_t format = 0;
    uint32_t dimension = 0;
    uint32_t mostDetailedMip = 0;  // first mip (the mip slice of target views)
    uint32_t mipLevels = 1;
    uint32_t firstArraySlice = 0;  // first face-array index of cube arrays; first depth of 3D views
    uint32_t arraySize = 1;
    uint64_t firstElement = 0;  // buffer views
    uint32_t numElements = 0;
    uint32_t flags = 0;  // read-only depth/stencil, raw buffer
};

inline constexpr uint32_t kMaxRenderTargets = 8;

struct RenderTargetBlendDesc {
    uint8_t blendEnable = 0;
    uint8_t srcBlend = 2, destBlend = 1, blendOp = 1;  // one, zero, add
    uint8_t srcBlendAlpha = 2, destBlendAlpha = 1, blendOpAlpha = 1;
    uint8_t renderTargetWriteMask = 0xF;
};

struct BlendDesc {
    uint8_t alphaToCoverageEnable = 0;
    uint8_t independentBlendEnable = 0;
    RenderTargetBlendDesc renderTarget[kMaxRenderTargets];
};

struct RasterizerDesc {
    uint32_t fillMode = 3;  // solid (2 wireframe)
    uint32_t cullMode = 3;  // back (1 none, 2 front)
    uint8_t frontCounterClockwise = 0;
    int32_t depthBias = 0;
    float depthBiasClamp = 0, slopeScaledDepthBias = 0;
    uint8_t depthClipEnable = 1, scissorEnable = 0, multisampleEnable = 0, antialiasedLineEnable = 0;
};

struct StencilOpDesc {
    uint8_t failOp = 1, depthFailOp = 1, passOp = 1, func = 8;  // keep, keep, keep, always
};

struct DepthStencilDesc {
    uint8_t depthEnable = 1;
    uint8_t depthWriteMask = 1;  // all
    uint8_t depthFunc = 2;       // less
    uint8_t stencilEnable = 0;
    uint8_t stencilReadMask = 0xFF, stencilWriteMask = 0xFF;
    StencilOpDesc frontFace, backFace;
};

struct SamplerDesc {
    uint32_t filter = 0x15;                             // min, mag and mip linear
    uint32_t addressU = 1, addressV = 1, addressW = 1;  // wrap
    float mipLodBias = 0;
    uint32_t maxAnisotropy = 1;
    uint32_t comparisonFunc = 1;  // never
    float borderColor[4] = {0, 0, 0, 0};
    float minLod = 0, maxLod = 3.402823466e+38f;
};

struct InputElementDesc {
    const char* semanticName = nullptr;
    uint32_t semanticIndex = 0;
    uint32_t format = 0;
    uint32_t inputSlot = 0;
    uint32_t alignedByteOffset = 0;
    uint32_t inputSlotClass = 0;  // 0 per vertex, 1 per instance
    uint32_t instanceDataStepRate = 0;
};

struct QueryDesc {
    uint32_t query = kQueryEvent;
    uint32_t miscFlags = 0;
};

// Result layout of a disjoint timestamp query.
struct TimestampDisjointData {
    uint64_t frequency = 0;
    uint32_t disjoint = 0;
};

struct MappedSubresource {
    void* data = nullptr;
    uint32_t rowPitch = 0, depthPitch = 0;
};

class Resource : public Object {
public:
    virtual uint32_t Dimension() const = 0;  // 0 buffer, 1-3 texture
};
class Buffer : public Resource {
public:
    virtual const BufferDesc& Desc() const = 0;
};
class Texture : public Resource {
public:
    virtual const TextureDesc& Desc() const = 0;
};
class View : public Object {
public:
    virtual Resource* GetResource() const = 0;
    virtual const ViewDesc& Desc() const = 0;
};
class ShaderResourceView : public View {};
class RenderTargetView : public View {};
class DepthStencilView : public View {};
class UnorderedAccessView : public View {};
class BlendState : public Object {
public:
    virtual const BlendDesc& Desc() const = 0;
};
class RasterizerState : public Object {
public:
    virtual const RasterizerDesc& Desc() const = 0;
};
class DepthStencilState : public Object {
public:
    virtual const DepthStencilDesc& Desc() const = 0;
};
class SamplerState : public Object {
public:
    virtual const SamplerDesc& Desc() const = 0;
};
class InputLayout : public Object {};
class Query : public Object {
public:
    virtual const QueryDesc& Desc() const = 0;
};

class Context : public Object {
public:
    virtual void Begin(Query* query) = 0;
    virtual void End(Query* query) = 0;
    // Copies a query's result into data (size bytes) without waiting: kOk, kNotReady or kFailed.
    virtual int32_t GetData(Query* query, void* data, uint32_t size, uint32_t flags) = 0;
    virtual int32_t Map(Resource* resource, uint32_t subresource, uint32_t mapType, uint32_t flags,
                        MappedSubresource* mapped) = 0;
    virtual void Unmap(Resource* resource, uint32_t subresource) = 0;
    virtual void UpdateSubresource(Resource* resource, uint32_t subresource, const Box* box, const void* data,
                                   uint32_t rowPitch, uint32_t depthPitch) = 0;
    virtual void CopyResource(Resource* destination, Resource* source) = 0;
    virtual void CopySubresourceRegion(Resource* destination, uint32_t destinationSubresource, uint32_t x, uint32_t y,
                                       uint32_t z, Resource* source, uint32_t sourceSubresource, const Box* box) = 0;
    virtual void OMSetBlendState(BlendState* state, const float blendFactor[4], uint32_t sampleMask) = 0;
    virtual void OMSetDepthStencilState(DepthStencilState* state, uint32_t stencilRef) = 0;
    virtual void RSSetState(RasterizerState* state) = 0;
    virtual void RSSetViewports(uint32_t count, const Viewport* viewports) = 0;
    virtual void IASetInputLayout(InputLayout* layout) = 0;
    virtual void Flush() = 0;

    // Pipeline binding and drawing. Stages: kStageVertex .. kStageCompute.
    virtual void IASetPrimitiveTopology(uint32_t topology) = 0;
    virtual void IASetIndexBuffer(Buffer* buffer, uint32_t format, uint32_t offset) = 0;
    virtual void IASetVertexBuffers(uint32_t firstSlot, uint32_t count, Buffer* const* buffers, const uint32_t* strides,
                                    const uint32_t* offsets) = 0;
    virtual void SetConstantBuffers(uint32_t stage, uint32_t firstSlot, uint32_t count, Buffer* const* buffers) = 0;
    virtual void SetShaderResources(uint32_t stage, uint32_t firstSlot, uint32_t count,
                                    ShaderResourceView* const* views) = 0;
    virtual void CSSetUnorderedAccessViews(uint32_t firstSlot, uint32_t count, UnorderedAccessView* const* views,
                                           const uint32_t* initialCounts) = 0;
    virtual void OMSetRenderTargets(uint32_t count, RenderTargetView* const* views, DepthStencilView* depth) = 0;
    // Unbinds everything and returns every state to its default.
    virtual void ClearState() = 0;
    virtual void Draw(uint32_t vertexCount, uint32_t firstVertex) = 0;
    virtual void DrawIndexed(uint32_t indexCount, uint32_t firstIndex, int32_t baseVertex) = 0;
};

class Device : public Object {
public:
    virtual uint32_t FeatureLevel() const = 0;   // 0xB000 and the like
    virtual Context* GetImmediateContext() = 0;  // not add-ref'd
    virtual Buffer* CreateBuffer(const BufferDesc& desc, const SubresourceData* initial) = 0;
    virtual Texture* CreateTexture(const TextureDesc& desc, const SubresourceData* initial) = 0;
    virtual ShaderResourceView* CreateShaderResourceView(Resource* resource, const ViewDesc* desc) = 0;
    virtual RenderTargetView* CreateRenderTargetView(Resource* resource, const ViewDesc* desc) = 0;
    virtual DepthStencilView* CreateDepthStencilView(Resource* resource, const ViewDesc* desc) = 0;
    virtual UnorderedAccessView* CreateUnorderedAccessView(Resource* resource, const ViewDesc* desc) = 0;
    virtual BlendState* CreateBlendState(const BlendDesc& desc) = 0;
    virtual RasterizerState* CreateRasterizerState(const RasterizerDesc& desc) = 0;
    virtual DepthStencilState* CreateDepthStencilState(const DepthStencilDesc& desc) = 0;
    virtual SamplerState* CreateSamplerState(const SamplerDesc& desc) = 0;
    virtual InputLayout* CreateInputLayout(const InputElementDesc* elements, uint32_t count, const void* bytecode,
                                           size_t bytecodeSize) = 0;
    virtual Query* CreateQuery(const QueryDesc& desc) = 0;
};

// --- "12" side ----------------------------------------------------------------------------------

// Command list (and queue) types.
inline constexpr uint32_t kCommandListDirect = 0, kCommandListBundle = 1, kCommandListCompute = 2, kCommandListCopy = 3;
// Descriptor heap types and flags.
inline constexpr uint32_t kDescriptorHeapCbvSrvUav = 0, kDescriptorHeapSampler = 1, kDescriptorHeapRtv = 2,
                          kDescriptorHeapDsv = 3;
inline constexpr uint32_t kDescriptorHeapShaderVisible = 1;
// Heap types of committed resources.
inline constexpr uint32_t kHeapDefault = 1, kHeapUpload = 2, kHeapReadback = 3;
// Resource dimensions.
inline constexpr uint32_t kResourceBuffer = 1, kResourceTexture1D = 2, kResourceTexture2D = 3, kResourceTexture3D = 4;
inline constexpr uint32_t kLayoutRowMajor = 1;
// Resource states (bit sets).
inline constexpr uint32_t kStateCommon = 0, kStateVertexAndConstantBuffer = 0x1, kStateIndexBuffer = 0x2,
                          kStateRenderTarget = 0x4, kStateUnorderedAccess = 0x8, kStateDepthWrite = 0x10,
                          kStateDepthRead = 0x20, kStateNonPixelShaderResource = 0x40, kStatePixelShaderResource = 0x80,
                          kStateIndirectArgument = 0x200, kStateCopyDest = 0x400, kStateCopySource = 0x800,
                          kStateResolveDest = 0x1000, kStateResolveSource = 0x2000, kStateGenericRead = 0xAC3;
// Query heap and query types.
inline constexpr uint32_t kQueryHeapTimestamp = 1;
inline constexpr uint32_t kQueryTypeTimestamp = 2;
inline constexpr uint32_t kAllSubresources = 0xFFFFFFFFu;

struct CommandQueueDesc {
    uint32_t type = kCommandListDirect;
    int32_t priority = 0;
    uint32_t flags = 0;
};

struct DescriptorHeapDesc {
    uint32_t type = kDescriptorHeapCbvSrvUav;
    uint32_t numDescriptors = 0;
    uint32_t flags = 0;
};

struct ResourceDesc {
    uint32_t dimension = kResourceBuffer;
    uint64_t alignment = 0;
    uint64_t width = 0;
    uint32_t height = 1;
    uint16_t depthOrArraySize = 1;
    uint16_t mipLevels = 1;
    uint32_t format = 0;
    uint32_t sampleCount = 1, sampleQuality = 0;
    uint32_t layout = 0;
    uint32_t flags = 0;
};

struct ClearValue {
    uint32_t format = 0;
    float color[4] = {0, 0, 0, 0};
    float depth = 1;
    uint8_t stencil = 0;
};

struct Range {
    size_t begin = 0, end = 0;
};

struct QueryHeapDesc {
    uint32_t type = kQueryHeapTimestamp;
    uint32_t count = 0;
};

struct PipelineStateDesc {
    class RootSignature* rootSignature = nullptr;
    uint8_t compute = 0;
    const void* shaderBytes[5] = {};  // vs, ps, ds, hs, gs (cs in slot 0 for compute)
    size_t shaderSizes[5] = {};
    BlendDesc blend;
    uint32_t sampleMask = 0xFFFFFFFFu;
    RasterizerDesc rasterizer;
    DepthStencilDesc depthStencil;
    const InputElementDesc* inputElements = nullptr;
    uint32_t inputElementCount = 0;
    uint32_t primitiveTopologyType = 3;  // triangle
    uint32_t renderTargetCount = 0;
    uint32_t renderTargetFormats[kMaxRenderTargets] = {};
    uint32_t depthStencilFormat = 0;
    uint32_t sampleCount = 1, sampleQuality = 0;
};

struct IndirectArgumentDesc {
    uint32_t type = 0;
    uint32_t slot = 0;  // vertex buffer slot, root parameter index
};

struct CommandSignatureDesc {
    uint32_t byteStride = 0;
    uint32_t argumentCount = 0;
    const IndirectArgumentDesc* arguments = nullptr;
    uint32_t nodeMask = 0;
};

class Resource12;
struct ResourceBarrier {
    uint32_t type = 0;  // 0 transition, 1 aliasing, 2 unordered access
    uint32_t flags = 0;
    Resource12* resource = nullptr;
    uint32_t subresource = kAllSubresources;
    uint32_t stateBefore = 0, stateAfter = 0;
};

class Resource12 : public Object {
public:
    virtual const ResourceDesc& Desc() const = 0;
    virtual uint64_t GetGpuVirtualAddress() const = 0;
    // Maps a subresource; readRange null means the CPU may read all of it.
    virtual int32_t Map(uint32_t subresource, const Range* readRange, void** data) = 0;
    virtual void Unmap(uint32_t subresource, const Range* writtenRange) = 0;
};
class Fence : public Object {
public:
    virtual uint64_t GetCompletedValue() const = 0;
    virtual int32_t Signal(uint64_t value) = 0;  // from the CPU
};
class CommandAllocator : public Object {
public:
    virtual int32_t Reset() = 0;
};
class DescriptorHeap : public Object {
public:
    virtual const DescriptorHeapDesc& Desc() const = 0;
    virtual uint64_t CpuStart() const = 0;
    virtual uint64_t GpuStart() const = 0;
};
class RootSignature : public Object {};
class PipelineState : public Object {};
class CommandSignature : public Object {};
class QueryHeap : public Object {};

class CommandList : public Object {
public:
    virtual uint32_t Type() const = 0;
    virtual int32_t Close() = 0;
    virtual int32_t Reset(CommandAllocator* allocator, PipelineState* initial) = 0;
    virtual void EndQuery(QueryHeap* heap, uint32_t type, uint32_t index) = 0;
    virtual void ResolveQueryData(QueryHeap* heap, uint32_t type, uint32_t startIndex, uint32_t count,
                                  Resource12* destination, uint64_t destinationOffset) = 0;
    virtual void ResourceBarrier(uint32_t count, const ResourceBarrier* barriers) = 0;
    virtual void CopyBufferRegion(Resource12* destination, uint64_t destinationOffset, Resource12* source,
                                  uint64_t sourceOffset, uint64_t bytes) = 0;
    virtual void SetDescriptorHeaps(uint32_t count, DescriptorHeap* const* heaps) = 0;
    virtual void SetPipelineState(PipelineState* state) = 0;
    virtual void SetGraphicsRootSignature(RootSignature* signature) = 0;
    virtual void SetComputeRootSignature(RootSignature* signature) = 0;
    virtual void DrawInstanced(uint32_t vertexCount, uint32_t instanceCount, uint32_t firstVertex,
                               uint32_t firstInstance) = 0;
    virtual void DrawIndexedInstanced(uint32_t indexCount, uint32_t instanceCount, uint32_t firstIndex,
                                      int32_t baseVertex, uint32_t firstInstance) = 0;
    virtual void Dispatch(uint32_t x, uint32_t y, uint32_t z) = 0;
    virtual void ExecuteIndirect(CommandSignature* signature, uint32_t maxCount, Resource12* arguments,
                                 uint64_t argumentOffset, Resource12* countBuffer, uint64_t countOffset) = 0;
};

class CommandQueue : public Object {
public:
    virtual const CommandQueueDesc& Desc() const = 0;
    virtual void ExecuteCommandLists(uint32_t count, CommandList* const* lists) = 0;
    virtual int32_t Signal(Fence* fence, uint64_t value) = 0;
    virtual int32_t Wait(Fence* fence, uint64_t value) = 0;
    // Ticks per second of the queue's timestamps; kFailed when it has none.
    virtual int32_t GetTimestampFrequency(uint64_t* frequency) = 0;
};

class Device12 : public Object {
public:
    virtual CommandQueue* CreateCommandQueue(const CommandQueueDesc& desc) = 0;
    virtual Fence* CreateFence(uint64_t initialValue) = 0;
    virtual CommandAllocator* CreateCommandAllocator(uint32_t type) = 0;
    virtual CommandList* CreateCommandList(uint32_t type, CommandAllocator* allocator, PipelineState* initial) = 0;
    virtual DescriptorHeap* CreateDescriptorHeap(const DescriptorHeapDesc& desc) = 0;
    virtual uint32_t GetDescriptorHandleIncrementSize(uint32_t heapType) const = 0;
    virtual RootSignature* CreateRootSignature(const void* serialized, size_t size) = 0;
    virtual PipelineState* CreatePipelineState(const PipelineStateDesc& desc) = 0;
    virtual CommandSignature* CreateCommandSignature(const CommandSignatureDesc& desc, RootSignature* root) = 0;
    virtual Resource12* CreateCommittedResource(uint32_t heapType, uint32_t heapFlags, const ResourceDesc& desc,
                                                uint32_t initialState, const ClearValue* clear) = 0;
    virtual QueryHeap* CreateQueryHeap(const QueryHeapDesc& desc) = 0;
    virtual void CreateShaderResourceView(Resource12* resource, const ViewDesc* desc, uint64_t cpuHandle) = 0;
    virtual void CreateRenderTargetView(Resource12* resource, const ViewDesc* desc, uint64_t cpuHandle) = 0;
    virtual void CreateDepthStencilView(Resource12* resource, const ViewDesc* desc, uint64_t cpuHandle) = 0;
    virtual void CreateUnorderedAccessView(Resource12* resource, const ViewDesc* desc, uint64_t cpuHandle) = 0;
    virtual void CreateSampler(const SamplerDesc& desc, uint64_t cpuHandle) = 0;
};

}  // namespace host::gpu
