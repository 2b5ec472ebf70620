// Workspace allocation and the small kernels of XQLA: vector operations, matrix-vector products,
// reflectors, rotations, safe hypotenuse and complex division, copies, norms and the incremental
// condition estimator. Row-major storage throughout (see xqla.h).

#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/heap/heap.h"
#include "gamelib/game/xqla/xqla.h"
#include "gamelib/game/xqla/xqla_internal.h"
#include "host/os/debugger.h"

namespace {

constexpr const char* kSourcePath = "gamelib/game/xqla";
constexpr uint32_t kFileHash = XQHash_Const8("gamelib/game/xqla");

std::atomic<XQHEAPINTERFACE*> g_testHeap{nullptr};

XQHEAPINTERFACE* WorkspaceHeap() {
    XQHEAPINTERFACE* heap = g_testHeap.load(std::memory_order_acquire);
    return heap != nullptr ? heap : get_global_heap();
}

void* AllocateBytes(const char* tag, int32_t n, int64_t elementSize, int line, const char* function) {
    const int64_t size = static_cast<int64_t>(n) * elementSize;
    void* block = XQHeap_Allocate(WorkspaceHeap(), static_cast<uint64_t>(size), 0, 0, kFileHash, line, 0);
    if (block == nullptr) {
        if (XQDebugMessage_Warning("m != null", "XQLA", tag, function, kSourcePath, line, u"out of memory",
                                   static_cast<XQFORMAT_ARGUMENT_LIST*>(nullptr)))
            host::BreakIfDebuggerAttached();
    }
    return block;
}

}  // namespace

double* XQLA_Alloc(const char* tag, int32_t n) {
    return static_cast<double*>(AllocateBytes(tag, n, 8, 111, "XQLA_Alloc"));
}

int32_t* XQLA_Alloci(const char* tag, int32_t n) {
    return static_cast<int32_t*>(AllocateBytes(tag, n, 4, 112, "XQLA_Alloci"));
}

void XQLA_Free(void* block) {
    if (block != nullptr) XQHeap_FreeEx(block, kFileHash, 115);
}

void XQLA_FreeInt(void* block) {
    if (block != nullptr) XQHeap_FreeEx(block, kFileHash, 116);
}

void XQLA_SetHeapForTesting(XQHEAPINTERFACE* heap) { g_testHeap.store(heap, std::memory_order_release); }

// ---------------------------------------------------------------------------------------------
// Vector kernels

namespace {
// First element of a vector in the sense of the reference BLAS (negative increments start at the
// far end).
inline int64_t Start(int32_t n, int32_t inc) { return inc < 0 ? static_cast<int64_t>(1 - n) * inc : 0; }
}  // namespace

void XQLA_VectorAxpy(int32_t n, double alpha, const double* x, int32_t incx, double* y, int32_t incy) {
    if (n <= 0 || !(alpha != 0.0)) return;
    if (incx == 1 && incy == 1) {
        int32_t i = 0;
        for (; i + 4 <= n; i += 4) {
            y[i] += alpha * x[i];
            y[i + 1] += alpha * x[i + 1];
            y[i + 2] += alpha * x[i + 2];
            y[i + 3] += alpha * x[i + 3];
        }
        for (; i < n; ++i) y[i] += alpha * x[i];
        return;
    }
    int64_t ix = Start(n, incx), iy = Start(n, incy);
    for (int32_t i = 0; i < n; ++i, ix += incx, iy += incy) y[iy] += alpha * x[ix];
}

void XQLA_VectorCopyUnit(int32_t n, const double* x, double* y) {
    int32_t i = 0;
    for (; i + 4 <= n; i += 4) {
        y[i] = x[i];
        y[i + 1] = x[i + 1];
        y[i + 2] = x[i + 2];
        y[i + 3] = x[i + 3];
    }
    for (; i < n; ++i) y[i] = x[i];
}

void XQLA_VectorCopy(int32_t n, const double* x, int32_t incx, double* y, int32_t incy) {
    if (n < 1) return;
    if (incx == 1 && incy == 1) {
        XQLA_VectorCopyUnit(n, x, y);
        return;
    }
    int64_t ix = Start(n, incx), iy = Start(n, incy);
    for (int32_t i = 0; i < n; ++i, ix += incx, iy += incy) y[iy] = x[ix];
}

double XQLA_VectorDotUnit(int32_t n, const double* x, const double* y) {
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    int32_t i = 0;
    for (; i + 4 <= n; i += 4) {
        s0 += x[i] * y[i];
        s1 += x[i + 1] * y[i + 1];
        s2 += x[i + 2] * y[i + 2];
        s3 += x[i + 3] * y[i + 3];
    }
    for (; i < n; ++i) s0 += x[i] * y[i];
    return (s0 + s1) + (s2 + s3);
}

double XQLA_VectorDot(int32_t n, const double* x, int32_t incx, const double* y, int32_t incy) {
    if (n < 1) return 0.0;
    if (incx == 1 && incy == 1) return XQLA_VectorDotUnit(n, x, y);
    double sum = 0.0;
    int64_t ix = Start(n, incx), iy = Start(n, incy);
    for (int32_t i = 0; i < n; ++i, ix += incx, iy += incy) sum += x[ix] * y[iy];
    return sum;
}

