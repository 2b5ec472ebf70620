// Level-3 products and triangular solves, the Householder factorisations (QR, RQ, LQ,
// Hessenberg) with their orthogonal factors, LU with its inverse, QR with column pivoting, the
// RZ factorisation, the least-squares solver and the matrix inverse. Row-major storage.

#include <cmath>

#include "gamelib/game/xqla/xqla.h"
#include "gamelib/game/xqla/xqla_internal.h"

using xqla_detail::El;
using xqla_detail::Ptr;
using xqla_detail::SCRATCH;

// ---------------------------------------------------------------------------------------------
// Level-3 products

void XQLA_MatrixMultiply(int32_t transA, int32_t transB, int32_t m, int32_t n, int32_t k, double alpha, const double* A,
                         int32_t lda, const double* B, int32_t ldb, double beta, double* C, int32_t ldc) {
    if (m == 0 || n == 0 || (beta == 1.0 && (alpha == 0.0 || k == 0))) return;
    for (int32_t i = 0; i < m; ++i) {
        double* c = Ptr(C, ldc, i, 0);
        if (beta == 0.0)
            for (int32_t j = 0; j < n; ++j) c[j] = 0.0;
        else if (beta != 1.0)
            for (int32_t j = 0; j < n; ++j) c[j] *= beta;
    }
    if (alpha == 0.0) return;
    if (transB == 0) {
        // Row i of C gathers rows of B weighted by op(A)(i, l).
        for (int32_t i = 0; i < m; ++i) {
            double* c = Ptr(C, ldc, i, 0);
            for (int32_t l = 0; l < k; ++l) {
                const double a = transA == 0 ? El(A, lda, i, l) : El(A, lda, l, i);
                if (a == 0.0) continue;
                const double t = alpha * a;
                const double* b = B + static_cast<int64_t>(l) * ldb;
                int32_t j = 0;
                for (; j + 4 <= n; j += 4) {
                    c[j] += t * b[j];
                    c[j + 1] += t * b[j + 1];
                    c[j + 2] += t * b[j + 2];
                    c[j + 3] += t * b[j + 3];
                }
                for (; j < n; ++j) c[j] += t * b[j];
            }
        }
    } else if (transA == 0) {
        // C(i, j) = row i of A . row j of B.
        for (int32_t i = 0; i < m; ++i) {
            const double* a = A + static_cast<int64_t>(i) * lda;
            double* c = Ptr(C, ldc, i, 0);
            for (int32_t j = 0; j < n; ++j) c[j] += alpha * XQLA_VectorDotUnit(k, a, B + static_cast<int64_t>(j) * ldb);
        }
    } else {
        for (int32_t i = 0; i < m; ++i) {
            double* c = Ptr(C, ldc, i, 0);
            for (int32_t j = 0; j < n; ++j) {
                double t = 0.0;
                const double* b = B + static_cast<int64_t>(j) * ldb;
                for (int32_t l = 0; l < k; ++l) t += El(A, lda, l, i) * b[l];
                c[j] += alpha * t;
            }
        }
    }
}

namespace {
// Whether op(A) is upper triangular.
inline bool EffectiveUpper(int32_t part, int32_t transA) { return (part == 0) != (transA != 0); }
inline double OpA(const double* A, int32_t lda, int32_t transA, int32_t i, int32_t j) {
    return transA == 0 ? El(A, lda, i, j) : El(A, lda, j, i);
}
void ScaleOrZero(int32_t m, int32_t n, double alpha, double* B, int32_t ldb) {
    for (int32_t i = 0; i < m; ++i) {
        double* b = Ptr(B, ldb, i, 0);
        if (alpha == 0.0)
            for (int32_t j = 0; j < n; ++j) b[j] = 0.0;
        else if (alpha != 1.0)
            for (int32_t j = 0; j < n; ++j) b[j] *= alpha;
    }
}
}  // namespace

