// Kernels for the 1x1 and 2x2 diagonal blocks of a real Schur form: standardising a 2x2 block,
// small (quasi-)triangular solves with perturbation and scaling, the small Sylvester equation,
// swapping adjacent blocks and moving a block along the diagonal. Row-major storage; the block
// positions of the reordering are 1-based.

#include <cmath>

#include "gamelib/game/xqla/xqla.h"
#include "gamelib/game/xqla/xqla_internal.h"

namespace {

constexpr double kEps = 0x1p-51;
inline double SignOf(double v) { return v > 0.0 ? 1.0 : -1.0; }

}  // namespace

void XQLA_Schur2x2(double* a, double* b, double* c, double* d, double* rt1r, double* rt1i, double* rt2r, double* rt2i,
                   double* cs, double* sn) {
    const double multpl = 4.0;
    double A = *a, B = *b, C = *c, D = *d, CS, SN;
    if (C == 0.0) {
        CS = 1.0;
        SN = 0.0;
    } else if (B == 0.0) {
        CS = 0.0;
        SN = 1.0;
        const double temp = D;
        D = A;
        A = temp;
        B = -C;
        C = 0.0;
    } else if ((A - D) == 0.0 && SignOf(B) != SignOf(C)) {
        CS = 1.0;
        SN = 0.0;
    } else {
        const double temp = A - D;
        double p = 0.5 * temp;
        const double bcmax = std::fmax(std::fabs(B), std::fabs(C));
        const double bcmis = std::fmin(std::fabs(B), std::fabs(C)) * SignOf(B) * SignOf(C);
        const double scale = std::fmax(std::fabs(p), bcmax);
        double z = (p / scale) * p + (bcmax / scale) * bcmis;
        if (z >= multpl * kEps) {
            z = p + SignOf(p) * std::sqrt(scale) * std::sqrt(z);
            A = D + z;
            D = D - (bcmax / z) * bcmis;
            const double tau = XQLA_Hypot(C, z);
            CS = z / tau;
            SN = C / tau;
            B = B - C;
            C = 0.0;
        } else {
            const double sigma = B + C;
            const double tau = XQLA_Hypot(sigma, temp);
            CS = std::sqrt(0.5 * (1.0 + std::fabs(sigma) / tau));
            SN = -(p / (tau * CS)) * SignOf(sigma);
            const double aa = A * CS + B * SN;
            const double bb = -A * SN + B * CS;
            const double cc = C * CS + D * SN;
            const double dd = -C * SN + D * CS;
            A = aa * CS + cc * SN;
            B = bb * CS + dd * SN;
            C = -aa * SN + cc * CS;
            D = -bb * SN + dd * CS;
            const double mean = 0.5 * (A + D);
            A = mean;
            D = mean;
            if (C != 0.0) {
                if (B != 0.0) {
                    if (SignOf(B) == SignOf(C)) {
                        const double sab = std::sqrt(std::fabs(B));
                        const double sac = std::sqrt(std::fabs(C));
                        p = SignOf(C) * (sab * sac);
                        const double tau2 = 1.0 / std::sqrt(std::fabs(B + C));
                        A = mean + p;
                        D = mean - p;
                        B = B - C;
                        C = 0.0;
                        const double cs1 = sab * tau2;
                        const double sn1 = sac * tau2;
                        const double t = CS * cs1 - SN * sn1;
                        SN = CS * sn1 + SN * cs1;
                        CS = t;
                    }
                } else {
                    B = -C;
                    C = 0.0;
                    const double t = CS;
                    CS = -SN;
                    SN = t;
                }
            }
        }
    }
    *a = A;
    *b = B;
    *c = C;
    *d = D;
    *rt1r = A;
    *rt2r = D;
    if (C == 0.0) {
        *rt1i = 0.0;
        *rt2i = 0.0;
    } else {
        *rt1i = std::sqrt(std::fabs(B)) * std::sqrt(std::fabs(C));
        *rt2i = -*rt1i;
    }
    *cs = CS;
    *sn = SN;
}

