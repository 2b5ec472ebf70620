#pragma once
// Nonlinear conjugate gradients: a local minimum of a smooth function of several float variables,
// with the Fletcher-Reeves or the Polak-Ribiere update, a restart along the gradient every n
// iterations, and a secant line search on the directional derivative. Allocation-free: scratch of
// small problems on the stack, larger ones in the thread's reused scratch arena.

#include <cstdint>

#include "engine/base/typeid/base_class.h"
#include "gamelib/ai/math/mth_matrix.h"

class MTH_MINIMIZE_PROBLEM : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("MTH_MINIMIZE_PROBLEM");
    XQBASECLASS_TYPE_OPERATIONS(MTH_MINIMIZE_PROBLEM, XQBASECLASS);

    // Writes the function value and its gradient (one float per variable).
    virtual void Evaluate(const MTH_VECTOR* variables, float* value, MTH_VECTOR* gradient) = 0;
    virtual int32_t GetNumVariables() = 0;
    // Length of the first trial of each line search, in the variables' units.
    virtual float GetInitialStep() = 0;
};

struct MTH_MINIMIZE_SETTINGS {
    int32_t MaxIterations;
    int32_t MaxLineIterations;
    float Unused0;
    float Tol;
    float MinSlope;
    float Unused1;
};

// Update rules.
inline constexpr int32_t MTH_MINIMIZE_FLETCHER_REEVES = 1;
inline constexpr int32_t MTH_MINIMIZE_POLAK_RIBIERE = 2;

// 0 iteration limit (or trials ran out along the gradient), 1 the search failed even along the
// gradient, 2 converged.
int32_t MTH_MinimizeConjugateGradient(MTH_VECTOR* variables, int32_t update, MTH_MINIMIZE_PROBLEM* problem,
                                      const MTH_MINIMIZE_SETTINGS* settings, float* value, MTH_VECTOR* gradientBuffer);
// Trial points are x0 - t direction. 0 stopped at least Tol from the start, 1 no slope at the
// start or stopped within Tol of it, 2 trial limit, 3 not a descent direction or a bad secant step.
int32_t MTH_SecantLineSearch(MTH_VECTOR* variables, float* value, MTH_VECTOR* gradient, const MTH_VECTOR* direction,
                             MTH_MINIMIZE_PROBLEM* problem, const MTH_MINIMIZE_SETTINGS* settings, float* startCopy);
