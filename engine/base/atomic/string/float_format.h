#pragma once
// Digit generation for the floating-point writer (XQSTRING::AppendFloat32/64, AppendDigits).
// A digit string holds '0' + value per digit (letters only after conversion for bases above 10)
// and stands for d0.d1d2... x radix^exponent. Special values are "1#INF", "1#QNAN", "1#SNAN".

#include <cstdint>

struct XQNUMBER_FORMAT;

// Digits of a finite value in a power-of-two base.
const char* XQNumber_RadixDigits(char* buffer, int32_t size, int32_t* exponent, double value, int32_t precision,
                                 const XQNUMBER_FORMAT* options);
// The first `significant` decimal digits of |value| (finite, not zero), rounded half to even on
// the exact value, and the decimal exponent of the first; returns the digit count.
int32_t XQNumber_ScientificDigits(char* buffer, int32_t size, int32_t* exponent, double value, int32_t significant);
// Decimal digits, correctly rounded to at most 20 significant digits before trimming.
const char* XQNumber_DecimalDigits(char* buffer, int32_t size, int32_t* exponent, double value, int32_t precision,
                                   const XQNUMBER_FORMAT* options);
// Decimal digits from the exact decimal expansion.
const char* XQNumber_ExactDecimalDigits(char* buffer, int32_t size, int32_t* exponent, double value, int32_t precision,
                                        const XQNUMBER_FORMAT* options);
// Trims leading zeros, keeps the digits the form and precision ask for (at most maximum + 1),
// rounds half up and drops trailing zeros. Returns the digits; `exponent` is updated in place.
char* XQNumber_RoundDigits(char* digits, int32_t count, int32_t maximum, int32_t* exponent, int32_t precision,
                           const XQNUMBER_FORMAT* options);