void XQLA_TriangularMatrixMultiply(int32_t side, int32_t part, int32_t transA, int32_t diag, int32_t m, int32_t n,
                                   double alpha, const double* A, int32_t lda, double* B, int32_t ldb) {
    if (m == 0 || n == 0) return;
    if (alpha == 0.0) {
        ScaleOrZero(m, n, 0.0, B, ldb);
        return;
    }
    const bool upper = EffectiveUpper(part, transA);
    const bool unit = diag == 0;
    if (side == 0) {
        auto combine = [&](int32_t i) {
            double* bi = Ptr(B, ldb, i, 0);
            const double d = unit ? 1.0 : OpA(A, lda, transA, i, i);
            for (int32_t j = 0; j < n; ++j) bi[j] *= d;
            const int32_t k0 = upper ? i + 1 : 0, k1 = upper ? m : i;
            for (int32_t k = k0; k < k1; ++k) {
                const double t = OpA(A, lda, transA, i, k);
                if (t != 0.0) XQLA_VectorAxpy(n, t, Ptr(B, ldb, k, 0), 1, bi, 1);
            }
            if (alpha != 1.0) XQLA_VectorScaleUnit(n, bi, alpha);
        };
        if (upper)
            for (int32_t i = 0; i < m; ++i) combine(i);
        else
            for (int32_t i = m - 1; i >= 0; --i) combine(i);
    } else {
        for (int32_t r = 0; r < m; ++r) {
            double* b = Ptr(B, ldb, r, 0);
            auto column = [&](int32_t j) {
                double t = unit ? b[j] : b[j] * OpA(A, lda, transA, j, j);
                const int32_t k0 = upper ? 0 : j + 1, k1 = upper ? j : n;
                for (int32_t k = k0; k < k1; ++k) t += b[k] * OpA(A, lda, transA, k, j);
                b[j] = alpha * t;
            };
            if (upper)
                for (int32_t j = n - 1; j >= 0; --j) column(j);
            else
                for (int32_t j = 0; j < n; ++j) column(j);
        }
    }
}

void XQLA_TriangularSolve(int32_t side, int32_t part, int32_t transA, int32_t diag, int32_t m, int32_t n, double alpha,
                          const double* A, int32_t lda, double* B, int32_t ldb) {
    if (m == 0 || n == 0) return;
    ScaleOrZero(m, n, alpha, B, ldb);
    if (alpha == 0.0) return;
    const bool upper = EffectiveUpper(part, transA);
    const bool unit = diag == 0;
    if (side == 0) {
        auto solveRow = [&](int32_t i) {
            double* bi = Ptr(B, ldb, i, 0);
            const int32_t k0 = upper ? i + 1 : 0, k1 = upper ? m : i;
            for (int32_t k = k0; k < k1; ++k) {
                const double t = OpA(A, lda, transA, i, k);
                if (t != 0.0) XQLA_VectorAxpy(n, -t, Ptr(B, ldb, k, 0), 1, bi, 1);
            }
            if (!unit) {
                const double d = OpA(A, lda, transA, i, i);
                for (int32_t j = 0; j < n; ++j) bi[j] /= d;
            }
        };
        if (upper)
            for (int32_t i = m - 1; i >= 0; --i) solveRow(i);
        else
            for (int32_t i = 0; i < m; ++i) solveRow(i);
    } else {
        for (int32_t r = 0; r < m; ++r) {
            double* b = Ptr(B, ldb, r, 0);
            auto column = [&](int32_t j) {
                double t = b[j];
                const int32_t k0 = upper ? 0 : j + 1, k1 = upper ? j : n;
                for (int32_t k = k0; k < k1; ++k) t -= b[k] * OpA(A, lda, transA, k, j);
                b[j] = unit ? t : t / OpA(A, lda, transA, j, j);
            };
            if (upper)
                for (int32_t j = 0; j < n; ++j) column(j);
            else
                for (int32_t j = n - 1; j >= 0; --j) column(j);
        }
    }
}

