#pragma once
// Helpers shared by the XQLA source files: element access in row-major storage and a scratch
// vector that lives on the stack for small orders and on the heap (through XQLA_Alloc) beyond.

#include <cstdint>

#include "gamelib/game/xqla/xqla.h"

namespace xqla_detail {

inline double& El(double* A, int32_t ld, int32_t i, int32_t j) { return A[static_cast<int64_t>(i) * ld + j]; }
inline double El(const double* A, int32_t ld, int32_t i, int32_t j) { return A[static_cast<int64_t>(i) * ld + j]; }
inline double* Ptr(double* A, int32_t ld, int32_t i, int32_t j) { return A + static_cast<int64_t>(i) * ld + j; }

class SCRATCH {
public:
    SCRATCH(const char* tag, int32_t n) {
        if (n > kStack) {
            heap_ = XQLA_Alloc(tag, n);
            data_ = heap_;
        } else {
            data_ = stack_;
        }
    }
    ~SCRATCH() { XQLA_Free(heap_); }
    SCRATCH(const SCRATCH&) = delete;
    SCRATCH& operator=(const SCRATCH&) = delete;
    // Null only when a heap block was needed and could not be had.
    double* Get() { return data_; }

private:
    static constexpr int32_t kStack = 512;
    double stack_[kStack];
    double* heap_ = nullptr;
    double* data_ = nullptr;
};

// The bidiagonal QR iteration with its 4n rotation scratch supplied by the caller.
void BidiagonalSvdWork(int32_t uplo, int32_t n, int32_t ncvt, int32_t nru, int32_t ncc, double* d, double* e,
                       double* VT, int32_t ldvt, double* U, int32_t ldu, double* C, int32_t ldc, double* work);

// The RZ reflector with its work vector (n doubles from the left, m from the right) supplied.
void ReflectorApplyZWork(int32_t side, int32_t m, int32_t n, int32_t l, const double* v, int32_t incv, double tau,
                         double* C, int32_t ldc, double* w);
// Pivoted QR with the 2n norm estimates supplied.
void QRFactorizationPivot3Work(int32_t m, int32_t n, double* A, int32_t lda, int32_t* jpvt, double* tau, double* norms);
// RZ factorisation and product with Z, each with a work vector of max(m, n) doubles supplied.
void RZFactorizationWork(int32_t m, int32_t n, double* A, int32_t lda, double* tau, double* w);
void RZApplyZWork(int32_t side, int32_t transpose, int32_t m, int32_t n, int32_t k, int32_t l, const double* A,
                  int32_t lda, const double* tau, double* C, int32_t ldc, double* w);

}  // namespace xqla_detail
