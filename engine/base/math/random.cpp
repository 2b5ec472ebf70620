#include "engine/base/math/random.h"

#include <bit>
#include <cmath>

#include "engine/base/math/fast_math.h"
#include "engine/base/math/vector4.h"

namespace {

inline uint32_t Lcg(uint32_t v) { return 1664525u * v + 1013904223u; }

}  // namespace

void XQRANDOM::Seed(uint32_t seed) {
    uint32_t shuffle[32];
    uint32_t state = seed;
    for (int i = 0; i < 32; ++i) {
        state = Lcg(state);
        shuffle[i] = state;
    }
    state = Lcg(state);
    uint32_t previous = state;

    uint32_t outputs[2 * TABLE_SIZE];
    for (int i = 0; i < 2 * TABLE_SIZE; ++i) {
        const uint32_t index = previous >> 27;
        const uint32_t y = shuffle[index];
        state = Lcg(state);
        shuffle[index] = state;
        previous = y;
        outputs[i] = y;
    }
    for (int i = 0; i < TABLE_SIZE; ++i) table[i] = (static_cast<uint64_t>(outputs[2 * i]) << 32) | outputs[2 * i + 1];
    // An odd word is needed for the full period of the additive generator.
    table[shuffle[previous >> 27] % TABLE_SIZE] |= 1u;
    j = 54;
    k = 23;
    last = 0;
    for (int i = 0; i < 255; ++i) Next();
}

uint64_t XQRANDOM::Next() {
    const uint64_t r = table[k] + table[j];
    table[j] = r;
    last = r;
    j = j == 0 ? TABLE_SIZE - 1 : j - 1;
    k = k == 0 ? TABLE_SIZE - 1 : k - 1;
    return r;
}

XQRANDOM* XQRandom_GetGlobal() {
    static XQRANDOM global;
    return &global;
}

void XQRandom_SeedGlobal(uint32_t seed) { XQRandom_GetGlobal()->Seed(seed); }

float XQMath_RandomBitsToUnitFloat(uint64_t bits) {
    return std::bit_cast<float>(0x3F800000u | static_cast<uint32_t>(bits & 0x7FFFFFu)) - 1.0f;
}

XQVECTOR4 XQRandom_UnitSphereDirection(uint16_t angle, float u) {
    const float z = 2.0f * u - 1.0f;
    const float r = std::sqrt(1.0f - z * z);
    float c;
    const float s = XQMath_SinCosQuarterTurns(static_cast<float>(angle) * 6.103515625e-05f, &c);
    return XQVECTOR4{r * c, r * s, z, 0.0f};
}

int XQRandom_PolarPair(float u1, float u2, float* a, float* s) {
    const float first = 2.0f * u1 - 1.0f;
    const float second = 2.0f * u2 - 1.0f;
    *a = first;
    *s = first * first + second * second;
    return *s < 1.0f ? 1 : 0;
}

float XQRandom_GaussianFromPolar(float mean, float standardDeviation, float a, float s) {
    // The pair (0, 0) is accepted by the polar test but has no direction: its deviate is 0 rather
    // than the NaN that the formula would give. Values outside (0, 1) are not accepted pairs.
    if (!(s > 0.0f && s < 1.0f)) return mean;
    const float ln = XQMath_Log2Approx(s) * 0.6931472f;
    return mean + standardDeviation * a * std::sqrt(-2.0f * ln / s);
}
