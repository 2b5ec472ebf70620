// Singular value decomposition: the 2x2 kernels, the implicit QR iteration on a bidiagonal
// matrix, the reduction to bidiagonal form with its orthogonal factors, the driver with its tall,
// wide and direct paths, and the fixed-sweep 3x3 decomposition. Row-major storage.

#include <cmath>

#include "gamelib/game/xqla/xqla.h"
#include "gamelib/game/xqla/xqla_internal.h"

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

using xqla_detail::El;
using xqla_detail::Ptr;
using xqla_detail::SCRATCH;

namespace {
constexpr double kEps = 0x1p-52;
constexpr double kSafeMin = 0x1p-1022;
inline double Sign(double a, double b) { return std::copysign(std::fabs(a), b); }
}  // namespace

void XQLA_SingularValues2x2(double f, double g, double h, double* ssmin, double* ssmax) {
    const double fa = std::fabs(f), ga = std::fabs(g), ha = std::fabs(h);
    const double fhmn = std::fmin(fa, ha), fhmx = std::fmax(fa, ha);
    if (fhmn == 0.0) {
        *ssmin = 0.0;
        if (fhmx == 0.0) {
            *ssmax = ga;
        } else {
            const double big = std::fmax(fhmx, ga), small = std::fmin(fhmx, ga);
            const double q = small / big;
            *ssmax = big * std::sqrt(1.0 + q * q);
        }
        return;
    }
    if (ga < fhmx) {
        const double as = 1.0 + fhmn / fhmx;
        const double at = (fhmx - fhmn) / fhmx;
        const double au = (ga / fhmx) * (ga / fhmx);
        const double c = 2.0 / (std::sqrt(as * as + au) + std::sqrt(at * at + au));
        *ssmin = fhmn * c;
        *ssmax = fhmx / c;
    } else {
        const double au = fhmx / ga;
        if (au == 0.0) {
            *ssmin = (fhmn * fhmx) / ga;
            *ssmax = ga;
        } else {
            const double as = 1.0 + fhmn / fhmx;
            const double at = (fhmx - fhmn) / fhmx;
            const double c = 1.0 / (std::sqrt(1.0 + (as * au) * (as * au)) + std::sqrt(1.0 + (at * au) * (at * au)));
            *ssmin = (fhmn * c) * au;
            *ssmin = *ssmin + *ssmin;
            *ssmax = ga / (c + c);
        }
    }
}

void XQLA_Svd2x2(double f, double g, double h, double* ssmin, double* ssmax, double* snr, double* csr, double* snl,
                 double* csl) {
    double ft = f, fa = std::fabs(ft), ht = h, ha = std::fabs(h);
    int pmax = 1;
    const bool swap = ha > fa;
    if (swap) {
        pmax = 3;
        std::swap(ft, ht);
        std::swap(fa, ha);
    }
    const double gt = g, ga = std::fabs(gt);
    double clt, crt, slt, srt;
    if (ga == 0.0) {
        *ssmin = ha;
        *ssmax = fa;
        clt = 1.0;
        crt = 1.0;
        slt = 0.0;
        srt = 0.0;
    } else {
        bool gasmal = true;
        if (ga > fa) {
            pmax = 2;
            if (fa / ga < kEps) {
                gasmal = false;
                *ssmax = ga;
                if (ha > 1.0)
                    *ssmin = fa / (ga / ha);
                else
                    *ssmin = (fa / ga) * ha;
                clt = 1.0;
                slt = ht / gt;
                srt = 1.0;
                crt = ft / gt;
            }
        }
        if (gasmal) {
            const double d = fa - ha;
            double l = d == fa ? 1.0 : d / fa;
            const double m = gt / ft;
            double t = 2.0 - l;
            const double mm = m * m, tt = t * t;
            const double s = std::sqrt(tt + mm);
            const double r = l == 0.0 ? std::fabs(m) : std::sqrt(l * l + mm);
            const double a = 0.5 * (s + r);
            *ssmin = ha / a;
            *ssmax = fa * a;
            if (mm == 0.0) {
                if (l == 0.0)
                    t = Sign(2.0, ft) * Sign(1.0, gt);
                else
                    t = gt / Sign(d, ft) + m / t;
            } else {
                t = (m / (s + t) + m / (r + l)) * (1.0 + a);
            }
            l = std::sqrt(t * t + 4.0);
            crt = 2.0 / l;
            srt = t / l;
            clt = (crt + srt * m) / a;
            slt = (ht / ft) * srt / a;
        }
    }
    if (swap) {
        *csl = srt;
        *snl = crt;
        *csr = slt;
        *snr = clt;
    } else {
        *csl = clt;
        *snl = slt;
        *csr = crt;
        *snr = srt;
    }
    double tsign = 1.0;
    if (pmax == 1) tsign = Sign(1.0, *csr) * Sign(1.0, *csl) * Sign(1.0, f);
    if (pmax == 2) tsign = Sign(1.0, *snr) * Sign(1.0, *csl) * Sign(1.0, g);
    if (pmax == 3) tsign = Sign(1.0, *snr) * Sign(1.0, *snl) * Sign(1.0, h);
    *ssmax = Sign(*ssmax, tsign);
    *ssmin = Sign(*ssmin, tsign * Sign(1.0, f) * Sign(1.0, h));
}

