#pragma once
// XQLA: the game library's dense double-precision linear algebra.
//
// Matrices are row-major with a leading dimension: element (i, j) of a matrix with leading
// dimension ld lies at i*ld + j, both indices from 0. A column of a matrix is therefore a vector
// with increment ld, a row a vector with increment 1. Vectors are a pointer, a length and an
// increment. Integer codes replace letters:
//   part      0 upper, 1 lower, any other value (2) the whole matrix
//   side      0 left, 1 right (the eigenvector routines add 2 for both)
//   transpose 0 no, 1 transposed
//   diag      0 unit diagonal assumed, 1 diagonal read from the matrix
//   uplo      0 upper bidiagonal, 1 lower bidiagonal
// Row and column positions passed as parameters to the eigenvalue routines (ilo, ihi, ktop,
// kbot, iloz, ihiz, ifst, ilst) are numbered from 1; the routines turn them into array indices.
//
// Every routine takes its scratch storage from the global heap through XQLA_Alloc under a tag
// naming the routine and releases it before returning; no state is kept between calls, so calls
// on distinct data may run on several threads at once. A failed allocation raises the warning
// "m != null" / "out of memory" on channel "XQLA"; the routine then returns without results and
// leaves its outputs as they were. Arguments are not validated.

#include <cstdint>

struct XQHEAPINTERFACE;

// ---- workspace ----
double* XQLA_Alloc(const char* tag, int32_t n);
int32_t* XQLA_Alloci(const char* tag, int32_t n);
void XQLA_Free(void* block);
void XQLA_FreeInt(void* block);

// ---- vector kernels ----
void XQLA_VectorAxpy(int32_t n, double alpha, const double* x, int32_t incx, double* y, int32_t incy);
void XQLA_VectorCopy(int32_t n, const double* x, int32_t incx, double* y, int32_t incy);
void XQLA_VectorCopyUnit(int32_t n, const double* x, double* y);
double XQLA_VectorDot(int32_t n, const double* x, int32_t incx, const double* y, int32_t incy);
double XQLA_VectorDotUnit(int32_t n, const double* x, const double* y);
int32_t XQLA_VectorMaxAbsIndex(int32_t n, const double* x, int32_t incx);
double XQLA_VectorNorm2(int32_t n, const double* x, int32_t incx);
void XQLA_RotationApply(int32_t n, double* x, int32_t incx, double* y, int32_t incy, double c, double s);
void XQLA_VectorScale(int32_t n, double alpha, double* x, int32_t incx);
void XQLA_VectorScaleUnit(int32_t n, double* x, double alpha);
void XQLA_VectorSwap(int32_t n, double* x, int32_t incx, double* y, int32_t incy);
void XQLA_VectorSwapUnit(int32_t n, double* x, double* y);

// ---- matrix-vector kernels ----
void XQLA_MatrixVectorMultiply(int32_t transpose, int32_t m, int32_t n, double alpha, const double* A, int32_t lda,
                               const double* x, int32_t incx, double beta, double* y, int32_t incy);
void XQLA_RankOneUpdate(int32_t m, int32_t n, double alpha, const double* x, int32_t incx, const double* y,
                        int32_t incy, double* A, int32_t lda);
void XQLA_TriangularMatrixVectorMultiply(int32_t part, int32_t transpose, int32_t diag, int32_t n, const double* A,
                                         int32_t lda, double* x, int32_t incx);

// ---- reflectors and rotations ----
void XQLA_ReflectorGenerate(int32_t n, double* alpha, double* x, int32_t incx, double* tau);
void XQLA_ReflectorApplyLeft(int32_t m, int32_t n, const double* v, int32_t incv, double tau, double* C, int32_t ldc);
void XQLA_ReflectorApplyRight(int32_t m, int32_t n, const double* v, int32_t incv, double tau, double* C, int32_t ldc);
void XQLA_ReflectorApplyZ(int32_t side, int32_t m, int32_t n, int32_t l, const double* v, int32_t incv, double tau,
                          double* C, int32_t ldc);
