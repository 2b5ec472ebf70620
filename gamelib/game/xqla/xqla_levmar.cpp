// Levenberg-Marquardt minimisation of a sum of squares with a trust region and a forward-
// difference Jacobian: the Jacobian, the damping parameter, the pivoted QR factorisation, the
// damped least-squares solve and the drivers. Row-major Jacobian (fjac(i, j) at i*ldfjac + j).

#include <cmath>

#include "gamelib/game/xqla/xqla.h"
#include "gamelib/game/xqla/xqla_internal.h"

using xqla_detail::El;
using xqla_detail::Ptr;

namespace {
constexpr double kEpsMch = 0x1p-52;
constexpr double kDwarf = 0x1p-1022;
}  // namespace

void XQLA_LevMarJacobian(LevMarResidualCallback fcn, int32_t m, int32_t n, double* x, const double* fvec, double* fjac,
                         int32_t ldfjac, int32_t* flag, double epsfcn, double* wa, void* userData) {
    const double eps = std::sqrt(std::fmax(epsfcn, kEpsMch));
    for (int32_t j = 0; j < n; ++j) {
        const double temp = x[j];
        double h = eps * std::fabs(temp);
        if (h == 0.0) h = eps;
        x[j] = temp + h;
        *flag = 2;
        fcn(m, n, x, wa, flag, userData);
        if (*flag < 0) return;
        x[j] = temp;
        for (int32_t i = 0; i < m; ++i) El(fjac, ldfjac, i, j) = (wa[i] - fvec[i]) * (1.0 / h);
    }
}

void XQLA_LevMarQRSolve(int32_t n, double* r, int32_t ldr, const int32_t* ipvt, const double* diag, const double* qtb,
                        double* x, double* sdiag, double* wa) {
    for (int32_t j = 0; j < n; ++j) {
        for (int32_t i = j + 1; i < n; ++i) El(r, ldr, i, j) = El(r, ldr, j, i);
        x[j] = El(r, ldr, j, j);
        wa[j] = qtb[j];
    }
    for (int32_t j = 0; j < n; ++j) {
        const int32_t l = ipvt[j];
        if (diag[l] != 0.0) {
            for (int32_t k = j; k < n; ++k) sdiag[k] = 0.0;
            sdiag[j] = diag[l];
            double qtbpj = 0.0;
            for (int32_t k = j; k < n; ++k) {
                if (sdiag[k] == 0.0) continue;
                double cs, sn;
                const double rkk = El(r, ldr, k, k);
                if (std::fabs(rkk) >= std::fabs(sdiag[k])) {
                    const double tn = sdiag[k] / rkk;
                    cs = 0.5 / std::sqrt(0.25 + 0.25 * tn * tn);
                    sn = cs * tn;
                } else {
                    const double ct = rkk / sdiag[k];
                    sn = 0.5 / std::sqrt(0.25 + 0.25 * ct * ct);
                    cs = sn * ct;
                }
                El(r, ldr, k, k) = cs * rkk + sn * sdiag[k];
                const double temp = cs * wa[k] + sn * qtbpj;
                qtbpj = -sn * wa[k] + cs * qtbpj;
                wa[k] = temp;
                for (int32_t i = k + 1; i < n; ++i) {
                    const double t = cs * El(r, ldr, i, k) + sn * sdiag[i];
                    sdiag[i] = -sn * El(r, ldr, i, k) + cs * sdiag[i];
                    El(r, ldr, i, k) = t;
                }
            }
        }
        sdiag[j] = El(r, ldr, j, j);
        El(r, ldr, j, j) = x[j];
    }
    int32_t nsing = n;
    for (int32_t j = 0; j < n; ++j) {
        if (sdiag[j] == 0.0 && nsing == n) nsing = j;
        if (nsing < n) wa[j] = 0.0;
    }
    for (int32_t j = nsing - 1; j >= 0; --j) {
        double sum = 0.0;
        for (int32_t i = j + 1; i < nsing; ++i) sum += El(r, ldr, i, j) * wa[i];
        wa[j] = (wa[j] - sum) / sdiag[j];
    }
    for (int32_t j = 0; j < n; ++j) x[ipvt[j]] = wa[j];
}