void XQLA_BidiagonalSvd(int32_t uplo, int32_t n, int32_t ncvt, int32_t nru, int32_t ncc, double* d, double* e,
                        double* VT, int32_t ldvt, double* U, int32_t ldu, double* C, int32_t ldc) {
    if (n == 0) return;
    SCRATCH scratch("XQLA_BidiagonalSvd", 4 * n);
    if (scratch.Get() == nullptr) return;
    xqla_detail::BidiagonalSvdWork(uplo, n, ncvt, nru, ncc, d, e, VT, ldvt, U, ldu, C, ldc, scratch.Get());
}

void xqla_detail::BidiagonalSvdWork(int32_t uplo, int32_t n, int32_t ncvt, int32_t nru, int32_t ncc, double* d,
                                    double* e, double* VT, int32_t ldvt, double* U, int32_t ldu, double* C, int32_t ldc,
                                    double* work) {
    if (n == 0) return;
    // 1-based views of d and e, as in the reference algorithm.
    auto D = [&](int32_t i) -> double& { return d[i - 1]; };
    auto E = [&](int32_t i) -> double& { return e[i - 1]; };
    const int32_t nm1 = n - 1, nm12 = 2 * nm1, nm13 = 3 * nm1;
    auto rowsVT = [&](int32_t first) { return VT + static_cast<int64_t>(first - 1) * ldvt; };
    auto colsU = [&](int32_t first) { return U + (first - 1); };
    auto rowsC = [&](int32_t first) { return C + static_cast<int64_t>(first - 1) * ldc; };

    if (uplo == 1 && n > 1) {
        for (int32_t i = 1; i <= n - 1; ++i) {
            double cs, sn, r;
            XQLA_RotationGenerate(D(i), E(i), &cs, &sn, &r);
            D(i) = r;
            E(i) = sn * D(i + 1);
            D(i + 1) = cs * D(i + 1);
            work[i - 1] = cs;
            work[nm1 + i - 1] = sn;
        }
        if (nru > 0) XQLA_RotationSequenceApply(1, 0, 0, nru, n, work, work + nm1, U, ldu);
        if (ncc > 0) XQLA_RotationSequenceApply(0, 0, 0, n, ncc, work, work + nm1, C, ldc);
    }

    const double tolmul = std::fmax(10.0, std::fmin(100.0, std::pow(kEps, -0.125)));
    const double tol = tolmul * kEps;
    double sminoa = std::fabs(D(1));
    if (sminoa != 0.0) {
        double mu = sminoa;
        for (int32_t i = 2; i <= n && sminoa != 0.0; ++i) {
            mu = std::fabs(D(i)) * (mu / (mu + std::fabs(E(i - 1))));
            sminoa = std::fmin(sminoa, mu);
        }
    }
    sminoa = sminoa / std::sqrt(static_cast<double>(n));
    const double maxit = 6.0 * n * n;
    const double thresh = std::fmax(tol * sminoa, maxit * kSafeMin);

    double iter = 0.0;
    int32_t oldll = -1, oldm = -1, idir = 0;
    int32_t m = n;
    bool converged = false;
    for (;;) {
        if (m <= 1) {
            converged = true;
            break;
        }
        if (iter > maxit) break;
        double smax = std::fabs(D(m));
        int32_t ll = 0;
        bool split = false;
        for (int32_t lll = 1; lll <= m - 1; ++lll) {
            ll = m - lll;
            const double abss = std::fabs(D(ll)), abse = std::fabs(E(ll));
            if (abse <= thresh) {
                split = true;
                break;
            }
            smax = std::fmax(smax, std::fmax(abss, abse));
        }
        if (split) {
            E(ll) = 0.0;
            if (ll == m - 1) {
                m -= 1;
                continue;
            }
        } else {
            ll = 0;
        }
        ll += 1;
        if (ll == m - 1) {
            double sigmn, sigmx, sinr, cosr, sinl, cosl;
            XQLA_Svd2x2(D(m - 1), E(m - 1), D(m), &sigmn, &sigmx, &sinr, &cosr, &sinl, &cosl);
            D(m - 1) = sigmx;
            E(m - 1) = 0.0;
            D(m) = sigmn;
            if (ncvt > 0) XQLA_RotationApply(ncvt, rowsVT(m - 1), 1, rowsVT(m), 1, cosr, sinr);
            if (nru > 0) XQLA_RotationApply(nru, colsU(m - 1), ldu, colsU(m), ldu, cosl, sinl);
            if (ncc > 0) XQLA_RotationApply(ncc, rowsC(m - 1), 1, rowsC(m), 1, cosl, sinl);
            m -= 2;
            continue;
        }
        if (ll > oldm || m < oldll) idir = std::fabs(D(ll)) >= std::fabs(D(m)) ? 1 : 2;
        double sminl = 0.0;
        bool restart = false;
        if (idir == 1) {
            if (std::fabs(E(m - 1)) <= tol * std::fabs(D(m))) {
                E(m - 1) = 0.0;
                continue;
            }
            double mu = std::fabs(D(ll));
            sminl = mu;
            for (int32_t lll = ll; lll <= m - 1; ++lll) {
                if (std::fabs(E(lll)) <= tol * mu) {
                    E(lll) = 0.0;
                    restart = true;
                    break;
                }
                mu = std::fabs(D(lll + 1)) * (mu / (mu + std::fabs(E(lll))));
                sminl = std::fmin(sminl, mu);
            }
        } else {
            if (std::fabs(E(ll)) <= tol * std::fabs(D(ll))) {
                E(ll) = 0.0;
                continue;
            }
            double mu = std::fabs(D(m));
            sminl = mu;
            for (int32_t lll = m - 1; lll >= ll; --lll) {
                if (std::fabs(E(lll)) <= tol * mu) {
                    E(lll) = 0.0;
                    restart = true;
                    break;
                }
                mu = std::fabs(D(lll)) * (mu / (mu + std::fabs(E(lll))));
                sminl = std::fmin(sminl, mu);
            }
        }
        if (restart) continue;
        oldll = ll;
        oldm = m;

        double shift;
        if (n * tol * (sminl / smax) <= std::fmax(kEps, 0.01 * tol)) {
            shift = 0.0;
        } else {
            double sll, r;
            if (idir == 1) {
                sll = std::fabs(D(ll));
                XQLA_SingularValues2x2(D(m - 1), E(m - 1), D(m), &shift, &r);
            } else {
                sll = std::fabs(D(m));
                XQLA_SingularValues2x2(D(ll), E(ll), D(ll + 1), &shift, &r);
            }
            if (sll > 0.0 && (shift / sll) * (shift / sll) < kEps) shift = 0.0;
        }
        iter += m - ll;
        const int32_t count = m - ll + 1;
        if (shift == 0.0) {
            if (idir == 1) {
                double cs = 1.0, oldcs = 1.0, sn = 0.0, oldsn = 0.0, r;
                for (int32_t i = ll; i <= m - 1; ++i) {
                    XQLA_RotationGenerate(D(i) * cs, E(i), &cs, &sn, &r);
                    if (i > ll) E(i - 1) = oldsn * r;
                    XQLA_RotationGenerate(oldcs * r, D(i + 1) * sn, &oldcs, &oldsn, &D(i));
                    work[i - ll] = cs;
                    work[i - ll + nm1] = sn;
                    work[i - ll + nm12] = oldcs;
                    work[i - ll + nm13] = oldsn;
                }
                const double h = D(m) * cs;
                D(m) = h * oldcs;
                E(m - 1) = h * oldsn;
                if (ncvt > 0) XQLA_RotationSequenceApply(0, 0, 0, count, ncvt, work, work + nm1, rowsVT(ll), ldvt);
                if (nru > 0) XQLA_RotationSequenceApply(1, 0, 0, nru, count, work + nm12, work + nm13, colsU(ll), ldu);
                if (ncc > 0) XQLA_RotationSequenceApply(0, 0, 0, count, ncc, work + nm12, work + nm13, rowsC(ll), ldc);
                if (std::fabs(E(m - 1)) <= thresh) E(m - 1) = 0.0;
            } else {
                double cs = 1.0, oldcs = 1.0, sn = 0.0, oldsn = 0.0, r;
                for (int32_t i = m; i >= ll + 1; --i) {
                    XQLA_RotationGenerate(D(i) * cs, E(i - 1), &cs, &sn, &r);
                    if (i < m) E(i) = oldsn * r;
                    XQLA_RotationGenerate(oldcs * r, D(i - 1) * sn, &oldcs, &oldsn, &D(i));
                    work[i - ll - 1] = cs;
                    work[i - ll - 1 + nm1] = -sn;
                    work[i - ll - 1 + nm12] = oldcs;
                    work[i - ll - 1 + nm13] = -oldsn;
                }
                const double h = D(ll) * cs;
                D(ll) = h * oldcs;
                E(ll) = h * oldsn;
                if (ncvt > 0)
                    XQLA_RotationSequenceApply(0, 0, 1, count, ncvt, work + nm12, work + nm13, rowsVT(ll), ldvt);
                if (nru > 0) XQLA_RotationSequenceApply(1, 0, 1, nru, count, work, work + nm1, colsU(ll), ldu);
                if (ncc > 0) XQLA_RotationSequenceApply(0, 0, 1, count, ncc, work, work + nm1, rowsC(ll), ldc);
                if (std::fabs(E(ll)) <= thresh) E(ll) = 0.0;
            }
        } else {
            if (idir == 1) {
                double f = (std::fabs(D(ll)) - shift) * (Sign(1.0, D(ll)) + shift / D(ll));
                double g = E(ll);
                double cosr, sinr, cosl, sinl, r;
                for (int32_t i = ll; i <= m - 1; ++i) {
                    XQLA_RotationGenerate(f, g, &cosr, &sinr, &r);
                    if (i > ll) E(i - 1) = r;
                    f = cosr * D(i) + sinr * E(i);
                    E(i) = cosr * E(i) - sinr * D(i);
                    g = sinr * D(i + 1);
                    D(i + 1) = cosr * D(i + 1);
                    XQLA_RotationGenerate(f, g, &cosl, &sinl, &r);
                    D(i) = r;
                    f = cosl * E(i) + sinl * D(i + 1);
                    D(i + 1) = cosl * D(i + 1) - sinl * E(i);
                    if (i < m - 1) {
                        g = sinl * E(i + 1);
                        E(i + 1) = cosl * E(i + 1);
                    }
                    work[i - ll] = cosr;
                    work[i - ll + nm1] = sinr;
                    work[i - ll + nm12] = cosl;
                    work[i - ll + nm13] = sinl;
                }
                E(m - 1) = f;
                if (ncvt > 0) XQLA_RotationSequenceApply(0, 0, 0, count, ncvt, work, work + nm1, rowsVT(ll), ldvt);
                if (nru > 0) XQLA_RotationSequenceApply(1, 0, 0, nru, count, work + nm12, work + nm13, colsU(ll), ldu);
                if (ncc > 0) XQLA_RotationSequenceApply(0, 0, 0, count, ncc, work + nm12, work + nm13, rowsC(ll), ldc);
                if (std::fabs(E(m - 1)) <= thresh) E(m - 1) = 0.0;
            } else {
                double f = (std::fabs(D(m)) - shift) * (Sign(1.0, D(m)) + shift / D(m));
                double g = E(m - 1);
                double cosr, sinr, cosl, sinl, r;
                for (int32_t i = m; i >= ll + 1; --i) {
                    XQLA_RotationGenerate(f, g, &cosr, &sinr, &r);
                    if (i < m) E(i) = r;
                    f = cosr * D(i) + sinr * E(i - 1);
                    E(i - 1) = cosr * E(i - 1) - sinr * D(i);
                    g = sinr * D(i - 1);
                    D(i - 1) = cosr * D(i - 1);
                    XQLA_RotationGenerate(f, g, &cosl, &sinl, &r);
                    D(i) = r;
                    f = cosl * E(i - 1) + sinl * D(i - 1);
                    D(i - 1) = cosl * D(i - 1) - sinl * E(i - 1);
                    if (i > ll + 1) {
                        g = sinl * E(i - 2);
                        E(i - 2) = cosl * E(i - 2);
                    }
                    work[i - ll - 1] = cosr;
                    work[i - ll - 1 + nm1] = -sinr;
                    work[i - ll - 1 + nm12] = cosl;
                    work[i - ll - 1 + nm13] = -sinl;
                }
                E(ll) = f;
                if (std::fabs(E(ll)) <= thresh) E(ll) = 0.0;
                if (ncvt > 0)
                    XQLA_RotationSequenceApply(0, 0, 1, count, ncvt, work + nm12, work + nm13, rowsVT(ll), ldvt);
                if (nru > 0) XQLA_RotationSequenceApply(1, 0, 1, nru, count, work, work + nm1, colsU(ll), ldu);
                if (ncc > 0) XQLA_RotationSequenceApply(0, 0, 1, count, ncc, work, work + nm1, rowsC(ll), ldc);
            }
        }
    }
    if (!converged) return;
    for (int32_t i = 1; i <= n; ++i) {
        if (D(i) < 0.0) {
            D(i) = -D(i);
            if (ncvt > 0) XQLA_VectorScale(ncvt, -1.0, rowsVT(i), 1);
        }
    }
    for (int32_t i = 1; i <= n - 1; ++i) {
        int32_t isub = 1;
        double smin = D(1);
        for (int32_t j = 2; j <= n + 1 - i; ++j) {
            if (D(j) <= smin) {
                isub = j;
                smin = D(j);
            }
        }
        const int32_t last = n + 1 - i;
        if (isub != last) {
            D(isub) = D(last);
            D(last) = smin;
            if (ncvt > 0) XQLA_VectorSwap(ncvt, rowsVT(isub), 1, rowsVT(last), 1);
            if (nru > 0) XQLA_VectorSwap(nru, colsU(isub), ldu, colsU(last), ldu);
            if (ncc > 0) XQLA_VectorSwap(ncc, rowsC(isub), 1, rowsC(last), 1);
        }
    }
}

