// Mip generation: the 8-bit fast path, the general box filter through the pixel codec and the
// renormalising path for normal maps.
#include "engine/graphics/dds/dds_mips.h"

#include <cmath>
#include <cstring>

#include "engine/graphics/dds/dds.h"
#include "engine/graphics/format/format.h"
#include "engine/graphics/texture/codec.h"

namespace {

uint8_t Avg(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a + b + 1) >> 1); }

uint8_t RoundEven(double v) {
    double r = std::nearbyint(v);  // the default rounding mode: nearest, ties to even
    if (r < 0.0) r = 0.0;
    if (r > 255.0) r = 255.0;
    return static_cast<uint8_t>(r);
}

void Gamma2(uint8_t* out, const uint8_t* const* in, int count) {
    for (int c = 0; c < 3; ++c) {
        double sum = 0.0;
        for (int i = 0; i < count; ++i) {
            const double v = in[i][c] / 255.0;
            sum += v * v;
        }
        out[c] = RoundEven(255.0 * std::sqrt(sum / count));
    }
    double alpha = 0.0;
    for (int i = 0; i < count; ++i) alpha += in[i][3] / 255.0;
    out[3] = RoundEven(255.0 * alpha / count);
}

struct SRGB_TABLES {
    float ToLinear[256];
    uint8_t Coarse[2048];
    uint8_t Fine[9510];
    SRGB_TABLES() {
        auto encode = [](double l) {
            const double s = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
            const double v = std::floor(255.0 * s + 0.5);
            return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
        };
        for (int i = 0; i < 256; ++i) ToLinear[i] = XQColor_SrgbToLinear(static_cast<float>(i) / 255.0f);
        for (int n = 0; n < 2048; ++n) Coarse[n] = encode(n / 2047.0);
        for (int n = 0; n < 9510; ++n) Fine[n] = encode(n / 65535.0);
    }
};

const SRGB_TABLES& Tables() {
    static const SRGB_TABLES tables;
    return tables;
}

uint8_t EncodeSrgb(float l) {
    const SRGB_TABLES& t = Tables();
    if (l >= 0.9999f) return 255;
    if (l > 0.14509805f) return t.Coarse[static_cast<int>(l * 2047.0f + 0.5f)];
    if (l >= 0.0f) return t.Fine[static_cast<int>(l * 65535.0f + 0.5f)];
    return 0;
}

}  // namespace

void XQImage_Box2x2Rgba8(uint8_t* d, int32_t width, int32_t height, int32_t dp, const uint8_t* s, int32_t sp) {
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* r0 = s + static_cast<int64_t>(2 * y) * sp;
        const uint8_t* r1 = r0 + sp;
        uint8_t* o = d + static_cast<int64_t>(y) * dp;
        for (int32_t x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c)
                o[4 * x + c] = Avg(Avg(r0[8 * x + c], r0[8 * x + 4 + c]), Avg(r1[8 * x + c], r1[8 * x + 4 + c]));
    }
}

void XQImage_Gamma2Box2x2Rgba8(uint8_t* d, int32_t width, int32_t height, int32_t dp, const uint8_t* s, int32_t sp) {
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* r0 = s + static_cast<int64_t>(2 * y) * sp;
        const uint8_t* r1 = r0 + sp;
        uint8_t* o = d + static_cast<int64_t>(y) * dp;
        for (int32_t x = 0; x < width; ++x) {
            const uint8_t* in[4] = {r0 + 8 * x, r0 + 8 * x + 4, r1 + 8 * x, r1 + 8 * x + 4};
            Gamma2(o + 4 * x, in, 4);
        }
    }
}

void XQImage_Gamma2Half1DRgba8(uint8_t* d, int32_t count, int32_t dstep, const uint8_t* s, int32_t sstep) {
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t* in[2] = {s + static_cast<int64_t>(2 * i) * sstep, s + static_cast<int64_t>(2 * i + 1) * sstep};
        Gamma2(d + static_cast<int64_t>(i) * dstep, in, 2);
    }
}

