// Schur factorisation of an upper Hessenberg matrix: the small double-shift QR iteration, the
// multishift sweep with chains of 3x3 bulges, aggressive early deflation, the multishift solver
// and the driver that picks between them. Row-major storage, 1-based positions as parameters.

#include <algorithm>
#include <cmath>

#include "gamelib/game/xqla/xqla.h"
#include "gamelib/game/xqla/xqla_internal.h"

namespace {

constexpr double kUlp = 0x1p-51;
constexpr double kSafeMin = 0x1p-1022;
constexpr int32_t kSmallCrossover = 75;  // nmin: windows and shift blocks up to this order use the small solver
constexpr int32_t kTiny = 11;

struct MAT {
    double* p;
    int32_t ld;
    double& operator()(int32_t i, int32_t j) const { return p[static_cast<int64_t>(i - 1) * ld + (j - 1)]; }
    double* at(int32_t i, int32_t j) const { return p + static_cast<int64_t>(i - 1) * ld + (j - 1); }
};

int32_t EigenQR0Impl(bool recursive, int32_t wantt, int32_t wantz, int32_t n, int32_t ilo, int32_t ihi, double* Hp,
                     int32_t ldh, double* wr, double* wi, int32_t iloz, int32_t ihiz, double* Zp, int32_t ldz);
void EigenQR3Impl(bool recursive, int32_t wantt, int32_t wantz, int32_t n, int32_t ktop, int32_t kbot, int32_t nw,
                  double* Hp, int32_t ldh, int32_t iloz, int32_t ihiz, double* Zp, int32_t ldz, int32_t* ns,
                  int32_t* nd, double* sr, double* si, double* Vp, int32_t ldv, int32_t nh, double* Tp, int32_t ldt,
                  int32_t nv, double* WVp, int32_t ldwv);

// First column of (H - s1 I)(H - s2 I) for the leading n x n block (n 2 or 3) of H.
void ShiftColumn(int32_t n, MAT h, double sr1, double si1, double sr2, double si2, double* v) {
    if (n == 2) {
        const double s = std::fabs(h(1, 1) - sr2) + std::fabs(si2) + std::fabs(h(2, 1));
        if (s == 0.0) {
            v[0] = v[1] = 0.0;
            return;
        }
        const double h21s = h(2, 1) / s;
        v[0] = h21s * h(1, 2) + (h(1, 1) - sr1) * ((h(1, 1) - sr2) / s) - si1 * (si2 / s);
        v[1] = h21s * (h(1, 1) + h(2, 2) - sr1 - sr2);
        return;
    }
    const double s = std::fabs(h(1, 1) - sr2) + std::fabs(si2) + std::fabs(h(2, 1)) + std::fabs(h(3, 1));
    if (s == 0.0) {
        v[0] = v[1] = v[2] = 0.0;
        return;
    }
    const double h21s = h(2, 1) / s, h31s = h(3, 1) / s;
    v[0] = (h(1, 1) - sr1) * ((h(1, 1) - sr2) / s) - si1 * (si2 / s) + h(1, 2) * h21s + h(1, 3) * h31s;
    v[1] = h21s * (h(1, 1) + h(2, 2) - sr1 - sr2) + h(2, 3) * h31s;
    v[2] = h31s * (h(1, 1) + h(3, 3) - sr1 - sr2) + h21s * h(3, 2);
}

}  // namespace

