#pragma once
// Small dense linear algebra on 32-bit floats: padded vector and row-major matrix views, the
// products a least-squares solver needs, Householder QR with minimum-norm and least-squares
// solves, Cholesky in packed storage with its solve, the symmetric inverse from a Cholesky factor
// and a reference-counted heap matrix. Storage is laid out in groups of four floats.
//
// Inner products run four lanes at a time: two four-lane accumulators while eight or more
// elements remain, then one; the accumulators are added lane by lane, the last partial group
// joins its lanes, and the lanes fold as (l0 + l1) + (l2 + l3). That order is fixed in code the
// compiler may not reassociate (no fast-math, no contraction), so every build computes the same
// bits.

#include <cstdint>

struct XQHEAPINTERFACE;

// The numeric kernels live in an inline namespace so that the tests can link a second,
// unoptimised copy under another name and prove that both builds compute the same bits.
#ifndef MTH_NUMERIC_NAMESPACE
#define MTH_NUMERIC_NAMESPACE numeric
#endif

// A view of count floats, 16-byte aligned, with storage for count rounded up to four.
struct MTH_VECTOR {
    float* data;
    uint32_t count;
};

// A view of a row-major matrix; stride is the distance in bytes between rows, a multiple of 16.
struct MTH_MATRIX {
    float* data;
    uint32_t rows;
    uint32_t cols;
    uint32_t stride;
};

// The lower triangle of a symmetric n x n matrix, row k holding elements 0..k padded to four.
struct MTH_PACKED_TRIANGLE {
    float* data;
    uint32_t n;
};

// The transpose U of a Cholesky factor stored for the physics runtime: rows in reverse order,
// each right-aligned in its group of four (see MTH_PackedReversedIndex).
struct MTH_REVERSED_FACTOR {
    uint32_t n;
    uint32_t p;  // (-n) mod 4
    float* data;
};

struct MTH_QR {
    float* data;
    uint32_t rows;
    uint32_t cols;
    uint32_t stride;
    float* rdiag;
    uint32_t rankDeficient;
};

struct MTH_HEAP_MATRIX {
    float* data;
    void* block;  // first 32-bit word: the reference count
    uint32_t rows;
    uint32_t cols;
    uint32_t stride;
    uint32_t elementSize;
};

inline uint32_t MTH_RoundUp4(uint32_t n) { return (n + 3u) & ~3u; }
// Bytes between rows of a matrix with cols columns stored back to back.
inline uint32_t MTH_PaddedStride(uint32_t cols) { return MTH_RoundUp4(cols) * 4u; }
inline float* MTH_Row(const MTH_MATRIX& m, uint32_t r) {
    return reinterpret_cast<float*>(reinterpret_cast<char*>(m.data) + static_cast<uint64_t>(r) * m.stride);
}
// Offset in floats of row k of a packed triangle, and the storage of a triangle of size n.
inline uint32_t MTH_PackedRowOffset(uint32_t k) {
    const uint32_t q = k >> 2;
    return 8u * q * (q + 1u) + (k & 3u) * 4u * (q + 1u);
}
inline uint32_t MTH_PackedSize(uint32_t n) { return MTH_PackedRowOffset(n); }
// Offset in floats of U[k][c] (c >= k) in a reversed transposed factor.
inline uint32_t MTH_PackedReversedIndex(uint32_t n, uint32_t p, uint32_t k, uint32_t c) {
    const uint32_t d = n + p - 1u - k;
    return MTH_PackedRowOffset(d) - 4u * p + 3u - (d & 3u) + (c - k);
}
inline uint32_t MTH_PackedReversedSize(uint32_t n, uint32_t p) { return MTH_PackedRowOffset(n + p) - 4u * p; }

inline namespace MTH_NUMERIC_NAMESPACE {

// The four-lane inner product of a[0..n) and b[0..n) in the fixed lane order.
float MTH_Dot(const float* a, const float* b, uint32_t n);

float MTH_VectorSumSquares(const MTH_VECTOR* v);
float MTH_VectorMaxAbs(const MTH_VECTOR* v);
// out (cols entries, padding lanes written 0) = M^T v, v of rows entries.
void MTH_MatrixTransposeTimesVector(MTH_VECTOR* out, const MTH_VECTOR* v, const MTH_MATRIX* m);
void MTH_MatrixScaleColumns(MTH_MATRIX* m, const MTH_VECTOR* s);
// out = M M^T for a matrix whose rows are back to back; padding columns are ignored.
void MTH_MatrixTimesTranspose(MTH_PACKED_TRIANGLE* out, const MTH_MATRIX* m);
MTH_QR* MTH_MatrixDecomposeQR(MTH_QR* qr, const MTH_MATRIX* m, float* rdiag);
void MTH_MatrixSolveMinNorm(const MTH_QR* qr, MTH_VECTOR* out, const MTH_VECTOR* rhs);
// Least squares for a matrix stored transposed (rows the unknowns, cols the equations); `scratch`
// holds cols floats. The overload without scratch uses the stack for up to 1024 equations and the
// thread's scratch arena beyond.
void MTH_MatrixSolveLeastSquares(const MTH_QR* qr, MTH_VECTOR* out, const MTH_VECTOR* rhs, float* scratch);
void MTH_MatrixSolveLeastSquares(const MTH_QR* qr, MTH_VECTOR* out, const MTH_VECTOR* rhs);
int MTH_PackedCholesky(MTH_PACKED_TRIANGLE* a);
void MTH_PackedCholeskySolve(MTH_VECTOR* out, const MTH_VECTOR* b, const MTH_PACKED_TRIANGLE* l);
void MTH_PackedInverseFromCholesky(MTH_MATRIX* out, const MTH_REVERSED_FACTOR* u);
void MTH_MatrixMultiplyAccumulate(uint32_t m, uint32_t n, uint32_t k, float alpha, const float* a, uint32_t aStride,
                                  const float* b, uint32_t bStride, float beta, float* c, uint32_t cStride);
void MTH_HeapMatrixAllocate(MTH_HEAP_MATRIX* matrix, XQHEAPINTERFACE* heap, uint32_t rows, uint32_t cols);
int MTH_HeapMatrixRelease(MTH_HEAP_MATRIX* matrix);

}  // namespace MTH_NUMERIC_NAMESPACE