void XQLA_SmallSystemSolve(int32_t ltrans, int32_t na, int32_t nw, double smin, double ca, const double* A, int32_t lda,
                           double d1, double d2, const double* B, int32_t ldb, double wr, double wi, double* X,
                           int32_t ldx, double* scale, double* xnorm) {
    static const bool zswap[4] = {false, false, true, true};
    static const bool rswap[4] = {false, true, false, true};
    // ipivot[icmax][k]: positions (0-based, column-major order of the 2x2 C) of the pivot order.
    static const int ipivot[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};
    const double smlnum = 2.0 * 0x1p-1022;
    const double bignum = 1.0 / smlnum;
    const double smini = std::fmax(smin, smlnum);
    auto a = [&](int i, int j) { return A[static_cast<int64_t>(i) * lda + j]; };
    auto b = [&](int i, int j) { return B[static_cast<int64_t>(i) * ldb + j]; };
    auto x = [&](int i, int j) -> double& { return X[static_cast<int64_t>(i) * ldx + j]; };
    *scale = 1.0;
    if (na == 1) {
        if (nw == 1) {
            double csr = ca * a(0, 0) - wr * d1;
            double cnorm = std::fabs(csr);
            if (cnorm < smini) {
                csr = smini;
                cnorm = smini;
            }
            const double bnorm = std::fabs(b(0, 0));
            if (cnorm < 1.0 && bnorm > 1.0 && bnorm > bignum * cnorm) *scale = 1.0 / bnorm;
            x(0, 0) = (b(0, 0) * *scale) / csr;
            *xnorm = std::fabs(x(0, 0));
        } else {
            double csr = ca * a(0, 0) - wr * d1;
            double csi = -wi * d1;
            double cnorm = std::fabs(csr) + std::fabs(csi);
            if (cnorm < smini) {
                csr = smini;
                csi = 0.0;
                cnorm = smini;
            }
            const double bnorm = std::fabs(b(0, 0)) + std::fabs(b(0, 1));
            if (cnorm < 1.0 && bnorm > 1.0 && bnorm > bignum * cnorm) *scale = 1.0 / bnorm;
            double xr, xi;
            XQLA_ComplexDivide(*scale * b(0, 0), *scale * b(0, 1), csr, csi, &xr, &xi);
            x(0, 0) = xr;
            x(0, 1) = xi;
            *xnorm = std::fabs(xr) + std::fabs(xi);
        }
        return;
    }
    // 2x2: crv holds C = ca*A - w*D (or with A transposed) in column-major order.
    double crv[4], civ[4];
    crv[0] = ca * a(0, 0) - wr * d1;
    crv[3] = ca * a(1, 1) - wr * d2;
    if (ltrans) {
        crv[2] = ca * a(1, 0);
        crv[1] = ca * a(0, 1);
    } else {
        crv[1] = ca * a(1, 0);
        crv[2] = ca * a(0, 1);
    }
    if (nw == 1) {
        double cmax = 0.0;
        int icmax = -1;
        for (int j = 0; j < 4; ++j)
            if (std::fabs(crv[j]) > cmax) {
                cmax = std::fabs(crv[j]);
                icmax = j;
            }
        if (cmax < smini) {
            const double bnorm = std::fmax(std::fabs(b(0, 0)), std::fabs(b(1, 0)));
            if (smini < 1.0 && bnorm > 1.0 && bnorm > bignum * smini) *scale = 1.0 / bnorm;
            const double temp = *scale / smini;
            x(0, 0) = temp * b(0, 0);
            x(1, 0) = temp * b(1, 0);
            *xnorm = temp * bnorm;
            return;
        }
        const double ur11 = crv[icmax];
        const double cr21 = crv[ipivot[icmax][1]];
        const double ur12 = crv[ipivot[icmax][2]];
        const double cr22 = crv[ipivot[icmax][3]];
        const double ur11r = 1.0 / ur11;
        const double lr21 = ur11r * cr21;
        double ur22 = cr22 - ur12 * lr21;
        if (std::fabs(ur22) < smini) ur22 = smini;
        double br1, br2;
        if (rswap[icmax]) {
            br1 = b(1, 0);
            br2 = b(0, 0);
        } else {
            br1 = b(0, 0);
            br2 = b(1, 0);
        }
        br2 = br2 - lr21 * br1;
        const double bbnd = std::fmax(std::fabs(br1 * (ur22 * ur11r)), std::fabs(br2));
        if (bbnd > 1.0 && std::fabs(ur22) < 1.0 && bbnd >= bignum * std::fabs(ur22)) *scale = 1.0 / bbnd;
        const double xr2 = (br2 * *scale) / ur22;
        const double xr1 = (*scale * br1) * ur11r - xr2 * (ur11r * ur12);
        if (zswap[icmax]) {
            x(0, 0) = xr2;
            x(1, 0) = xr1;
        } else {
            x(0, 0) = xr1;
            x(1, 0) = xr2;
        }
        *xnorm = std::fmax(std::fabs(xr1), std::fabs(xr2));
        if (*xnorm > 1.0 && cmax > 1.0 && *xnorm > bignum / cmax) {
            const double temp = cmax / bignum;
            x(0, 0) *= temp;
            x(1, 0) *= temp;
            *xnorm *= temp;
            *scale *= temp;
        }
        return;
    }
    civ[0] = -wi * d1;
    civ[1] = 0.0;
    civ[2] = 0.0;
    civ[3] = -wi * d2;
    double cmax = 0.0;
    int icmax = -1;
    for (int j = 0; j < 4; ++j)
        if (std::fabs(crv[j]) + std::fabs(civ[j]) > cmax) {
            cmax = std::fabs(crv[j]) + std::fabs(civ[j]);
            icmax = j;
        }
    if (cmax < smini) {
        const double bnorm =
            std::fmax(std::fabs(b(0, 0)) + std::fabs(b(0, 1)), std::fabs(b(1, 0)) + std::fabs(b(1, 1)));
        if (smini < 1.0 && bnorm > 1.0 && bnorm > bignum * smini) *scale = 1.0 / bnorm;
        const double temp = *scale / smini;
        x(0, 0) = temp * b(0, 0);
        x(1, 0) = temp * b(1, 0);
        x(0, 1) = temp * b(0, 1);
        x(1, 1) = temp * b(1, 1);
        *xnorm = temp * bnorm;
        return;
    }
    const double ur11 = crv[icmax], ui11 = civ[icmax];
    const double cr21 = crv[ipivot[icmax][1]], ci21 = civ[ipivot[icmax][1]];
    const double ur12 = crv[ipivot[icmax][2]], ui12 = civ[ipivot[icmax][2]];
    const double cr22 = crv[ipivot[icmax][3]], ci22 = civ[ipivot[icmax][3]];
    double ur11r, ui11r, lr21, li21, ur12s, ui12s, ur22, ui22;
    if (icmax == 0 || icmax == 3) {
        if (std::fabs(ur11) > std::fabs(ui11)) {
            const double temp = ui11 / ur11;
            ur11r = 1.0 / (ur11 * (1.0 + temp * temp));
            ui11r = -temp * ur11r;
        } else {
            const double temp = ur11 / ui11;
            ui11r = -1.0 / (ui11 * (1.0 + temp * temp));
            ur11r = -temp * ui11r;
        }
        lr21 = cr21 * ur11r;
        li21 = cr21 * ui11r;
        ur12s = ur12 * ur11r;
        ui12s = ur12 * ui11r;
        ur22 = cr22 - ur12 * lr21;
        ui22 = ci22 - ur12 * li21;
    } else {
        ur11r = 1.0 / ur11;
        ui11r = 0.0;
        lr21 = cr21 * ur11r;
        li21 = ci21 * ur11r;
        ur12s = ur12 * ur11r;
        ui12s = ui12 * ur11r;
        ur22 = cr22 - ur12 * lr21 + ui12 * li21;
        ui22 = -ur12 * li21 - ui12 * lr21;
    }
    const double u22abs = std::fabs(ur22) + std::fabs(ui22);
    if (u22abs < smini) {
        ur22 = smini;
        ui22 = 0.0;
    }
    double br1, br2, bi1, bi2;
    if (rswap[icmax]) {
        br2 = b(0, 0);
        br1 = b(1, 0);
        bi2 = b(0, 1);
        bi1 = b(1, 1);
    } else {
        br1 = b(0, 0);
        br2 = b(1, 0);
        bi1 = b(0, 1);
        bi2 = b(1, 1);
    }
    br2 = br2 - lr21 * br1 + li21 * bi1;
    bi2 = bi2 - li21 * br1 - lr21 * bi1;
    const double bbnd = std::fmax((std::fabs(br1) + std::fabs(bi1)) * (u22abs * (std::fabs(ur11r) + std::fabs(ui11r))),
                                  std::fabs(br2) + std::fabs(bi2));
    if (bbnd > 1.0 && u22abs < 1.0 && bbnd >= bignum * u22abs) {
        *scale = 1.0 / bbnd;
        br1 *= *scale;
        bi1 *= *scale;
        br2 *= *scale;
        bi2 *= *scale;
    }
    double xr2, xi2;
    XQLA_ComplexDivide(br2, bi2, ur22, ui22, &xr2, &xi2);
    const double xr1 = ur11r * br1 - ui11r * bi1 - ur12s * xr2 + ui12s * xi2;
    const double xi1 = ui11r * br1 + ur11r * bi1 - ui12s * xr2 - ur12s * xi2;
    if (zswap[icmax]) {
        x(0, 0) = xr2;
        x(1, 0) = xr1;
        x(0, 1) = xi2;
        x(1, 1) = xi1;
    } else {
        x(0, 0) = xr1;
        x(1, 0) = xr2;
        x(0, 1) = xi1;
        x(1, 1) = xi2;
    }
    *xnorm = std::fmax(std::fabs(xr1) + std::fabs(xi1), std::fabs(xr2) + std::fabs(xi2));
    if (*xnorm > 1.0 && cmax > 1.0 && *xnorm > bignum / cmax) {
        const double temp = cmax / bignum;
        x(0, 0) *= temp;
        x(1, 0) *= temp;
        x(0, 1) *= temp;
        x(1, 1) *= temp;
        *xnorm *= temp;
        *scale *= temp;
    }
}

