#pragma once
// Heap dump: one comma-separated line per block of a heap, for leak reports at shutdown. The
// first line names the columns:
//   Heap,Block,IsFree,Size,AllocateMode,File,Line,Type,Stack
// Addresses are "0x" and 16 hexadecimal digits; File is the source file's name hash shown as its
// text when the hash-to-text table knows it; Type is the type id of an object block (the raw
// first word when it does not look like an object); Stack lists the recorded return addresses
// separated by blanks.

#include <cstdint>

struct XQHEAPINTERFACE;
class XQSTRING;

void XQHeap_DumpCsv(XQHEAPINTERFACE* heap, XQSTRING* builder, uint32_t reserved);