void XQLA_LevMarParameter(int32_t n, double* r, int32_t ldr, const int32_t* ipvt, const double* diag, const double* qtb,
                          double delta, double* par, double* x, double* sdiag, double* wa1, double* wa2) {
    int32_t nsing = n;
    for (int32_t j = 0; j < n; ++j) {
        wa1[j] = qtb[j];
        if (El(r, ldr, j, j) == 0.0 && nsing == n) nsing = j;
        if (nsing < n) wa1[j] = 0.0;
    }
    for (int32_t j = nsing - 1; j >= 0; --j) {
        wa1[j] /= El(r, ldr, j, j);
        const double temp = wa1[j];
        for (int32_t i = 0; i < j; ++i) wa1[i] -= El(r, ldr, i, j) * temp;
    }
    for (int32_t j = 0; j < n; ++j) x[ipvt[j]] = wa1[j];

    for (int32_t j = 0; j < n; ++j) wa2[j] = diag[j] * x[j];
    double dxnorm = XQLA_VectorNorm2(n, wa2, 1);
    double fp = dxnorm - delta;
    if (fp <= 0.1 * delta) {
        *par = 0.0;
        return;
    }
    double parl = 0.0;
    if (nsing >= n) {
        for (int32_t j = 0; j < n; ++j) {
            const int32_t l = ipvt[j];
            wa1[j] = diag[l] * (wa2[l] / dxnorm);
        }
        for (int32_t j = 0; j < n; ++j) {
            double sum = 0.0;
            for (int32_t i = 0; i < j; ++i) sum += El(r, ldr, i, j) * wa1[i];
            wa1[j] = (wa1[j] - sum) / El(r, ldr, j, j);
        }
        const double temp = XQLA_VectorNorm2(n, wa1, 1);
        parl = fp / delta / temp / temp;
    }
    for (int32_t j = 0; j < n; ++j) {
        double sum = 0.0;
        for (int32_t i = 0; i <= j; ++i) sum += El(r, ldr, i, j) * qtb[i];
        wa1[j] = sum / diag[ipvt[j]];
    }
    const double gnorm = XQLA_VectorNorm2(n, wa1, 1);
    double paru = gnorm / delta;
    if (paru == 0.0) paru = kDwarf / std::fmin(delta, 0.1);
    *par = std::fmax(*par, parl);
    *par = std::fmin(*par, paru);
    if (*par == 0.0) *par = gnorm / dxnorm;
    for (int32_t iter = 1;; ++iter) {
        if (*par == 0.0) *par = std::fmax(kDwarf, 0.001 * paru);
        const double temp0 = std::sqrt(*par);
        for (int32_t j = 0; j < n; ++j) wa1[j] = temp0 * diag[j];
        XQLA_LevMarQRSolve(n, r, ldr, ipvt, wa1, qtb, x, sdiag, wa2);
        for (int32_t j = 0; j < n; ++j) wa2[j] = diag[j] * x[j];
        dxnorm = XQLA_VectorNorm2(n, wa2, 1);
        const double temp = fp;
        fp = dxnorm - delta;
        if (std::fabs(fp) <= 0.1 * delta || (parl == 0.0 && fp <= temp && temp < 0.0) || iter == 10) return;
        for (int32_t j = 0; j < n; ++j) {
            const int32_t l = ipvt[j];
            wa1[j] = diag[l] * (wa2[l] / dxnorm);
        }
        for (int32_t j = 0; j < n; ++j) {
            wa1[j] /= sdiag[j];
            const double t = wa1[j];
            for (int32_t i = j + 1; i < n; ++i) wa1[i] -= El(r, ldr, i, j) * t;
        }
        const double norm = XQLA_VectorNorm2(n, wa1, 1);
        const double parc = fp / delta / norm / norm;
        if (fp > 0.0) parl = std::fmax(parl, *par);
        if (fp < 0.0) paru = std::fmin(paru, *par);
        *par = std::fmax(parl, *par + parc);
    }
}