int32_t XQLA_EigenQRSmall(int32_t wantt, int32_t wantz, int32_t n, int32_t ilo, int32_t ihi, double* Hp, int32_t ldh,
                          double* wr, double* wi, int32_t iloz, int32_t ihiz, double* Zp, int32_t ldz) {
    if (n == 0) return 0;
    MAT H{Hp, ldh}, Z{Zp, ldz};
    auto WR = [&](int32_t i) -> double& { return wr[i - 1]; };
    auto WI = [&](int32_t i) -> double& { return wi[i - 1]; };
    if (ilo == ihi) {
        WR(ilo) = H(ilo, ilo);
        WI(ilo) = 0.0;
        return 0;
    }
    for (int32_t j = ilo; j <= ihi - 3; ++j) {
        H(j + 2, j) = 0.0;
        H(j + 3, j) = 0.0;
    }
    if (ilo <= ihi - 2) H(ihi, ihi - 2) = 0.0;
    const int32_t nh = ihi - ilo + 1;
    const double smlnum = kSafeMin * (static_cast<double>(nh) / kUlp);
    int32_t i1 = 1, i2 = n;
    const int32_t itmax = 30 * (nh > 10 ? nh : 10);
    int32_t i = ihi;
    while (i >= ilo) {
        int32_t l = ilo;
        bool split = false;
        for (int32_t its = 0; its <= itmax; ++its) {
            int32_t k;
            for (k = i; k > l; --k) {
                if (std::fabs(H(k, k - 1)) <= smlnum) break;
                double tst = std::fabs(H(k - 1, k - 1)) + std::fabs(H(k, k));
                if (tst == 0.0) {
                    if (k - 2 >= ilo) tst += std::fabs(H(k - 1, k - 2));
                    if (k + 1 <= ihi) tst += std::fabs(H(k + 1, k));
                }
                if (std::fabs(H(k, k - 1)) <= kUlp * tst) {
                    const double ab = std::fmax(std::fabs(H(k, k - 1)), std::fabs(H(k - 1, k)));
                    const double ba = std::fmin(std::fabs(H(k, k - 1)), std::fabs(H(k - 1, k)));
                    const double aa = std::fmax(std::fabs(H(k, k)), std::fabs(H(k - 1, k - 1) - H(k, k)));
                    const double bb = std::fmin(std::fabs(H(k, k)), std::fabs(H(k - 1, k - 1) - H(k, k)));
                    const double s = aa + ab;
                    if (ba * (ab / s) <= std::fmax(smlnum, kUlp * (bb * (aa / s)))) break;
                }
            }
            l = k;
            if (l > ilo) H(l, l - 1) = 0.0;
            if (l >= i - 1) {
                split = true;
                break;
            }
            if (!wantt) {
                i1 = l;
                i2 = i;
            }
            double h11, h12, h21, h22;
            if (its == 10) {
                const double s = std::fabs(H(l + 1, l)) + std::fabs(H(l + 2, l + 1));
                h11 = 0.75 * s + H(l, l);
                h12 = -0.4375 * s;
                h21 = s;
                h22 = h11;
            } else if (its == 20) {
                const double s = std::fabs(H(i, i - 1)) + std::fabs(H(i - 1, i - 2));
                h11 = 0.75 * s + H(i, i);
                h12 = -0.4375 * s;
                h21 = s;
                h22 = h11;
            } else {
                h11 = H(i - 1, i - 1);
                h21 = H(i, i - 1);
                h12 = H(i - 1, i);
                h22 = H(i, i);
            }
            double rt1r, rt1i, rt2r, rt2i;
            const double s = std::fabs(h11) + std::fabs(h12) + std::fabs(h21) + std::fabs(h22);
            if (s == 0.0) {
                rt1r = rt1i = rt2r = rt2i = 0.0;
            } else {
                h11 /= s;
                h21 /= s;
                h12 /= s;
                h22 /= s;
                const double tr = (h11 + h22) / 2.0;
                const double det = (h11 - tr) * (h22 - tr) - h12 * h21;
                const double rtdisc = std::sqrt(std::fabs(det));
                if (det >= 0.0) {
                    rt1r = tr * s;
                    rt2r = rt1r;
                    rt1i = rtdisc * s;
                    rt2i = -rt1i;
                } else {
                    rt1r = tr + rtdisc;
                    rt2r = tr - rtdisc;
                    if (std::fabs(rt1r - h22) <= std::fabs(rt2r - h22)) {
                        rt1r *= s;
                        rt2r = rt1r;
                    } else {
                        rt2r *= s;
                        rt1r = rt2r;
                    }
                    rt1i = rt2i = 0.0;
                }
            }
            int32_t m;
            double v[3];
            for (m = i - 2; m >= l; --m) {
                double h21s = H(m + 1, m);
                double sm = std::fabs(H(m, m) - rt2r) + std::fabs(rt2i) + std::fabs(h21s);
                h21s = H(m + 1, m) / sm;
                v[0] = h21s * H(m, m + 1) + (H(m, m) - rt1r) * ((H(m, m) - rt2r) / sm) - rt1i * (rt2i / sm);
                v[1] = h21s * (H(m, m) + H(m + 1, m + 1) - rt1r - rt2r);
                v[2] = h21s * H(m + 2, m + 1);
                sm = std::fabs(v[0]) + std::fabs(v[1]) + std::fabs(v[2]);
                v[0] /= sm;
                v[1] /= sm;
                v[2] /= sm;
                if (m == l) break;
                const double h00 = std::fabs(H(m, m - 1)) * (std::fabs(v[1]) + std::fabs(v[2]));
                const double h01 = kUlp * std::fabs(v[0]) *
                                   (std::fabs(H(m - 1, m - 1)) + std::fabs(H(m, m)) + std::fabs(H(m + 1, m + 1)));
                if (h00 <= h01) break;
            }
            for (int32_t k2 = m; k2 <= i - 1; ++k2) {
                const int32_t nr = (i - k2 + 1) < 3 ? (i - k2 + 1) : 3;
                if (k2 > m)
                    for (int32_t r = 0; r < nr; ++r) v[r] = H(k2 + r, k2 - 1);
                double t1;
                XQLA_ReflectorGenerate(nr, &v[0], &v[1], 1, &t1);
                if (k2 > m) {
                    H(k2, k2 - 1) = v[0];
                    H(k2 + 1, k2 - 1) = 0.0;
                    if (k2 < i - 1) H(k2 + 2, k2 - 1) = 0.0;
                } else if (m > l) {
                    H(k2, k2 - 1) *= (1.0 - t1);
                }
                const double v2 = v[1];
                const double t2 = t1 * v2;
                if (nr == 3) {
                    const double v3 = v[2];
                    const double t3 = t1 * v3;
                    double* r0 = H.at(k2, 1);
                    double* r1 = H.at(k2 + 1, 1);
                    double* r2 = H.at(k2 + 2, 1);
                    for (int32_t j = k2; j <= i2; ++j) {
                        const double sum = r0[j - 1] + v2 * r1[j - 1] + v3 * r2[j - 1];
                        r0[j - 1] -= sum * t1;
                        r1[j - 1] -= sum * t2;
                        r2[j - 1] -= sum * t3;
                    }
                    const int32_t jlast = (k2 + 3 < i) ? k2 + 3 : i;
                    for (int32_t j = i1; j <= jlast; ++j) {
                        double* row = H.at(j, k2);
                        const double sum = row[0] + v2 * row[1] + v3 * row[2];
                        row[0] -= sum * t1;
                        row[1] -= sum * t2;
                        row[2] -= sum * t3;
                    }
                    if (wantz)
                        for (int32_t j = iloz; j <= ihiz; ++j) {
                            double* row = Z.at(j, k2);
                            const double sum = row[0] + v2 * row[1] + v3 * row[2];
                            row[0] -= sum * t1;
                            row[1] -= sum * t2;
                            row[2] -= sum * t3;
                        }
                } else if (nr == 2) {
                    double* r0 = H.at(k2, 1);
                    double* r1 = H.at(k2 + 1, 1);
                    for (int32_t j = k2; j <= i2; ++j) {
                        const double sum = r0[j - 1] + v2 * r1[j - 1];
                        r0[j - 1] -= sum * t1;
                        r1[j - 1] -= sum * t2;
                    }
                    for (int32_t j = i1; j <= i; ++j) {
                        double* row = H.at(j, k2);
                        const double sum = row[0] + v2 * row[1];
                        row[0] -= sum * t1;
                        row[1] -= sum * t2;
                    }
                    if (wantz)
                        for (int32_t j = iloz; j <= ihiz; ++j) {
                            double* row = Z.at(j, k2);
                            const double sum = row[0] + v2 * row[1];
                            row[0] -= sum * t1;
                            row[1] -= sum * t2;
                        }
                }
            }
        }
        if (!split) return i;
        if (l == i) {
            WR(i) = H(i, i);
            WI(i) = 0.0;
        } else if (l == i - 1) {
            double cs, sn;
            XQLA_Schur2x2(H.at(i - 1, i - 1), H.at(i - 1, i), H.at(i, i - 1), H.at(i, i), &WR(i - 1), &WI(i - 1),
                          &WR(i), &WI(i), &cs, &sn);
            if (wantt) {
                if (i2 > i) XQLA_RotationApply(i2 - i, H.at(i - 1, i + 1), 1, H.at(i, i + 1), 1, cs, sn);
                XQLA_RotationApply(i - i1 - 1, H.at(i1, i - 1), ldh, H.at(i1, i), ldh, cs, sn);
            }
            if (wantz) XQLA_RotationApply(ihiz - iloz + 1, Z.at(iloz, i - 1), ldz, Z.at(iloz, i), ldz, cs, sn);
        }
        i = l - 1;
    }
    return 0;
}

