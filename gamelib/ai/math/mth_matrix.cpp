#include "gamelib/ai/math/mth_matrix.h"

#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/base/heap/heap.h"
#include "gamelib/ai/math/mth_scratch.h"

inline namespace MTH_NUMERIC_NAMESPACE {

namespace {

constexpr float kRankEpsilon = 1.1920929e-7f;  // 2^-23

}  // namespace

float MTH_Dot(const float* a, const float* b, uint32_t n) {
    // Lanes x (and y while eight or more elements remain) accumulate element i + lane; the
    // fold order at the end is part of the result. The SSE form does the same operations in the
    // same order as the scalar form, so both give the same bits.
#if defined(__SSE2__)
    __m128 x = _mm_setzero_ps();
    __m128 y = _mm_setzero_ps();
    uint32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        x = _mm_add_ps(x, _mm_mul_ps(_mm_loadu_ps(a + i), _mm_loadu_ps(b + i)));
        y = _mm_add_ps(y, _mm_mul_ps(_mm_loadu_ps(a + i + 4), _mm_loadu_ps(b + i + 4)));
    }
    if (i + 4 <= n) {
        x = _mm_add_ps(x, _mm_mul_ps(_mm_loadu_ps(a + i), _mm_loadu_ps(b + i)));
        i += 4;
    }
    alignas(16) float l[4];
    _mm_store_ps(l, _mm_add_ps(x, y));
    // The last partial group, masked: lanes past the end add nothing (and no y lane is added
    // again: x + y was folded lane by lane above, exactly as the scalar form does).
    if (i < n) l[0] = l[0] + a[i] * b[i];
    if (i + 1 < n) l[1] = l[1] + a[i + 1] * b[i + 1];
    if (i + 2 < n) l[2] = l[2] + a[i + 2] * b[i + 2];
    const float low = l[0] + l[1];
    const float high = l[2] + l[3];
    return low + high;
#else
    float x0 = 0.0f, x1 = 0.0f, x2 = 0.0f, x3 = 0.0f;
    float y0 = 0.0f, y1 = 0.0f, y2 = 0.0f, y3 = 0.0f;
    uint32_t i = 0;
    for (; i + 8 <= n; i += 8) {
        x0 += a[i] * b[i];
        x1 += a[i + 1] * b[i + 1];
        x2 += a[i + 2] * b[i + 2];
        x3 += a[i + 3] * b[i + 3];
        y0 += a[i + 4] * b[i + 4];
        y1 += a[i + 5] * b[i + 5];
        y2 += a[i + 6] * b[i + 6];
        y3 += a[i + 7] * b[i + 7];
    }
    if (i + 4 <= n) {
        x0 += a[i] * b[i];
        x1 += a[i + 1] * b[i + 1];
        x2 += a[i + 2] * b[i + 2];
        x3 += a[i + 3] * b[i + 3];
        i += 4;
    }
    float l0 = x0 + y0;
    float l1 = x1 + y1;
    const float l2 = x2 + y2;
    const float l3 = x3 + y3;
    if (i < n) l0 = l0 + a[i] * b[i];
    if (i + 1 < n) l1 = l1 + a[i + 1] * b[i + 1];
    float l2t = l2;
    if (i + 2 < n) l2t = l2 + a[i + 2] * b[i + 2];
    const float low = l0 + l1;
    const float high = l2t + l3;
    return low + high;
#endif
}

float MTH_VectorSumSquares(const MTH_VECTOR* v) { return MTH_Dot(v->data, v->data, v->count); }

float MTH_VectorMaxAbs(const MTH_VECTOR* v) {
    float best = 0.0f;
    for (uint32_t i = 0; i < v->count; ++i) {
        const float a = std::fabs(v->data[i]);
        if (a > best) best = a;
    }
    return best;
}

void MTH_MatrixTransposeTimesVector(MTH_VECTOR* out, const MTH_VECTOR* v, const MTH_MATRIX* m) {
    const uint32_t cols = m->cols;
    const uint32_t padded = MTH_RoundUp4(cols);
    float* o = out->data;
    for (uint32_t c = 0; c < padded; ++c) o[c] = 0.0f;
    for (uint32_t r = 0; r < m->rows; ++r) {
        const float* row = MTH_Row(*m, r);
        const float w = v->data[r];
        for (uint32_t c = 0; c < cols; ++c) o[c] += row[c] * w;
    }
}

void MTH_MatrixScaleColumns(MTH_MATRIX* m, const MTH_VECTOR* s) {
    for (uint32_t r = 0; r < m->rows; ++r) {
        float* row = MTH_Row(*m, r);
        for (uint32_t c = 0; c < m->cols; ++c) row[c] *= s->data[c];
    }
}

void MTH_MatrixTimesTranspose(MTH_PACKED_TRIANGLE* out, const MTH_MATRIX* m) {
    out->n = m->rows;
    for (uint32_t i = 0; i < m->rows; ++i) {
        const float* ri = MTH_Row(*m, i);
        float* dst = out->data + MTH_PackedRowOffset(i);
        for (uint32_t j = 0; j <= i; ++j) dst[j] = MTH_Dot(ri, MTH_Row(*m, j), m->cols);
    }
}

