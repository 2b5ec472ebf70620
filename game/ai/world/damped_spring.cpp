#include "game/ai/world/damped_spring.h"

#include <cmath>

#include "engine/base/math/fast_math.h"

namespace {

constexpr float kLog2E = 1.442695f;
constexpr float kQuarterTurnsPerRadian = 0.63661975f;  // 2 / pi

float Exp(float x) { return XQMath_Exp2Approx(x * kLog2E); }

}  // namespace

void DampedSpring_SetResponse(DAMPED_SPRING* spring, float w, float z) {
    if (w < 0.0f) w = 0.0f;
    if (z < 0.0f) z = 0.0f;
    if (z < 1.0f) {
        spring->Frequency = w * std::sqrt(1.0f - z * z);
        spring->Decay = z * w;
    } else if (z == 1.0f) {
        spring->Frequency = 0.0f;
        spring->Decay = w;
    } else {
        const float d = std::sqrt(z * z - 1.0f);
        spring->Frequency = -(z + d) * w;
        spring->Decay = (d - z) * w;
    }
}

void DampedSpring_Advance(DAMPED_SPRING* spring, float t) {
    const float x = spring->Offset;
    const float v = spring->Velocity;
    if (spring->Frequency > 0.0f) {
        const float f = spring->Frequency;
        const float s = spring->Decay;
        const float e = v + s * x;
        const float ratio = e / f;
        const float amplitude = std::sqrt(x * x + ratio * ratio);
        const float phase = XQMath_ATan2(e, f * x);
        const float k = amplitude * Exp(-s * t);
        float cosine = 0.0f;
        const float sine = XQMath_SinCosQuarterTurns((f * t - phase) * kQuarterTurnsPerRadian, &cosine);
        spring->Offset = k * cosine;
        spring->Velocity = -k * (s * cosine + f * sine);
    } else if (spring->Frequency == 0.0f) {
        const float w = spring->Decay;
        const float e = v + w * x;
        const float g = Exp(-w * t);
        spring->Offset = (x + e * t) * g;
        spring->Velocity = (v - e * t * w) * g;
    } else {
        const float r2 = spring->Frequency;
        const float r1 = spring->Decay;
        const float c1 = (r2 * x - v) / (r2 - r1);
        const float c2 = x - c1;
        const float g1 = Exp(r1 * t);
        const float g2 = Exp(r2 * t);
        spring->Offset = c1 * g1 + c2 * g2;
        spring->Velocity = c1 * r1 * g1 + c2 * r2 * g2;
    }
}