void XQLA_SylvesterSmallSolve(int32_t ltranl, int32_t ltranr, int32_t isgn, int32_t ntl, int32_t ntr, const double* TL,
                              int32_t ldtl, const double* TR, int32_t ldtr, const double* B, int32_t ldb, double* scale,
                              double* X, int32_t ldx, double* xnorm) {
    static const int locu12[4] = {2, 3, 0, 1};
    static const int locl21[4] = {1, 0, 3, 2};
    static const int locu22[4] = {3, 2, 1, 0};
    static const bool xswpiv[4] = {false, false, true, true};
    static const bool bswpiv[4] = {false, true, false, true};
    if (ntl == 0 || ntr == 0) return;
    const double eps = kEps;
    const double smlnum = 0x1p-971;
    const double sgn = isgn;
    auto tl = [&](int i, int j) { return TL[static_cast<int64_t>(i - 1) * ldtl + (j - 1)]; };
    auto tr = [&](int i, int j) { return TR[static_cast<int64_t>(i - 1) * ldtr + (j - 1)]; };
    auto b = [&](int i, int j) { return B[static_cast<int64_t>(i - 1) * ldb + (j - 1)]; };
    auto x = [&](int i, int j) -> double& { return X[static_cast<int64_t>(i - 1) * ldx + (j - 1)]; };
    const int k = ntl + ntl + ntr - 2;
    if (k == 1) {
        double tau1 = tl(1, 1) + sgn * tr(1, 1);
        double bet = std::fabs(tau1);
        if (bet <= smlnum) {
            tau1 = smlnum;
            bet = smlnum;
        }
        *scale = 1.0;
        const double gam = std::fabs(b(1, 1));
        if (smlnum * gam > bet) *scale = 1.0 / gam;
        x(1, 1) = (b(1, 1) * *scale) / tau1;
        *xnorm = std::fabs(x(1, 1));
        return;
    }
    if (k == 2 || k == 3) {
        double tmp[4], btmp[2], smin;
        if (k == 2) {
            smin = std::fmax(
                eps * std::fmax(std::fabs(tl(1, 1)), std::fmax(std::fmax(std::fabs(tr(1, 1)), std::fabs(tr(1, 2))),
                                                               std::fmax(std::fabs(tr(2, 1)), std::fabs(tr(2, 2))))),
                smlnum);
            tmp[0] = tl(1, 1) + sgn * tr(1, 1);
            tmp[3] = tl(1, 1) + sgn * tr(2, 2);
            if (ltranr) {
                tmp[1] = sgn * tr(2, 1);
                tmp[2] = sgn * tr(1, 2);
            } else {
                tmp[1] = sgn * tr(1, 2);
                tmp[2] = sgn * tr(2, 1);
            }
            btmp[0] = b(1, 1);
            btmp[1] = b(1, 2);
        } else {
            smin = std::fmax(
                eps * std::fmax(std::fabs(tr(1, 1)), std::fmax(std::fmax(std::fabs(tl(1, 1)), std::fabs(tl(1, 2))),
                                                               std::fmax(std::fabs(tl(2, 1)), std::fabs(tl(2, 2))))),
                smlnum);
            tmp[0] = tl(1, 1) + sgn * tr(1, 1);
            tmp[3] = tl(2, 2) + sgn * tr(1, 1);
            if (ltranl) {
                tmp[1] = tl(1, 2);
                tmp[2] = tl(2, 1);
            } else {
                tmp[1] = tl(2, 1);
                tmp[2] = tl(1, 2);
            }
            btmp[0] = b(1, 1);
            btmp[1] = b(2, 1);
        }
        const int ipiv = XQLA_VectorMaxAbsIndex(4, tmp, 1);
        double u11 = tmp[ipiv];
        if (std::fabs(u11) <= smin) u11 = smin;
        const double u12 = tmp[locu12[ipiv]];
        const double l21 = tmp[locl21[ipiv]] / u11;
        double u22 = tmp[locu22[ipiv]] - u12 * l21;
        if (std::fabs(u22) <= smin) u22 = smin;
        if (bswpiv[ipiv]) {
            const double temp = btmp[1];
            btmp[1] = btmp[0] - l21 * temp;
            btmp[0] = temp;
        } else {
            btmp[1] = btmp[1] - l21 * btmp[0];
        }
        *scale = 1.0;
        if ((2.0 * smlnum) * std::fabs(btmp[1]) > std::fabs(u22) ||
            (2.0 * smlnum) * std::fabs(btmp[0]) > std::fabs(u11)) {
            *scale = 0.5 / std::fmax(std::fabs(btmp[0]), std::fabs(btmp[1]));
            btmp[0] *= *scale;
            btmp[1] *= *scale;
        }
        double x2[2];
        x2[1] = btmp[1] / u22;
        x2[0] = btmp[0] / u11 - (u12 / u11) * x2[1];
        if (xswpiv[ipiv]) {
            const double temp = x2[1];
            x2[1] = x2[0];
            x2[0] = temp;
        }
        x(1, 1) = x2[0];
        if (ntl == 1) {
            x(1, 2) = x2[1];
            *xnorm = std::fabs(x(1, 1)) + std::fabs(x(1, 2));
        } else {
            x(2, 1) = x2[1];
            *xnorm = std::fmax(std::fabs(x(1, 1)), std::fabs(x(2, 1)));
        }
        return;
    }
    // 2x2: the 4x4 system, eliminated with complete pivoting. t16[i][j] is T16(i+1, j+1).
    double smin = std::fmax(std::fmax(std::fabs(tr(1, 1)), std::fabs(tr(1, 2))),
                            std::fmax(std::fabs(tr(2, 1)), std::fabs(tr(2, 2))));
    smin = std::fmax(smin, std::fmax(std::fmax(std::fabs(tl(1, 1)), std::fabs(tl(1, 2))),
                                     std::fmax(std::fabs(tl(2, 1)), std::fabs(tl(2, 2)))));
    smin = std::fmax(eps * smin, smlnum);
    double t16[4][4] = {};
    t16[0][0] = tl(1, 1) + sgn * tr(1, 1);
    t16[1][1] = tl(2, 2) + sgn * tr(1, 1);
    t16[2][2] = tl(1, 1) + sgn * tr(2, 2);
    t16[3][3] = tl(2, 2) + sgn * tr(2, 2);
    if (ltranl) {
        t16[0][1] = tl(2, 1);
        t16[1][0] = tl(1, 2);
        t16[2][3] = tl(2, 1);
        t16[3][2] = tl(1, 2);
    } else {
        t16[0][1] = tl(1, 2);
        t16[1][0] = tl(2, 1);
        t16[2][3] = tl(1, 2);
        t16[3][2] = tl(2, 1);
    }
    if (ltranr) {
        t16[0][2] = sgn * tr(1, 2);
        t16[1][3] = sgn * tr(1, 2);
        t16[2][0] = sgn * tr(2, 1);
        t16[3][1] = sgn * tr(2, 1);
    } else {
        t16[0][2] = sgn * tr(2, 1);
        t16[1][3] = sgn * tr(2, 1);
        t16[2][0] = sgn * tr(1, 2);
        t16[3][1] = sgn * tr(1, 2);
    }
    double btmp[4] = {b(1, 1), b(2, 1), b(1, 2), b(2, 2)};
    int jpiv[4] = {0, 1, 2, 3};
    for (int i = 0; i < 3; ++i) {
        double xmax = 0.0;
        int ipsv = i, jpsv = i;
        for (int ip = i; ip < 4; ++ip)
            for (int jp = i; jp < 4; ++jp)
                if (std::fabs(t16[ip][jp]) >= xmax) {
                    xmax = std::fabs(t16[ip][jp]);
                    ipsv = ip;
                    jpsv = jp;
                }
        if (ipsv != i) {
            for (int c = 0; c < 4; ++c) std::swap(t16[ipsv][c], t16[i][c]);
            std::swap(btmp[i], btmp[ipsv]);
        }
        if (jpsv != i)
            for (int r = 0; r < 4; ++r) std::swap(t16[r][jpsv], t16[r][i]);
        jpiv[i] = jpsv;
        if (std::fabs(t16[i][i]) < smin) t16[i][i] = smin;
        for (int j = i + 1; j < 4; ++j) {
            t16[j][i] /= t16[i][i];
            btmp[j] -= t16[j][i] * btmp[i];
            for (int kk = i + 1; kk < 4; ++kk) t16[j][kk] -= t16[j][i] * t16[i][kk];
        }
    }
    if (std::fabs(t16[3][3]) < smin) t16[3][3] = smin;
    *scale = 1.0;
    if ((8.0 * smlnum) * std::fabs(btmp[0]) > std::fabs(t16[0][0]) ||
        (8.0 * smlnum) * std::fabs(btmp[1]) > std::fabs(t16[1][1]) ||
        (8.0 * smlnum) * std::fabs(btmp[2]) > std::fabs(t16[2][2]) ||
        (8.0 * smlnum) * std::fabs(btmp[3]) > std::fabs(t16[3][3])) {
        *scale = 0.125 / std::fmax(std::fmax(std::fabs(btmp[0]), std::fabs(btmp[1])),
                                   std::fmax(std::fabs(btmp[2]), std::fabs(btmp[3])));
        for (double& v : btmp) v *= *scale;
    }
    double tmp[4];
    for (int i = 0; i < 4; ++i) {
        const int kk = 3 - i;
        const double temp = 1.0 / t16[kk][kk];
        tmp[kk] = btmp[kk] * temp;
        for (int j = kk + 1; j < 4; ++j) tmp[kk] -= (temp * t16[kk][j]) * tmp[j];
    }
    for (int i = 0; i < 3; ++i) {
        const int kk = 2 - i;
        if (jpiv[kk] != kk) std::swap(tmp[kk], tmp[jpiv[kk]]);
    }
    x(1, 1) = tmp[0];
    x(2, 1) = tmp[1];
    x(1, 2) = tmp[2];
    x(2, 2) = tmp[3];
    *xnorm = std::fmax(std::fabs(tmp[0]) + std::fabs(tmp[2]), std::fabs(tmp[1]) + std::fabs(tmp[3]));
}