MTH_QR* MTH_MatrixDecomposeQR(MTH_QR* qr, const MTH_MATRIX* m, float* rdiag) {
    qr->data = m->data;
    qr->rows = m->rows;
    qr->cols = m->cols;
    qr->stride = m->stride;
    qr->rdiag = rdiag;
    qr->rankDeficient = 0;
    const uint32_t cols = m->cols;
    for (uint32_t i = 0; i < m->rows; ++i) {
        float* ri = MTH_Row(*m, i);
        float norm = i < cols ? std::sqrt(MTH_Dot(ri + i, ri + i, cols - i)) : 0.0f;
        if (!(norm >= kRankEpsilon)) {
            qr->rankDeficient = 1;
            rdiag[i] = 0.0f;
            continue;
        }
        if (ri[i] < 0.0f) norm = -norm;
        for (uint32_t c = i; c < cols; ++c) ri[c] /= norm;
        ri[i] += 1.0f;
        for (uint32_t j = i + 1; j < m->rows; ++j) {
            float* rj = MTH_Row(*m, j);
            const float f = MTH_Dot(ri + i, rj + i, cols - i) / ri[i];
            for (uint32_t c = i; c < cols; ++c) rj[c] -= f * ri[c];
        }
        rdiag[i] = -norm;
    }
    return qr;
}

void MTH_MatrixSolveMinNorm(const MTH_QR* qr, MTH_VECTOR* out, const MTH_VECTOR* rhs) {
    const MTH_MATRIX m{qr->data, qr->rows, qr->cols, qr->stride};
    const uint32_t cols = qr->cols;
    const uint32_t rows = qr->rows < cols ? qr->rows : cols;
    float* y = out->data;
    for (uint32_t i = 0; i < rows; ++i) {
        const float* ri = MTH_Row(m, i);
        y[i] = qr->rdiag[i] == 0.0f ? 0.0f : (rhs->data[i] - MTH_Dot(ri, y, i)) / qr->rdiag[i];
    }
    for (uint32_t i = rows; i < MTH_RoundUp4(cols); ++i) y[i] = 0.0f;
    for (uint32_t n = rows; n-- > 0;) {
        const float* rn = MTH_Row(m, n);
        float s = MTH_Dot(rn + n, y + n, cols - n);
        if (rn[n] != 0.0f) s /= rn[n];
        for (uint32_t c = n; c < cols; ++c) y[c] -= s * rn[c];
    }
}

void MTH_MatrixSolveLeastSquares(const MTH_QR* qr, MTH_VECTOR* out, const MTH_VECTOR* rhs, float* b) {
    const MTH_MATRIX m{qr->data, qr->rows, qr->cols, qr->stride};
    const uint32_t cols = qr->cols;
    const uint32_t rows = qr->rows < cols ? qr->rows : cols;
    std::memcpy(b, rhs->data, sizeof(float) * cols);
    // A row the decomposition left alone (rank deficiency) has no reflection and gives the
    // component 0, as the minimum-norm solve does, instead of dividing by zero.
    for (uint32_t j = 0; j < rows; ++j) {
        if (qr->rdiag[j] == 0.0f) continue;
        const float* rj = MTH_Row(m, j);
        const float s = MTH_Dot(rj + j, b + j, cols - j) / rj[j];
        for (uint32_t c = j; c < cols; ++c) b[c] -= s * rj[c];
    }
    for (uint32_t j = rows; j-- > 0;) {
        const float* rj = MTH_Row(m, j);
        b[j] = qr->rdiag[j] == 0.0f ? 0.0f : b[j] / qr->rdiag[j];
        for (uint32_t k = 0; k < j; ++k) b[k] -= rj[k] * b[j];
    }
    for (uint32_t j = 0; j < qr->rows; ++j) out->data[j] = j < rows ? b[j] : 0.0f;
}

void MTH_MatrixSolveLeastSquares(const MTH_QR* qr, MTH_VECTOR* out, const MTH_VECTOR* rhs) {
    constexpr uint32_t kStackFloats = 1024;
    if (qr->cols <= kStackFloats) {
        alignas(16) float local[kStackFloats];
        MTH_MatrixSolveLeastSquares(qr, out, rhs, local);
        return;
    }
    MTH_SCRATCH_SCOPE scratch;
    float* b = static_cast<float*>(scratch.Get(sizeof(float) * MTH_RoundUp4(qr->cols)));
    if (b == nullptr) {
        for (uint32_t j = 0; j < qr->rows; ++j) out->data[j] = 0.0f;
        return;
    }
    MTH_MatrixSolveLeastSquares(qr, out, rhs, b);
}