void XQLA_BidiagonalReduce(int32_t m, int32_t n, double* A, int32_t lda, double* d, double* e, double* tauq,
                           double* taup) {
    if (m == 0 || n == 0) return;
    if (m >= n) {
        for (int32_t i = 0; i < n; ++i) {
            const int32_t below = i + 1 < m - 1 ? i + 1 : m - 1;
            XQLA_ReflectorGenerate(m - i, Ptr(A, lda, i, i), Ptr(A, lda, below, i), lda, &tauq[i]);
            d[i] = El(A, lda, i, i);
            El(A, lda, i, i) = 1.0;
            if (i < n - 1)
                XQLA_ReflectorApplyLeft(m - i, n - i - 1, Ptr(A, lda, i, i), lda, tauq[i], Ptr(A, lda, i, i + 1), lda);
            El(A, lda, i, i) = d[i];
            if (i < n - 1) {
                const int32_t right = i + 2 < n - 1 ? i + 2 : n - 1;
                XQLA_ReflectorGenerate(n - i - 1, Ptr(A, lda, i, i + 1), Ptr(A, lda, i, right), 1, &taup[i]);
                e[i] = El(A, lda, i, i + 1);
                El(A, lda, i, i + 1) = 1.0;
                XQLA_ReflectorApplyRight(m - i - 1, n - i - 1, Ptr(A, lda, i, i + 1), 1, taup[i],
                                         Ptr(A, lda, i + 1, i + 1), lda);
                El(A, lda, i, i + 1) = e[i];
            } else {
                taup[i] = 0.0;
            }
        }
    } else {
        for (int32_t i = 0; i < m; ++i) {
            const int32_t right = i + 1 < n - 1 ? i + 1 : n - 1;
            XQLA_ReflectorGenerate(n - i, Ptr(A, lda, i, i), Ptr(A, lda, i, right), 1, &taup[i]);
            d[i] = El(A, lda, i, i);
            El(A, lda, i, i) = 1.0;
            if (i < m - 1)
                XQLA_ReflectorApplyRight(m - i - 1, n - i, Ptr(A, lda, i, i), 1, taup[i], Ptr(A, lda, i + 1, i), lda);
            El(A, lda, i, i) = d[i];
            if (i < m - 1) {
                const int32_t below = i + 2 < m - 1 ? i + 2 : m - 1;
                XQLA_ReflectorGenerate(m - i - 1, Ptr(A, lda, i + 1, i), Ptr(A, lda, below, i), lda, &tauq[i]);
                e[i] = El(A, lda, i + 1, i);
                El(A, lda, i + 1, i) = 1.0;
                XQLA_ReflectorApplyLeft(m - i - 1, n - i - 1, Ptr(A, lda, i + 1, i), lda, tauq[i],
                                        Ptr(A, lda, i + 1, i + 1), lda);
                El(A, lda, i + 1, i) = e[i];
            } else {
                tauq[i] = 0.0;
            }
        }
    }
}