void XQLA_LevMarQRFactor(int32_t m, int32_t n, double* A, int32_t lda, int32_t pivot, int32_t* ipvt, double* rdiag,
                         double* acnorm, double* wa) {
    for (int32_t j = 0; j < n; ++j) {
        acnorm[j] = XQLA_VectorNorm2(m, Ptr(A, lda, 0, j), lda);
        rdiag[j] = acnorm[j];
        wa[j] = rdiag[j];
        if (pivot) ipvt[j] = j;
    }
    const int32_t minmn = m < n ? m : n;
    for (int32_t j = 0; j < minmn; ++j) {
        if (pivot) {
            int32_t kmax = j;
            for (int32_t k = j; k < n; ++k)
                if (rdiag[k] > rdiag[kmax]) kmax = k;
            if (kmax != j) {
                XQLA_VectorSwap(m, Ptr(A, lda, 0, j), lda, Ptr(A, lda, 0, kmax), lda);
                rdiag[kmax] = rdiag[j];
                wa[kmax] = wa[j];
                const int32_t t = ipvt[j];
                ipvt[j] = ipvt[kmax];
                ipvt[kmax] = t;
            }
        }
        double ajnorm = XQLA_VectorNorm2(m - j, Ptr(A, lda, j, j), lda);
        if (ajnorm != 0.0) {
            if (El(A, lda, j, j) < 0.0) ajnorm = -ajnorm;
            for (int32_t i = j; i < m; ++i) El(A, lda, i, j) /= ajnorm;
            El(A, lda, j, j) += 1.0;
            for (int32_t k = j + 1; k < n; ++k) {
                double sum = 0.0;
                for (int32_t i = j; i < m; ++i) sum += El(A, lda, i, j) * El(A, lda, i, k);
                const double temp = sum / El(A, lda, j, j);
                for (int32_t i = j; i < m; ++i) El(A, lda, i, k) -= temp * El(A, lda, i, j);
                if (pivot && rdiag[k] != 0.0) {
                    const double t = El(A, lda, j, k) / rdiag[k];
                    rdiag[k] *= std::sqrt(std::fmax(0.0, 1.0 - t * t));
                    const double q = rdiag[k] / wa[k];
                    if (0.05 * q * q <= kEpsMch) {
                        rdiag[k] = j + 1 < m ? XQLA_VectorNorm2(m - j - 1, Ptr(A, lda, j + 1, k), lda) : 0.0;
                        wa[k] = rdiag[k];
                    }
                }
            }
        }
        rdiag[j] = -ajnorm;
    }
}

