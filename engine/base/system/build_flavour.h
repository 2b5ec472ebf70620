#pragma once
// Which build flavour the running executable is, for telemetry: the name hash of the flavour
// (DEBUG_UNOPT, DEBUG_OPT, CLEAN_OPT, CLEAN_PROFILE, SOAK_UNOPT, SOAK_OPT), or 0.

#include <cstdint>

inline constexpr uint32_t XQBUILD_DEBUG_UNOPT = 0xC2105D62u;
inline constexpr uint32_t XQBUILD_DEBUG_OPT = 0x5F1BEED1u;
inline constexpr uint32_t XQBUILD_CLEAN_OPT = 0x74C58441u;
inline constexpr uint32_t XQBUILD_CLEAN_PROFILE = 0x55152A31u;
inline constexpr uint32_t XQBUILD_SOAK_UNOPT = 0xC822ADC8u;
inline constexpr uint32_t XQBUILD_SOAK_OPT = 0xD9FA83FDu;

// Computed once from the system record's executable name and program directory.
uint32_t* XQBuild_GetFlavour(uint32_t* out);
// The flavour for a given executable name and program directory.
uint32_t XQBuild_FlavourOf(const char* executableName, const char* programDirectory);
// 1 when text ends with suffix, ASCII letters compared without case.
int XQString_EndsWithNoCase8(const char* text, const char* suffix);
