#pragma once
// Exchange of two memory blocks of equal length.

#include <cstdint>

// Exchanges the contents of two non-overlapping blocks of `length` bytes. A null address or a
// length of 0 does nothing. Addresses that agree modulo 8 (or 4) are exchanged in 8-byte
// (or 4-byte) words once the first address is aligned; others byte by byte.
void XQMem_Swap(void* first, void* second, uint64_t length);