int32_t XQLA_MinLevMar(LevMarResidualCallback fcn, int32_t m, int32_t n, double* x, double* fvec, double ftol,
                       double xtol, double gtol, double epsfcn, double* diag, int32_t mode, double factor, double* fjac,
                       int32_t ldfjac, int32_t* ipvt, double* qtf, void* userData) {
    // One block for the four working arrays: a failure leaves x and fvec as they were.
    double* work = XQLA_Alloc("MinLevMar", 3 * n + m);
    if (work == nullptr) return 0;
    double* wa1 = work;
    double* wa2 = work + n;
    double* wa3 = work + 2 * n;
    double* wa4 = work + 3 * n;
    const int32_t maxfev = 200 * (n + 1);
    int32_t info = 0;
    int32_t iflag = 1;
    int32_t nfev = 0;
    double par = 0.0, delta = 0.0, xnorm = 0.0;
    fcn(m, n, x, fvec, &iflag, userData);
    nfev = 1;
    if (iflag < 0) {
        XQLA_Free(work);
        return iflag;
    }
    double fnorm = XQLA_VectorNorm2(m, fvec, 1);
    int32_t iter = 1;
    for (;;) {
        // Outer iteration: a new Jacobian at x.
        iflag = 2;
        XQLA_LevMarJacobian(fcn, m, n, x, fvec, fjac, ldfjac, &iflag, epsfcn, wa4, userData);
        nfev += n;
        if (iflag < 0) break;
        XQLA_LevMarQRFactor(m, n, fjac, ldfjac, 1, ipvt, wa1, wa2, wa3);
        if (iter == 1) {
            if (mode != 2)
                for (int32_t j = 0; j < n; ++j) diag[j] = wa2[j] == 0.0 ? 1.0 : wa2[j];
            for (int32_t j = 0; j < n; ++j) wa3[j] = diag[j] * x[j];
            xnorm = XQLA_VectorNorm2(n, wa3, 1);
            delta = factor * xnorm;
            if (delta == 0.0) delta = factor;
        }
        for (int32_t i = 0; i < m; ++i) wa4[i] = fvec[i];
        for (int32_t j = 0; j < n; ++j) {
            const double fjj = El(fjac, ldfjac, j, j);
            if (fjj != 0.0) {
                double sum = 0.0;
                for (int32_t i = j; i < m; ++i) sum += El(fjac, ldfjac, i, j) * wa4[i];
                const double temp = -sum / fjj;
                for (int32_t i = j; i < m; ++i) wa4[i] += El(fjac, ldfjac, i, j) * temp;
            }
            El(fjac, ldfjac, j, j) = wa1[j];
            qtf[j] = wa4[j];
        }
        double gnorm = 0.0;
        if (fnorm != 0.0) {
            for (int32_t j = 0; j < n; ++j) {
                const int32_t l = ipvt[j];
                if (wa2[l] != 0.0) {
                    double sum = 0.0;
                    for (int32_t i = 0; i <= j; ++i) sum += El(fjac, ldfjac, i, j) * (qtf[i] / fnorm);
                    gnorm = std::fmax(gnorm, std::fabs(sum / wa2[l]));
                }
            }
        }
        if (gnorm <= gtol) info = 4;
        if (info != 0) break;
        if (mode != 2)
            for (int32_t j = 0; j < n; ++j) diag[j] = std::fmax(diag[j], wa2[j]);

        double ratio = 0.0;
        do {
            // Inner iteration with the current Jacobian.
            XQLA_LevMarParameter(n, fjac, ldfjac, ipvt, diag, qtf, delta, &par, wa1, wa2, wa3, wa4);
            for (int32_t j = 0; j < n; ++j) {
                wa1[j] = -wa1[j];
                wa2[j] = x[j] + wa1[j];
                wa3[j] = diag[j] * wa1[j];
            }
            const double pnorm = XQLA_VectorNorm2(n, wa3, 1);
            if (iter == 1) delta = std::fmin(delta, pnorm);
            iflag = 1;
            fcn(m, n, wa2, wa4, &iflag, userData);
            ++nfev;
            if (iflag < 0) break;
            const double fnorm1 = XQLA_VectorNorm2(m, wa4, 1);
            double actred = -1.0;
            if (0.1 * fnorm1 < fnorm) {
                const double q = fnorm1 / fnorm;
                actred = 1.0 - q * q;
            }
            for (int32_t j = 0; j < n; ++j) {
                wa3[j] = 0.0;
                const double temp = wa1[ipvt[j]];
                for (int32_t i = 0; i <= j; ++i) wa3[i] += El(fjac, ldfjac, i, j) * temp;
            }
            const double temp1 = XQLA_VectorNorm2(n, wa3, 1) / fnorm;
            const double temp2 = std::sqrt(par) * pnorm / fnorm;
            const double prered = temp1 * temp1 + temp2 * temp2 / 0.5;
            const double dirder = -(temp1 * temp1 + temp2 * temp2);
            ratio = prered != 0.0 ? actred / prered : 0.0;
            if (ratio <= 0.25) {
                double temp = actred >= 0.0 ? 0.5 : 0.5 * dirder / (dirder + 0.5 * actred);
                if (0.1 * fnorm1 >= fnorm || temp < 0.1) temp = 0.1;
                delta = temp * std::fmin(delta, pnorm / 0.1);
                par = par / temp;
            } else if (par == 0.0 || ratio >= 0.75) {
                delta = pnorm / 0.5;
                par = 0.5 * par;
            }
            if (ratio >= 1e-4) {
                for (int32_t j = 0; j < n; ++j) {
                    x[j] = wa2[j];
                    wa2[j] = diag[j] * x[j];
                }
                for (int32_t i = 0; i < m; ++i) fvec[i] = wa4[i];
                xnorm = XQLA_VectorNorm2(n, wa2, 1);
                fnorm = fnorm1;
                ++iter;
            }
            if (std::fabs(actred) <= ftol && prered <= ftol && 0.5 * ratio <= 1.0) info = 1;
            if (delta <= xtol * xnorm) info = 2;
            if (std::fabs(actred) <= ftol && prered <= ftol && 0.5 * ratio <= 1.0 && info == 2) info = 3;
            if (info != 0) break;
            if (nfev >= maxfev) info = 5;
            if (std::fabs(actred) <= kEpsMch && prered <= kEpsMch && 0.5 * ratio <= 1.0) info = 6;
            if (delta <= kEpsMch * xnorm) info = 7;
            if (gnorm <= kEpsMch) info = 8;
            if (info != 0) break;
        } while (ratio < 1e-4);
        if (iflag < 0 || info != 0) break;
    }
    XQLA_Free(work);
    if (iflag < 0) return iflag;
    return info;
}

int32_t XQLA_MinLevMarSimple(LevMarResidualCallback fcn, int32_t m, int32_t n, double* x, double tol, void* userData) {
    double* block = XQLA_Alloc("MinLevMarSimple", m + n + m * n + n);
    if (block == nullptr) return 0;
    int32_t* ipvt = XQLA_Alloci("MinLevMarSimple", n);
    if (ipvt == nullptr) {
        XQLA_Free(block);
        return 0;
    }
    double* fvec = block;
    double* diag = block + m;
    double* fjac = block + m + n;
    double* qtf = block + m + n + m * n;
    const int32_t info =
        XQLA_MinLevMar(fcn, m, n, x, fvec, tol, tol, 0.0, 0.0, diag, 1, 100.0, fjac, n, ipvt, qtf, userData);
    XQLA_FreeInt(ipvt);
    XQLA_Free(block);
    return info;
}
