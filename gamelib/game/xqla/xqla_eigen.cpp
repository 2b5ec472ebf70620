// Eigen decomposition of a general matrix: eigenvectors of a real Schur form, balancing and its
// back-transformation, and the driver (balance, Hessenberg reduction, Schur factorisation,
// eigenvectors, back-transformation, normalisation). Row-major storage; eigenvectors in columns.

#include <algorithm>
#include <climits>
#include <cmath>

#include "gamelib/game/xqla/xqla.h"
#include "gamelib/game/xqla/xqla_internal.h"

namespace {

constexpr double kUlp = 0x1p-51;
constexpr double kSafeMin = 0x1p-1022;

struct MAT {
    double* p;
    int32_t ld;
    double& operator()(int32_t i, int32_t j) const { return p[static_cast<int64_t>(i - 1) * ld + (j - 1)]; }
    double* at(int32_t i, int32_t j) const { return p + static_cast<int64_t>(i - 1) * ld + (j - 1); }
};

struct CMAT {
    const double* p;
    int32_t ld;
    double operator()(int32_t i, int32_t j) const { return p[static_cast<int64_t>(i - 1) * ld + (j - 1)]; }
    const double* at(int32_t i, int32_t j) const { return p + static_cast<int64_t>(i - 1) * ld + (j - 1); }
};

// Eigenvectors of the quasi-triangular T with the 3n-double work area supplied.
void EigenVectorsWork(int32_t side, int32_t howmny, int32_t* select, int32_t n, const double* Tp, int32_t ldt,
                      double* VLp, int32_t ldvl, double* VRp, int32_t ldvr, int32_t m, double* work) {
    const bool rightv = side == 1 || side == 2;
    const bool leftv = side == 0 || side == 2;
    const bool over = howmny == 1;
    const bool somev = howmny == 2;
    CMAT T{Tp, ldt};
    MAT VL{VLp, ldvl}, VR{VRp, ldvr};
    const double smlnum = kSafeMin * (n / kUlp);
    const double bignum = (1.0 - kUlp) / smlnum;
    double* cnorm = work;       // 1-norms of the strictly upper columns, 1-based via cnorm[j - 1]
    double* xr = work + n;      // real part, xr[k - 1]
    double* xi = work + 2 * n;  // imaginary part
    auto CN = [&](int32_t j) { return cnorm[j - 1]; };
    auto XR = [&](int32_t k) -> double& { return xr[k - 1]; };
    auto XI = [&](int32_t k) -> double& { return xi[k - 1]; };
    cnorm[0] = 0.0;
    for (int32_t j = 2; j <= n; ++j) {
        double s = 0.0;
        for (int32_t i = 1; i <= j - 1; ++i) s += std::fabs(T(i, j));
        cnorm[j - 1] = s;
    }
    double X[4];  // 2x2 row-major, column 0 real, column 1 imaginary
    double B[4];
    auto x = [&](int i, int j) -> double& { return X[(i - 1) * 2 + (j - 1)]; };
    double scale, xnorm;

    if (rightv) {
        int32_t ip = 0;
        int32_t is = m;  // columns are filled from the last one used downwards
        for (int32_t ki = n; ki >= 1; --ki) {
            if (ip == 1) {
                ip = 0;
                continue;
            }
            if (ki > 1 && T(ki, ki - 1) != 0.0) ip = -1;
            if (somev) {
                if (ip == 0 ? !select[ki - 1] : !select[ki - 2]) {
                    if (ip == -1) ip = 1;
                    continue;
                }
            }
            const double wr = T(ki, ki);
            const double wi = ip != 0 ? std::sqrt(std::fabs(T(ki, ki - 1))) * std::sqrt(std::fabs(T(ki - 1, ki))) : 0.0;
            const double smin = std::fmax(kUlp * (std::fabs(wr) + std::fabs(wi)), smlnum);
            if (ip == 0) {
                XR(ki) = 1.0;
                for (int32_t k = 1; k <= ki - 1; ++k) XR(k) = -T(k, ki);
                int32_t jnxt = ki - 1;
                for (int32_t j = ki - 1; j >= 1; --j) {
                    if (j > jnxt) continue;
                    int32_t j1 = j;
                    jnxt = j - 1;
                    if (j > 1 && T(j, j - 1) != 0.0) {
                        j1 = j - 1;
                        jnxt = j - 2;
                    }
                    if (j1 == j) {
                        B[0] = XR(j);
                        XQLA_SmallSystemSolve(0, 1, 1, smin, 1.0, T.at(j, j), ldt, 1.0, 1.0, B, 2, wr, 0.0, X, 2,
                                              &scale, &xnorm);
                        if (xnorm > 1.0 && CN(j) > bignum / xnorm) {
                            x(1, 1) /= xnorm;
                            scale /= xnorm;
                        }
                        if (scale != 1.0) XQLA_VectorScale(ki, scale, xr, 1);
                        XR(j) = x(1, 1);
                        XQLA_VectorAxpy(j - 1, -x(1, 1), T.at(1, j), ldt, xr, 1);
                    } else {
                        B[0] = XR(j - 1);
                        B[2] = XR(j);
                        XQLA_SmallSystemSolve(0, 2, 1, smin, 1.0, T.at(j - 1, j - 1), ldt, 1.0, 1.0, B, 2, wr, 0.0, X,
                                              2, &scale, &xnorm);
                        if (xnorm > 1.0) {
                            const double beta = std::fmax(CN(j - 1), CN(j));
                            if (beta > bignum / xnorm) {
                                x(1, 1) /= xnorm;
                                x(2, 1) /= xnorm;
                                scale /= xnorm;
                            }
                        }
                        if (scale != 1.0) XQLA_VectorScale(ki, scale, xr, 1);
                        XR(j - 1) = x(1, 1);
                        XR(j) = x(2, 1);
                        XQLA_VectorAxpy(j - 2, -x(1, 1), T.at(1, j - 1), ldt, xr, 1);
                        XQLA_VectorAxpy(j - 2, -x(2, 1), T.at(1, j), ldt, xr, 1);
                    }
                }
                if (!over) {
                    double* col = VR.at(1, is);
                    XQLA_VectorCopy(ki, xr, 1, col, ldvr);
                    const int32_t ii = XQLA_VectorMaxAbsIndex(ki, col, ldvr);
                    const double remax = 1.0 / std::fabs(col[static_cast<int64_t>(ii) * ldvr]);
                    XQLA_VectorScale(ki, remax, col, ldvr);
                    for (int32_t k = ki + 1; k <= n; ++k) VR(k, is) = 0.0;
                } else {
                    double* col = VR.at(1, ki);
                    if (ki > 1) XQLA_MatrixVectorMultiply(0, n, ki - 1, 1.0, VRp, ldvr, xr, 1, XR(ki), col, ldvr);
                    const int32_t ii = XQLA_VectorMaxAbsIndex(n, col, ldvr);
                    const double remax = 1.0 / std::fabs(col[static_cast<int64_t>(ii) * ldvr]);
                    XQLA_VectorScale(n, remax, col, ldvr);
                }
            } else {
                if (std::fabs(T(ki - 1, ki)) >= std::fabs(T(ki, ki - 1))) {
                    XR(ki - 1) = 1.0;
                    XI(ki) = wi / T(ki - 1, ki);
                } else {
                    XR(ki - 1) = -wi / T(ki, ki - 1);
                    XI(ki) = 1.0;
                }
                XR(ki) = 0.0;
                XI(ki - 1) = 0.0;
                for (int32_t k = 1; k <= ki - 2; ++k) {
                    XR(k) = -XR(ki - 1) * T(k, ki - 1);
                    XI(k) = -XI(ki) * T(k, ki);
                }
                int32_t jnxt = ki - 2;
                for (int32_t j = ki - 2; j >= 1; --j) {
                    if (j > jnxt) continue;
                    int32_t j1 = j;
                    jnxt = j - 1;
                    if (j > 1 && T(j, j - 1) != 0.0) {
                        j1 = j - 1;
                        jnxt = j - 2;
                    }
                    if (j1 == j) {
                        B[0] = XR(j);
                        B[1] = XI(j);
                        XQLA_SmallSystemSolve(0, 1, 2, smin, 1.0, T.at(j, j), ldt, 1.0, 1.0, B, 2, wr, wi, X, 2, &scale,
                                              &xnorm);
                        if (xnorm > 1.0 && CN(j) > bignum / xnorm) {
                            x(1, 1) /= xnorm;
                            x(1, 2) /= xnorm;
                            scale /= xnorm;
                        }
                        if (scale != 1.0) {
                            XQLA_VectorScale(ki, scale, xr, 1);
                            XQLA_VectorScale(ki, scale, xi, 1);
                        }
                        XR(j) = x(1, 1);
                        XI(j) = x(1, 2);
                        XQLA_VectorAxpy(j - 1, -x(1, 1), T.at(1, j), ldt, xr, 1);
                        XQLA_VectorAxpy(j - 1, -x(1, 2), T.at(1, j), ldt, xi, 1);
                    } else {
                        B[0] = XR(j - 1);
                        B[1] = XI(j - 1);
                        B[2] = XR(j);
                        B[3] = XI(j);
                        XQLA_SmallSystemSolve(0, 2, 2, smin, 1.0, T.at(j - 1, j - 1), ldt, 1.0, 1.0, B, 2, wr, wi, X, 2,
                                              &scale, &xnorm);
                        if (xnorm > 1.0) {
                            const double beta = std::fmax(CN(j - 1), CN(j));
                            if (beta > bignum / xnorm) {
                                const double rec = 1.0 / xnorm;
                                for (double& v : X) v *= rec;
                                scale *= rec;
                            }
                        }
                        if (scale != 1.0) {
                            XQLA_VectorScale(ki, scale, xr, 1);
                            XQLA_VectorScale(ki, scale, xi, 1);
                        }
                        XR(j - 1) = x(1, 1);
                        XR(j) = x(2, 1);
                        XI(j - 1) = x(1, 2);
                        XI(j) = x(2, 2);
                        XQLA_VectorAxpy(j - 2, -x(1, 1), T.at(1, j - 1), ldt, xr, 1);
                        XQLA_VectorAxpy(j - 2, -x(2, 1), T.at(1, j), ldt, xr, 1);
                        XQLA_VectorAxpy(j - 2, -x(1, 2), T.at(1, j - 1), ldt, xi, 1);
                        XQLA_VectorAxpy(j - 2, -x(2, 2), T.at(1, j), ldt, xi, 1);
                    }
                }
                if (!over) {
                    double* c0 = VR.at(1, is - 1);
                    double* c1 = VR.at(1, is);
                    XQLA_VectorCopy(ki, xr, 1, c0, ldvr);
                    XQLA_VectorCopy(ki, xi, 1, c1, ldvr);
                    double emax = 0.0;
                    for (int32_t k = 1; k <= ki; ++k)
                        emax = std::fmax(emax, std::fabs(VR(k, is - 1)) + std::fabs(VR(k, is)));
                    const double remax = 1.0 / emax;
                    XQLA_VectorScale(ki, remax, c0, ldvr);
                    XQLA_VectorScale(ki, remax, c1, ldvr);
                    for (int32_t k = ki + 1; k <= n; ++k) {
                        VR(k, is - 1) = 0.0;
                        VR(k, is) = 0.0;
                    }
                } else {
                    double* c0 = VR.at(1, ki - 1);
                    double* c1 = VR.at(1, ki);
                    if (ki > 2) {
                        XQLA_MatrixVectorMultiply(0, n, ki - 2, 1.0, VRp, ldvr, xr, 1, XR(ki - 1), c0, ldvr);
                        XQLA_MatrixVectorMultiply(0, n, ki - 2, 1.0, VRp, ldvr, xi, 1, XI(ki), c1, ldvr);
                    } else {
                        XQLA_VectorScale(n, XR(ki - 1), c0, ldvr);
                        XQLA_VectorScale(n, XI(ki), c1, ldvr);
                    }
                    double emax = 0.0;
                    for (int32_t k = 1; k <= n; ++k)
                        emax = std::fmax(emax, std::fabs(VR(k, ki - 1)) + std::fabs(VR(k, ki)));
                    const double remax = 1.0 / emax;
                    XQLA_VectorScale(n, remax, c0, ldvr);
                    XQLA_VectorScale(n, remax, c1, ldvr);
                }
            }
            is -= 1;
            if (ip != 0) is -= 1;
            if (ip == -1) ip = 1;
        }
    }

    if (leftv) {
        int32_t ip = 0;
        int32_t is = 1;
        for (int32_t ki = 1; ki <= n; ++ki) {
            if (ip == -1) {
                ip = 0;
                continue;
            }
            if (ki < n && T(ki + 1, ki) != 0.0) ip = 1;
            if (somev && !select[ki - 1]) {
                if (ip == 1) ip = -1;
                continue;
            }
            const double wr = T(ki, ki);
            const double wi = ip != 0 ? std::sqrt(std::fabs(T(ki, ki + 1))) * std::sqrt(std::fabs(T(ki + 1, ki))) : 0.0;
            const double smin = std::fmax(kUlp * (std::fabs(wr) + std::fabs(wi)), smlnum);
            if (ip == 0) {
                XR(ki) = 1.0;
                for (int32_t k = ki + 1; k <= n; ++k) XR(k) = -T(ki, k);
                double vmax = 1.0, vcrit = bignum;
                int32_t jnxt = ki + 1;
                for (int32_t j = ki + 1; j <= n; ++j) {
                    if (j < jnxt) continue;
                    int32_t j2 = j;
                    jnxt = j + 1;
                    if (j < n && T(j + 1, j) != 0.0) {
                        j2 = j + 1;
                        jnxt = j + 2;
                    }
                    if (j2 == j) {
                        if (CN(j) > vcrit) {
                            const double rec = 1.0 / vmax;
                            XQLA_VectorScale(n - ki + 1, rec, &XR(ki), 1);
                            vmax = 1.0;
                            vcrit = bignum;
                        }
                        XR(j) -= XQLA_VectorDot(j - ki - 1, T.at(ki + 1, j), ldt, &XR(ki + 1), 1);
                        B[0] = XR(j);
                        XQLA_SmallSystemSolve(1, 1, 1, smin, 1.0, T.at(j, j), ldt, 1.0, 1.0, B, 2, wr, 0.0, X, 2,
                                              &scale, &xnorm);
                        if (scale != 1.0) XQLA_VectorScale(n - ki + 1, scale, &XR(ki), 1);
                        XR(j) = x(1, 1);
                        vmax = std::fmax(std::fabs(XR(j)), vmax);
                        vcrit = bignum / vmax;
                    } else {
                        const double beta = std::fmax(CN(j), CN(j + 1));
                        if (beta > vcrit) {
                            const double rec = 1.0 / vmax;
                            XQLA_VectorScale(n - ki + 1, rec, &XR(ki), 1);
                            vmax = 1.0;
                            vcrit = bignum;
                        }
                        XR(j) -= XQLA_VectorDot(j - ki - 1, T.at(ki + 1, j), ldt, &XR(ki + 1), 1);
                        XR(j + 1) -= XQLA_VectorDot(j - ki - 1, T.at(ki + 1, j + 1), ldt, &XR(ki + 1), 1);
                        B[0] = XR(j);
                        B[2] = XR(j + 1);
                        XQLA_SmallSystemSolve(1, 2, 1, smin, 1.0, T.at(j, j), ldt, 1.0, 1.0, B, 2, wr, 0.0, X, 2,
                                              &scale, &xnorm);
                        if (scale != 1.0) XQLA_VectorScale(n - ki + 1, scale, &XR(ki), 1);
                        XR(j) = x(1, 1);
                        XR(j + 1) = x(2, 1);
                        vmax = std::fmax(std::fmax(std::fabs(XR(j)), std::fabs(XR(j + 1))), vmax);
                        vcrit = bignum / vmax;
                    }
                }
                if (!over) {
                    double* col = VL.at(ki, is);
                    XQLA_VectorCopy(n - ki + 1, &XR(ki), 1, col, ldvl);
                    const int32_t ii = XQLA_VectorMaxAbsIndex(n - ki + 1, col, ldvl);
                    const double remax = 1.0 / std::fabs(col[static_cast<int64_t>(ii) * ldvl]);
                    XQLA_VectorScale(n - ki + 1, remax, col, ldvl);
                    for (int32_t k = 1; k <= ki - 1; ++k) VL(k, is) = 0.0;
                } else {
                    double* col = VL.at(1, ki);
                    if (ki < n)
                        XQLA_MatrixVectorMultiply(0, n, n - ki, 1.0, VL.at(1, ki + 1), ldvl, &XR(ki + 1), 1, XR(ki),
                                                  col, ldvl);
                    const int32_t ii = XQLA_VectorMaxAbsIndex(n, col, ldvl);
                    const double remax = 1.0 / std::fabs(col[static_cast<int64_t>(ii) * ldvl]);
                    XQLA_VectorScale(n, remax, col, ldvl);
                }
            } else {
                if (std::fabs(T(ki, ki + 1)) >= std::fabs(T(ki + 1, ki))) {
                    XR(ki) = wi / T(ki, ki + 1);
                    XI(ki + 1) = 1.0;
                } else {
                    XR(ki) = 1.0;
                    XI(ki + 1) = -wi / T(ki + 1, ki);
                }
                XR(ki + 1) = 0.0;
                XI(ki) = 0.0;
                for (int32_t k = ki + 2; k <= n; ++k) {
                    XR(k) = -XR(ki) * T(ki, k);
                    XI(k) = -XI(ki + 1) * T(ki + 1, k);
                }
                double vmax = 1.0, vcrit = bignum;
                int32_t jnxt = ki + 2;
                for (int32_t j = ki + 2; j <= n; ++j) {
                    if (j < jnxt) continue;
                    int32_t j2 = j;
                    jnxt = j + 1;
                    if (j < n && T(j + 1, j) != 0.0) {
                        j2 = j + 1;
                        jnxt = j + 2;
                    }
                    if (j2 == j) {
                        if (CN(j) > vcrit) {
                            const double rec = 1.0 / vmax;
                            XQLA_VectorScale(n - ki + 1, rec, &XR(ki), 1);
                            XQLA_VectorScale(n - ki + 1, rec, &XI(ki), 1);
                            vmax = 1.0;
                            vcrit = bignum;
                        }
                        XR(j) -= XQLA_VectorDot(j - ki - 2, T.at(ki + 2, j), ldt, &XR(ki + 2), 1);
                        XI(j) -= XQLA_VectorDot(j - ki - 2, T.at(ki + 2, j), ldt, &XI(ki + 2), 1);
                        B[0] = XR(j);
                        B[1] = XI(j);
                        XQLA_SmallSystemSolve(1, 1, 2, smin, 1.0, T.at(j, j), ldt, 1.0, 1.0, B, 2, wr, -wi, X, 2,
                                              &scale, &xnorm);
                        if (scale != 1.0) {
                            XQLA_VectorScale(n - ki + 1, scale, &XR(ki), 1);
                            XQLA_VectorScale(n - ki + 1, scale, &XI(ki), 1);
                        }
                        XR(j) = x(1, 1);
                        XI(j) = x(1, 2);
                        vmax = std::fmax(std::fmax(std::fabs(XR(j)), std::fabs(XI(j))), vmax);
                        vcrit = bignum / vmax;
                    } else {
                        const double beta = std::fmax(CN(j), CN(j + 1));
                        if (beta > vcrit) {
                            const double rec = 1.0 / vmax;
                            XQLA_VectorScale(n - ki + 1, rec, &XR(ki), 1);
                            XQLA_VectorScale(n - ki + 1, rec, &XI(ki), 1);
                            vmax = 1.0;
                            vcrit = bignum;
                        }
                        XR(j) -= XQLA_VectorDot(j - ki - 2, T.at(ki + 2, j), ldt, &XR(ki + 2), 1);
                        XI(j) -= XQLA_VectorDot(j - ki - 2, T.at(ki + 2, j), ldt, &XI(ki + 2), 1);
                        XR(j + 1) -= XQLA_VectorDot(j - ki - 2, T.at(ki + 2, j + 1), ldt, &XR(ki + 2), 1);
                        XI(j + 1) -= XQLA_VectorDot(j - ki - 2, T.at(ki + 2, j + 1), ldt, &XI(ki + 2), 1);
                        B[0] = XR(j);
                        B[1] = XI(j);
                        B[2] = XR(j + 1);
                        B[3] = XI(j + 1);
                        XQLA_SmallSystemSolve(1, 2, 2, smin, 1.0, T.at(j, j), ldt, 1.0, 1.0, B, 2, wr, -wi, X, 2,
                                              &scale, &xnorm);
                        if (scale != 1.0) {
                            XQLA_VectorScale(n - ki + 1, scale, &XR(ki), 1);
                            XQLA_VectorScale(n - ki + 1, scale, &XI(ki), 1);
                        }
                        XR(j) = x(1, 1);
                        XI(j) = x(1, 2);
                        XR(j + 1) = x(2, 1);
                        XI(j + 1) = x(2, 2);
                        vmax = std::fmax(std::fmax(std::fmax(std::fabs(X[0]), std::fabs(X[1])),
                                                   std::fmax(std::fabs(X[2]), std::fabs(X[3]))),
                                         vmax);
                        vcrit = bignum / vmax;
                    }
                }
                if (!over) {
                    double* c0 = VL.at(ki, is);
                    double* c1 = VL.at(ki, is + 1);
                    XQLA_VectorCopy(n - ki + 1, &XR(ki), 1, c0, ldvl);
                    XQLA_VectorCopy(n - ki + 1, &XI(ki), 1, c1, ldvl);
                    double emax = 0.0;
                    for (int32_t k = ki; k <= n; ++k)
                        emax = std::fmax(emax, std::fabs(VL(k, is)) + std::fabs(VL(k, is + 1)));
                    const double remax = 1.0 / emax;
                    XQLA_VectorScale(n - ki + 1, remax, c0, ldvl);
                    XQLA_VectorScale(n - ki + 1, remax, c1, ldvl);
                    for (int32_t k = 1; k <= ki - 1; ++k) {
                        VL(k, is) = 0.0;
                        VL(k, is + 1) = 0.0;
                    }
                } else {
                    double* c0 = VL.at(1, ki);
                    double* c1 = VL.at(1, ki + 1);
                    if (ki < n - 1) {
                        XQLA_MatrixVectorMultiply(0, n, n - ki - 1, 1.0, VL.at(1, ki + 2), ldvl, &XR(ki + 2), 1, XR(ki),
                                                  c0, ldvl);
                        XQLA_MatrixVectorMultiply(0, n, n - ki - 1, 1.0, VL.at(1, ki + 2), ldvl, &XI(ki + 2), 1,
                                                  XI(ki + 1), c1, ldvl);
                    } else {
                        XQLA_VectorScale(n, XR(ki), c0, ldvl);
                        XQLA_VectorScale(n, XI(ki + 1), c1, ldvl);
                    }
                    double emax = 0.0;
                    for (int32_t k = 1; k <= n; ++k)
                        emax = std::fmax(emax, std::fabs(VL(k, ki)) + std::fabs(VL(k, ki + 1)));
                    const double remax = 1.0 / emax;
                    XQLA_VectorScale(n, remax, c0, ldvl);
                    XQLA_VectorScale(n, remax, c1, ldvl);
                }
            }
            is += 1;
            if (ip != 0) is += 1;
            if (ip == 1) ip = -1;
        }
    }
}

}  // namespace