int32_t XQLA_SchurSwapBlocks(int32_t wantq, int32_t n, double* T, int32_t ldt, double* Q, int32_t ldq, int32_t j1,
                             int32_t n1, int32_t n2) {
    if (n == 0 || n1 == 0 || n2 == 0) return 1;
    if (j1 + n1 > n) return 1;
    auto t = [&](int i, int j) -> double& { return T[static_cast<int64_t>(i - 1) * ldt + (j - 1)]; };
    auto tp = [&](int i, int j) { return T + static_cast<int64_t>(i - 1) * ldt + (j - 1); };
    auto qcol = [&](int j) { return Q + (j - 1); };
    const int j2 = j1 + 1, j3 = j1 + 2, j4 = j1 + 3;
    if (n1 == 1 && n2 == 1) {
        const double t11 = t(j1, j1), t22 = t(j2, j2);
        double cs, sn, temp;
        XQLA_RotationGenerate(t(j1, j2), t22 - t11, &cs, &sn, &temp);
        if (j3 <= n) XQLA_RotationApply(n - j1 - 1, tp(j1, j3), 1, tp(j2, j3), 1, cs, sn);
        XQLA_RotationApply(j1 - 1, tp(1, j1), ldt, tp(1, j2), ldt, cs, sn);
        t(j1, j1) = t22;
        t(j2, j2) = t11;
        if (wantq) XQLA_RotationApply(n, qcol(j1), ldq, qcol(j2), ldq, cs, sn);
        return 1;
    }
    const int nd = n1 + n2;
    double D[16];
    constexpr int ldd = 4;
    for (int i = 0; i < nd; ++i)
        for (int j = 0; j < nd; ++j) D[i * ldd + j] = t(j1 + i, j1 + j);
    const double dnorm = XQLA_Norm(0, nd, nd, D, ldd);
    const double thresh = std::fmax(10.0 * 0x1p-52 * dnorm, 0x1p-970);
    double X[4];
    constexpr int ldx = 2;
    double scale, xnorm;
    XQLA_SylvesterSmallSolve(0, 0, -1, n1, n2, D, ldd, D + n1 * ldd + n1, ldd, D + n1, ldd, &scale, X, ldx, &xnorm);
    auto d = [&](int i, int j) -> double& { return D[(i - 1) * ldd + (j - 1)]; };
    auto xv = [&](int i, int j) { return X[(i - 1) * ldx + (j - 1)]; };
    const int k = n1 + n1 + n2 - 3;
    if (k == 1) {
        double u[3] = {scale, xv(1, 1), xv(1, 2)};
        double tau;
        XQLA_ReflectorGenerate(3, &u[2], u, 1, &tau);
        u[2] = 1.0;
        const double t11 = t(j1, j1);
        XQLA_ReflectorApplyLeft(3, 3, u, 1, tau, D, ldd);
        XQLA_ReflectorApplyRight(3, 3, u, 1, tau, D, ldd);
        if (std::fmax(std::fmax(std::fabs(d(3, 1)), std::fabs(d(3, 2))), std::fabs(d(3, 3) - t11)) > thresh) return 0;
        XQLA_ReflectorApplyLeft(3, n - j1 + 1, u, 1, tau, tp(j1, j1), ldt);
        XQLA_ReflectorApplyRight(j2, 3, u, 1, tau, tp(1, j1), ldt);
        t(j3, j1) = 0.0;
        t(j3, j2) = 0.0;
        t(j3, j3) = t11;
        if (wantq) XQLA_ReflectorApplyRight(n, 3, u, 1, tau, qcol(j1), ldq);
    } else if (k == 2) {
        double u[3] = {-xv(1, 1), -xv(2, 1), scale};
        double tau;
        XQLA_ReflectorGenerate(3, &u[0], &u[1], 1, &tau);
        u[0] = 1.0;
        const double t33 = t(j3, j3);
        XQLA_ReflectorApplyLeft(3, 3, u, 1, tau, D, ldd);
        XQLA_ReflectorApplyRight(3, 3, u, 1, tau, D, ldd);
        if (std::fmax(std::fmax(std::fabs(d(2, 1)), std::fabs(d(3, 1))), std::fabs(d(1, 1) - t33)) > thresh) return 0;
        XQLA_ReflectorApplyRight(j3, 3, u, 1, tau, tp(1, j1), ldt);
        XQLA_ReflectorApplyLeft(3, n - j1, u, 1, tau, tp(j1, j2), ldt);
        t(j1, j1) = t33;
        t(j2, j1) = 0.0;
        t(j3, j1) = 0.0;
        if (wantq) XQLA_ReflectorApplyRight(n, 3, u, 1, tau, qcol(j1), ldq);
    } else {
        double u1[3] = {-xv(1, 1), -xv(2, 1), scale};
        double tau1;
        XQLA_ReflectorGenerate(3, &u1[0], &u1[1], 1, &tau1);
        u1[0] = 1.0;
        const double temp = -tau1 * (xv(1, 2) + u1[1] * xv(2, 2));
        double u2[3] = {-temp * u1[1] - xv(2, 2), -temp * u1[2], scale};
        double tau2;
        XQLA_ReflectorGenerate(3, &u2[0], &u2[1], 1, &tau2);
        u2[0] = 1.0;
        XQLA_ReflectorApplyLeft(3, 4, u1, 1, tau1, D, ldd);
        XQLA_ReflectorApplyRight(4, 3, u1, 1, tau1, D, ldd);
        XQLA_ReflectorApplyLeft(3, 4, u2, 1, tau2, &d(2, 1), ldd);
        XQLA_ReflectorApplyRight(4, 3, u2, 1, tau2, &d(1, 2), ldd);
        if (std::fmax(std::fmax(std::fabs(d(3, 1)), std::fabs(d(3, 2))),
                      std::fmax(std::fabs(d(4, 1)), std::fabs(d(4, 2)))) > thresh)
            return 0;
        XQLA_ReflectorApplyLeft(3, n - j1 + 1, u1, 1, tau1, tp(j1, j1), ldt);
        XQLA_ReflectorApplyRight(j4, 3, u1, 1, tau1, tp(1, j1), ldt);
        XQLA_ReflectorApplyLeft(3, n - j1 + 1, u2, 1, tau2, tp(j2, j1), ldt);
        XQLA_ReflectorApplyRight(j4, 3, u2, 1, tau2, tp(1, j2), ldt);
        t(j3, j1) = 0.0;
        t(j3, j2) = 0.0;
        t(j4, j1) = 0.0;
        t(j4, j2) = 0.0;
        if (wantq) {
            XQLA_ReflectorApplyRight(n, 3, u1, 1, tau1, qcol(j1), ldq);
            XQLA_ReflectorApplyRight(n, 3, u2, 1, tau2, qcol(j2), ldq);
        }
    }
    double wr1, wi1, wr2, wi2, cs, sn;
    if (n2 == 2) {
        XQLA_Schur2x2(&t(j1, j1), &t(j1, j2), &t(j2, j1), &t(j2, j2), &wr1, &wi1, &wr2, &wi2, &cs, &sn);
        XQLA_RotationApply(n - j1 - 1, tp(j1, j1 + 2), 1, tp(j2, j1 + 2), 1, cs, sn);
        XQLA_RotationApply(j1 - 1, tp(1, j1), ldt, tp(1, j2), ldt, cs, sn);
        if (wantq) XQLA_RotationApply(n, qcol(j1), ldq, qcol(j2), ldq, cs, sn);
    }
    if (n1 == 2) {
        const int k3 = j1 + n2, k4 = k3 + 1;
        XQLA_Schur2x2(&t(k3, k3), &t(k3, k4), &t(k4, k3), &t(k4, k4), &wr1, &wi1, &wr2, &wi2, &cs, &sn);
        if (k3 + 2 <= n) XQLA_RotationApply(n - k3 - 1, tp(k3, k3 + 2), 1, tp(k4, k3 + 2), 1, cs, sn);
        XQLA_RotationApply(k3 - 1, tp(1, k3), ldt, tp(1, k4), ldt, cs, sn);
        if (wantq) XQLA_RotationApply(n, qcol(k3), ldq, qcol(k4), ldq, cs, sn);
    }
    return 1;
}

