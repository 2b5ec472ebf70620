#include "gamelib/ai/math/mth_minimize.h"

#include <cmath>
#include <cstring>

#include "gamelib/ai/math/mth_scratch.h"

int32_t MTH_SecantLineSearch(MTH_VECTOR* variables, float* value, MTH_VECTOR* gradient, const MTH_VECTOR* direction,
                             MTH_MINIMIZE_PROBLEM* problem, const MTH_MINIMIZE_SETTINGS* settings, float* x0) {
    const uint32_t n = variables->count;
    float* x = variables->data;
    const float* d = direction->data;
    std::memcpy(x0, x, sizeof(float) * n);
    float anchorSlope = MTH_Dot(gradient->data, d, n);
    float anchorT = 0.0f;
    if (std::fabs(anchorSlope) < settings->MinSlope) return 1;
    if (anchorSlope <= 0.0f) return 3;
    const float length = std::sqrt(MTH_Dot(d, d, n));
    float t = problem->GetInitialStep() / length;
    float lowest = *value;
    for (int32_t trial = 0; trial < settings->MaxLineIterations; ++trial) {
        for (uint32_t i = 0; i < n; ++i) x[i] = x0[i] - t * d[i];
        problem->Evaluate(variables, value, gradient);
        const float slope = MTH_Dot(gradient->data, d, n);
        if (std::fabs(slope) < settings->MinSlope) return t * length < settings->Tol ? 1 : 0;
        const float next = (anchorSlope * t - anchorT * slope) / (anchorSlope - slope);
        if (!(next >= 0.0f) || !std::isfinite(next)) return 3;
        if (std::fabs(next - t) * length < settings->Tol) return t * length < settings->Tol ? 1 : 0;
        if (*value < lowest) {
            anchorT = t;
            anchorSlope = slope;
        }
        if (*value < lowest) lowest = *value;
        t = next;
    }
    return 2;
}

int32_t MTH_MinimizeConjugateGradient(MTH_VECTOR* variables, int32_t update, MTH_MINIMIZE_PROBLEM* problem,
                                      const MTH_MINIMIZE_SETTINGS* settings, float* value, MTH_VECTOR* gradientBuffer) {
    const int32_t count = problem->GetNumVariables();
    const uint32_t n = count > 0 ? static_cast<uint32_t>(count) : 0u;
    const uint32_t n4 = MTH_RoundUp4(n);
    const uint64_t need = static_cast<uint64_t>(n4) * (gradientBuffer != nullptr ? 3u : 4u);
    constexpr uint32_t kStackFloats = 1024;
    alignas(16) float local[kStackFloats];
    MTH_SCRATCH_SCOPE arena;
    float* scratch = local;
    if (need > kStackFloats) {
        scratch = static_cast<float*>(arena.Get(need * sizeof(float)));
        if (scratch == nullptr) return 0;
    }
    std::memset(scratch, 0, need * sizeof(float));
    float* d = scratch;
    float* previous = scratch + n4;
    float* start = scratch + 2 * n4;
    MTH_VECTOR g = gradientBuffer != nullptr ? MTH_VECTOR{gradientBuffer->data, n} : MTH_VECTOR{scratch + 3 * n4, n};
    float ownValue = 0.0f;
    float* f = value != nullptr ? value : &ownValue;
    MTH_VECTOR x{variables->data, n};
    MTH_VECTOR direction{d, n};

    problem->Evaluate(&x, f, &g);
    std::memcpy(d, g.data, sizeof(float) * n);
    uint32_t restart = n;
    for (int32_t k = 0; k < settings->MaxIterations; ++k) {
        const float before = *f;
        std::memcpy(previous, g.data, sizeof(float) * n);
        int32_t r = MTH_SecantLineSearch(&x, f, &g, &direction, problem, settings, start);
        if (r == 1) return 2;
        if (r == 2 || r == 3) {
            // Start over along the gradient where the search stopped.
            std::memcpy(d, g.data, sizeof(float) * n);
            r = MTH_SecantLineSearch(&x, f, &g, &direction, problem, settings, start);
            if (r == 1) return 2;
            if (r == 2) return 0;
            if (r == 3) return 1;
        }
        if (2.0f * std::fabs(*f - before) <= settings->Tol * (std::fabs(before) + std::fabs(*f) + 1e-10f)) return 2;
        if (--restart == 0) {
            std::memcpy(d, g.data, sizeof(float) * n);
            restart = n;
            continue;
        }
        float numerator = 0.0f;
        if (update == MTH_MINIMIZE_FLETCHER_REEVES) {
            numerator = MTH_Dot(g.data, g.data, n);
        } else {
            for (uint32_t i = 0; i < n; ++i) start[i] = g.data[i] - previous[i];
            numerator = MTH_Dot(g.data, start, n);
        }
        const float denominator = MTH_Dot(previous, previous, n);
        const float beta = denominator != 0.0f ? numerator / denominator : 0.0f;
        for (uint32_t i = 0; i < n; ++i) d[i] = g.data[i] + beta * d[i];
    }
    return 0;
}