void XQLA_RotationGenerate(double f, double g, double* cs, double* sn, double* r);
void XQLA_RotationSequenceApply(int32_t side, int32_t pivot, int32_t direction, int32_t m, int32_t n, const double* c,
                                const double* s, double* A, int32_t lda);

// ---- other kernels ----
double XQLA_Hypot(double x, double y);
void XQLA_ComplexDivide(double a, double b, double c, double d, double* p, double* q);
double XQLA_ComplexDivideStep(double a, double b, double c, double d, double r, double t);
void XQLA_MatrixCopy(int32_t part, int32_t m, int32_t n, const double* A, int32_t lda, double* B, int32_t ldb);
void XQLA_MatrixSet(int32_t part, int32_t m, int32_t n, double alpha, double beta, double* A, int32_t lda);
void XQLA_RowInterchanges(int32_t n, double* A, int32_t lda, int32_t k1, int32_t k2, const int32_t* ipiv, int32_t incx);
// kind: 0 largest absolute element, 1 one-norm, 2 infinity norm, 3 Frobenius norm.
double XQLA_Norm(int32_t kind, int32_t m, int32_t n, const double* A, int32_t lda);
void XQLA_ConditionEstimateStep(int32_t job, int32_t j, const double* x, double sest, const double* w, int32_t incw,
                                double gamma, double* sestpr, double* s, double* c);

// ---- level-3 products and triangular solves ----
void XQLA_MatrixMultiply(int32_t transA, int32_t transB, int32_t m, int32_t n, int32_t k, double alpha, const double* A,
                         int32_t lda, const double* B, int32_t ldb, double beta, double* C, int32_t ldc);
void XQLA_TriangularMatrixMultiply(int32_t side, int32_t part, int32_t transA, int32_t diag, int32_t m, int32_t n,
                                   double alpha, const double* A, int32_t lda, double* B, int32_t ldb);
void XQLA_TriangularSolve(int32_t side, int32_t part, int32_t transA, int32_t diag, int32_t m, int32_t n, double alpha,
                          const double* A, int32_t lda, double* B, int32_t ldb);
int32_t XQLA_TriangularInverse(int32_t part, int32_t diag, int32_t n, double* A, int32_t lda);

// ---- Householder factorisations ----
void XQLA_QRFactorization(int32_t m, int32_t n, double* A, int32_t lda, double* tau);
void XQLA_QRGenerateQ(int32_t m, int32_t n, int32_t k, double* A, int32_t lda, const double* tau);
void XQLA_QRApplyQ(int32_t side, int32_t transpose, int32_t m, int32_t n, int32_t k, double* A, int32_t lda,
                   const double* tau, double* C, int32_t ldc);
void XQLA_RQFactorization(int32_t m, int32_t n, double* A, int32_t lda, double* tau);
void XQLA_LQFactorization(int32_t m, int32_t n, double* A, int32_t lda, double* tau);
void XQLA_LQGenerateQ(int32_t m, int32_t n, int32_t k, double* A, int32_t lda, const double* tau);
void XQLA_HessenbergReduce(int32_t n, int32_t ilo, int32_t ihi, double* A, int32_t lda, double* tau);
void XQLA_HessenbergGenerateQ(int32_t n, int32_t ilo, int32_t ihi, double* A, int32_t lda, const double* tau);

// ---- LU, least squares, inverse ----
void XQLA_LUFactorization(int32_t m, int32_t n, double* A, int32_t lda, int32_t* ipiv);
void XQLA_LUInverse(int32_t n, double* A, int32_t lda, const int32_t* ipiv);
void XQLA_QRFactorizationPivot3(int32_t m, int32_t n, double* A, int32_t lda, int32_t* jpvt, double* tau);
void XQLA_QRFactorizationPivotStep(int32_t m, int32_t n, int32_t offset, double* A, int32_t lda, int32_t* jpvt,
                                   double* tau, double* vn1, double* vn2);
