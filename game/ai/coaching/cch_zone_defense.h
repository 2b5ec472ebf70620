#pragma once
// A team's zone defence: the registered layout's storage until the zone code gives it its members
// (defender orders, zone-to-player map, closest zones, man offenders and four flags, 832 bytes).

#include <cstdint>

struct CCH_ZONE_DEFENSE {
    uint64_t Storage[104] = {};
};
static_assert(sizeof(CCH_ZONE_DEFENSE) == 832);
