#pragma once
// The machine's own IPv4 address.

#include <cstdint>

namespace host {

// The address (host byte order) of the first interface that is up, not the loopback and has an
// IPv4 address; else the first address the host name resolves to; else 0xFFFFFFFF.
uint32_t LocalIPv4Address();

}  // namespace host
