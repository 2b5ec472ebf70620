#pragma once
// Math_FindRoot drives a set of nonlinear constraint values to zero by adjusting float variables:
// Gauss-Newton on the sum of squares, the step from damped least squares (damping > 0) or from a
// Householder QR (damping 0: the minimum-norm step, or the least-squares step when there are more
// values than variables), each step limited in size and followed by a backtracking line search
// with quadratic and cubic interpolation.
//
// Scratch of small problems lives on the caller's stack; larger scratch comes from the thread's
// reused scratch arena, so a call allocates nothing in the steady state and fits a worker's stack.

#include <cstdint>

#include "engine/base/typeid/base_class.h"
#include "gamelib/ai/math/mth_matrix.h"

class MTH_ROOT_PROBLEM : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("MTH_ROOT_PROBLEM");
    XQBASECLASS_TYPE_OPERATIONS(MTH_ROOT_PROBLEM, XQBASECLASS);

    // Writes the values at `variables`; fills the Jacobian (row: value, column: variable) too when
    // `jacobian` is not null.
    virtual void Evaluate(const MTH_VECTOR* variables, MTH_VECTOR* values, MTH_MATRIX* jacobian) = 0;
    virtual int32_t GetNumValues() = 0;
    virtual int32_t GetNumVariables() = 0;
};

struct MTH_ROOT_SETTINGS {
    int32_t MaxIterations;
    float MaxStep;
    float TolX;
    float TolF;
    float Alpha;
    float DampingGrowth;
    int32_t DampingDelay;
    int32_t DecayMaxStep;
    int32_t DecayStart;
    int32_t Unused;
};

// Result codes.
inline constexpr int32_t MTH_ROOT_ZERO_STEP = 0;
inline constexpr int32_t MTH_ROOT_FAILED = 1;
inline constexpr int32_t MTH_ROOT_CONVERGED = 2;
inline constexpr int32_t MTH_ROOT_STALLED = 3;

// Largest NumValues x max(NumValues, NumVariables) the solver accepts.
inline constexpr int64_t MTH_ROOT_MAX_PROBLEM_SIZE = 100000;

inline namespace MTH_NUMERIC_NAMESPACE {

int32_t Math_FindRoot(MTH_VECTOR* variables, MTH_ROOT_PROBLEM* problem, const MTH_ROOT_SETTINGS* settings,
                      const MTH_VECTOR* scale, float damping, MTH_VECTOR* valuesBuffer, MTH_MATRIX* jacobianBuffer,
                      int32_t* iterations);

}  // namespace MTH_NUMERIC_NAMESPACE
