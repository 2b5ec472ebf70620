#pragma once
// A damped spring: a displacement from rest and its velocity, advanced in closed form. The
// response is stored as two numbers whose meaning depends on the damping:
//   under-damped (Frequency > 0): Frequency is the damped angular frequency, Decay the decay rate;
//   critically damped (Frequency == 0): Decay is the natural angular frequency;
//   over-damped (Frequency < 0): Frequency and Decay are the two real exponents of the solution,
//   Frequency the faster (both below 0).

struct DAMPED_SPRING {
    float Frequency;
    float Decay;
    float Offset;  // displacement from rest
    float Velocity;
};

// Sets the response from the natural angular frequency `w` and the damping ratio `z` (each
// raised to 0 when negative); the offset and velocity stay.
void DampedSpring_SetResponse(DAMPED_SPRING* spring, float w, float z);
// Moves the offset and velocity `t` seconds on.
void DampedSpring_Advance(DAMPED_SPRING* spring, float t);
