#pragma once
// Names of every type and enumeration the catalogue registers.

extern const char* const kReflectionCatalogueNames[];
extern const int kReflectionCatalogueNameCount;