void XQLA_EigenVectorTriangular(int32_t side, int32_t howmny, int32_t* select, int32_t n, const double* T, int32_t ldt,
                                double* VL, int32_t ldvl, double* VR, int32_t ldvr, int32_t mm, int32_t* m) {
    (void)mm;
    if (howmny == 2) {
        int32_t count = 0;
        for (int32_t j = 1; j <= n; ++j) {
            if (j < n && T[static_cast<int64_t>(j) * ldt + (j - 1)] != 0.0) {
                if (select[j - 1] || select[j]) {
                    select[j - 1] = 1;
                    count += 2;
                }
                select[j] = 0;
                ++j;
            } else if (select[j - 1]) {
                count += 1;
            }
        }
        *m = count;
    } else {
        *m = n;
    }
    if (n == 0) return;
    double* work = XQLA_Alloc("XQLA_EigenVectorTriangular", 3 * n);
    if (work == nullptr) return;
    EigenVectorsWork(side, howmny, select, n, T, ldt, VL, ldvl, VR, ldvr, *m, work);
    XQLA_Free(work);
}

void XQLA_Balance(int32_t job, int32_t n, double* Ap, int32_t lda, int32_t* ilo, int32_t* ihi, double* scale) {
    MAT A{Ap, lda};
    auto SC = [&](int32_t i) -> double& { return scale[i - 1]; };
    *ilo = 1;
    *ihi = n;
    if (n == 0) return;
    if (job == 0) {
        for (int32_t i = 1; i <= n; ++i) SC(i) = 1.0;
        return;
    }
    int32_t k = 1, l = n;
    auto exchange = [&](int32_t j, int32_t m) {
        SC(m) = j;
        if (j != m) {
            XQLA_VectorSwap(l, A.at(1, j), lda, A.at(1, m), lda);
            XQLA_VectorSwap(n - k + 1, A.at(j, k), 1, A.at(m, k), 1);
        }
    };
    if (job != 2) {
        // Rows isolating an eigenvalue go to the bottom.
        bool found = true;
        while (found) {
            found = false;
            for (int32_t j = l; j >= 1; --j) {
                bool zero = true;
                for (int32_t i = 1; i <= l; ++i) {
                    if (i == j) continue;
                    if (A(j, i) != 0.0) {
                        zero = false;
                        break;
                    }
                }
                if (zero) {
                    exchange(j, l);
                    if (l == 1) {
                        *ilo = k;
                        *ihi = 1;
                        return;
                    }
                    --l;
                    found = true;
                    break;
                }
            }
        }
        // Columns isolating an eigenvalue go to the left.
        found = true;
        while (found) {
            found = false;
            for (int32_t j = k; j <= l; ++j) {
                bool zero = true;
                for (int32_t i = k; i <= l; ++i) {
                    if (i == j) continue;
                    if (A(i, j) != 0.0) {
                        zero = false;
                        break;
                    }
                }
                if (zero) {
                    exchange(j, k);
                    ++k;
                    found = true;
                    break;
                }
            }
        }
    }
    for (int32_t i = k; i <= l; ++i) SC(i) = 1.0;
    *ilo = k;
    *ihi = l;
    if (job == 1) return;
    const double sfmin1 = 0x1p-971, sfmax1 = 0x1p971, sfmin2 = 0x1p-970, sfmax2 = 0x1p970;
    bool noconv = true;
    while (noconv) {
        noconv = false;
        for (int32_t i = k; i <= l; ++i) {
            double c = XQLA_VectorNorm2(l - k + 1, A.at(k, i), lda);
            double r = XQLA_VectorNorm2(l - k + 1, A.at(i, k), 1);
            const int32_t ica = XQLA_VectorMaxAbsIndex(l, A.at(1, i), lda);
            double ca = std::fabs(A(ica + 1, i));
            const int32_t ira = XQLA_VectorMaxAbsIndex(n - k + 1, A.at(i, k), 1);
            double ra = std::fabs(A(i, ira + k));
            if (c == 0.0 || r == 0.0) continue;
            double g = r / 2.0;
            double f = 1.0;
            const double s = c + r;
            for (;;) {
                if (std::isnan(c + f + ca + r + g + ra)) return;
                if (c >= g || std::fmax(f, std::fmax(c, ca)) >= sfmax2 || std::fmin(r, std::fmin(g, ra)) <= sfmin2)
                    break;
                f *= 2.0;
                c *= 2.0;
                ca *= 2.0;
                r /= 2.0;
                g /= 2.0;
                ra /= 2.0;
            }
            g = c / 2.0;
            while (g >= r && std::fmax(r, ra) < sfmax2 && std::fmin(std::fmin(f, c), std::fmin(g, ca)) > sfmin2) {
                f /= 2.0;
                c /= 2.0;
                g /= 2.0;
                ca /= 2.0;
                r *= 2.0;
                ra *= 2.0;
            }
            if (c + r >= 0.95 * s) continue;
            if (f < 1.0 && SC(i) < 1.0 && f * SC(i) <= sfmin1) continue;
            if (f > 1.0 && SC(i) > 1.0 && SC(i) >= sfmax1 / f) continue;
            SC(i) *= f;
            noconv = true;
            XQLA_VectorScale(n - k + 1, 1.0 / f, A.at(i, k), 1);
            XQLA_VectorScale(l, f, A.at(1, i), lda);
        }
    }
}