int32_t XQLA_TriangularInverse(int32_t part, int32_t diag, int32_t n, double* A, int32_t lda) {
    if (n == 0) return 1;
    const bool nounit = diag != 0;
    if (nounit)
        for (int32_t j = 0; j < n; ++j)
            if (!(El(A, lda, j, j) != 0.0)) return 0;
    if (part == 0) {
        for (int32_t j = 0; j < n; ++j) {
            double ajj;
            if (nounit) {
                El(A, lda, j, j) = 1.0 / El(A, lda, j, j);
                ajj = -El(A, lda, j, j);
            } else {
                ajj = -1.0;
            }
            XQLA_TriangularMatrixVectorMultiply(0, 0, diag, j, A, lda, Ptr(A, lda, 0, j), lda);
            XQLA_VectorScale(j, ajj, Ptr(A, lda, 0, j), lda);
        }
    } else {
        for (int32_t j = n - 1; j >= 0; --j) {
            double ajj;
            if (nounit) {
                El(A, lda, j, j) = 1.0 / El(A, lda, j, j);
                ajj = -El(A, lda, j, j);
            } else {
                ajj = -1.0;
            }
            if (j < n - 1) {
                XQLA_TriangularMatrixVectorMultiply(1, 0, diag, n - j - 1, Ptr(A, lda, j + 1, j + 1), lda,
                                                    Ptr(A, lda, j + 1, j), lda);
                XQLA_VectorScale(n - j - 1, ajj, Ptr(A, lda, j + 1, j), lda);
            }
        }
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Householder factorisations

void XQLA_QRFactorization(int32_t m, int32_t n, double* A, int32_t lda, double* tau) {
    const int32_t k = m < n ? m : n;
    for (int32_t i = 0; i < k; ++i) {
        const int32_t below = i + 1 < m - 1 ? i + 1 : m - 1;
        XQLA_ReflectorGenerate(m - i, Ptr(A, lda, i, i), Ptr(A, lda, below, i), lda, &tau[i]);
        if (i < n - 1) {
            const double aii = El(A, lda, i, i);
            El(A, lda, i, i) = 1.0;
            XQLA_ReflectorApplyLeft(m - i, n - i - 1, Ptr(A, lda, i, i), lda, tau[i], Ptr(A, lda, i, i + 1), lda);
            El(A, lda, i, i) = aii;
        }
    }
}

void XQLA_QRGenerateQ(int32_t m, int32_t n, int32_t k, double* A, int32_t lda, const double* tau) {
    if (n <= 0) return;
    for (int32_t j = k; j < n; ++j) {
        for (int32_t l = 0; l < m; ++l) El(A, lda, l, j) = 0.0;
        El(A, lda, j, j) = 1.0;
    }
    for (int32_t i = k - 1; i >= 0; --i) {
        if (i < n - 1) {
            El(A, lda, i, i) = 1.0;
            XQLA_ReflectorApplyLeft(m - i, n - i - 1, Ptr(A, lda, i, i), lda, tau[i], Ptr(A, lda, i, i + 1), lda);
        }
        if (i < m - 1) XQLA_VectorScale(m - i - 1, -tau[i], Ptr(A, lda, i + 1, i), lda);
        El(A, lda, i, i) = 1.0 - tau[i];
        for (int32_t l = 0; l < i; ++l) El(A, lda, l, i) = 0.0;
    }
}

void XQLA_QRApplyQ(int32_t side, int32_t transpose, int32_t m, int32_t n, int32_t k, double* A, int32_t lda,
                   const double* tau, double* C, int32_t ldc) {
    if (m == 0 || n == 0 || k == 0) return;
    const bool left = side == 0;
    const bool forward = (left && transpose != 0) || (!left && transpose == 0);
    for (int32_t step = 0; step < k; ++step) {
        const int32_t i = forward ? step : k - 1 - step;
        const double aii = El(A, lda, i, i);
        El(A, lda, i, i) = 1.0;
        if (left)
            XQLA_ReflectorApplyLeft(m - i, n, Ptr(A, lda, i, i), lda, tau[i], Ptr(C, ldc, i, 0), ldc);
        else
            XQLA_ReflectorApplyRight(m, n - i, Ptr(A, lda, i, i), lda, tau[i], Ptr(C, ldc, 0, i), ldc);
        El(A, lda, i, i) = aii;
    }
}

void XQLA_RQFactorization(int32_t m, int32_t n, double* A, int32_t lda, double* tau) {
    const int32_t k = m < n ? m : n;
    for (int32_t i = k - 1; i >= 0; --i) {
        const int32_t r = m - k + i, c = n - k + i;
        XQLA_ReflectorGenerate(c + 1, Ptr(A, lda, r, c), Ptr(A, lda, r, 0), 1, &tau[i]);
        const double aii = El(A, lda, r, c);
        El(A, lda, r, c) = 1.0;
        XQLA_ReflectorApplyRight(r, c + 1, Ptr(A, lda, r, 0), 1, tau[i], A, lda);
        El(A, lda, r, c) = aii;
    }
}

void XQLA_LQFactorization(int32_t m, int32_t n, double* A, int32_t lda, double* tau) {
    const int32_t k = m < n ? m : n;
    for (int32_t i = 0; i < k; ++i) {
        const int32_t right = i + 1 < n - 1 ? i + 1 : n - 1;
        XQLA_ReflectorGenerate(n - i, Ptr(A, lda, i, i), Ptr(A, lda, i, right), 1, &tau[i]);
        if (i < m - 1) {
            const double aii = El(A, lda, i, i);
            El(A, lda, i, i) = 1.0;
            XQLA_ReflectorApplyRight(m - i - 1, n - i, Ptr(A, lda, i, i), 1, tau[i], Ptr(A, lda, i + 1, i), lda);
            El(A, lda, i, i) = aii;
        }
    }
}

void XQLA_LQGenerateQ(int32_t m, int32_t n, int32_t k, double* A, int32_t lda, const double* tau) {
    if (m <= 0) return;
    if (k < m) {
        for (int32_t l = k; l < m; ++l)
            for (int32_t j = 0; j < n; ++j) El(A, lda, l, j) = 0.0;
        for (int32_t j = k; j < m && j < n; ++j) El(A, lda, j, j) = 1.0;
    }
    for (int32_t i = k - 1; i >= 0; --i) {
        if (i < n - 1) {
            if (i < m - 1) {
                El(A, lda, i, i) = 1.0;
                XQLA_ReflectorApplyRight(m - i - 1, n - i, Ptr(A, lda, i, i), 1, tau[i], Ptr(A, lda, i + 1, i), lda);
            }
            XQLA_VectorScaleUnit(n - i - 1, Ptr(A, lda, i, i + 1), -tau[i]);
        }
        El(A, lda, i, i) = 1.0 - tau[i];
        for (int32_t l = 0; l < i; ++l) El(A, lda, i, l) = 0.0;
    }
}

void XQLA_HessenbergReduce(int32_t n, int32_t ilo, int32_t ihi, double* A, int32_t lda, double* tau) {
    for (int32_t i = 0; i < ilo - 1; ++i) tau[i] = 0.0;
    for (int32_t i = (ihi > 1 ? ihi : 1) - 1; i < n - 1; ++i) tau[i] = 0.0;
    for (int32_t i = ilo; i <= ihi - 1; ++i) {
        const int32_t below = (i + 2 < n ? i + 2 : n) - 1;
        XQLA_ReflectorGenerate(ihi - i, Ptr(A, lda, i, i - 1), Ptr(A, lda, below, i - 1), lda, &tau[i - 1]);
        const double aii = El(A, lda, i, i - 1);
        El(A, lda, i, i - 1) = 1.0;
        XQLA_ReflectorApplyRight(ihi, ihi - i, Ptr(A, lda, i, i - 1), lda, tau[i - 1], Ptr(A, lda, 0, i), lda);
        XQLA_ReflectorApplyLeft(ihi - i, n - i, Ptr(A, lda, i, i - 1), lda, tau[i - 1], Ptr(A, lda, i, i), lda);
        El(A, lda, i, i - 1) = aii;
    }
}

void XQLA_HessenbergGenerateQ(int32_t n, int32_t ilo, int32_t ihi, double* A, int32_t lda, const double* tau) {
    if (n == 0) return;
    const int32_t nh = ihi - ilo;
    for (int32_t j = ihi - 1; j >= ilo; --j) {
        for (int32_t i = 0; i < j; ++i) El(A, lda, i, j) = 0.0;
        for (int32_t i = j + 1; i < ihi; ++i) El(A, lda, i, j) = El(A, lda, i, j - 1);
        for (int32_t i = ihi; i < n; ++i) El(A, lda, i, j) = 0.0;
    }
    auto identityColumn = [&](int32_t j) {
        for (int32_t i = 0; i < n; ++i) El(A, lda, i, j) = 0.0;
        El(A, lda, j, j) = 1.0;
    };
    for (int32_t j = 0; j < ilo; ++j) identityColumn(j);
    for (int32_t j = ihi; j < n; ++j) identityColumn(j);
    if (nh > 0) XQLA_QRGenerateQ(nh, nh, nh, Ptr(A, lda, ilo, ilo), lda, tau + (ilo - 1));
}

// ---------------------------------------------------------------------------------------------
// LU and inverse

void XQLA_LUFactorization(int32_t m, int32_t n, double* A, int32_t lda, int32_t* ipiv) {
    if (m == 0 || n == 0) return;
    const int32_t k = m < n ? m : n;
    for (int32_t j = 0; j < k; ++j) {
        const int32_t p = j + XQLA_VectorMaxAbsIndex(m - j, Ptr(A, lda, j, j), lda);
        ipiv[j] = p;
        if (El(A, lda, p, j) != 0.0) {
            if (p != j) XQLA_VectorSwap(n, Ptr(A, lda, j, 0), 1, Ptr(A, lda, p, 0), 1);
            if (j < m - 1) {
                const double pivot = El(A, lda, j, j);
                if (std::fabs(pivot) >= 0x1p-1022)
                    XQLA_VectorScale(m - j - 1, 1.0 / pivot, Ptr(A, lda, j + 1, j), lda);
                else
                    for (int32_t i = j + 1; i < m; ++i) El(A, lda, i, j) /= pivot;
            }
        }
        if (j + 1 < k)
            XQLA_RankOneUpdate(m - j - 1, n - j - 1, -1.0, Ptr(A, lda, j + 1, j), lda, Ptr(A, lda, j, j + 1), 1,
                               Ptr(A, lda, j + 1, j + 1), lda);
    }
}

void XQLA_LUInverse(int32_t n, double* A, int32_t lda, const int32_t* ipiv) {
    if (n == 0) return;
    SCRATCH scratch("XQLA_LUInverse", n);
    double* work = scratch.Get();
    if (work == nullptr) return;
    if (!XQLA_TriangularInverse(0, 1, n, A, lda)) return;
    for (int32_t j = n - 1; j >= 0; --j) {
        for (int32_t i = j + 1; i < n; ++i) {
            work[i] = El(A, lda, i, j);
            El(A, lda, i, j) = 0.0;
        }
        if (j < n - 1)
            XQLA_MatrixVectorMultiply(0, n, n - j - 1, -1.0, Ptr(A, lda, 0, j + 1), lda, work + j + 1, 1, 1.0,
                                      Ptr(A, lda, 0, j), lda);
    }
    for (int32_t j = n - 2; j >= 0; --j) {
        const int32_t jp = ipiv[j];
        if (jp != j) XQLA_VectorSwap(n, Ptr(A, lda, 0, j), lda, Ptr(A, lda, 0, jp), lda);
    }
}

// ---------------------------------------------------------------------------------------------
// QR with column pivoting, RZ, least squares, inverse

void XQLA_QRFactorizationPivotStep(int32_t m, int32_t n, int32_t offset, double* A, int32_t lda, int32_t* jpvt,
                                   double* tau, double* vn1, double* vn2) {
    const int32_t mn = (m - offset) < n ? (m - offset) : n;
    const double tol3z = std::sqrt(0x1p-52);
    for (int32_t i = 0; i < mn; ++i) {
        const int32_t r = offset + i;
        const int32_t p = i + XQLA_VectorMaxAbsIndex(n - i, vn1 + i, 1);
        if (p != i) {
            XQLA_VectorSwap(m, Ptr(A, lda, 0, p), lda, Ptr(A, lda, 0, i), lda);
            const int32_t t = jpvt[p];
            jpvt[p] = jpvt[i];
            jpvt[i] = t;
            vn1[p] = vn1[i];
            vn2[p] = vn2[i];
        }
        if (r < m - 1)
            XQLA_ReflectorGenerate(m - r, Ptr(A, lda, r, i), Ptr(A, lda, r + 1, i), lda, &tau[i]);
        else
            XQLA_ReflectorGenerate(1, Ptr(A, lda, m - 1, i), Ptr(A, lda, m - 1, i), lda, &tau[i]);
        if (i < n - 1) {
            const double aii = El(A, lda, r, i);
            El(A, lda, r, i) = 1.0;
            XQLA_ReflectorApplyLeft(m - r, n - i - 1, Ptr(A, lda, r, i), lda, tau[i], Ptr(A, lda, r, i + 1), lda);
            El(A, lda, r, i) = aii;
        }
        for (int32_t j = i + 1; j < n; ++j) {
            if (vn1[j] == 0.0) continue;
            const double q = std::fabs(El(A, lda, r, j)) / vn1[j];
            double temp = 1.0 - q * q;
            temp = temp < 0.0 ? 0.0 : temp;
            const double ratio = vn1[j] / vn2[j];
            const double temp2 = temp * ratio * ratio;
            if (temp2 <= tol3z) {
                if (r < m - 1) {
                    vn1[j] = XQLA_VectorNorm2(m - r - 1, Ptr(A, lda, r + 1, j), lda);
                    vn2[j] = vn1[j];
                } else {
                    vn1[j] = 0.0;
                    vn2[j] = 0.0;
                }
            } else {
                vn1[j] *= std::sqrt(temp);
            }
        }
    }
}

void xqla_detail::QRFactorizationPivot3Work(int32_t m, int32_t n, double* A, int32_t lda, int32_t* jpvt, double* tau,
                                            double* norms) {
    int32_t nfxd = 0;
    for (int32_t j = 0; j < n; ++j) {
        if (jpvt[j] != 0) {
            if (j != nfxd) {
                XQLA_VectorSwap(m, Ptr(A, lda, 0, j), lda, Ptr(A, lda, 0, nfxd), lda);
                jpvt[j] = jpvt[nfxd];
                jpvt[nfxd] = j;
            } else {
                jpvt[j] = j;
            }
            ++nfxd;
        } else {
            jpvt[j] = j;
        }
    }
    const int32_t minmn = m < n ? m : n;
    if (nfxd > 0) {
        const int32_t na = m < nfxd ? m : nfxd;
        XQLA_QRFactorization(m, na, A, lda, tau);
        if (na < n) XQLA_QRApplyQ(0, 1, m, n - na, na, A, lda, tau, Ptr(A, lda, 0, na), lda);
    }
    if (nfxd < minmn) {
        if (norms == nullptr) return;
        double* vn1 = norms;
        double* vn2 = norms + n;
        for (int32_t j = nfxd; j < n; ++j) {
            vn1[j] = XQLA_VectorNorm2(m - nfxd, Ptr(A, lda, nfxd, j), lda);
            vn2[j] = vn1[j];
        }
        XQLA_QRFactorizationPivotStep(m, n - nfxd, nfxd, Ptr(A, lda, 0, nfxd), lda, jpvt + nfxd, tau + nfxd, vn1 + nfxd,
                                      vn2 + nfxd);
    }
}

void XQLA_QRFactorizationPivot3(int32_t m, int32_t n, double* A, int32_t lda, int32_t* jpvt, double* tau) {
    int32_t nfxd = 0;
    for (int32_t j = 0; j < n; ++j)
        if (jpvt[j] != 0) ++nfxd;
    const int32_t minmn = m < n ? m : n;
    double* norms = nullptr;
    if (nfxd < minmn) norms = XQLA_Alloc("XQLA_QRFactorizationPivot3", 2 * n);
    xqla_detail::QRFactorizationPivot3Work(m, n, A, lda, jpvt, tau, norms);
    XQLA_Free(norms);
}

void XQLA_RZReduce(int32_t m, int32_t n, int32_t l, double* A, int32_t lda, double* tau) {
    if (m == 0) return;
    if (m == n) {
        for (int32_t i = 0; i < n; ++i) tau[i] = 0.0;
        return;
    }
    for (int32_t i = m - 1; i >= 0; --i) {
        XQLA_ReflectorGenerate(l + 1, Ptr(A, lda, i, i), Ptr(A, lda, i, n - l), 1, &tau[i]);
        XQLA_ReflectorApplyZ(1, i, n - i, l, Ptr(A, lda, i, n - l), 1, tau[i], Ptr(A, lda, 0, i), lda);
    }
}

void xqla_detail::RZFactorizationWork(int32_t m, int32_t n, double* A, int32_t lda, double* tau, double* w) {
    if (m == 0) return;
    if (m == n) {
        for (int32_t i = 0; i < n; ++i) tau[i] = 0.0;
        return;
    }
    const int32_t l = n - m;
    for (int32_t i = m - 1; i >= 0; --i) {
        XQLA_ReflectorGenerate(l + 1, Ptr(A, lda, i, i), Ptr(A, lda, i, n - l), 1, &tau[i]);
        ReflectorApplyZWork(1, i, n - i, l, Ptr(A, lda, i, n - l), 1, tau[i], Ptr(A, lda, 0, i), lda, w);
    }
}

void XQLA_RZFactorization(int32_t m, int32_t n, double* A, int32_t lda, double* tau) {
    if (m == 0) return;
    if (m == n) {
        for (int32_t i = 0; i < n; ++i) tau[i] = 0.0;
        return;
    }
    XQLA_RZReduce(m, n, n - m, A, lda, tau);
}

void xqla_detail::RZApplyZWork(int32_t side, int32_t transpose, int32_t m, int32_t n, int32_t k, int32_t l,
                               const double* A, int32_t lda, const double* tau, double* C, int32_t ldc, double* w) {
    if (m == 0 || n == 0 || k == 0) return;
    const bool left = side == 0;
    const bool forward = (left && transpose != 0) || (!left && transpose == 0);
    for (int32_t step = 0; step < k; ++step) {
        const int32_t i = forward ? step : k - 1 - step;
        if (left)
            ReflectorApplyZWork(0, m - i, n, l, A + static_cast<int64_t>(i) * lda + (m - l), 1, tau[i],
                                Ptr(C, ldc, i, 0), ldc, w);
        else
            ReflectorApplyZWork(1, m, n - i, l, A + static_cast<int64_t>(i) * lda + (n - l), 1, tau[i],
                                Ptr(C, ldc, 0, i), ldc, w);
    }
}

void XQLA_RZApplyZ(int32_t side, int32_t transpose, int32_t m, int32_t n, int32_t k, int32_t l, const double* A,
                   int32_t lda, const double* tau, double* C, int32_t ldc) {
    if (m == 0 || n == 0 || k == 0) return;
    double* w = XQLA_Alloc("XQLA_ReflectorApplyZ", m > n ? m : n);
    if (w == nullptr) return;
    xqla_detail::RZApplyZWork(side, transpose, m, n, k, l, A, lda, tau, C, ldc, w);
    XQLA_Free(w);
}

int32_t XQLA_LeastSquaresOrthogonal(int32_t m, int32_t n, int32_t nrhs, double* A, int32_t lda, double* B, int32_t ldb,
                                    int32_t* jpvt, double rcond) {
    const int32_t mn = m < n ? m : n;
    const int32_t mx = m > n ? m : n;
    if (mn == 0 || nrhs == 0) return 0;
    // All workspace in one block, obtained before anything is changed: the reflector factors (mn),
    // the condition-estimate vectors and later the RZ factors and permutation work (max(2mn, n)),
    // the column norm estimates (2n) and the RZ reflector work vector (max(m, n, nrhs)).
    const int32_t blockSize = 2 * mn > n ? 2 * mn : n;
    const int32_t wsize = mx > nrhs ? mx : nrhs;
    double* all = XQLA_Alloc("XQLA_LeastSquaresOrthogonal", mn + blockSize + 2 * n + wsize);
    if (all == nullptr) return 0;
    double* tau = all;
    double* block = all + mn;
    double* norms = block + blockSize;
    double* zwork = norms + 2 * n;
    xqla_detail::QRFactorizationPivot3Work(m, n, A, lda, jpvt, tau, norms);
    if (!(El(A, lda, 0, 0) != 0.0)) {
        XQLA_MatrixSet(2, mx, nrhs, 0.0, 0.0, B, ldb);
        XQLA_Free(all);
        return 0;
    }
    double* xmin = block;
    double* xmax = block + mn;
    xmin[0] = 1.0;
    xmax[0] = 1.0;
    double smax = std::fabs(El(A, lda, 0, 0));
    double smin = smax;
    int32_t rank = 1;
    while (rank < mn) {
        double sminpr, smaxpr, s1, c1, s2, c2;
        XQLA_ConditionEstimateStep(2, rank, xmin, smin, Ptr(A, lda, 0, rank), lda, El(A, lda, rank, rank), &sminpr, &s1,
                                   &c1);
        XQLA_ConditionEstimateStep(1, rank, xmax, smax, Ptr(A, lda, 0, rank), lda, El(A, lda, rank, rank), &smaxpr, &s2,
                                   &c2);
        if (!(smaxpr * rcond <= sminpr)) break;
        for (int32_t i = 0; i < rank; ++i) {
            xmin[i] *= s1;
            xmax[i] *= s2;
        }
        xmin[rank] = c1;
        xmax[rank] = c2;
        smin = sminpr;
        smax = smaxpr;
        ++rank;
    }
    double* rz = block;
    if (rank < n) xqla_detail::RZFactorizationWork(rank, n, A, lda, rz, zwork);
    XQLA_QRApplyQ(0, 1, m, nrhs, mn, A, lda, tau, B, ldb);
    XQLA_TriangularSolve(0, 0, 0, 1, rank, nrhs, 1.0, A, lda, B, ldb);
    for (int32_t i = rank; i < n; ++i)
        for (int32_t j = 0; j < nrhs; ++j) El(B, ldb, i, j) = 0.0;
    if (rank < n) xqla_detail::RZApplyZWork(0, 1, n, nrhs, rank, n - rank, A, lda, rz, B, ldb, zwork);
    double* work = block;
    for (int32_t j = 0; j < nrhs; ++j) {
        for (int32_t i = 0; i < n; ++i) work[jpvt[i]] = El(B, ldb, i, j);
        for (int32_t i = 0; i < n; ++i) El(B, ldb, i, j) = work[i];
    }
    XQLA_Free(all);
    return rank;
}

void XQLA_MatInvert(int32_t n, const double* A, int32_t lda, double* Ainv) {
    // The pivots are obtained before the copy, so that a failed allocation leaves Ainv as it was.
    int32_t* ipiv = XQLA_Alloci("MatInvert", n);
    if (ipiv == nullptr) return;
    if (A != Ainv)
        for (int32_t i = 0; i < n; ++i) XQLA_VectorCopyUnit(n, A + static_cast<int64_t>(i) * lda, Ptr(Ainv, lda, i, 0));
    XQLA_LUFactorization(n, n, Ainv, lda, ipiv);
    XQLA_LUInverse(n, Ainv, lda, ipiv);
    XQLA_FreeInt(ipiv);
}