void XQLA_BidiagonalGenerateQ(int32_t which, int32_t m, int32_t n, int32_t k, double* A, int32_t lda,
                              const double* tau) {
    if (m == 0 || n == 0) return;
    if (which == 0) {
        if (m >= k) {
            XQLA_QRGenerateQ(m, n, k, A, lda, tau);
        } else {
            for (int32_t j = m - 1; j >= 1; --j) {
                El(A, lda, 0, j) = 0.0;
                for (int32_t i = j + 1; i < m; ++i) El(A, lda, i, j) = El(A, lda, i, j - 1);
            }
            El(A, lda, 0, 0) = 1.0;
            for (int32_t i = 1; i < m; ++i) El(A, lda, i, 0) = 0.0;
            if (m > 1) XQLA_QRGenerateQ(m - 1, m - 1, m - 1, Ptr(A, lda, 1, 1), lda, tau);
        }
    } else {
        if (k < n) {
            XQLA_LQGenerateQ(m, n, k, A, lda, tau);
        } else {
            El(A, lda, 0, 0) = 1.0;
            for (int32_t i = 1; i < n; ++i) El(A, lda, i, 0) = 0.0;
            for (int32_t j = 1; j < n; ++j) {
                for (int32_t i = j - 1; i >= 1; --i) El(A, lda, i, j) = El(A, lda, i - 1, j);
                El(A, lda, 0, j) = 0.0;
            }
            if (n > 1) XQLA_LQGenerateQ(n - 1, n - 1, n - 1, Ptr(A, lda, 1, 1), lda, tau);
        }
    }
}