int32_t XQLA_VectorMaxAbsIndex(int32_t n, const double* x, int32_t incx) {
    if (n < 1 || incx < 1) return -1;
    if (n == 1) return 0;
    int32_t best = 0;
    double value = std::fabs(x[0]);
    int64_t ix = incx;
    for (int32_t i = 1; i < n; ++i, ix += incx) {
        const double a = std::fabs(x[ix]);
        if (a > value) {
            best = i;
            value = a;
        }
    }
    return best;
}

double XQLA_VectorNorm2(int32_t n, const double* x, int32_t incx) {
    if (n < 1 || incx < 1) return 0.0;
    if (n == 1) return std::fabs(x[0]);
    double scale = 0.0, sum = 1.0;
    int64_t ix = 0;
    for (int32_t i = 0; i < n; ++i, ix += incx) {
        if (x[ix] != 0.0) {
            const double a = std::fabs(x[ix]);
            if (scale >= a) {
                const double q = a / scale;
                sum += q * q;
            } else {
                const double q = scale / a;
                sum = 1.0 + sum * q * q;
                scale = a;
            }
        }
    }
    return scale * std::sqrt(sum);
}

void XQLA_RotationApply(int32_t n, double* x, int32_t incx, double* y, int32_t incy, double c, double s) {
    if (n <= 0) return;
    int64_t ix = Start(n, incx), iy = Start(n, incy);
    for (int32_t i = 0; i < n; ++i, ix += incx, iy += incy) {
        const double t = c * x[ix] + s * y[iy];
        y[iy] = c * y[iy] - s * x[ix];
        x[ix] = t;
    }
}

void XQLA_VectorScaleUnit(int32_t n, double* x, double alpha) {
    int32_t i = 0;
    for (; i + 4 <= n; i += 4) {
        x[i] *= alpha;
        x[i + 1] *= alpha;
        x[i + 2] *= alpha;
        x[i + 3] *= alpha;
    }
    for (; i < n; ++i) x[i] *= alpha;
}

void XQLA_VectorScale(int32_t n, double alpha, double* x, int32_t incx) {
    if (n <= 0 || incx <= 0) return;
    if (incx == 1) {
        XQLA_VectorScaleUnit(n, x, alpha);
        return;
    }
    int64_t ix = 0;
    for (int32_t i = 0; i < n; ++i, ix += incx) x[ix] *= alpha;
}

void XQLA_VectorSwapUnit(int32_t n, double* x, double* y) {
    for (int32_t i = 0; i < n; ++i) {
        const double t = x[i];
        x[i] = y[i];
        y[i] = t;
    }
}

void XQLA_VectorSwap(int32_t n, double* x, int32_t incx, double* y, int32_t incy) {
    if (n <= 0) return;
    if (incx == 1 && incy == 1) {
        XQLA_VectorSwapUnit(n, x, y);
        return;
    }
    int64_t ix = Start(n, incx), iy = Start(n, incy);
    for (int32_t i = 0; i < n; ++i, ix += incx, iy += incy) {
        const double t = x[ix];
        x[ix] = y[iy];
        y[iy] = t;
    }
}

// ---------------------------------------------------------------------------------------------
// Matrix-vector kernels

void XQLA_MatrixVectorMultiply(int32_t transpose, int32_t m, int32_t n, double alpha, const double* A, int32_t lda,
                               const double* x, int32_t incx, double beta, double* y, int32_t incy) {
    if (m == 0 || n == 0 || (alpha == 0.0 && beta == 1.0)) return;
    const int32_t leny = transpose == 0 ? m : n;
    const int32_t lenx = transpose == 0 ? n : m;
    const int64_t ky = Start(leny, incy), kx = Start(lenx, incx);
    if (beta != 1.0) {
        int64_t iy = ky;
        if (beta == 0.0)
            for (int32_t i = 0; i < leny; ++i, iy += incy) y[iy] = 0.0;
        else
            for (int32_t i = 0; i < leny; ++i, iy += incy) y[iy] *= beta;
    }
    if (alpha == 0.0) return;
    if (transpose == 0) {
        // y_i += alpha * (row i of A) . x
        int64_t iy = ky;
        for (int32_t i = 0; i < m; ++i, iy += incy) {
            const double* row = A + static_cast<int64_t>(i) * lda;
            double t;
            if (incx == 1)
                t = XQLA_VectorDotUnit(n, row, x);
            else {
                t = 0.0;
                int64_t ix = kx;
                for (int32_t j = 0; j < n; ++j, ix += incx) t += row[j] * x[ix];
            }
            y[iy] += alpha * t;
        }
    } else {
        // y += alpha * sum_i x_i * (row i of A); with a contiguous y, four rows at a time so that y
        // is loaded and stored once per four rows.
        int64_t ix = kx;
        int32_t i = 0;
        if (incy == 1) {
            for (; i + 4 <= m; i += 4, ix += 4 * static_cast<int64_t>(incx)) {
                const double t0 = alpha * x[ix], t1 = alpha * x[ix + incx], t2 = alpha * x[ix + 2 * incx],
                             t3 = alpha * x[ix + 3 * incx];
                const double* r0 = A + static_cast<int64_t>(i) * lda;
                const double* r1 = r0 + lda;
                const double* r2 = r1 + lda;
                const double* r3 = r2 + lda;
                for (int32_t j = 0; j < n; ++j) y[j] += t0 * r0[j] + t1 * r1[j] + t2 * r2[j] + t3 * r3[j];
            }
        }
        for (; i < m; ++i, ix += incx) {
            const double t = alpha * x[ix];
            if (t == 0.0) continue;
            const double* row = A + static_cast<int64_t>(i) * lda;
            if (incy == 1) {
                int32_t j = 0;
                for (; j + 4 <= n; j += 4) {
                    y[j] += t * row[j];
                    y[j + 1] += t * row[j + 1];
                    y[j + 2] += t * row[j + 2];
                    y[j + 3] += t * row[j + 3];
                }
                for (; j < n; ++j) y[j] += t * row[j];
            } else {
                int64_t iy = ky;
                for (int32_t j = 0; j < n; ++j, iy += incy) y[iy] += t * row[j];
            }
        }
    }
}

