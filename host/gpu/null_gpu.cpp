#include "host/gpu/null_gpu.h"

namespace host::gpu {
namespace {

class NullContext final : public Context {
public:
    void Begin(Query*) override {}
    void End(Query*) override {}
    int32_t GetData(Query*, void*, uint32_t, uint32_t) override { return kFailed; }
    int32_t Map(Resource*, uint32_t, uint32_t, uint32_t, MappedSubresource*) override { return kFailed; }
    void Unmap(Resource*, uint32_t) override {}
    void UpdateSubresource(Resource*, uint32_t, const Box*, const void*, uint32_t, uint32_t) override {}
    void CopyResource(Resource*, Resource*) override {}
    void CopySubresourceRegion(Resource*, uint32_t, uint32_t, uint32_t, uint32_t, Resource*, uint32_t,
                               const Box*) override {}
    void OMSetBlendState(BlendState*, const float[4], uint32_t) override {}
    void OMSetDepthStencilState(DepthStencilState*, uint32_t) override {}
    void RSSetState(RasterizerState*) override {}
    void RSSetViewports(uint32_t, const Viewport*) override {}
    void IASetInputLayout(InputLayout*) override {}
    void Flush() override {}
    void IASetPrimitiveTopology(uint32_t) override {}
    void IASetIndexBuffer(Buffer*, uint32_t, uint32_t) override {}
    void IASetVertexBuffers(uint32_t, uint32_t, Buffer* const*, const uint32_t*, const uint32_t*) override {}
    void SetConstantBuffers(uint32_t, uint32_t, uint32_t, Buffer* const*) override {}
    void SetShaderResources(uint32_t, uint32_t, uint32_t, ShaderResourceView* const*) override {}
    void CSSetUnorderedAccessViews(uint32_t, uint32_t, UnorderedAccessView* const*, const uint32_t*) override {}
    void OMSetRenderTargets(uint32_t, RenderTargetView* const*, DepthStencilView*) override {}
    void ClearState() override {}
    void Draw(uint32_t, uint32_t) override {}
    void DrawIndexed(uint32_t, uint32_t, int32_t) override {}
};

class NullDevice final : public Device {
public:
    NullDevice() : context_(new NullContext()) {}
    ~NullDevice() override { context_->Release(); }
    uint32_t FeatureLevel() const override { return 0xB000; }
    Context* GetImmediateContext() override { return context_; }
    Buffer* CreateBuffer(const BufferDesc&, const SubresourceData*) override { return nullptr; }
    Texture* CreateTexture(const TextureDesc&, const SubresourceData*) override { return nullptr; }
    ShaderResourceView* CreateShaderResourceView(Resource*, const ViewDesc*) override { return nullptr; }
    RenderTargetView* CreateRenderTargetView(Resource*, const ViewDesc*) override { return nullptr; }
    DepthStencilView* CreateDepthStencilView(Resource*, const ViewDesc*) override { return nullptr; }
    UnorderedAccessView* CreateUnorderedAccessView(Resource*, const ViewDesc*) override { return nullptr; }
    BlendState* CreateBlendState(const BlendDesc&) override { return nullptr; }
    RasterizerState* CreateRasterizerState(const RasterizerDesc&) override { return nullptr; }
    DepthStencilState* CreateDepthStencilState(const DepthStencilDesc&) override { return nullptr; }
    SamplerState* CreateSamplerState(const SamplerDesc&) override { return nullptr; }
    InputLayout* CreateInputLayout(const InputElementDesc*, uint32_t, const void*, size_t) override { return nullptr; }
    Query* CreateQuery(const QueryDesc&) override { return nullptr; }

private:
    NullContext* context_;
};

}  // namespace

Device* CreateNullDevice() { return new NullDevice(); }

}  // namespace host::gpu
