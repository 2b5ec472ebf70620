#pragma once
// Shared by the XQLA tests: random matrices, layout conversion to the column-major storage of the
// reference LAPACK used as an oracle, and small matrix helpers.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

extern "C" {
// Reference LAPACK (column-major, 1-based pivots), used only to check results.
void dgeqrf_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work, const int* lwork,
             int* info);
void dgetrf_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info);
void dgetri_(const int* n, double* a, const int* lda, const int* ipiv, double* work, const int* lwork, int* info);
void dgesvd_(const char* jobu, const char* jobvt, const int* m, const int* n, double* a, const int* lda, double* s,
             double* u, const int* ldu, double* vt, const int* ldvt, double* work, const int* lwork, int* info,
             std::size_t, std::size_t);
void dgeev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda, double* wr, double* wi,
            double* vl, const int* ldvl, double* vr, const int* ldvr, double* work, const int* lwork, int* info,
            std::size_t, std::size_t);
void dgelsy_(const int* m, const int* n, const int* nrhs, double* a, const int* lda, double* b, const int* ldb,
             int* jpvt, const double* rcond, int* rank, double* work, const int* lwork, int* info);
void dhseqr_(const char* job, const char* compz, const int* n, const int* ilo, const int* ihi, double* h,
             const int* ldh, double* wr, double* wi, double* z, const int* ldz, double* work, const int* lwork,
             int* info, std::size_t, std::size_t);
void dtrexc_(const char* compq, const int* n, double* t, const int* ldt, double* q, const int* ldq, int* ifst,
             int* ilst, double* work, int* info, std::size_t);
void dgebal_(const char* job, const int* n, double* a, const int* lda, int* ilo, int* ihi, double* scale, int* info,
             std::size_t);
}

namespace xqla_test {

constexpr double kEps = 0x1p-52;

inline std::vector<double> Random(int m, int n, uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> dist(-1.0, 1.0);
    std::vector<double> a(static_cast<std::size_t>(m) * n);
    for (double& v : a) v = dist(rng);
    return a;
}

// Row-major m x n (leading dimension n) to column-major (leading dimension m), and back.
inline std::vector<double> ToColumnMajor(const std::vector<double>& a, int m, int n) {
    std::vector<double> c(static_cast<std::size_t>(m) * n);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j) c[static_cast<std::size_t>(j) * m + i] = a[static_cast<std::size_t>(i) * n + j];
    return c;
}
inline std::vector<double> FromColumnMajor(const std::vector<double>& c, int m, int n) {
    std::vector<double> a(static_cast<std::size_t>(m) * n);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j) a[static_cast<std::size_t>(i) * n + j] = c[static_cast<std::size_t>(j) * m + i];
    return a;
}

// C = A (m x k, leading dimension lda) times B (k x n, leading dimension ldb), row-major.
inline std::vector<double> Multiply(const double* A, int lda, const double* B, int ldb, int m, int k, int n) {
    std::vector<double> c(static_cast<std::size_t>(m) * n, 0.0);
    for (int i = 0; i < m; ++i)
        for (int l = 0; l < k; ++l)
            for (int j = 0; j < n; ++j) c[static_cast<std::size_t>(i) * n + j] += A[i * lda + l] * B[l * ldb + j];
    return c;
}

inline double MaxAbs(const std::vector<double>& a) {
    double m = 0.0;
    for (double v : a) m = std::fmax(m, std::fabs(v));
    return m;
}

inline double MaxDiff(const double* a, const double* b, std::size_t count) {
    double m = 0.0;
    for (std::size_t i = 0; i < count; ++i) m = std::fmax(m, std::fabs(a[i] - b[i]));
    return m;
}

// Largest |Q^T Q - I| over the first `cols` columns of the m-row matrix Q (leading dimension ldq).
inline double OrthogonalityError(const double* Q, int ldq, int m, int cols) {
    double worst = 0.0;
    for (int a = 0; a < cols; ++a)
        for (int b = 0; b < cols; ++b) {
            double s = 0.0;
            for (int i = 0; i < m; ++i) s += Q[i * ldq + a] * Q[i * ldq + b];
            worst = std::fmax(worst, std::fabs(s - (a == b ? 1.0 : 0.0)));
        }
    return worst;
}

}  // namespace xqla_test