void XQLA_BalanceBackTransform(int32_t job, int32_t side, int32_t n, int32_t ilo, int32_t ihi, const double* scale,
                               int32_t m, double* Vp, int32_t ldv) {
    if (n == 0 || m == 0 || job == 0) return;
    MAT V{Vp, ldv};
    if (ilo != ihi && (job == 2 || job == 3)) {
        for (int32_t i = ilo; i <= ihi; ++i) {
            const double s = side == 1 ? scale[i - 1] : 1.0 / scale[i - 1];
            XQLA_VectorScale(m, s, V.at(i, 1), 1);
        }
    }
    if (job == 1 || job == 3) {
        for (int32_t ii = 1; ii <= n; ++ii) {
            if (ii >= ilo && ii <= ihi) continue;
            const int32_t i = ii < ilo ? ilo - ii : ii;
            const int32_t k = static_cast<int32_t>(scale[i - 1]);
            if (k != i) XQLA_VectorSwap(m, V.at(i, 1), 1, V.at(k, 1), 1);
        }
    }
}

namespace {

void NormaliseColumns(int32_t n, const double* wi, double* V, int32_t ldv, double* scratch) {
    for (int32_t i = 0; i < n; ++i) {
        double* ci = V + i;
        if (wi[i] == 0.0) {
            const double s = 1.0 / XQLA_VectorNorm2(n, ci, ldv);
            XQLA_VectorScale(n, s, ci, ldv);
        } else if (wi[i] > 0.0) {
            double* cj = V + i + 1;
            const double s = 1.0 / XQLA_Hypot(XQLA_VectorNorm2(n, ci, ldv), XQLA_VectorNorm2(n, cj, ldv));
            XQLA_VectorScale(n, s, ci, ldv);
            XQLA_VectorScale(n, s, cj, ldv);
            for (int32_t k = 0; k < n; ++k) {
                const double a = ci[static_cast<int64_t>(k) * ldv], b = cj[static_cast<int64_t>(k) * ldv];
                scratch[k] = a * a + b * b;
            }
            const int32_t k = XQLA_VectorMaxAbsIndex(n, scratch, 1);
            double cs, sn, r;
            XQLA_RotationGenerate(ci[static_cast<int64_t>(k) * ldv], cj[static_cast<int64_t>(k) * ldv], &cs, &sn, &r);
            XQLA_RotationApply(n, ci, ldv, cj, ldv, cs, sn);
            cj[static_cast<int64_t>(k) * ldv] = 0.0;
        }
    }
}

}  // namespace

