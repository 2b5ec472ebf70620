#include "gamelib/ai/math/mth_root_finder.h"

#include <cmath>
#include <cstring>

#include "engine/base/atomic/string/format.h"
#include "engine/base/diagnostics/debug_message.h"
#include "gamelib/ai/math/mth_scratch.h"
#include "host/os/debugger.h"

inline namespace MTH_NUMERIC_NAMESPACE {

namespace {

constexpr uint32_t kStackFloats = 4096;  // 16 KiB: problems up to this much scratch stay on the stack

struct ROOT_WORK {
    MTH_ROOT_PROBLEM* problem;
    const MTH_ROOT_SETTINGS* settings;
    const MTH_VECTOR* scale;
    uint32_t nv;
    uint32_t nx;
    MTH_VECTOR x;
    MTH_VECTOR v;
    MTH_MATRIX j;
    float* x0;
    float* g;
    float* d;
    float* packed;  // damped path: J J^T + damping^2 I
    float* y;       // damped path: its solution
    float* rdiag;   // QR paths
    float* t;       // least-squares path: J^T
    float* b;       // least-squares path: right-hand side copy
};

float Merit(const MTH_VECTOR& v) { return 0.5f * MTH_VectorSumSquares(&v); }

float Dot(const float* a, const float* b, uint32_t n) { return MTH_Dot(a, b, n); }

int32_t FindRootStep(ROOT_WORK& w, float damping, float stepLimit) {
    const MTH_ROOT_SETTINGS& s = *w.settings;
    const uint32_t nx = w.nx;
    const uint32_t nv = w.nv;
    if (w.scale != nullptr) MTH_MatrixScaleColumns(&w.j, w.scale);
    MTH_VECTOR g{w.g, nx};
    MTH_MatrixTransposeTimesVector(&g, &w.v, &w.j);
    MTH_VECTOR d{w.d, nx};
    for (uint32_t c = 0; c < MTH_RoundUp4(nx); ++c) w.d[c] = 0.0f;
    if (damping == 0.0f) {
        MTH_QR qr;
        if (nv <= nx) {
            MTH_MatrixDecomposeQR(&qr, &w.j, w.rdiag);
            MTH_MatrixSolveMinNorm(&qr, &d, &w.v);
        } else {
            // More values than variables: the least-squares step, from the transposed Jacobian.
            MTH_MATRIX t{w.t, nx, nv, MTH_PaddedStride(nv)};
            for (uint32_t c = 0; c < nx; ++c) {
                float* row = MTH_Row(t, c);
                for (uint32_t r = 0; r < nv; ++r) row[r] = MTH_Row(w.j, r)[c];
            }
            MTH_MatrixDecomposeQR(&qr, &t, w.rdiag);
            MTH_MatrixSolveLeastSquares(&qr, &d, &w.v, w.b);
        }
    } else if (nv > 0) {
        MTH_PACKED_TRIANGLE p{w.packed, nv};
        MTH_MatrixTimesTranspose(&p, &w.j);
        const float damping2 = damping * damping;
        for (uint32_t i = 0; i < nv; ++i) p.data[MTH_PackedRowOffset(i) + i] += damping2;
        MTH_PackedCholesky(&p);
        MTH_VECTOR y{w.y, nv};
        MTH_PackedCholeskySolve(&y, &w.v, &p);
        MTH_MatrixTransposeTimesVector(&d, &y, &w.j);
    }
    if (w.scale != nullptr) {
        for (uint32_t c = 0; c < nx; ++c) w.d[c] *= w.scale->data[c];
    }
    const float largest = MTH_VectorMaxAbs(&d);
    if (largest > stepLimit) {
        const float f = stepLimit / largest;
        for (uint32_t c = 0; c < nx; ++c) w.d[c] *= f;
    }
    const float f0 = Merit(w.v);
    float slope = -Dot(w.g, w.d, nx);
    if (slope > 0.0f) slope = 0.0f;
    float test = 0.0f;
    for (uint32_t c = 0; c < nx; ++c) {
        const float denominator = w.x0[c] > 1.0f ? w.x0[c] : 1.0f;  // the signed start value
        const float q = std::fabs(w.d[c]) / denominator;
        if (q > test) test = q;
    }
    if (nx == 0 || test == 0.0f) return MTH_ROOT_ZERO_STEP;
    const float alphaMin = s.TolX / test;
    if (alphaMin >= 1.0f) return MTH_ROOT_CONVERGED;

    float alpha = 1.0f;
    float alpha2 = 0.0f;
    float f2 = 0.0f;
    for (int32_t trial = 0; trial < s.MaxIterations; ++trial) {
        if (alpha < alphaMin) return MTH_ROOT_STALLED;
        for (uint32_t c = 0; c < nx; ++c) w.x.data[c] = w.x0[c] - alpha * w.d[c];
        w.problem->Evaluate(&w.x, &w.v, alpha >= 1.0f ? &w.j : nullptr);
        const float f1 = Merit(w.v);
        float t;
        if (f1 <= f0 + s.Alpha * alpha * slope) {
            if (alpha < 1.0f) {
                w.problem->Evaluate(&w.x, &w.v, &w.j);
                return MTH_ROOT_CONVERGED;
            }
            MTH_MatrixTransposeTimesVector(&g, &w.v, &w.j);
            const float s1 = -Dot(w.g, w.d, nx);
            if (s1 <= 0.0f) return MTH_ROOT_CONVERGED;
            const float delta = f1 - f0;
            t = (0.5f * s1 - delta) / (s1 - delta);
            if (t > 1.0f - alphaMin) return MTH_ROOT_CONVERGED;
        } else if (alpha >= 1.0f) {
            t = slope >= 0.0f ? 0.5f * alpha : 0.5f * slope / (slope + f0 - f1);
        } else {
            const float rhs1 = f1 - f0 - alpha * slope;
            const float rhs2 = f2 - f0 - alpha2 * slope;
            const float a = (rhs1 / (alpha * alpha) - rhs2 / (alpha2 * alpha2)) / (alpha - alpha2);
            const float b = (-alpha2 * rhs1 / (alpha * alpha) + alpha * rhs2 / (alpha2 * alpha2)) / (alpha - alpha2);
            if (a == 0.0f) {
                t = -slope / (2.0f * b);
            } else {
                const float disc = b * b - 3.0f * a * slope;
                if (disc < 0.0f) {
                    t = 0.5f * alpha;
                } else if (b > 0.0f) {
                    t = -slope / (std::sqrt(disc) + b);
                } else {
                    t = (std::sqrt(disc) - b) / (3.0f * a);
                }
            }
            if (t > 0.5f * alpha) t = 0.5f * alpha;
        }
        alpha2 = alpha;
        f2 = f1;
        const float floor = 0.1f * alpha;
        alpha = t > floor ? t : floor;
    }
    return MTH_ROOT_FAILED;
}

}  // namespace

int32_t Math_FindRoot(MTH_VECTOR* variables, MTH_ROOT_PROBLEM* problem, const MTH_ROOT_SETTINGS* settings,
                      const MTH_VECTOR* scale, float damping, MTH_VECTOR* valuesBuffer, MTH_MATRIX* jacobianBuffer,
                      int32_t* iterations) {
    const int32_t numValues = problem->GetNumValues();
    const int32_t numVariables = problem->GetNumVariables();
    const int64_t wider = numValues > numVariables ? numValues : numVariables;
    if (numValues < 0 || numVariables < 0 || static_cast<int64_t>(numValues) * wider > MTH_ROOT_MAX_PROBLEM_SIZE) {
        XQFORMAT_ARGUMENTS<2> args{XQFormatArg(numValues), XQFormatArg(numVariables)};
        if (XQDebugMessage_Assert(
                "false", "AI", "MATH", "Math_FindRoot", "lib/gamelib/code/public/ai/math/mth_root_finder", 320,
                u"Solving this many constraints at once will not work. NumValues={0}, NumVariables={1}",
                args.List()) != 0) {
            host::BreakIfDebuggerAttached();
        }
        return MTH_ROOT_FAILED;
    }
    const uint32_t nv = static_cast<uint32_t>(numValues);
    const uint32_t nx = static_cast<uint32_t>(numVariables);
    const uint32_t nv4 = MTH_RoundUp4(nv);
    const uint32_t nx4 = MTH_RoundUp4(nx);

    // Scratch layout, in floats, each part a multiple of four.
    uint64_t need = 3ull * nx4;  // x0, g, d
    if (valuesBuffer == nullptr) need += nv4;
    if (jacobianBuffer == nullptr) need += static_cast<uint64_t>(nv) * nx4;
    const bool qrPath = damping == 0.0f || settings->DampingGrowth != 0.0f;
    // The damping grows past its delay, so the damped path's storage is needed whenever it can.
    const bool dampedPath = damping != 0.0f || settings->DampingGrowth != 0.0f;
    if (dampedPath) need += MTH_RoundUp4(MTH_PackedSize(nv)) + nv4;
    if (qrPath) {
        if (nv <= nx) {
            need += nv4;
        } else {
            need += static_cast<uint64_t>(nx) * nv4 + nx4 + nv4;
        }
    }
    alignas(16) float local[kStackFloats];
    MTH_SCRATCH_SCOPE arena;
    float* scratch = local;
    if (need > kStackFloats) {
        scratch = static_cast<float*>(arena.Get(need * sizeof(float)));
        if (scratch == nullptr) return MTH_ROOT_FAILED;
    }
    std::memset(scratch, 0, need * sizeof(float));
    float* cursor = scratch;
    auto take = [&cursor](uint64_t floats) {
        float* p = cursor;
        cursor += floats;
        return p;
    };

    ROOT_WORK w{};
    w.problem = problem;
    w.settings = settings;
    w.scale = scale;
    w.nv = nv;
    w.nx = nx;
    w.x = MTH_VECTOR{variables->data, nx};
    w.v = valuesBuffer != nullptr ? MTH_VECTOR{valuesBuffer->data, nv} : MTH_VECTOR{take(nv4), nv};
    w.j = jacobianBuffer != nullptr ? MTH_MATRIX{jacobianBuffer->data, nv, nx, jacobianBuffer->stride}
                                    : MTH_MATRIX{take(static_cast<uint64_t>(nv) * nx4), nv, nx, nx4 * 4u};
    w.x0 = take(nx4);
    w.g = take(nx4);
    w.d = take(nx4);
    if (dampedPath) {
        w.packed = take(MTH_RoundUp4(MTH_PackedSize(nv)));
        w.y = take(nv4);
    }
    if (qrPath) {
        if (nv <= nx) {
            w.rdiag = take(nv4);
        } else {
            w.t = take(static_cast<uint64_t>(nx) * nv4);
            w.rdiag = take(nx4);
            w.b = take(nv4);
        }
    }

    const MTH_ROOT_SETTINGS& s = *settings;
    problem->Evaluate(&w.x, &w.v, &w.j);
    if (MTH_VectorMaxAbs(&w.v) < s.TolF) {
        if (iterations != nullptr) *iterations = 0;
        return MTH_ROOT_CONVERGED;
    }
    int32_t result = MTH_ROOT_FAILED;
    int32_t i = 0;
    for (; i < s.MaxIterations; ++i) {
        std::memcpy(w.x0, w.x.data, sizeof(float) * nx);
        const int32_t beyond = i - s.DampingDelay;
        const float iterationDamping = damping + s.DampingGrowth * static_cast<float>(beyond > 0 ? beyond : 0);
        float stepLimit = s.MaxStep;
        if (s.DecayMaxStep != 0) {
            const int32_t divisor = i - s.DecayStart;
            stepLimit = s.MaxStep / static_cast<float>(divisor > 1 ? divisor : 1);
        }
        result = FindRootStep(w, iterationDamping, stepLimit);
        if (result == MTH_ROOT_ZERO_STEP || result == MTH_ROOT_FAILED) break;
        if (MTH_VectorMaxAbs(&w.v) < s.TolF) break;
        float change = 0.0f;
        for (uint32_t c = 0; c < nx; ++c) {
            const float magnitude = std::fabs(w.x.data[c]);
            const float q = std::fabs(w.x.data[c] - w.x0[c]) / (magnitude > 1.0f ? magnitude : 1.0f);
            if (q > change) change = q;
        }
        if (change < s.TolX) break;
        result = MTH_ROOT_FAILED;
    }
    if (iterations != nullptr) *iterations = i + 1;
    return result;
}

}  // namespace MTH_NUMERIC_NAMESPACE