void XQLA_EigenQR5(int32_t wantt, int32_t wantz, int32_t kacc22, int32_t n, int32_t ktop, int32_t kbot, int32_t nshfts,
                   double* sr, double* si, double* Hp, int32_t ldh, int32_t iloz, int32_t ihiz, double* Zp, int32_t ldz,
                   double* Vp, int32_t ldv, double* Up, int32_t ldu, int32_t nv, double* WVp, int32_t ldwv, int32_t nh,
                   double* WHp, int32_t ldwh) {
    if (nshfts < 2 || ktop >= kbot) return;
    MAT H{Hp, ldh}, Z{Zp, ldz}, V{Vp, ldv}, U{Up, ldu};
    auto SR = [&](int32_t i) -> double& { return sr[i - 1]; };
    auto SI = [&](int32_t i) -> double& { return si[i - 1]; };
    for (int32_t i = 1; i <= nshfts - 2; i += 2) {
        if (SI(i) != -SI(i + 1)) {
            double swap = SR(i);
            SR(i) = SR(i + 1);
            SR(i + 1) = SR(i + 2);
            SR(i + 2) = swap;
            swap = SI(i);
            SI(i) = SI(i + 1);
            SI(i + 1) = SI(i + 2);
            SI(i + 2) = swap;
        }
    }
    const int32_t ns = nshfts - nshfts % 2;
    const double smlnum = kSafeMin * (static_cast<double>(n) / kUlp);
    const bool accum = kacc22 == 1 || kacc22 == 2;
    if (ktop + 2 <= kbot) H(ktop + 2, ktop) = 0.0;
    const int32_t nbmps = ns / 2;
    const int32_t kdu = 6 * nbmps - 3;
    // V(r, m): the three values of bulge m's reflector.
    auto vr = [&](int32_t r, int32_t m) -> double& { return V(r, m); };
    for (int32_t incol = 3 * (1 - nbmps) + ktop - 1; incol <= kbot - 2; incol += 3 * nbmps - 2) {
        const int32_t ndcol = incol + kdu;
        if (accum) XQLA_MatrixSet(2, kdu, kdu, 0.0, 1.0, Up, ldu);
        const int32_t krlast = (incol + 3 * nbmps - 3) < (kbot - 2) ? (incol + 3 * nbmps - 3) : (kbot - 2);
        for (int32_t krcol = incol; krcol <= krlast; ++krcol) {
            const int32_t mtop = std::max(1, ((ktop - 1) - krcol + 2) / 3 + 1);
            const int32_t mbot = std::min(nbmps, (kbot - krcol) / 3);
            const int32_t m22 = mbot + 1;
            const bool bmp22 = (mbot < nbmps) && (krcol + 3 * (m22 - 1)) == (kbot - 2);
            for (int32_t m = mtop; m <= mbot; ++m) {
                const int32_t k = krcol + 3 * (m - 1);
                double v[3];
                if (k == ktop - 1) {
                    ShiftColumn(3, MAT{H.at(ktop, ktop), ldh}, SR(2 * m - 1), SI(2 * m - 1), SR(2 * m), SI(2 * m), v);
                    double tau;
                    XQLA_ReflectorGenerate(3, &v[0], &v[1], 1, &tau);
                    vr(1, m) = tau;
                    vr(2, m) = v[1];
                    vr(3, m) = v[2];
                } else {
                    double beta = H(k + 1, k);
                    v[1] = H(k + 2, k);
                    v[2] = H(k + 3, k);
                    double tau;
                    XQLA_ReflectorGenerate(3, &beta, &v[1], 1, &tau);
                    vr(1, m) = tau;
                    vr(2, m) = v[1];
                    vr(3, m) = v[2];
                    if (H(k + 3, k) != 0.0 || H(k + 3, k + 1) != 0.0 || H(k + 3, k + 2) == 0.0) {
                        H(k + 1, k) = beta;
                        H(k + 2, k) = 0.0;
                        H(k + 3, k) = 0.0;
                    } else {
                        double vt[3];
                        ShiftColumn(3, MAT{H.at(k + 1, k + 1), ldh}, SR(2 * m - 1), SI(2 * m - 1), SR(2 * m), SI(2 * m),
                                    vt);
                        double taut;
                        XQLA_ReflectorGenerate(3, &vt[0], &vt[1], 1, &taut);
                        const double refsum = taut * (H(k + 1, k) + vt[1] * H(k + 2, k));
                        if (std::fabs(H(k + 2, k) - refsum * vt[1]) + std::fabs(refsum * vt[2]) >
                            kUlp * (std::fabs(H(k, k)) + std::fabs(H(k + 1, k + 1)) + std::fabs(H(k + 2, k + 2)))) {
                            H(k + 1, k) = beta;
                            H(k + 2, k) = 0.0;
                            H(k + 3, k) = 0.0;
                        } else {
                            H(k + 1, k) -= refsum;
                            H(k + 2, k) = 0.0;
                            H(k + 3, k) = 0.0;
                            vr(1, m) = taut;
                            vr(2, m) = vt[1];
                            vr(3, m) = vt[2];
                        }
                    }
                }
            }
            int32_t k = krcol + 3 * (m22 - 1);
            if (bmp22) {
                double v[2];
                if (k == ktop - 1) {
                    ShiftColumn(2, MAT{H.at(k + 1, k + 1), ldh}, SR(2 * m22 - 1), SI(2 * m22 - 1), SR(2 * m22),
                                SI(2 * m22), v);
                    double tau;
                    XQLA_ReflectorGenerate(2, &v[0], &v[1], 1, &tau);
                    vr(1, m22) = tau;
                    vr(2, m22) = v[1];
                } else {
                    double beta = H(k + 1, k);
                    v[1] = H(k + 2, k);
                    double tau;
                    XQLA_ReflectorGenerate(2, &beta, &v[1], 1, &tau);
                    vr(1, m22) = tau;
                    vr(2, m22) = v[1];
                    H(k + 1, k) = beta;
                    H(k + 2, k) = 0.0;
                }
            }
            int32_t jbot;
            if (accum)
                jbot = std::min(ndcol, kbot);
            else if (wantt)
                jbot = n;
            else
                jbot = kbot;
            for (int32_t j = std::max(ktop, krcol); j <= jbot; ++j) {
                const int32_t mend = std::min(mbot, (j - krcol + 2) / 3);
                for (int32_t m = mtop; m <= mend; ++m) {
                    const int32_t kk = krcol + 3 * (m - 1);
                    const double refsum = vr(1, m) * (H(kk + 1, j) + vr(2, m) * H(kk + 2, j) + vr(3, m) * H(kk + 3, j));
                    H(kk + 1, j) -= refsum;
                    H(kk + 2, j) -= refsum * vr(2, m);
                    H(kk + 3, j) -= refsum * vr(3, m);
                }
            }
            if (bmp22) {
                k = krcol + 3 * (m22 - 1);
                for (int32_t j = std::max(k + 1, ktop); j <= jbot; ++j) {
                    const double refsum = vr(1, m22) * (H(k + 1, j) + vr(2, m22) * H(k + 2, j));
                    H(k + 1, j) -= refsum;
                    H(k + 2, j) -= refsum * vr(2, m22);
                }
            }
            int32_t jtop;
            if (accum)
                jtop = std::max(ktop, incol);
            else if (wantt)
                jtop = 1;
            else
                jtop = ktop;
            for (int32_t m = mtop; m <= mbot; ++m) {
                if (vr(1, m) == 0.0) continue;
                const int32_t kk = krcol + 3 * (m - 1);
                const double t1 = vr(1, m), v2 = vr(2, m), v3 = vr(3, m);
                for (int32_t j = jtop; j <= std::min(kbot, kk + 3); ++j) {
                    double* row = H.at(j, kk + 1);
                    const double refsum = t1 * (row[0] + v2 * row[1] + v3 * row[2]);
                    row[0] -= refsum;
                    row[1] -= refsum * v2;
                    row[2] -= refsum * v3;
                }
                if (accum) {
                    const int32_t kms = kk - incol;
                    for (int32_t j = std::max(1, ktop - incol); j <= kdu; ++j) {
                        double* row = U.at(j, kms + 1);
                        const double refsum = t1 * (row[0] + v2 * row[1] + v3 * row[2]);
                        row[0] -= refsum;
                        row[1] -= refsum * v2;
                        row[2] -= refsum * v3;
                    }
                } else if (wantz) {
                    for (int32_t j = iloz; j <= ihiz; ++j) {
                        double* row = Z.at(j, kk + 1);
                        const double refsum = t1 * (row[0] + v2 * row[1] + v3 * row[2]);
                        row[0] -= refsum;
                        row[1] -= refsum * v2;
                        row[2] -= refsum * v3;
                    }
                }
            }
            k = krcol + 3 * (m22 - 1);
            if (bmp22 && vr(1, m22) != 0.0) {
                const double t1 = vr(1, m22), v2 = vr(2, m22);
                for (int32_t j = jtop; j <= std::min(kbot, k + 3); ++j) {
                    double* row = H.at(j, k + 1);
                    const double refsum = t1 * (row[0] + v2 * row[1]);
                    row[0] -= refsum;
                    row[1] -= refsum * v2;
                }
                if (accum) {
                    const int32_t kms = k - incol;
                    for (int32_t j = std::max(1, ktop - incol); j <= kdu; ++j) {
                        double* row = U.at(j, kms + 1);
                        const double refsum = t1 * (row[0] + v2 * row[1]);
                        row[0] -= refsum;
                        row[1] -= refsum * v2;
                    }
                } else if (wantz) {
                    for (int32_t j = iloz; j <= ihiz; ++j) {
                        double* row = Z.at(j, k + 1);
                        const double refsum = t1 * (row[0] + v2 * row[1]);
                        row[0] -= refsum;
                        row[1] -= refsum * v2;
                    }
                }
            }
            // Vigilant deflation check.
            int32_t mstart = mtop;
            if (krcol + 3 * (mstart - 1) < ktop) ++mstart;
            int32_t mend = mbot;
            if (bmp22) ++mend;
            if (krcol == kbot - 2) ++mend;
            for (int32_t m = mstart; m <= mend; ++m) {
                const int32_t kk = std::min(kbot - 1, krcol + 3 * (m - 1));
                if (H(kk + 1, kk) == 0.0) continue;
                double tst1 = std::fabs(H(kk, kk)) + std::fabs(H(kk + 1, kk + 1));
                if (tst1 == 0.0) {
                    if (kk >= ktop + 1) tst1 += std::fabs(H(kk, kk - 1));
                    if (kk >= ktop + 2) tst1 += std::fabs(H(kk, kk - 2));
                    if (kk >= ktop + 3) tst1 += std::fabs(H(kk, kk - 3));
                    if (kk <= kbot - 2) tst1 += std::fabs(H(kk + 2, kk + 1));
                    if (kk <= kbot - 3) tst1 += std::fabs(H(kk + 3, kk + 1));
                    if (kk <= kbot - 4) tst1 += std::fabs(H(kk + 4, kk + 1));
                }
                if (std::fabs(H(kk + 1, kk)) <= std::fmax(smlnum, kUlp * tst1)) {
                    const double h12 = std::fmax(std::fabs(H(kk + 1, kk)), std::fabs(H(kk, kk + 1)));
                    const double h21 = std::fmin(std::fabs(H(kk + 1, kk)), std::fabs(H(kk, kk + 1)));
                    const double h11 =
                        std::fmax(std::fabs(H(kk + 1, kk + 1)), std::fabs(H(kk, kk) - H(kk + 1, kk + 1)));
                    const double h22 =
                        std::fmin(std::fabs(H(kk + 1, kk + 1)), std::fabs(H(kk, kk) - H(kk + 1, kk + 1)));
                    const double scl = h11 + h12;
                    const double tst2 = h22 * (h11 / scl);
                    if (tst2 == 0.0 || h21 * (h12 / scl) <= std::fmax(smlnum, kUlp * tst2)) H(kk + 1, kk) = 0.0;
                }
            }
            // Fill in the last row of each bulge.
            mend = std::min(nbmps, (kbot - krcol - 1) / 3);
            for (int32_t m = mtop; m <= mend; ++m) {
                const int32_t kk = krcol + 3 * (m - 1);
                const double refsum = vr(1, m) * vr(3, m) * H(kk + 4, kk + 3);
                H(kk + 4, kk + 1) = -refsum;
                H(kk + 4, kk + 2) = -refsum * vr(2, m);
                H(kk + 4, kk + 3) -= refsum * vr(3, m);
            }
        }
        if (accum) {
            // The accumulated reflections update the far parts of H and Z by matrix products. The
            // whole used part of U is applied as one general product (its 2x2 block structure is
            // not exploited; the result is the same transformation).
            int32_t jtop, jbot;
            if (wantt) {
                jtop = 1;
                jbot = n;
            } else {
                jtop = ktop;
                jbot = kbot;
            }
            const int32_t k1 = std::max(1, ktop - incol);
            const int32_t nu = (kdu - std::max(0, ndcol - kbot)) - k1 + 1;
            for (int32_t jcol = std::min(ndcol, kbot) + 1; jcol <= jbot; jcol += nh) {
                const int32_t jlen = std::min(nh, jbot - jcol + 1);
                XQLA_MatrixMultiply(1, 0, nu, jlen, nu, 1.0, U.at(k1, k1), ldu, H.at(incol + k1, jcol), ldh, 0.0, WHp,
                                    ldwh);
                XQLA_MatrixCopy(2, nu, jlen, WHp, ldwh, H.at(incol + k1, jcol), ldh);
            }
            const int32_t rowEnd = std::max(ktop, incol) - 1;
            for (int32_t jrow = jtop; jrow <= rowEnd; jrow += nv) {
                const int32_t jlen = std::min(nv, std::max(ktop, incol) - jrow);
                XQLA_MatrixMultiply(0, 0, jlen, nu, nu, 1.0, H.at(jrow, incol + k1), ldh, U.at(k1, k1), ldu, 0.0, WVp,
                                    ldwv);
                XQLA_MatrixCopy(2, jlen, nu, WVp, ldwv, H.at(jrow, incol + k1), ldh);
            }
            if (wantz) {
                for (int32_t jrow = iloz; jrow <= ihiz; jrow += nv) {
                    const int32_t jlen = std::min(nv, ihiz - jrow + 1);
                    XQLA_MatrixMultiply(0, 0, jlen, nu, nu, 1.0, Z.at(jrow, incol + k1), ldz, U.at(k1, k1), ldu, 0.0,
                                        WVp, ldwv);
                    XQLA_MatrixCopy(2, jlen, nu, WVp, ldwv, Z.at(jrow, incol + k1), ldz);
                }
            }
        }
    }
}