void XQImage_SrgbBox2x2Rgba8(uint8_t* d, int32_t width, int32_t height, int32_t dp, const uint8_t* s, int32_t sp) {
    const SRGB_TABLES& t = Tables();
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* r0 = s + static_cast<int64_t>(2 * y) * sp;
        const uint8_t* r1 = r0 + sp;
        uint8_t* o = d + static_cast<int64_t>(y) * dp;
        for (int32_t x = 0; x < width; ++x) {
            const uint8_t* in[4] = {r0 + 8 * x, r0 + 8 * x + 4, r1 + 8 * x, r1 + 8 * x + 4};
            for (int c = 0; c < 3; ++c) {
                const float l =
                    (t.ToLinear[in[0][c]] + t.ToLinear[in[1][c]] + t.ToLinear[in[2][c]] + t.ToLinear[in[3][c]]) * 0.25f;
                o[4 * x + c] = EncodeSrgb(l);
            }
            const float a = (in[0][3] / 255.0f + in[1][3] / 255.0f + in[2][3] / 255.0f + in[3][3] / 255.0f) * 0.25f;
            int32_t v = static_cast<int32_t>(a * 255.0f + 0.5f);
            o[4 * x + 3] = static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
        }
    }
}

namespace {

bool IsFastFormat(int32_t f) { return (f >= 27 && f <= 30) || f == 87 || f == 88 || (f >= 90 && f <= 93); }

bool FastLevel(const XQDDS_SURFACE& src, XQDDS_SURFACE& dst, bool gamma) {
    const int32_t sp = static_cast<int32_t>(src.RowPitch);
    const int32_t dp = static_cast<int32_t>(dst.RowPitch);
    if (src.Height == 1 && dst.Height == 1) {
        if (gamma) {
            XQImage_Gamma2Half1DRgba8(dst.Data, dst.Width, 4, src.Data, 4);
        } else {
            for (int32_t i = 0; i < dst.Width; ++i)
                for (int c = 0; c < 4; ++c) dst.Data[4 * i + c] = Avg(src.Data[8 * i + c], src.Data[8 * i + 4 + c]);
        }
        return true;
    }
    if (src.Width == 1 && dst.Width == 1) {
        if (gamma) {
            XQImage_Gamma2Half1DRgba8(dst.Data, dst.Height, dp, src.Data, sp);
        } else {
            for (int32_t i = 0; i < dst.Height; ++i)
                for (int c = 0; c < 4; ++c)
                    dst.Data[static_cast<int64_t>(i) * dp + c] =
                        Avg(src.Data[static_cast<int64_t>(2 * i) * sp + c],
                            src.Data[static_cast<int64_t>(2 * i + 1) * sp + c]);
        }
        return true;
    }
    if (src.Width < 2 * dst.Width || src.Height < 2 * dst.Height) return false;
    if (gamma) {
        XQImage_Gamma2Box2x2Rgba8(dst.Data, dst.Width, dst.Height, dp, src.Data, sp);
    } else {
        XQImage_Box2x2Rgba8(dst.Data, dst.Width, dst.Height, dp, src.Data, sp);
    }
    return true;
}

bool Ratios(const XQDDS_SURFACE& src, const XQDDS_SURFACE& dst, int32_t* rx, int32_t* ry, int32_t* rz) {
    const int32_t sd = src.Depth == 0 ? 1 : src.Depth;
    const int32_t dd = dst.Depth == 0 ? 1 : dst.Depth;
    if (dst.Width <= 0 || dst.Height <= 0 || src.Width % dst.Width != 0 || src.Height % dst.Height != 0 || sd % dd != 0)
        return false;
    *rx = src.Width / dst.Width;
    *ry = src.Height / dst.Height;
    *rz = sd / dd;
    return true;
}

bool GeneralLevel(const XQDDS_SURFACE& src, XQDDS_SURFACE& dst) {
    int32_t rx, ry, rz;
    if (!Ratios(src, dst, &rx, &ry, &rz)) return false;
    const float weight = 1.0f / static_cast<float>(rx * ry * rz);
    const int32_t dd = dst.Depth == 0 ? 1 : dst.Depth;
    for (int32_t z = 0; z < dd; ++z)
        for (int32_t y = 0; y < dst.Height; ++y)
            for (int32_t x = 0; x < dst.Width; ++x) {
                float sum[4] = {0, 0, 0, 0};
                for (int32_t k = 0; k < rz; ++k)
                    for (int32_t j = 0; j < ry; ++j)
                        for (int32_t i = 0; i < rx; ++i) {
                            float c[4];
                            XQDDS_SURFACE_ReadFloat4(&src, c, x * rx + i, y * ry + j, z * rz + k);
                            for (int n = 0; n < 4; ++n) sum[n] += c[n];
                        }
                for (float& v : sum) v *= weight;
                XQDDS_SURFACE_WriteFloat4(&dst, x, y, z, sum);
            }
    return true;
}

// Normal maps: texels become vectors in -1..1 (unsigned channels through offset and scale), the
// third component is rebuilt from the first two when the format has no fourth channel, the box
// is summed, the vector part normalised and mapped back; the fourth component is averaged.
bool NormalLevel(const XQDDS_SURFACE& src, XQDDS_SURFACE& dst, int32_t format, uint32_t flags) {
    int32_t rx, ry, rz;
    if (!Ratios(src, dst, &rx, &ry, &rz)) return false;
    float largest[4], smallest[4];
    XQFormat_GetRange(format, flags, largest, smallest);
    const XQFORMAT_INFO& info = XQFormat_GetInfo(format);
    float offset[3], scale[3];
    for (int c = 0; c < 3; ++c) {
        const uint8_t kind = info.component_type[c];
        const float top = largest[c] != 0.0f ? largest[c] : 1.0f;
        if (kind == 0 || kind == XQFORMAT_TYPE_FLOAT) {
            offset[c] = 0.0f;
            scale[c] = 1.0f;
        } else if (smallest[c] == 0.0f) {
            offset[c] = -top / 2;  // 0..top maps to -1..1
            scale[c] = 2.0f / top;
        } else {
            offset[c] = 0.0f;
            scale[c] = 1.0f / top;
        }
    }
    const bool rebuildZ = info.component_bits[3] == 0;
    const int32_t dd = dst.Depth == 0 ? 1 : dst.Depth;
    const float weight = 1.0f / static_cast<float>(rx * ry * rz);
    for (int32_t z = 0; z < dd; ++z)
        for (int32_t y = 0; y < dst.Height; ++y)
            for (int32_t x = 0; x < dst.Width; ++x) {
                float sum[4] = {0, 0, 0, 0};
                for (int32_t k = 0; k < rz; ++k)
                    for (int32_t j = 0; j < ry; ++j)
                        for (int32_t i = 0; i < rx; ++i) {
                            float c[4];
                            XQDDS_SURFACE_ReadFloat4(&src, c, x * rx + i, y * ry + j, z * rz + k);
                            for (int n = 0; n < 3; ++n) c[n] = (c[n] + offset[n]) * scale[n];
                            if (rebuildZ) {
                                const float r = 1.0f - c[0] * c[0] - c[1] * c[1];
                                c[2] = r > 0.0f ? std::sqrt(r) : 0.0f;
                            }
                            for (int n = 0; n < 4; ++n) sum[n] += c[n];
                        }
                const float length = std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]);
                float out[4];
                for (int n = 0; n < 3; ++n) {
                    const float v = length > 0.0f ? sum[n] / length : 0.0f;
                    out[n] = v / scale[n] - offset[n];
                }
                out[3] = sum[3] * weight;
                XQDDS_SURFACE_WriteFloat4(&dst, x, y, z, out);
            }
    return true;
}

}  // namespace