void XQLA_SingularValueDecomposition(int32_t m, int32_t n, double* A, int32_t lda, double* S, double* U, int32_t ldu,
                                     double* Vt, int32_t ldvt) {
    if (m == 0 || n == 0) return;
    const int32_t mn = m < n ? m : n;
    const int32_t mnthr = static_cast<int32_t>(static_cast<float>(mn) * 1.6f);
    const bool tall = m >= n && m >= mnthr;
    const bool wide = m < n && n >= mnthr;
    const int32_t wsize = (tall || wide) ? mn * mn : 0;
    // Everything the decomposition needs, obtained before any output is touched.
    double* work = XQLA_Alloc("SingularValueDecomposition", 7 * mn + wsize);
    if (work == nullptr) return;
    double* rotations = work + 3 * mn + wsize;
    double* e = work;
    double* tauq = work + mn;
    double* taup = work + 2 * mn;
    double* W = work + 3 * mn;
    if (tall) {
        XQLA_QRFactorization(m, n, A, lda, e);
        XQLA_MatrixCopy(1, m, n, A, lda, U, ldu);
        XQLA_QRGenerateQ(m, n, n, U, ldu, e);
        XQLA_MatrixCopy(0, n, n, A, lda, W, n);
        XQLA_MatrixSet(1, n, n, 0.0, 0.0, W, n);
        for (int32_t i = 0; i < n; ++i) W[static_cast<int64_t>(i) * n + i] = El(A, lda, i, i);
        XQLA_BidiagonalReduce(n, n, W, n, S, e, tauq, taup);
        XQLA_MatrixCopy(0, n, n, W, n, Vt, ldvt);
        XQLA_BidiagonalGenerateQ(0, n, n, n, W, n, tauq);
        XQLA_BidiagonalGenerateQ(1, n, n, n, Vt, ldvt, taup);
        xqla_detail::BidiagonalSvdWork(0, n, n, n, 0, S, e, Vt, ldvt, W, n, nullptr, 1, rotations);
        XQLA_MatrixMultiply(0, 0, m, n, n, 1.0, U, ldu, W, n, 0.0, A, lda);
        XQLA_MatrixCopy(2, m, n, A, lda, U, ldu);
    } else if (wide) {
        XQLA_LQFactorization(m, n, A, lda, e);
        XQLA_MatrixCopy(0, m, n, A, lda, Vt, ldvt);
        XQLA_LQGenerateQ(n, n, m, Vt, ldvt, e);
        XQLA_MatrixCopy(1, m, m, A, lda, W, m);
        XQLA_MatrixSet(0, m, m, 0.0, 0.0, W, m);
        for (int32_t i = 0; i < m; ++i) W[static_cast<int64_t>(i) * m + i] = El(A, lda, i, i);
        XQLA_BidiagonalReduce(m, m, W, m, S, e, tauq, taup);
        XQLA_MatrixCopy(1, m, m, W, m, U, ldu);
        XQLA_BidiagonalGenerateQ(1, m, m, m, W, m, taup);
        XQLA_BidiagonalGenerateQ(0, m, m, m, U, ldu, tauq);
        xqla_detail::BidiagonalSvdWork(0, m, m, m, 0, S, e, W, m, U, ldu, nullptr, 1, rotations);
        XQLA_MatrixMultiply(0, 0, m, n, m, 1.0, W, m, Vt, ldvt, 0.0, A, lda);
        XQLA_MatrixCopy(2, m, n, A, lda, Vt, ldvt);
    } else {
        XQLA_BidiagonalReduce(m, n, A, lda, S, e, tauq, taup);
        XQLA_MatrixCopy(1, m, mn, A, lda, U, ldu);
        XQLA_BidiagonalGenerateQ(0, m, m, n, U, ldu, tauq);
        XQLA_MatrixCopy(0, mn, n, A, lda, Vt, ldvt);
        XQLA_BidiagonalGenerateQ(1, n, n, mn, Vt, ldvt, taup);
        xqla_detail::BidiagonalSvdWork(m >= n ? 0 : 1, mn, n, m, 0, S, e, Vt, ldvt, U, ldu, nullptr, 1, rotations);
    }
    XQLA_Free(work);
}