void XQLA_RankOneUpdate(int32_t m, int32_t n, double alpha, const double* x, int32_t incx, const double* y,
                        int32_t incy, double* A, int32_t lda) {
    if (m == 0 || n == 0 || !(alpha != 0.0)) return;
    int64_t ix = Start(m, incx);
    const int64_t ky = Start(n, incy);
    for (int32_t i = 0; i < m; ++i, ix += incx) {
        if (x[ix] == 0.0) continue;
        const double t = alpha * x[ix];
        double* row = A + static_cast<int64_t>(i) * lda;
        if (incy == 1) {
            int32_t j = 0;
            for (; j + 4 <= n; j += 4) {
                row[j] += y[j] * t;
                row[j + 1] += y[j + 1] * t;
                row[j + 2] += y[j + 2] * t;
                row[j + 3] += y[j + 3] * t;
            }
            for (; j < n; ++j) row[j] += y[j] * t;
        } else {
            int64_t iy = ky;
            for (int32_t j = 0; j < n; ++j, iy += incy) row[j] += y[iy] * t;
        }
    }
}

void XQLA_TriangularMatrixVectorMultiply(int32_t part, int32_t transpose, int32_t diag, int32_t n, const double* A,
                                         int32_t lda, double* x, int32_t incx) {
    if (n == 0) return;
    if (incx != 1 && n >= 16 && n <= 512) {
        // A strided vector (a column of a row-major matrix) is worked on as a contiguous copy.
        double copy[512];
        const int64_t k0 = Start(n, incx);
        for (int32_t i = 0; i < n; ++i) copy[i] = x[k0 + static_cast<int64_t>(i) * incx];
        XQLA_TriangularMatrixVectorMultiply(part, transpose, diag, n, A, lda, copy, 1);
        for (int32_t i = 0; i < n; ++i) x[k0 + static_cast<int64_t>(i) * incx] = copy[i];
        return;
    }
    const bool unit = diag == 0;
    const int64_t kx = Start(n, incx);
    auto X = [&](int32_t i) -> double& { return x[kx + static_cast<int64_t>(i) * incx]; };
    auto a = [&](int32_t i, int32_t j) { return A[static_cast<int64_t>(i) * lda + j]; };
    if (transpose == 0) {
        if (part == 0) {
            // x_i = sum_{j>=i} A(i,j) x_j, top row first uses only later x.
            for (int32_t i = 0; i < n; ++i) {
                double t = unit ? X(i) : a(i, i) * X(i);
                if (incx == 1)
                    t += XQLA_VectorDotUnit(n - i - 1, A + static_cast<int64_t>(i) * lda + i + 1, x + i + 1);
                else
                    for (int32_t j = i + 1; j < n; ++j) t += a(i, j) * X(j);
                X(i) = t;
            }
        } else {
            for (int32_t i = n - 1; i >= 0; --i) {
                double t = unit ? X(i) : a(i, i) * X(i);
                if (incx == 1)
                    t += XQLA_VectorDotUnit(i, A + static_cast<int64_t>(i) * lda, x);
                else
                    for (int32_t j = 0; j < i; ++j) t += a(i, j) * X(j);
                X(i) = t;
            }
        }
    } else {
        if (part == 0) {
            // x := A^T x: x_j = sum_{i<=j} A(i,j) x_i, last first.
            for (int32_t j = n - 1; j >= 0; --j) {
                double t = unit ? X(j) : a(j, j) * X(j);
                for (int32_t i = 0; i < j; ++i) t += a(i, j) * X(i);
                X(j) = t;
            }
        } else {
            for (int32_t j = 0; j < n; ++j) {
                double t = unit ? X(j) : a(j, j) * X(j);
                for (int32_t i = j + 1; i < n; ++i) t += a(i, j) * X(i);
                X(j) = t;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Reflectors and rotations

namespace {
constexpr double kRfgSmall = 0x1p-970;  // safe minimum / eps
constexpr double kRfgBig = 0x1p970;
}  // namespace

void XQLA_ReflectorGenerate(int32_t n, double* alpha, double* x, int32_t incx, double* tau) {
    if (n <= 1) {
        *tau = 0.0;
        return;
    }
    double xnorm = XQLA_VectorNorm2(n - 1, x, incx);
    if (!(xnorm != 0.0)) {
        *tau = 0.0;
        return;
    }
    double beta = *alpha > 0.0 ? -XQLA_Hypot(*alpha, xnorm) : XQLA_Hypot(*alpha, xnorm);
    int knt = 0;
    if (std::fabs(beta) < kRfgSmall) {
        do {
            XQLA_VectorScale(n - 1, kRfgBig, x, incx);
            beta *= kRfgBig;
            *alpha *= kRfgBig;
            ++knt;
        } while (std::fabs(beta) < kRfgSmall && knt < 4 && !std::isnan(beta));
        xnorm = XQLA_VectorNorm2(n - 1, x, incx);
        beta = *alpha > 0.0 ? -XQLA_Hypot(*alpha, xnorm) : XQLA_Hypot(*alpha, xnorm);
    }
    *tau = (beta - *alpha) / beta;
    XQLA_VectorScale(n - 1, 1.0 / (*alpha - beta), x, incx);
    for (int j = 0; j < knt; ++j) beta *= kRfgSmall;
    *alpha = beta;
}

namespace {
// The number of leading elements of v up to its last nonzero.
int32_t TrimmedLength(int32_t len, const double* v, int32_t incv) {
    int64_t i = incv > 0 ? static_cast<int64_t>(incv) * (len - 1) : 0;
    while (len > 0 && v[i] == 0.0) {
        --len;
        i -= incv;
    }
    return len;
}
}  // namespace

void XQLA_ReflectorApplyLeft(int32_t m, int32_t n, const double* v, int32_t incv, double tau, double* C, int32_t ldc) {
    if (!(tau != 0.0)) return;
    const int32_t lastv = TrimmedLength(m, v, incv);
    if (lastv < 1 || n < 1) return;
    auto c = [&](int32_t i, int32_t j) { return C[static_cast<int64_t>(i) * ldc + j]; };
    int32_t lastc;
    if (c(0, n - 1) != 0.0 || c(lastv - 1, n - 1) != 0.0) {
        lastc = n;
    } else {
        lastc = 0;
        for (int32_t i = 0; i < lastv; ++i) {
            for (int32_t j = n - 1; j >= lastc; --j)
                if (c(i, j) != 0.0) {
                    lastc = j + 1;
                    break;
                }
            if (lastc == n) break;
        }
    }
    if (lastc == 0) return;
    constexpr int32_t kStack = 512;
    double stackWork[kStack];
    double* w = stackWork;
    double* heapWork = nullptr;
    if (lastc > kStack) {
        heapWork = XQLA_Alloc("XQLA_ReflectorApplyLeft", lastc);
        if (heapWork == nullptr) return;
        w = heapWork;
    }
    XQLA_MatrixVectorMultiply(1, lastv, lastc, 1.0, C, ldc, v, incv, 0.0, w, 1);
    XQLA_RankOneUpdate(lastv, lastc, -tau, v, incv, w, 1, C, ldc);
    XQLA_Free(heapWork);
}

void XQLA_ReflectorApplyRight(int32_t m, int32_t n, const double* v, int32_t incv, double tau, double* C, int32_t ldc) {
    if (!(tau != 0.0)) return;
    const int32_t lastv = TrimmedLength(n, v, incv);
    if (lastv < 1 || m < 1) return;
    auto c = [&](int32_t i, int32_t j) { return C[static_cast<int64_t>(i) * ldc + j]; };
    int32_t lastc;
    if (c(m - 1, 0) != 0.0 || c(m - 1, lastv - 1) != 0.0) {
        lastc = m;
    } else {
        lastc = 0;
        for (int32_t i = m - 1; i >= 0 && lastc == 0; --i)
            for (int32_t j = 0; j < lastv; ++j)
                if (c(i, j) != 0.0) {
                    lastc = i + 1;
                    break;
                }
    }
    if (lastc == 0) return;
    constexpr int32_t kStack = 512;
    double stackWork[kStack];
    double* w = stackWork;
    double* heapWork = nullptr;
    if (lastc > kStack) {
        heapWork = XQLA_Alloc("XQLA_ReflectorApplyRight", lastc);
        if (heapWork == nullptr) return;
        w = heapWork;
    }
    XQLA_MatrixVectorMultiply(0, lastc, lastv, 1.0, C, ldc, v, incv, 0.0, w, 1);
    XQLA_RankOneUpdate(lastc, lastv, -tau, w, 1, v, incv, C, ldc);
    XQLA_Free(heapWork);
}

void xqla_detail::ReflectorApplyZWork(int32_t side, int32_t m, int32_t n, int32_t l, const double* v, int32_t incv,
                                      double tau, double* C, int32_t ldc, double* w) {
    if (tau == 0.0) return;
    if (side == 0) {
        XQLA_VectorCopy(n, C, 1, w, 1);
        double* tail = C + static_cast<int64_t>(m - l) * ldc;
        XQLA_MatrixVectorMultiply(1, l, n, 1.0, tail, ldc, v, incv, 1.0, w, 1);
        XQLA_VectorAxpy(n, -tau, w, 1, C, 1);
        XQLA_RankOneUpdate(l, n, -tau, v, incv, w, 1, tail, ldc);
    } else {
        XQLA_VectorCopy(m, C, ldc, w, 1);
        double* tail = C + (n - l);
        XQLA_MatrixVectorMultiply(0, m, l, 1.0, tail, ldc, v, incv, 1.0, w, 1);
        XQLA_VectorAxpy(m, -tau, w, 1, C, ldc);
        XQLA_RankOneUpdate(m, l, -tau, w, 1, v, incv, tail, ldc);
    }
}

void XQLA_ReflectorApplyZ(int32_t side, int32_t m, int32_t n, int32_t l, const double* v, int32_t incv, double tau,
                          double* C, int32_t ldc) {
    if (tau == 0.0) return;
    double* w = XQLA_Alloc("XQLA_ReflectorApplyZ", side == 0 ? n : m);
    if (w == nullptr) return;
    xqla_detail::ReflectorApplyZWork(side, m, n, l, v, incv, tau, C, ldc, w);
    XQLA_Free(w);
}

void XQLA_RotationGenerate(double f, double g, double* cs, double* sn, double* r) {
    const double safmn2 = std::pow(2.0, std::trunc(std::log(0x1p-970) / std::log(2.0) / 2.0));
    const double safmx2 = 1.0 / safmn2;
    if (g == 0.0) {
        *cs = 1.0;
        *sn = 0.0;
        *r = f;
        return;
    }
    if (f == 0.0) {
        *cs = 0.0;
        *sn = 1.0;
        *r = g;
        return;
    }
    double f1 = f, g1 = g;
    double scale = std::fmax(std::fabs(f1), std::fabs(g1));
    // Every scaling loop is bounded: an infinite or NaN argument ends with NaN results instead
    // of looping forever (a finite argument needs at most 3 passes either way).
    constexpr int kMaxScalings = 8;
    if (scale >= safmx2) {
        int count = 0;
        do {
            ++count;
            f1 *= safmn2;
            g1 *= safmn2;
            scale = std::fmax(std::fabs(f1), std::fabs(g1));
        } while (scale >= safmx2 && count < kMaxScalings);
        double rr = std::sqrt(f1 * f1 + g1 * g1);
        *cs = f1 / rr;
        *sn = g1 / rr;
        if (scale >= safmx2) {
            *cs = *sn = rr = std::nan("");
        }
        for (int i = 0; i < count; ++i) rr *= safmx2;
        *r = rr;
    } else if (scale <= safmn2 || std::isnan(scale)) {
        int count = 0;
        if (!std::isnan(scale)) do {
                ++count;
                f1 *= safmx2;
                g1 *= safmx2;
                scale = std::fmax(std::fabs(f1), std::fabs(g1));
            } while (scale <= safmn2 && count < kMaxScalings);
        double rr = std::sqrt(f1 * f1 + g1 * g1);
        *cs = f1 / rr;
        *sn = g1 / rr;
        for (int i = 0; i < count; ++i) rr *= safmn2;
        *r = rr;
    } else {
        const double rr = std::sqrt(f1 * f1 + g1 * g1);
        *cs = f1 / rr;
        *sn = g1 / rr;
        *r = rr;
    }
    if (std::fabs(f) > std::fabs(g) && *cs < 0.0) {
        *cs = -*cs;
        *sn = -*sn;
        *r = -*r;
    }
}

void XQLA_RotationSequenceApply(int32_t side, int32_t pivot, int32_t direction, int32_t m, int32_t n, const double* c,
                                const double* s, double* A, int32_t lda) {
    if (m <= 0 || n <= 0) return;
    if (side < 0 || side > 1 || pivot < 0 || pivot > 2 || direction < 0 || direction > 1) return;
    auto a = [&](int32_t i, int32_t j) -> double& { return A[static_cast<int64_t>(i) * lda + j]; };
    if (side == 0) {
        // P acts on rows; each rotation combines two rows over all n columns.
        const int32_t z = m;
        auto rotateRows = [&](int32_t r1, int32_t r2, double ct, double st) {
            if (ct == 1.0 && st == 0.0) return;
            double* x = &a(r1, 0);
            double* y = &a(r2, 0);
            for (int32_t i = 0; i < n; ++i) {
                const double temp = y[i];
                y[i] = ct * temp - st * x[i];
                x[i] = st * temp + ct * x[i];
            }
        };
        auto rotateRowsBottom = [&](int32_t r1, int32_t r2, double ct, double st) {
            if (ct == 1.0 && st == 0.0) return;
            double* x = &a(r1, 0);
            double* y = &a(r2, 0);
            for (int32_t i = 0; i < n; ++i) {
                const double temp = x[i];
                x[i] = st * y[i] + ct * temp;
                y[i] = ct * y[i] - st * temp;
            }
        };
        if (pivot == 0) {
            if (direction == 0)
                for (int32_t j = 0; j < z - 1; ++j) rotateRows(j, j + 1, c[j], s[j]);
            else
                for (int32_t j = z - 2; j >= 0; --j) rotateRows(j, j + 1, c[j], s[j]);
        } else if (pivot == 1) {
            if (direction == 0)
                for (int32_t j = 1; j < z; ++j) rotateRows(0, j, c[j - 1], s[j - 1]);
            else
                for (int32_t j = z - 1; j >= 1; --j) rotateRows(0, j, c[j - 1], s[j - 1]);
        } else {
            if (direction == 0)
                for (int32_t j = 0; j < z - 1; ++j) rotateRowsBottom(j, z - 1, c[j], s[j]);
            else
                for (int32_t j = z - 2; j >= 0; --j) rotateRowsBottom(j, z - 1, c[j], s[j]);
        }
    } else {
        const int32_t z = n;
        auto rotateCols = [&](int32_t c1, int32_t c2, double ct, double st) {
            if (ct == 1.0 && st == 0.0) return;
            for (int32_t i = 0; i < m; ++i) {
                double& x = a(i, c1);
                double& y = a(i, c2);
                const double temp = y;
                y = ct * temp - st * x;
                x = st * temp + ct * x;
            }
        };
        auto rotateColsBottom = [&](int32_t c1, int32_t c2, double ct, double st) {
            if (ct == 1.0 && st == 0.0) return;
            for (int32_t i = 0; i < m; ++i) {
                double& x = a(i, c1);
                double& y = a(i, c2);
                const double temp = x;
                x = st * y + ct * temp;
                y = ct * y - st * temp;
            }
        };
        if (pivot == 0) {
            if (direction == 0)
                for (int32_t j = 0; j < z - 1; ++j) rotateCols(j, j + 1, c[j], s[j]);
            else
                for (int32_t j = z - 2; j >= 0; --j) rotateCols(j, j + 1, c[j], s[j]);
        } else if (pivot == 1) {
            if (direction == 0)
                for (int32_t j = 1; j < z; ++j) rotateCols(0, j, c[j - 1], s[j - 1]);
            else
                for (int32_t j = z - 1; j >= 1; --j) rotateCols(0, j, c[j - 1], s[j - 1]);
        } else {
            if (direction == 0)
                for (int32_t j = 0; j < z - 1; ++j) rotateColsBottom(j, z - 1, c[j], s[j]);
            else
                for (int32_t j = z - 2; j >= 0; --j) rotateColsBottom(j, z - 1, c[j], s[j]);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Other kernels

double XQLA_Hypot(double x, double y) {
    const double xa = std::fabs(x), ya = std::fabs(y);
    const double w = std::fmax(xa, ya);
    const double z = std::fmin(xa, ya);
    if (!(z != 0.0) || std::isnan(x) || std::isnan(y)) {
        if (std::isnan(x) || std::isnan(y)) return std::nan("");
        return w;
    }
    const double q = z / w;
    return w * std::sqrt(1.0 + q * q);
}

double XQLA_ComplexDivideStep(double a, double b, double c, double d, double r, double t) {
    if (r != 0.0) {
        const double br = b * r;
        if (br != 0.0) return (a + br) * t;
        return a * t + (b * t) * r;
    }
    return (a + d * (b / c)) * t;
}

void XQLA_ComplexDivide(double a, double b, double c, double d, double* p, double* q) {
    const double bs = 2.0;
    const double ov = DBL_MAX;
    const double un = 0x1p-1022;
    const double eps = 0x1p-52;
    const double be = bs / (eps * eps);
    double aa = a, bb = b, cc = c, dd = d;
    const double ab = std::fmax(std::fabs(a), std::fabs(b));
    const double cd = std::fmax(std::fabs(c), std::fabs(d));
    double s = 1.0;
    if (ab >= 0.5 * ov) {
        aa *= 0.5;
        bb *= 0.5;
        s *= 2.0;
    }
    if (cd >= 0.5 * ov) {
        cc *= 0.5;
        dd *= 0.5;
        s *= 0.5;
    }
    const double small = un * bs / eps;  // 2^-969
    if (ab <= small) {
        aa *= be;
        bb *= be;
        s /= be;
    }
    if (cd <= small) {
        cc *= be;
        dd *= be;
        s *= be;
    }
    double pp, qq;
    if (std::fabs(cc) < std::fabs(dd)) {
        const double r = cc / dd;
        const double t = 1.0 / (dd + cc * r);
        pp = XQLA_ComplexDivideStep(bb, aa, dd, cc, r, t);
        qq = -XQLA_ComplexDivideStep(aa, -bb, dd, cc, r, t);
    } else {
        const double r = dd / cc;
        const double t = 1.0 / (cc + dd * r);
        pp = XQLA_ComplexDivideStep(aa, bb, cc, dd, r, t);
        qq = XQLA_ComplexDivideStep(bb, -aa, cc, dd, r, t);
    }
    *p = pp * s;
    *q = qq * s;
}

void XQLA_MatrixCopy(int32_t part, int32_t m, int32_t n, const double* A, int32_t lda, double* B, int32_t ldb) {
    if (n < 1) return;
    for (int32_t i = 0; i < m; ++i) {
        const double* a = A + static_cast<int64_t>(i) * lda;
        double* b = B + static_cast<int64_t>(i) * ldb;
        if (part == 0) {
            for (int32_t j = i; j < n; ++j) b[j] = a[j];
        } else if (part == 1) {
            const int32_t last = i < n - 1 ? i : n - 1;
            for (int32_t j = 0; j <= last; ++j) b[j] = a[j];
        } else {
            XQLA_VectorCopyUnit(n, a, b);
        }
    }
}

void XQLA_MatrixSet(int32_t part, int32_t m, int32_t n, double alpha, double beta, double* A, int32_t lda) {
    for (int32_t i = 0; i < m; ++i) {
        double* a = A + static_cast<int64_t>(i) * lda;
        if (part == 0) {
            for (int32_t j = i + 1; j < n; ++j) a[j] = alpha;
        } else if (part == 1) {
            for (int32_t j = 0; j < i && j < n; ++j) a[j] = alpha;
        } else if (part == 2) {
            for (int32_t j = 0; j < n; ++j) a[j] = alpha;
        }
    }
    const int32_t k = m < n ? m : n;
    for (int32_t i = 0; i < k; ++i) A[static_cast<int64_t>(i) * lda + i] = beta;
}

void XQLA_RowInterchanges(int32_t n, double* A, int32_t lda, int32_t k1, int32_t k2, const int32_t* ipiv,
                          int32_t incx) {
    if (incx == 0) return;
    const int32_t step = incx < 0 ? -incx : incx;
    auto swapRows = [&](int32_t i) {
        const int32_t p = ipiv[k1 + (i - k1) * step];
        if (p != i) XQLA_VectorSwapUnit(n, A + static_cast<int64_t>(i) * lda, A + static_cast<int64_t>(p) * lda);
    };
    if (incx > 0)
        for (int32_t i = k1; i <= k2; ++i) swapRows(i);
    else
        for (int32_t i = k2; i >= k1; --i) swapRows(i);
}

double XQLA_Norm(int32_t kind, int32_t m, int32_t n, const double* A, int32_t lda) {
    if (m == 0 || n == 0) return 0.0;
    auto a = [&](int32_t i, int32_t j) { return A[static_cast<int64_t>(i) * lda + j]; };
    double value = 0.0;
    auto take = [&](double candidate) {
        if (!(value >= candidate)) value = candidate;
    };
    switch (kind) {
        case 0:
            for (int32_t i = 0; i < m; ++i)
                for (int32_t j = 0; j < n; ++j) take(std::fabs(a(i, j)));
            return value;
        case 1:
            for (int32_t j = 0; j < n; ++j) {
                double sum = 0.0;
                for (int32_t i = 0; i < m; ++i) sum += std::fabs(a(i, j));
                take(sum);
            }
            return value;
        case 2: {
            double* work = XQLA_Alloc("Norm", m);
            if (work == nullptr) return 0.0;
            for (int32_t i = 0; i < m; ++i) {
                double sum = 0.0;
                for (int32_t j = 0; j < n; ++j) sum += std::fabs(a(i, j));
                work[i] = sum;
            }
            for (int32_t i = 0; i < m; ++i) take(work[i]);
            XQLA_Free(work);
            return value;
        }
        case 3: {
            double scale = 0.0, sum = 1.0;
            for (int32_t i = 0; i < m; ++i)
                for (int32_t j = 0; j < n; ++j) {
                    const double absxi = std::fabs(a(i, j));
                    if (absxi > 0.0 || std::isnan(absxi)) {
                        if (scale < absxi) {
                            const double q = scale / absxi;
                            sum = 1.0 + sum * q * q;
                            scale = absxi;
                        } else {
                            const double q = absxi / scale;
                            sum += q * q;
                        }
                    }
                }
            return scale * std::sqrt(sum);
        }
        default:
            return 0.0;
    }
}

void XQLA_ConditionEstimateStep(int32_t job, int32_t j, const double* x, double sest, const double* w, int32_t incw,
                                double gamma, double* sestpr, double* s, double* c) {
    if (job != 1 && job != 2) return;
    const double eps = 0x1p-52;
    const double alpha = XQLA_VectorDot(j, x, 1, w, incw);
    const double absalp = std::fabs(alpha), absgam = std::fabs(gamma), absest = std::fabs(sest);
    auto sign = [](double v) { return v > 0.0 ? 1.0 : -1.0; };
    if (job == 1) {
        if (sest == 0.0) {
            const double s1 = std::fmax(absgam, absalp);
            if (s1 == 0.0) {
                *s = 0.0;
                *c = 1.0;
                *sestpr = 0.0;
            } else {
                double ss = alpha / s1, cc = gamma / s1;
                const double t = std::sqrt(ss * ss + cc * cc);
                *s = ss / t;
                *c = cc / t;
                *sestpr = s1 * t;
            }
            return;
        }
        if (absgam <= eps * absest) {
            *s = 1.0;
            *c = 0.0;
            const double t = std::fmax(absest, absalp);
            const double s1 = absest / t, s2 = absalp / t;
            *sestpr = t * std::sqrt(s1 * s1 + s2 * s2);
            return;
        }
        if (absalp <= eps * absest) {
            if (absgam <= absest) {
                *s = 1.0;
                *c = 0.0;
                *sestpr = absest;
            } else {
                *s = 0.0;
                *c = 1.0;
                *sestpr = absgam;
            }
            return;
        }
        if (absest <= eps * absalp || absest <= eps * absgam) {
            if (absgam <= absalp) {
                const double t = absgam / absalp;
                double ss = std::sqrt(1.0 + t * t);
                *sestpr = absalp * ss;
                *c = (gamma / absalp) / ss;
                *s = sign(alpha) / ss;
            } else {
                const double t = absalp / absgam;
                double cc = std::sqrt(1.0 + t * t);
                *sestpr = absgam * cc;
                *s = (alpha / absgam) / cc;
                *c = sign(gamma) / cc;
            }
            return;
        }
        const double zeta1 = alpha / absest, zeta2 = gamma / absest;
        const double b = (1.0 - zeta1 * zeta1 - zeta2 * zeta2) * 0.5;
        const double cc = zeta1 * zeta1;
        double t;
        if (b > 0.0)
            t = cc / (b + std::sqrt(b * b + cc));
        else
            t = std::sqrt(b * b + cc) - b;
        const double sine = -zeta1 / t;
        const double cosine = -zeta2 / (1.0 + t);
        const double tmp = std::sqrt(sine * sine + cosine * cosine);
        *s = sine / tmp;
        *c = cosine / tmp;
        *sestpr = std::sqrt(t + 1.0) * absest;
        return;
    }
    // job 2: smallest singular value
    if (sest == 0.0) {
        *sestpr = 0.0;
        double sine, cosine;
        if (std::fmax(absgam, absalp) == 0.0) {
            sine = 1.0;
            cosine = 0.0;
        } else {
            sine = -gamma;
            cosine = alpha;
        }
        const double s1 = std::fmax(std::fabs(sine), std::fabs(cosine));
        sine /= s1;
        cosine /= s1;
        const double tmp = std::sqrt(sine * sine + cosine * cosine);
        *s = sine / tmp;
        *c = cosine / tmp;
        return;
    }
    if (absgam <= eps * absest) {
        *s = 0.0;
        *c = 1.0;
        *sestpr = absgam;
        return;
    }
    if (absalp <= eps * absest) {
        if (absgam <= absest) {
            *s = 0.0;
            *c = 1.0;
            *sestpr = absgam;
        } else {
            *s = 1.0;
            *c = 0.0;
            *sestpr = absest;
        }
        return;
    }
    if (absest <= eps * absalp || absest <= eps * absgam) {
        if (absgam <= absalp) {
            const double t = absgam / absalp;
            const double cc = std::sqrt(1.0 + t * t);
            *sestpr = absest * (t / cc);
            *s = -(gamma / absalp) / cc;
            *c = sign(alpha) / cc;
        } else {
            const double t = absalp / absgam;
            const double ss = std::sqrt(1.0 + t * t);
            *sestpr = absest / ss;
            *c = (alpha / absgam) / ss;
            *s = -sign(gamma) / ss;
        }
        return;
    }
    const double zeta1 = alpha / absest, zeta2 = gamma / absest;
    const double norma =
        std::fmax(1.0 + zeta1 * zeta1 + std::fabs(zeta1 * zeta2), std::fabs(zeta1 * zeta2) + zeta2 * zeta2);
    const double test = 1.0 + 2.0 * (zeta1 - zeta2) * (zeta1 + zeta2);
    double sine, cosine;
    if (test >= 0.0) {
        const double b = (zeta1 * zeta1 + zeta2 * zeta2 + 1.0) * 0.5;
        const double cc = zeta2 * zeta2;
        const double t = cc / (b + std::sqrt(std::fabs(b * b - cc)));
        sine = zeta1 / (1.0 - t);
        cosine = -zeta2 / t;
        *sestpr = std::sqrt(t + 4.0 * eps * eps * norma) * absest;
    } else {
        const double b = (zeta2 * zeta2 + zeta1 * zeta1 - 1.0) * 0.5;
        const double cc = zeta1 * zeta1;
        double t;
        if (b >= 0.0)
            t = -cc / (b + std::sqrt(b * b + cc));
        else
            t = b - std::sqrt(b * b + cc);
        sine = -zeta1 / t;
        cosine = -zeta2 / (1.0 + t);
        *sestpr = std::sqrt(1.0 + t + 4.0 * eps * eps * norma) * absest;
    }
    const double tmp = std::sqrt(sine * sine + cosine * cosine);
    *s = sine / tmp;
    *c = cosine / tmp;
}