void XQLA_RZFactorization(int32_t m, int32_t n, double* A, int32_t lda, double* tau);
void XQLA_RZReduce(int32_t m, int32_t n, int32_t l, double* A, int32_t lda, double* tau);
void XQLA_RZApplyZ(int32_t side, int32_t transpose, int32_t m, int32_t n, int32_t k, int32_t l, const double* A,
                   int32_t lda, const double* tau, double* C, int32_t ldc);
int32_t XQLA_LeastSquaresOrthogonal(int32_t m, int32_t n, int32_t nrhs, double* A, int32_t lda, double* B, int32_t ldb,
                                    int32_t* jpvt, double rcond);
void XQLA_MatInvert(int32_t n, const double* A, int32_t lda, double* Ainv);

// ---- singular value decomposition ----
void XQLA_SingularValues2x2(double f, double g, double h, double* ssmin, double* ssmax);
void XQLA_Svd2x2(double f, double g, double h, double* ssmin, double* ssmax, double* snr, double* csr, double* snl,
                 double* csl);
void XQLA_BidiagonalSvd(int32_t uplo, int32_t n, int32_t ncvt, int32_t nru, int32_t ncc, double* d, double* e,
                        double* VT, int32_t ldvt, double* U, int32_t ldu, double* C, int32_t ldc);
void XQLA_BidiagonalReduce(int32_t m, int32_t n, double* A, int32_t lda, double* d, double* e, double* tauq,
                           double* taup);
void XQLA_BidiagonalGenerateQ(int32_t which, int32_t m, int32_t n, int32_t k, double* A, int32_t lda,
                              const double* tau);
void XQLA_SingularValueDecomposition(int32_t m, int32_t n, double* A, int32_t lda, double* S, double* U, int32_t ldu,
                                     double* Vt, int32_t ldvt);
void XQLA_Svd3x3(const double* A, double* sigma, double* U, double* V);
void XQLA_Matrix3Multiply(const double* A, const double* B, double* C);

// ---- Levenberg-Marquardt ----
using LevMarResidualCallback = void (*)(int32_t m, int32_t n, const double* x, double* fvec, int32_t* iflag,
                                        void* userData);
void XQLA_LevMarJacobian(LevMarResidualCallback fcn, int32_t m, int32_t n, double* x, const double* fvec, double* fjac,
                         int32_t ldfjac, int32_t* flag, double epsfcn, double* wa, void* userData);
void XQLA_LevMarParameter(int32_t n, double* r, int32_t ldr, const int32_t* ipvt, const double* diag, const double* qtb,
                          double delta, double* par, double* x, double* sdiag, double* wa1, double* wa2);
void XQLA_LevMarQRFactor(int32_t m, int32_t n, double* A, int32_t lda, int32_t pivot, int32_t* ipvt, double* rdiag,
                         double* acnorm, double* wa);
void XQLA_LevMarQRSolve(int32_t n, double* r, int32_t ldr, const int32_t* ipvt, const double* diag, const double* qtb,
                        double* x, double* sdiag, double* wa);
int32_t XQLA_MinLevMar(LevMarResidualCallback fcn, int32_t m, int32_t n, double* x, double* fvec, double ftol,
                       double xtol, double gtol, double epsfcn, double* diag, int32_t mode, double factor, double* fjac,
                       int32_t ldfjac, int32_t* ipvt, double* qtf, void* userData);
int32_t XQLA_MinLevMarSimple(LevMarResidualCallback fcn, int32_t m, int32_t n, double* x, double tol, void* userData);

// ---- Schur-form support kernels ----
void XQLA_Schur2x2(double* a, double* b, double* c, double* d, double* rt1r, double* rt1i, double* rt2r, double* rt2i,
                   double* cs, double* sn);
int32_t XQLA_SchurReorder(int32_t compq, int32_t n, double* T, int32_t ldt, double* Q, int32_t ldq, int32_t* ifst,
                          int32_t* ilst);