// ---------------------------------------------------------------------------------------------
// 3x3 decomposition

namespace {

constexpr double kGamma = 5.82842712474619;
constexpr double kCStar = 0.9238795325112867;
constexpr double kSStar = 0.3826834323650897;

inline double ReciprocalSqrt(double x) {
#if defined(__SSE__)
    double y = static_cast<double>(_mm_cvtss_f32(_mm_rsqrt_ss(_mm_set_ss(static_cast<float>(x)))));
#else
    double y = static_cast<double>(1.0f / std::sqrt(static_cast<float>(x)));
#endif
    y = y * (1.5 - 0.5 * x * y * y);
    y = y * (1.5 - 0.5 * x * y * y);
    return y;
}

struct QUAT {
    double w, x, y, z;
};

// One Jacobi conjugation of the symmetric S in plane (p, r); t is the third index and axis the
// quaternion coordinate perpendicular to the plane (1 x, 2 y, 3 z).
template <int p, int r, int t, int axis>
inline void Conjugate(double S[3][3], QUAT& q) {
    double ch = S[p][p] - S[r][r];
    double sh = 0.5 * S[p][r];
    const bool tiny = sh * sh < 1e-20;
    ch = tiny ? 1.0 : ch;
    sh = tiny ? 0.0 : sh;
    const double chh = ch * ch, shh = sh * sh;
    const bool fixed = chh <= kGamma * shh;
    // The rotation's cosine (ch^2 - sh^2) and sine (2 ch sh) of the normalised pair are formed with
    // one division, which keeps the reciprocal square root off the dependency chain from one
    // conjugation to the next; the quaternion below takes the normalised pair itself.
    const double inv = 1.0 / (chh + shh);
    const double c = fixed ? kCStar * kCStar - kSStar * kSStar : (chh - shh) * inv;
    const double s = fixed ? 2.0 * kCStar * kSStar : 2.0 * ch * sh * inv;
    const double w = ReciprocalSqrt(chh + shh);
    ch = fixed ? kCStar : w * ch;
    sh = fixed ? kSStar : w * sh;
    const double a = S[p][p], b = S[p][r], d = S[r][r];
    const double spt = S[p][t], srt = S[r][t];
    S[p][p] = c * c * a + 2.0 * c * s * b + s * s * d;
    S[r][r] = s * s * a - 2.0 * c * s * b + c * c * d;
    S[p][r] = S[r][p] = -c * s * a + (c * c - s * s) * b + c * s * d;
    S[p][t] = S[t][p] = c * spt + s * srt;
    S[r][t] = S[t][r] = -s * spt + c * srt;
    // q := q * (ch + sh e_axis), written out for the one nonzero vector part.
    const QUAT o = q;
    if constexpr (axis == 1) {
        q = {o.w * ch - o.x * sh, o.w * sh + o.x * ch, o.y * ch + o.z * sh, o.z * ch - o.y * sh};
    } else if constexpr (axis == 2) {
        q = {o.w * ch - o.y * sh, o.x * ch - o.z * sh, o.w * sh + o.y * ch, o.z * ch + o.x * sh};
    } else {
        q = {o.w * ch - o.z * sh, o.x * ch + o.y * sh, o.y * ch - o.x * sh, o.w * sh + o.z * ch};
    }
}

inline void CondSwapNegate(bool cond, double B[3][3], double V[3][3], double norms[3], int i, int j) {
    for (int k = 0; k < 3; ++k) {
        const double bi = B[k][i], bj = B[k][j];
        B[k][i] = cond ? bj : bi;
        B[k][j] = cond ? -bi : bj;
        const double vi = V[k][i], vj = V[k][j];
        V[k][i] = cond ? vj : vi;
        V[k][j] = cond ? -vi : vj;
    }
    const double ni = norms[i], nj = norms[j];
    norms[i] = cond ? nj : ni;
    norms[j] = cond ? ni : nj;
}

// Rotation (c, s) that annihilates a2 against a1.
inline void GivensQR(double a1, double a2, double* c, double* s) {
    double sh = a2 * a2 >= 1e-12 ? a2 : 0.0;
    const double m = std::fmax(std::fabs(a1), 1e-12);
    double ch = m + std::sqrt(sh * sh + m * m);
    const bool negative = a1 < 0.0;
    const double t = ch;
    ch = negative ? sh : ch;
    sh = negative ? t : sh;
    // Cosine and sine of the doubled angle of the normalised pair, formed with one division.
    const double inv = 1.0 / (ch * ch + sh * sh);
    *c = (ch * ch - sh * sh) * inv;
    *s = 2.0 * ch * sh * inv;
}

// B := G^T B on rows (p, r) and U := U G on columns (p, r), G = [c -s; s c].
inline void ApplyGivens(double B[3][3], double U[3][3], int p, int r, double c, double s) {
    for (int k = 0; k < 3; ++k) {
        const double bp = B[p][k], br = B[r][k];
        B[p][k] = c * bp + s * br;
        B[r][k] = -s * bp + c * br;
        const double up = U[k][p], ur = U[k][r];
        U[k][p] = c * up + s * ur;
        U[k][r] = -s * up + c * ur;
    }
}

}  // namespace