int XQDDS_GenerateMips(XQDDS* image, int32_t firstFace, int32_t lastFace, int32_t firstLevel, int32_t lastLevel) {
    const int32_t faces = static_cast<int32_t>(XQDDS_GetFaceCount(image));
    const int32_t mips = static_cast<int32_t>(XQDDS_GetMipCount(image));
    if (firstFace > faces - 1) firstFace = faces - 1;
    if (lastFace > faces - 1) lastFace = faces - 1;
    if (firstFace < 0) firstFace = 0;
    if (firstLevel < 1) firstLevel = 1;
    if (firstLevel > mips - 1) firstLevel = mips - 1;
    if (lastLevel > mips - 1) lastLevel = mips - 1;
    const XQCODEC* codec = XQDDS_GetCodec(image);
    if (codec == nullptr || codec->IsBlock()) return 0;
    if (codec->IsSrgb()) image->CodecFlags |= XQCODEC_FLAG_SRGB;
    const int32_t format = XQDDS_GetFormat(image);
    const bool normal = (image->CodecFlags & XQDDS_CODEC_FLAG_NORMAL_MAP) != 0;
    const bool fast = !normal && image->Header.Depth <= 1 && IsFastFormat(format);
    const bool gamma = (image->CodecFlags & (XQDDS_CODEC_FLAG_GAMMA | XQCODEC_FLAG_SRGB)) != 0;
    for (int32_t f = firstFace; f <= lastFace; ++f) {
        for (int32_t level = firstLevel; level <= lastLevel && level >= 1; ++level) {
            XQDDS_SURFACE src, dst;
            if (!XQDDS_DescribeSurface(image, f, level - 1, &src) || !XQDDS_DescribeSurface(image, f, level, &dst))
                return 0;
            bool ok;
            if (normal) {
                ok = NormalLevel(src, dst, format, image->CodecFlags);
            } else if (fast) {
                ok = FastLevel(src, dst, gamma);
            } else {
                ok = GeneralLevel(src, dst);
            }
            if (!ok) return 0;
        }
    }
    return 1;
}