int MTH_PackedCholesky(MTH_PACKED_TRIANGLE* a) {
    for (uint32_t i = 0; i < a->n; ++i) {
        float* li = a->data + MTH_PackedRowOffset(i);
        for (uint32_t j = 0; j < i; ++j) {
            const float* lj = a->data + MTH_PackedRowOffset(j);
            li[j] = (li[j] - MTH_Dot(li, lj, j)) / lj[j];
        }
        li[i] = std::sqrt(li[i] - MTH_Dot(li, li, i));
    }
    return 1;
}

void MTH_PackedCholeskySolve(MTH_VECTOR* out, const MTH_VECTOR* b, const MTH_PACKED_TRIANGLE* l) {
    const uint32_t n = l->n;
    float* x = out->data;
    for (uint32_t j = 0; j < n; ++j) {
        const float* lj = l->data + MTH_PackedRowOffset(j);
        const float diag = lj[j];
        const float rest = b->data[j] - MTH_Dot(lj, x, j);
        x[j] = diag == 0.0f ? 0.0f : rest / diag;
    }
    for (uint32_t j = n; j-- > 0;) {
        float s = x[j];
        for (uint32_t k = j + 1; k < n; ++k) s -= l->data[MTH_PackedRowOffset(k) + j] * x[k];
        const float diag = l->data[MTH_PackedRowOffset(j) + j];
        x[j] = diag == 0.0f ? 0.0f : s / diag;
    }
}

void MTH_PackedInverseFromCholesky(MTH_MATRIX* out, const MTH_REVERSED_FACTOR* u) {
    const uint32_t n = u->n;
    auto at = [u, n](uint32_t k, uint32_t c) { return u->data + MTH_PackedReversedIndex(n, u->p, k, c); };
    for (uint32_t r = 0; r < out->rows; ++r) std::memset(MTH_Row(*out, r), 0, sizeof(float) * out->cols);
    for (uint32_t i = n; i-- > 0;) {
        float* xi = MTH_Row(*out, i);
        for (uint32_t j = i + 1; j-- > 0;) {
            float s = i == j ? 1.0f / *at(i, i) : 0.0f;
            s -= MTH_Dot(at(j, j + 1), xi + j + 1, n - j - 1);
            xi[j] = s / *at(j, j);
        }
        for (uint32_t c = 0; c < i; ++c) MTH_Row(*out, c)[i] = xi[c];
    }
}

void MTH_MatrixMultiplyAccumulate(uint32_t m, uint32_t n, uint32_t k, float alpha, const float* a, uint32_t aStride,
                                  const float* b, uint32_t bStride, float beta, float* c, uint32_t cStride) {
    if ((aStride | bStride | cStride) % 16u != 0) return;
    if (aStride < 4u * k || bStride < 4u * n || cStride < 4u * n) return;
    if (((reinterpret_cast<uintptr_t>(a) | reinterpret_cast<uintptr_t>(b) | reinterpret_cast<uintptr_t>(c)) & 15u) != 0)
        return;
    const uint32_t width = MTH_RoundUp4(n);
    for (uint32_t r = 0; r < m; ++r) {
        float* cr = reinterpret_cast<float*>(reinterpret_cast<char*>(c) + static_cast<uint64_t>(r) * cStride);
        const float* ar =
            reinterpret_cast<const float*>(reinterpret_cast<const char*>(a) + static_cast<uint64_t>(r) * aStride);
        if (beta != 0.0f) {
            for (uint32_t j = 0; j < width; ++j) cr[j] *= beta;
        } else {
            for (uint32_t j = 0; j < width; ++j) cr[j] = 0.0f;
        }
        for (uint32_t kk = 0; kk < k; ++kk) {
            float w = ar[kk];
            if (alpha != 1.0f) w *= alpha;
            if (w == 0.0f) continue;
            const float* br =
                reinterpret_cast<const float*>(reinterpret_cast<const char*>(b) + static_cast<uint64_t>(kk) * bStride);
            for (uint32_t j = 0; j < width; ++j) cr[j] += w * br[j];
        }
    }
}

void MTH_HeapMatrixAllocate(MTH_HEAP_MATRIX* matrix, XQHEAPINTERFACE* heap, uint32_t rows, uint32_t cols) {
    MTH_HeapMatrixRelease(matrix);
    const uint64_t bytes = static_cast<uint64_t>(rows) * cols * 4u + 4u;
    void* block = XQHeap_Allocate(heap, bytes, 0, 0, 0xB8092621u, 22, 0);
    if (block == nullptr) return;
    *static_cast<int32_t*>(block) = 1;
    matrix->block = block;
    matrix->data = reinterpret_cast<float*>(static_cast<char*>(block) + 4);
    matrix->rows = rows;
    matrix->cols = cols;
    matrix->stride = 4u * cols;
    matrix->elementSize = 4;
}

int MTH_HeapMatrixRelease(MTH_HEAP_MATRIX* matrix) {
    if (matrix->block != nullptr) {
        int32_t* count = static_cast<int32_t*>(matrix->block);
        if (--*count == 0) XQHeap_Free(matrix->block);
    }
    *matrix = MTH_HEAP_MATRIX{nullptr, nullptr, 0, 0, 0, 0};
    return 0;
}

}  // namespace MTH_NUMERIC_NAMESPACE