void XQLA_Svd3x3(const double* A, double* sigma, double* Uout, double* Vout) {
    double S[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = i; j < 3; ++j) {
            const double v = A[i] * A[j] + A[3 + i] * A[3 + j] + A[6 + i] * A[6 + j];
            S[i][j] = v;
            S[j][i] = v;
        }
    QUAT q{1.0, 0.0, 0.0, 0.0};
    for (int sweep = 0; sweep < 4; ++sweep) {
        Conjugate<0, 1, 2, 3>(S, q);
        Conjugate<1, 2, 0, 1>(S, q);
        Conjugate<2, 0, 1, 2>(S, q);
    }
    const double w = q.w, x = q.x, y = q.y, z = q.z;
    double V[3][3] = {
        {w * w + x * x - y * y - z * z, 2.0 * (x * y - w * z), 2.0 * (x * z + w * y)},
        {2.0 * (x * y + w * z), w * w - x * x + y * y - z * z, 2.0 * (y * z - w * x)},
        {2.0 * (x * z - w * y), 2.0 * (y * z + w * x), w * w - x * x - y * y + z * z},
    };
    double B[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) B[i][j] = A[3 * i] * V[0][j] + A[3 * i + 1] * V[1][j] + A[3 * i + 2] * V[2][j];
    double norms[3];
    for (int j = 0; j < 3; ++j) norms[j] = B[0][j] * B[0][j] + B[1][j] * B[1][j] + B[2][j] * B[2][j];
    CondSwapNegate(norms[1] > norms[0], B, V, norms, 0, 1);
    CondSwapNegate(norms[2] > norms[0], B, V, norms, 0, 2);
    CondSwapNegate(norms[2] > norms[1], B, V, norms, 1, 2);
    double U[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
    double c, s;
    GivensQR(B[0][0], B[1][0], &c, &s);
    ApplyGivens(B, U, 0, 1, c, s);
    GivensQR(B[0][0], B[2][0], &c, &s);
    ApplyGivens(B, U, 0, 2, c, s);
    GivensQR(B[1][1], B[2][1], &c, &s);
    ApplyGivens(B, U, 1, 2, c, s);
    sigma[0] = B[0][0];
    sigma[1] = B[1][1];
    sigma[2] = B[2][2];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Uout[3 * i + j] = U[i][j];
            Vout[3 * i + j] = V[i][j];
        }
}

void XQLA_Matrix3Multiply(const double* A, const double* B, double* C) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) C[3 * i + j] = A[3 * i] * B[j] + A[3 * i + 1] * B[3 + j] + A[3 * i + 2] * B[6 + j];
}
