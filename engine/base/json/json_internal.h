#pragma once
// Helpers shared by the JSON value, parser, writer and schema sources.

#include <cstdint>

struct XQHEAPINTERFACE;
struct XQJSON_VALUE;

XQJSON_VALUE* XQJson_AllocateChildren(XQHEAPINTERFACE* heap, uint32_t capacity);
XQJSON_VALUE* XQJson_ResizeChildren(XQHEAPINTERFACE* heap, XQJSON_VALUE* children, uint32_t capacity);
uint32_t XQJson_ChildrenCapacity(const XQJSON_VALUE* children);
void XQJson_FreeChildren(XQJSON_VALUE* children);
char* XQJson_CopyText(XQHEAPINTERFACE* heap, const char* text, uint64_t length);
void XQJson_FreeText(char* text);
// CRC-32 name hash of a byte range: 0 for an empty range, 0xFFFFFFFF in place of a computed 0.
uint32_t XQJson_HashBytes(const char* text, uint64_t length);