int32_t XQLA_SchurReorder(int32_t compq, int32_t n, double* T, int32_t ldt, double* Q, int32_t ldq, int32_t* ifst,
                          int32_t* ilst) {
    const int32_t wantq = compq == 2;
    if (n <= 1) return 1;
    auto t = [&](int i, int j) { return T[static_cast<int64_t>(i - 1) * ldt + (j - 1)]; };
    auto swap = [&](int j1, int n1, int n2) { return XQLA_SchurSwapBlocks(wantq, n, T, ldt, Q, ldq, j1, n1, n2); };
    if (*ifst > 1 && t(*ifst, *ifst - 1) != 0.0) --*ifst;
    int nbf = 1;
    if (*ifst < n && t(*ifst + 1, *ifst) != 0.0) nbf = 2;
    if (*ilst > 1 && t(*ilst, *ilst - 1) != 0.0) --*ilst;
    int nbl = 1;
    if (*ilst < n && t(*ilst + 1, *ilst) != 0.0) nbl = 2;
    if (*ifst == *ilst) return 1;
    int here;
    if (*ifst < *ilst) {
        if (nbf == 2 && nbl == 1) --*ilst;
        if (nbf == 1 && nbl == 2) ++*ilst;
        here = *ifst;
        do {
            if (nbf == 1 || nbf == 2) {
                int nbnext = 1;
                if (here + nbf + 1 <= n && t(here + nbf + 1, here + nbf) != 0.0) nbnext = 2;
                if (!swap(here, nbf, nbnext)) {
                    *ilst = here;
                    return 0;
                }
                here += nbnext;
                if (nbf == 2 && t(here + 1, here) == 0.0) nbf = 3;
            } else {
                int nbnext = 1;
                if (here + 3 <= n && t(here + 3, here + 2) != 0.0) nbnext = 2;
                if (!swap(here + 1, 1, nbnext)) {
                    *ilst = here;
                    return 0;
                }
                if (nbnext == 1) {
                    swap(here, 1, nbnext);
                    here += 1;
                } else {
                    if (t(here + 2, here + 1) == 0.0) nbnext = 1;
                    if (nbnext == 2) {
                        if (!swap(here, 1, nbnext)) {
                            *ilst = here;
                            return 0;
                        }
                        here += 2;
                    } else {
                        swap(here, 1, 1);
                        swap(here + 1, 1, 1);
                        here += 2;
                    }
                }
            }
        } while (here < *ilst);
    } else {
        here = *ifst;
        do {
            if (nbf == 1 || nbf == 2) {
                int nbnext = 1;
                if (here >= 3 && t(here - 1, here - 2) != 0.0) nbnext = 2;
                if (!swap(here - nbnext, nbnext, nbf)) {
                    *ilst = here;
                    return 0;
                }
                here -= nbnext;
                if (nbf == 2 && t(here + 1, here) == 0.0) nbf = 3;
            } else {
                int nbnext = 1;
                if (here >= 3 && t(here - 1, here - 2) != 0.0) nbnext = 2;
                if (!swap(here - nbnext, nbnext, 1)) {
                    *ilst = here;
                    return 0;
                }
                if (nbnext == 1) {
                    swap(here, nbnext, 1);
                    here -= 1;
                } else {
                    if (t(here, here - 1) == 0.0) nbnext = 1;
                    if (nbnext == 2) {
                        if (!swap(here - 1, 2, 1)) {
                            *ilst = here;
                            return 0;
                        }
                        here -= 2;
                    } else {
                        swap(here, 1, 1);
                        swap(here - 1, 1, 1);
                        here -= 2;
                    }
                }
            }
        } while (here > *ilst);
    }
    *ilst = here;
    return 1;
}
