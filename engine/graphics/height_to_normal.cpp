#include "engine/graphics/height_to_normal.h"

#include <strings.h>

#include <cmath>
#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"
#include "engine/base/json/json_value.h"

namespace {

struct SETTINGS {
    bool ClampU;
    bool ClampV;
    float Strength;
};

bool Clamps(const XQJSON_VALUE* description, uint32_t key) {
    if (description == nullptr) return false;
    const char* mode = description->GetString(key, nullptr);
    return mode != nullptr && (strcasecmp(mode, "CLAMP") == 0 || strcasecmp(mode, "BORDER") == 0);
}

SETTINGS ReadSettings(const XQJSON_VALUE* description) {
    SETTINGS s{Clamps(description, XQHash_Const8("ADDRESSU")), Clamps(description, XQHash_Const8("ADDRESSV")), 1.0f};
    if (description != nullptr) {
        const float strength = description->GetFloat(XQTEXTURE_NORMAL_STRENGTH_KEY, 1.0f);
        s.Strength = strength > 0.0f ? strength : 1.0f;
    }
    return s;
}

int32_t Neighbour(int32_t i, int32_t size, bool clamp) {
    if (clamp) return i < 0 ? 0 : (i >= size ? size - 1 : i);
    return ((i % size) + size) % size;
}

// The normal of texel (x, y) from the heights, before mapping to the output.
template <class HEIGHT>
void Normal(HEIGHT height, int32_t x, int32_t y, int32_t w, int32_t h, const SETTINGS& s, float scale, float n[3]) {
    const int32_t xm = Neighbour(x - 1, w, s.ClampU), xp = Neighbour(x + 1, w, s.ClampU);
    const int32_t ym = Neighbour(y - 1, h, s.ClampV), yp = Neighbour(y + 1, h, s.ClampV);
    const float gy =
        (height(xm, ym) + 2 * height(x, ym) + height(xp, ym)) - (height(xm, yp) + 2 * height(x, yp) + height(xp, yp));
    const float gx =
        (height(xp, ym) + 2 * height(xp, y) + height(xp, yp)) - (height(xm, ym) + 2 * height(xm, y) + height(xm, yp));
    float v[3] = {-gx * scale, gy * scale, 1.0f};
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (int i = 0; i < 3; ++i) n[i] = length > 0.0f ? v[i] / length : 0.0f;
}

uint8_t ToByte(float v) {
    if (v != v) return 0;
    if (v <= 0.0f) return 0;
    if (v >= 255.0f) return 255;
    return static_cast<uint8_t>(v);
}

}  // namespace

int XQTexture_HeightToNormalFloat(float* image, int32_t width, int32_t height, const XQJSON_VALUE* description,
                                  XQHEAPINTERFACE* heap) {
    if (width <= 0 || height <= 0) return 1;
    const uint64_t bytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 16;
    float* work = static_cast<float*>(
        XQHeap_Allocate(heap != nullptr ? heap : GetTempHeap(), bytes, 16, 0, 0x4E524D4Cu, __LINE__, 0));
    if (work == nullptr) return 0;
    const SETTINGS s = ReadSettings(description);
    auto heightAt = [&](int32_t x, int32_t y) { return image[(static_cast<int64_t>(y) * width + x) * 4]; };
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            float n[3];
            Normal(heightAt, x, y, width, height, s, s.Strength, n);
            float* o = work + (static_cast<int64_t>(y) * width + x) * 4;
            o[0] = n[0];
            o[1] = -n[1];
            o[2] = n[2];
            o[3] = image[(static_cast<int64_t>(y) * width + x) * 4 + 3];
        }
    std::memcpy(image, work, bytes);
    XQHeap_Free(work);
    return 1;
}

int XQTexture_HeightToNormalBytes(uint8_t* image, int32_t width, int32_t height, const XQJSON_VALUE* description,
                                  XQHEAPINTERFACE* heap) {
    if (width <= 0 || height <= 0) return 1;
    const uint64_t bytes = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * 4;
    uint8_t* work = static_cast<uint8_t*>(
        XQHeap_Allocate(heap != nullptr ? heap : GetTempHeap(), bytes, 16, 0, 0x4E524D4Cu, __LINE__, 0));
    if (work == nullptr) return 0;
    const SETTINGS s = ReadSettings(description);
    auto heightAt = [&](int32_t x, int32_t y) {
        return static_cast<float>(image[(static_cast<int64_t>(y) * width + x) * 4]);
    };
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            float n[3];
            Normal(heightAt, x, y, width, height, s, s.Strength / 255.0f, n);
            uint8_t* o = work + (static_cast<int64_t>(y) * width + x) * 4;
            o[0] = ToByte(n[0] * 127.0f + 128.0f);
            o[1] = ToByte(128.0f - n[1] * 127.0f);
            o[2] = ToByte(n[2] * 127.0f + 128.0f);
            o[3] = image[(static_cast<int64_t>(y) * width + x) * 4 + 3];
        }
    std::memcpy(image, work, bytes);
    XQHeap_Free(work);
    return 1;
}