void XQLA_EigenQR3(int32_t wantt, int32_t wantz, int32_t n, int32_t ktop, int32_t kbot, int32_t nw, double* H,
                   int32_t ldh, int32_t iloz, int32_t ihiz, double* Z, int32_t ldz, int32_t* ns, int32_t* nd,
                   double* sr, double* si, double* V, int32_t ldv, int32_t nh, double* T, int32_t ldt, int32_t nv,
                   double* WV, int32_t ldwv) {
    EigenQR3Impl(true, wantt, wantz, n, ktop, kbot, nw, H, ldh, iloz, ihiz, Z, ldz, ns, nd, sr, si, V, ldv, nh, T, ldt,
                 nv, WV, ldwv);
}

int32_t XQLA_EigenQR0(int32_t wantt, int32_t wantz, int32_t n, int32_t ilo, int32_t ihi, double* H, int32_t ldh,
                      double* wr, double* wi, int32_t iloz, int32_t ihiz, double* Z, int32_t ldz) {
    return EigenQR0Impl(true, wantt, wantz, n, ilo, ihi, H, ldh, wr, wi, iloz, ihiz, Z, ldz);
}

namespace {

// Eigenvalues (and, on request, Schur form and vectors) of a window or shift block: the small
// solver up to the crossover order, beyond it the multishift solver with plain early deflation.
int32_t SolveBlock(bool recursive, int32_t wantt, int32_t wantz, int32_t n, int32_t ilo, int32_t ihi, double* H,
                   int32_t ldh, double* wr, double* wi, int32_t iloz, int32_t ihiz, double* Z, int32_t ldz) {
    if (n > kSmallCrossover && recursive)
        return EigenQR0Impl(false, wantt, wantz, n, ilo, ihi, H, ldh, wr, wi, iloz, ihiz, Z, ldz);
    return XQLA_EigenQRSmall(wantt, wantz, n, ilo, ihi, H, ldh, wr, wi, iloz, ihiz, Z, ldz);
}

void EigenQR3Impl(bool recursive, int32_t wantt, int32_t wantz, int32_t n, int32_t ktop, int32_t kbot, int32_t nw,
                  double* Hp, int32_t ldh, int32_t iloz, int32_t ihiz, double* Zp, int32_t ldz, int32_t* ns,
                  int32_t* nd, double* sr, double* si, double* Vp, int32_t ldv, int32_t nh, double* Tp, int32_t ldt,
                  int32_t nv, double* WVp, int32_t ldwv) {
    MAT H{Hp, ldh}, Z{Zp, ldz}, V{Vp, ldv}, T{Tp, ldt};
    auto SR = [&](int32_t i) -> double& { return sr[i - 1]; };
    auto SI = [&](int32_t i) -> double& { return si[i - 1]; };
    *ns = 0;
    *nd = 0;
    if (kbot < ktop || nw < 1) return;
    const double smlnum = kSafeMin * (static_cast<double>(n) / kUlp);
    const int32_t jw = std::min(nw, kbot - ktop + 1);
    const int32_t kwtop = kbot - jw + 1;
    double s = kwtop == ktop ? 0.0 : H(kwtop, kwtop - 1);
    if (kbot == kwtop) {
        SR(kwtop) = H(kwtop, kwtop);
        SI(kwtop) = 0.0;
        *ns = 1;
        *nd = 0;
        if (std::fabs(s) <= std::fmax(smlnum, kUlp * std::fabs(H(kwtop, kwtop)))) {
            *ns = 0;
            *nd = 1;
            if (kwtop > ktop) H(kwtop, kwtop - 1) = 0.0;
        }
        return;
    }
    XQLA_MatrixCopy(0, jw, jw, H.at(kwtop, kwtop), ldh, Tp, ldt);
    XQLA_VectorCopy(jw - 1, H.at(kwtop + 1, kwtop), ldh + 1, T.at(2, 1), ldt + 1);
    XQLA_MatrixSet(2, jw, jw, 0.0, 1.0, Vp, ldv);
    const int32_t infqr = SolveBlock(recursive, 1, 1, jw, 1, jw, Tp, ldt, &SR(kwtop), &SI(kwtop), 1, jw, Vp, ldv);
    if (infqr < 0) {
        *nd = -1;  // no workspace for the window: the caller gives up, H untouched
        return;
    }
    for (int32_t j = 1; j <= jw - 3; ++j) {
        T(j + 2, j) = 0.0;
        T(j + 3, j) = 0.0;
    }
    if (jw > 2) T(jw, jw - 2) = 0.0;

    int32_t nsl = jw;
    int32_t ilst = infqr + 1;
    while (ilst <= nsl) {
        const bool bulge = nsl > 1 && T(nsl, nsl - 1) != 0.0;
        if (!bulge) {
            double foo = std::fabs(T(nsl, nsl));
            if (foo == 0.0) foo = std::fabs(s);
            if (std::fabs(s * V(1, nsl)) <= std::fmax(smlnum, kUlp * foo)) {
                --nsl;
            } else {
                int32_t ifst = nsl;
                XQLA_SchurReorder(2, jw, Tp, ldt, Vp, ldv, &ifst, &ilst);
                ++ilst;
            }
        } else {
            double foo =
                std::fabs(T(nsl, nsl)) + std::sqrt(std::fabs(T(nsl, nsl - 1))) * std::sqrt(std::fabs(T(nsl - 1, nsl)));
            if (foo == 0.0) foo = std::fabs(s);
            if (std::fmax(std::fabs(s * V(1, nsl)), std::fabs(s * V(1, nsl - 1))) <= std::fmax(smlnum, kUlp * foo)) {
                nsl -= 2;
            } else {
                int32_t ifst = nsl;
                XQLA_SchurReorder(2, jw, Tp, ldt, Vp, ldv, &ifst, &ilst);
                ilst += 2;
            }
        }
    }
    if (nsl == 0) s = 0.0;
    if (nsl < jw) {
        bool sorted = false;
        int32_t i = nsl + 1;
        while (!sorted) {
            sorted = true;
            const int32_t kend = i - 1;
            i = infqr + 1;
            int32_t k;
            if (i == nsl)
                k = i + 1;
            else if (T(i + 1, i) == 0.0)
                k = i + 1;
            else
                k = i + 2;
            while (k <= kend) {
                double evi, evk;
                if (k == i + 1)
                    evi = std::fabs(T(i, i));
                else
                    evi = std::fabs(T(i, i)) + std::sqrt(std::fabs(T(i + 1, i))) * std::sqrt(std::fabs(T(i, i + 1)));
                if (k == kend)
                    evk = std::fabs(T(k, k));
                else if (T(k + 1, k) == 0.0)
                    evk = std::fabs(T(k, k));
                else
                    evk = std::fabs(T(k, k)) + std::sqrt(std::fabs(T(k + 1, k))) * std::sqrt(std::fabs(T(k, k + 1)));
                if (evi >= evk) {
                    i = k;
                } else {
                    sorted = false;
                    int32_t ifst = i, il = k;
                    if (XQLA_SchurReorder(2, jw, Tp, ldt, Vp, ldv, &ifst, &il))
                        i = il;
                    else
                        i = k;
                }
                if (i == kend)
                    k = i + 1;
                else if (T(i + 1, i) == 0.0)
                    k = i + 1;
                else
                    k = i + 2;
            }
        }
    }
    {
        int32_t i = jw;
        while (i >= infqr + 1) {
            if (i == infqr + 1 || T(i, i - 1) == 0.0) {
                SR(kwtop + i - 1) = T(i, i);
                SI(kwtop + i - 1) = 0.0;
                --i;
            } else {
                double aa = T(i - 1, i - 1), cc = T(i, i - 1), bb = T(i - 1, i), dd = T(i, i), cs, sn;
                XQLA_Schur2x2(&aa, &bb, &cc, &dd, &SR(kwtop + i - 2), &SI(kwtop + i - 2), &SR(kwtop + i - 1),
                              &SI(kwtop + i - 1), &cs, &sn);
                i -= 2;
            }
        }
    }
    if (nsl < jw || s == 0.0) {
        double* work = nullptr;
        if (nsl > 1 && s != 0.0) {
            work = XQLA_Alloc("EigenQR3", n);
            if (work == nullptr) {
                // Without the work vector the window cannot be returned to Hessenberg form: H is
                // left as it was and nd = -1 tells the caller to give up.
                *ns = 0;
                *nd = -1;
                return;
            }
            XQLA_VectorCopy(nsl, Vp, 1, work, 1);
            double beta = work[0], tau;
            XQLA_ReflectorGenerate(nsl, &beta, work + 1, 1, &tau);
            work[0] = 1.0;
            XQLA_MatrixSet(1, jw - 2, jw - 2, 0.0, 0.0, T.at(3, 1), ldt);
            XQLA_ReflectorApplyLeft(nsl, jw, work, 1, tau, Tp, ldt);
            XQLA_ReflectorApplyRight(nsl, nsl, work, 1, tau, Tp, ldt);
            XQLA_ReflectorApplyRight(jw, nsl, work, 1, tau, Vp, ldv);
            XQLA_HessenbergReduce(jw, 1, nsl, Tp, ldt, work);
        }
        if (kwtop > 1) H(kwtop, kwtop - 1) = s * V(1, 1);
        XQLA_MatrixCopy(0, jw, jw, Tp, ldt, H.at(kwtop, kwtop), ldh);
        XQLA_VectorCopy(jw - 1, T.at(2, 1), ldt + 1, H.at(kwtop + 1, kwtop), ldh + 1);
        if (work != nullptr) {
            XQLA_QRApplyQ(1, 0, jw, nsl - 1, nsl - 1, T.at(2, 1), ldt, work, V.at(1, 2), ldv);
            XQLA_Free(work);
        }
        const int32_t ltop = wantt ? 1 : ktop;
        for (int32_t krow = ltop; krow <= kwtop - 1; krow += nv) {
            const int32_t kln = std::min(nv, kwtop - krow);
            XQLA_MatrixMultiply(0, 0, kln, jw, jw, 1.0, H.at(krow, kwtop), ldh, Vp, ldv, 0.0, WVp, ldwv);
            XQLA_MatrixCopy(2, kln, jw, WVp, ldwv, H.at(krow, kwtop), ldh);
        }
        if (wantt) {
            for (int32_t kcol = kbot + 1; kcol <= n; kcol += nh) {
                const int32_t kln = std::min(nh, n - kcol + 1);
                XQLA_MatrixMultiply(1, 0, jw, kln, jw, 1.0, Vp, ldv, H.at(kwtop, kcol), ldh, 0.0, Tp, ldt);
                XQLA_MatrixCopy(2, jw, kln, Tp, ldt, H.at(kwtop, kcol), ldh);
            }
        }
        if (wantz) {
            for (int32_t krow = iloz; krow <= ihiz; krow += nv) {
                const int32_t kln = std::min(nv, ihiz - krow + 1);
                XQLA_MatrixMultiply(0, 0, kln, jw, jw, 1.0, Z.at(krow, kwtop), ldz, Vp, ldv, 0.0, WVp, ldwv);
                XQLA_MatrixCopy(2, kln, jw, WVp, ldwv, Z.at(krow, kwtop), ldz);
            }
        }
    }
    *nd = jw - nsl;
    *ns = nsl - infqr;
}

int32_t EigenQR0Impl(bool recursive, int32_t wantt, int32_t wantz, int32_t n, int32_t ilo, int32_t ihi, double* Hp,
                     int32_t ldh, double* wr, double* wi, int32_t iloz, int32_t ihiz, double* Zp, int32_t ldz) {
    if (n == 0) return 0;
    if (n <= kTiny) return XQLA_EigenQRSmall(wantt, wantz, n, ilo, ihi, Hp, ldh, wr, wi, iloz, ihiz, Zp, ldz);
    MAT H{Hp, ldh};
    auto WR = [&](int32_t i) -> double& { return wr[i - 1]; };
    auto WI = [&](int32_t i) -> double& { return wi[i - 1]; };
    double* work = XQLA_Alloc("EigenQR0", 6 * n);
    if (work == nullptr) return -1;
    const int32_t nhAll = ihi - ilo + 1;
    int32_t nsRec;
    if (nhAll < 30)
        nsRec = 2;
    else if (nhAll < 60)
        nsRec = 4;
    else if (nhAll < 150)
        nsRec = 10;
    else if (nhAll < 590)
        nsRec = std::max(
            10, nhAll / static_cast<int32_t>(std::lround(std::log(static_cast<double>(nhAll)) / std::log(2.0))));
    else if (nhAll < 3000)
        nsRec = 64;
    else if (nhAll < 6000)
        nsRec = 128;
    else
        nsRec = 256;
    nsRec = std::max(2, nsRec - nsRec % 2);
    const int32_t kacc22 = nsRec > 14 ? 2 : 0;
    int32_t nwr = nhAll < 500 ? nsRec : 3 * nsRec / 2;
    nwr = std::max(2, nwr);
    nwr = std::min(std::min(nhAll, (n - 1) / 3), nwr);
    int32_t nsr = std::min(std::min(nsRec, (n + 6) / 9), ihi - ilo);
    nsr = std::max(2, nsr - nsr % 2);
    const int32_t nwmax = (n - 1) / 3;
    int32_t nsmax = (n + 6) / 9;
    nsmax -= nsmax % 2;
    const int32_t itmax = 30 * std::max(10, nhAll);
    int32_t nw = nwmax;
    int32_t ndfl = 1, ndec = -1;
    int32_t kbot = ihi;
    int32_t result = -1;
    bool failed = false;
    for (int32_t it = 1; it <= itmax && !failed; ++it) {
        if (kbot < ilo) {
            result = 0;
            break;
        }
        int32_t k;
        for (k = kbot; k >= ilo + 1; --k)
            if (H(k, k - 1) == 0.0) break;
        const int32_t ktop = k;
        const int32_t nh = kbot - ktop + 1;
        const int32_t nwupbd = std::min(nh, nwmax);
        if (ndfl < 5)
            nw = std::min(nwupbd, nwr);
        else
            nw = std::min(nwupbd, 2 * nw);
        if (nw < nwmax) {
            if (nw >= nh - 1) {
                nw = nh;
            } else {
                const int32_t kwtop = kbot - nw + 1;
                if (std::fabs(H(kwtop, kwtop - 1)) > std::fabs(H(kwtop - 1, kwtop - 2))) ++nw;
            }
        }
        if (ndfl < 5) {
            ndec = -1;
        } else if (ndec >= 0 || nw >= nwupbd) {
            ++ndec;
            if (nw - ndec < 2) ndec = 0;
            nw -= ndec;
        }
        const int32_t kv = n - nw + 1;
        const int32_t kt = nw + 1;
        const int32_t nho = (n - nw - 1) - kt + 1;
        const int32_t kwv = nw + 2;
        const int32_t nve = (n - nw) - kwv + 1;
        int32_t ls, ld;
        EigenQR3Impl(recursive, wantt, wantz, n, ktop, kbot, nw, Hp, ldh, iloz, ihiz, Zp, ldz, &ls, &ld, wr, wi,
                     H.at(kv, 1), ldh, nho, H.at(kv, kt), ldh, nve, H.at(kwv, 1), ldh);
        if (ld < 0) {
            failed = true;  // a workspace could not be had
            break;
        }
        kbot -= ld;
        int32_t ks = kbot - ls + 1;
        if (ld == 0 || (100 * ld <= nw * 14 && kbot - ktop + 1 > std::min(kSmallCrossover, nwmax))) {
            int32_t ns = std::min(std::min(nsmax, nsr), std::max(2, kbot - ktop));
            ns -= ns % 2;
            if (ndfl % 6 == 0) {
                ks = kbot - ns + 1;
                for (int32_t i = kbot; i >= std::max(ks + 1, ktop + 2); i -= 2) {
                    const double ss = std::fabs(H(i, i - 1)) + std::fabs(H(i - 1, i - 2));
                    double aa = 0.75 * ss + H(i, i), bb = ss, cc = -0.4375 * ss, dd = aa, cs, sn;
                    XQLA_Schur2x2(&aa, &bb, &cc, &dd, &WR(i - 1), &WI(i - 1), &WR(i), &WI(i), &cs, &sn);
                }
                if (ks == ktop) {
                    WR(ks + 1) = H(ks + 1, ks + 1);
                    WI(ks + 1) = 0.0;
                    WR(ks) = WR(ks + 1);
                    WI(ks) = WI(ks + 1);
                }
            } else {
                if (kbot - ks + 1 <= ns / 2) {
                    ks = kbot - ns + 1;
                    const int32_t ktt = n - ns + 1;
                    XQLA_MatrixCopy(2, ns, ns, H.at(ks, ks), ldh, H.at(ktt, 1), ldh);
                    int32_t inf =
                        SolveBlock(recursive, 0, 0, ns, 1, ns, H.at(ktt, 1), ldh, &WR(ks), &WI(ks), 1, 1, nullptr, 1);
                    if (inf < 0) {
                        failed = true;  // a workspace could not be had
                        break;
                    }
                    ks += inf;
                    if (ks >= kbot) {
                        double aa = H(kbot - 1, kbot - 1), cc = H(kbot, kbot - 1), bb = H(kbot - 1, kbot),
                               dd = H(kbot, kbot), cs, sn;
                        XQLA_Schur2x2(&aa, &bb, &cc, &dd, &WR(kbot - 1), &WI(kbot - 1), &WR(kbot), &WI(kbot), &cs, &sn);
                        ks = kbot - 1;
                    }
                }
                if (kbot - ks + 1 > ns) {
                    bool sorted = false;
                    for (int32_t kk = kbot; kk >= ks + 1 && !sorted; --kk) {
                        sorted = true;
                        for (int32_t i = ks; i <= kk - 1; ++i) {
                            if (std::fabs(WR(i)) + std::fabs(WI(i)) < std::fabs(WR(i + 1)) + std::fabs(WI(i + 1))) {
                                sorted = false;
                                std::swap(WR(i), WR(i + 1));
                                std::swap(WI(i), WI(i + 1));
                            }
                        }
                    }
                }
                for (int32_t i = kbot; i >= ks + 2; i -= 2) {
                    if (WI(i) != -WI(i - 1)) {
                        double swap = WR(i);
                        WR(i) = WR(i - 1);
                        WR(i - 1) = WR(i - 2);
                        WR(i - 2) = swap;
                        swap = WI(i);
                        WI(i) = WI(i - 1);
                        WI(i - 1) = WI(i - 2);
                        WI(i - 2) = swap;
                    }
                }
            }
            if (kbot - ks + 1 == 2 && WI(kbot) == 0.0) {
                if (std::fabs(WR(kbot) - H(kbot, kbot)) < std::fabs(WR(kbot - 1) - H(kbot, kbot)))
                    WR(kbot - 1) = WR(kbot);
                else
                    WR(kbot) = WR(kbot - 1);
            }
            ns = std::min(ns, kbot - ks + 1);
            ns -= ns % 2;
            ks = kbot - ns + 1;
            const int32_t kdu = 3 * ns - 3;
            const int32_t ku = n - kdu + 1;
            const int32_t kwh = kdu + 1;
            const int32_t nhoS = (n - kdu + 1 - 4) - (kdu + 1) + 1;
            const int32_t kwvS = kdu + 4;
            const int32_t nveS = n - kdu - kwvS + 1;
            const int32_t ldv = std::max(1, ns / 2);
            XQLA_EigenQR5(wantt, wantz, kacc22, n, ktop, kbot, ns, &WR(ks), &WI(ks), Hp, ldh, iloz, ihiz, Zp, ldz, work,
                          ldv, H.at(ku, 1), ldh, nveS, H.at(kwvS, 1), ldh, nhoS, H.at(ku, kwh), ldh);
        }
        ndfl = ld > 0 ? 1 : ndfl + 1;
    }
    if (failed)
        result = -1;
    else if (result < 0)
        result = kbot;
    XQLA_Free(work);
    return result;
}

}  // namespace