void XQLA_EigenCompute(int32_t wantvl, int32_t wantvr, int32_t n, double* A, int32_t lda, double* wr, double* wi,
                       double* vl, int32_t ldvl, double* vr, int32_t ldvr) {
    if (n == 0) return;
    // Everything is computed in one private block (the matrix, eigenvalues and vectors included)
    // and copied out only when it succeeded, so that a workspace the heap cannot give leaves every
    // output as it was.
    const int64_t nn = static_cast<int64_t>(n) * n;
    const int64_t size = 3 * static_cast<int64_t>(n) + nn + 2 * static_cast<int64_t>(n) + (wantvl ? nn : 0) +
                         (wantvr ? nn : 0) + 3 * static_cast<int64_t>(n);
    if (size > INT32_MAX) return;
    double* block = XQLA_Alloc("EigenCompute", static_cast<int32_t>(size));
    if (block == nullptr) return;
    double* scale = block;
    double* tau = scale + n;
    double* scratch = tau + n;
    double* H = scratch + n;
    double* wrc = H + nn;
    double* wic = wrc + n;
    double* vlc = wic + n;
    double* vrc = vlc + (wantvl ? nn : 0);
    double* trevcWork = vrc + (wantvr ? nn : 0);
    const int32_t ldh = n;
    XQLA_MatrixCopy(2, n, n, A, lda, H, ldh);

    int32_t ilo, ihi;
    XQLA_Balance(3, n, H, ldh, &ilo, &ihi, scale);
    XQLA_HessenbergReduce(n, ilo, ihi, H, ldh, tau);
    int32_t side = -1;
    int32_t status;
    if (wantvl) {
        side = 0;
        XQLA_MatrixCopy(1, n, n, H, ldh, vlc, n);
        XQLA_HessenbergGenerateQ(n, ilo, ihi, vlc, n, tau);
        status = XQLA_EigenHessenbergQR(5, 2, n, ilo, ihi, H, ldh, wrc, wic, vlc, n);
        if (wantvr) {
            side = 2;
            XQLA_MatrixCopy(2, n, n, vlc, n, vrc, n);
        }
    } else if (wantvr) {
        side = 1;
        XQLA_MatrixCopy(1, n, n, H, ldh, vrc, n);
        XQLA_HessenbergGenerateQ(n, ilo, ihi, vrc, n, tau);
        status = XQLA_EigenHessenbergQR(5, 2, n, ilo, ihi, H, ldh, wrc, wic, vrc, n);
    } else {
        status = XQLA_EigenHessenbergQR(4, 0, n, ilo, ihi, H, ldh, wrc, wic, vrc, n);
    }
    if (status < 0) {
        XQLA_Free(block);
        return;
    }
    if (status == 0 && side >= 0) {
        EigenVectorsWork(side, 1, nullptr, n, H, ldh, vlc, n, vrc, n, n, trevcWork);
        if (wantvl) {
            XQLA_BalanceBackTransform(3, 0, n, ilo, ihi, scale, n, vlc, n);
            NormaliseColumns(n, wic, vlc, n, scratch);
        }
        if (wantvr) {
            XQLA_BalanceBackTransform(3, 1, n, ilo, ihi, scale, n, vrc, n);
            NormaliseColumns(n, wic, vrc, n, scratch);
        }
    }
    XQLA_MatrixCopy(2, n, n, H, ldh, A, lda);
    XQLA_VectorCopy(n, wrc, 1, wr, 1);
    XQLA_VectorCopy(n, wic, 1, wi, 1);
    if (wantvl) XQLA_MatrixCopy(2, n, n, vlc, n, vl, ldvl);
    if (wantvr) XQLA_MatrixCopy(2, n, n, vrc, n, vr, ldvr);
    XQLA_Free(block);
}