void XQLA_SmallSystemSolve(int32_t ltrans, int32_t na, int32_t nw, double smin, double ca, const double* A, int32_t lda,
                           double d1, double d2, const double* B, int32_t ldb, double wr, double wi, double* X,
                           int32_t ldx, double* scale, double* xnorm);
void XQLA_SylvesterSmallSolve(int32_t ltranl, int32_t ltranr, int32_t isgn, int32_t ntl, int32_t ntr, const double* TL,
                              int32_t ldtl, const double* TR, int32_t ldtr, const double* B, int32_t ldb, double* scale,
                              double* X, int32_t ldx, double* xnorm);
int32_t XQLA_SchurSwapBlocks(int32_t wantq, int32_t n, double* T, int32_t ldt, double* Q, int32_t ldq, int32_t j1,
                             int32_t n1, int32_t n2);

// ---- eigenvalues ----
int32_t XQLA_EigenQRSmall(int32_t wantt, int32_t wantz, int32_t n, int32_t ilo, int32_t ihi, double* H, int32_t ldh,
                          double* wr, double* wi, int32_t iloz, int32_t ihiz, double* Z, int32_t ldz);
void XQLA_EigenQR5(int32_t wantt, int32_t wantz, int32_t kacc22, int32_t n, int32_t ktop, int32_t kbot, int32_t nshfts,
                   double* sr, double* si, double* H, int32_t ldh, int32_t iloz, int32_t ihiz, double* Z, int32_t ldz,
                   double* V, int32_t ldv, double* U, int32_t ldu, int32_t nv, double* WV, int32_t ldwv, int32_t nh,
                   double* WH, int32_t ldwh);
void XQLA_EigenQR3(int32_t wantt, int32_t wantz, int32_t n, int32_t ktop, int32_t kbot, int32_t nw, double* H,
                   int32_t ldh, int32_t iloz, int32_t ihiz, double* Z, int32_t ldz, int32_t* ns, int32_t* nd,
                   double* sr, double* si, double* V, int32_t ldv, int32_t nh, double* T, int32_t ldt, int32_t nv,
                   double* WV, int32_t ldwv);
int32_t XQLA_EigenQR0(int32_t wantt, int32_t wantz, int32_t n, int32_t ilo, int32_t ihi, double* H, int32_t ldh,
                      double* wr, double* wi, int32_t iloz, int32_t ihiz, double* Z, int32_t ldz);
// job 4 eigenvalues only, 5 Schur form; compz 0 none, 1 identity first, 2 update Z.
int32_t XQLA_EigenHessenbergQR(int32_t job, int32_t compz, int32_t n, int32_t ilo, int32_t ihi, double* H, int32_t ldh,
                               double* wr, double* wi, double* Z, int32_t ldz);
// howmny 0 all, 1 all back-transformed by the Q in VL/VR, 2 selected.
void XQLA_EigenVectorTriangular(int32_t side, int32_t howmny, int32_t* select, int32_t n, const double* T, int32_t ldt,
                                double* VL, int32_t ldvl, double* VR, int32_t ldvr, int32_t mm, int32_t* m);
// job 0 none, 1 permute, 2 scale, 3 both.
void XQLA_Balance(int32_t job, int32_t n, double* A, int32_t lda, int32_t* ilo, int32_t* ihi, double* scale);
void XQLA_BalanceBackTransform(int32_t job, int32_t side, int32_t n, int32_t ilo, int32_t ihi, const double* scale,
                               int32_t m, double* V, int32_t ldv);
void XQLA_EigenCompute(int32_t wantvl, int32_t wantvr, int32_t n, double* A, int32_t lda, double* wr, double* wi,
                       double* vl, int32_t ldvl, double* vr, int32_t ldvr);

// ---- testing ----
// Routes the workspace allocations to another heap (null: back to the global heap). For tests
// that make allocations fail; not for use while other threads call the library.
void XQLA_SetHeapForTesting(XQHEAPINTERFACE* heap);
