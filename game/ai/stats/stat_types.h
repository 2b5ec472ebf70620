#pragma once
// The statistics, scorekeeping, accolades and teammate grades, with the byte layouts they are stored with.
//
// Each record keeps the exact byte layout that saves, rosters and the reflection registry rely
// on; the companion .cpp checks sizes and offsets at compile time. Members that hold an
// enumeration are unsigned integers of the enumeration's width (its name in a comment); name
// hashes (string_crc) and packed schedule dates are 32-bit words; members whose type has no
// record here keep their bytes with the right size and alignment.

#include <cstdint>

struct STAT_DEVIATION_DATA {
    struct HISTORY_ENTRY {
        uint16_t PlayerUniqueId;
        uint32_t Stat;  // STATDEV_STAT
        uint32_t Date;  // SCHEDULEDATE
    };
    STAT_DEVIATION_DATA::HISTORY_ENTRY HistoryEntry[100];
    uint32_t NumberOfHistoryEntries;
};

struct ACCOLADES_OCCURRENCES_DATA {
    int32_t NumYears;
    int32_t OccurrenceYears[20];
};