int32_t XQLA_EigenHessenbergQR(int32_t job, int32_t compz, int32_t n, int32_t ilo, int32_t ihi, double* Hp, int32_t ldh,
                               double* wr, double* wi, double* Zp, int32_t ldz) {
    if (n == 0) return 0;
    MAT H{Hp, ldh};
    for (int32_t i = 1; i <= ilo - 1; ++i) {
        wr[i - 1] = H(i, i);
        wi[i - 1] = 0.0;
    }
    for (int32_t i = ihi + 1; i <= n; ++i) {
        wr[i - 1] = H(i, i);
        wi[i - 1] = 0.0;
    }
    if (compz == 1) XQLA_MatrixSet(2, n, n, 0.0, 1.0, Zp, ldz);
    if (ilo == ihi) {
        wr[ilo - 1] = H(ilo, ilo);
        wi[ilo - 1] = 0.0;
        return 0;
    }
    const int32_t wantt = job == 5;
    const int32_t wantz = compz == 1 || compz == 2;
    int32_t status;
    if (n > kSmallCrossover) {
        status = XQLA_EigenQR0(wantt, wantz, n, ilo, ihi, Hp, ldh, wr, wi, ilo, ihi, Zp, ldz);
    } else {
        status = XQLA_EigenQRSmall(wantt, wantz, n, ilo, ihi, Hp, ldh, wr, wi, ilo, ihi, Zp, ldz);
        if (status > 0) {
            const int32_t kbot = status;
            constexpr int32_t nl = 49;
            if (n >= nl) {
                status = XQLA_EigenQR0(wantt, wantz, n, ilo, kbot, Hp, ldh, wr, wi, ilo, ihi, Zp, ldz);
            } else {
                double* hl = XQLA_Alloc("XQLA_EigenHessenbergQR", nl * nl);
                if (hl == nullptr) return -1;
                XQLA_MatrixSet(2, nl, nl, 0.0, 0.0, hl, nl);
                XQLA_MatrixCopy(2, n, n, Hp, ldh, hl, nl);
                status = XQLA_EigenQR0(wantt, wantz, nl, ilo, kbot, hl, nl, wr, wi, ilo, ihi, Zp, ldz);
                if (status >= 0 && (wantt || status != 0)) XQLA_MatrixCopy(2, n, n, hl, nl, Hp, ldh);
                XQLA_Free(hl);
            }
        }
    }
    if (status < 0) return -1;
    if ((wantt || status != 0) && n > 2) XQLA_MatrixSet(1, n - 2, n - 2, 0.0, 0.0, H.at(3, 1), ldh);
    return status;
}
