#pragma once
// IPv4 address text: "a.b.c.d" with an optional ":port" and ":second port". The address word
// holds the first number of the text in its most significant byte.

#include <cstdint>

#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/fieldlist/field_list.h"

class XQSTRING;

// Reads four decimal numbers separated by dots, then optionally ":port" and ":second". Blanks may
// stand before each number; a missing number reads as 0; each number keeps its low bits (8 for
// the address bytes, 16 for the ports). Reading stops at the first character that does not fit.
// Returns `out`.
XQNETWORKADDRESS* XQNetworkAddress_Parse(XQNETWORKADDRESS* out, const char* text);
XQNETWORKADDRESS* XQNetworkAddress_ParseWide(XQNETWORKADDRESS* out, const char16_t* text);

// Appends the parts asked for, always in the order address, ":port", ":second".
void XQNetworkAddress_Format(const XQNETWORKADDRESS* address, XQSTRING* builder, bool withAddress, bool withPort,
                             bool withSecond);

// A network address as a message argument (the placeholder formatter of the text formatting,
// whose format text picks the parts: 'I' the address, 'P' the port, 'V' the second port).
XQFORMAT_TOSTRING_HANDLER XQFormat_NetworkAddress;
inline XQFORMAT_ARGUMENT XQFormatArg(const XQNETWORKADDRESS& v) { return {&v, XQFormat_NetworkAddress}; }
