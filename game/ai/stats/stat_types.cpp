// Compile-time checks that the records keep their stored byte layout.

#include "game/ai/stats/stat_types.h"

#include <cstddef>

static_assert(sizeof(STAT_DEVIATION_DATA::HISTORY_ENTRY) == 12);
static_assert(offsetof(STAT_DEVIATION_DATA::HISTORY_ENTRY, PlayerUniqueId) == 0);
static_assert(offsetof(STAT_DEVIATION_DATA::HISTORY_ENTRY, Stat) == 4);
static_assert(offsetof(STAT_DEVIATION_DATA::HISTORY_ENTRY, Date) == 8);
static_assert(sizeof(STAT_DEVIATION_DATA) == 1204);
static_assert(offsetof(STAT_DEVIATION_DATA, HistoryEntry) == 0);
static_assert(offsetof(STAT_DEVIATION_DATA, NumberOfHistoryEntries) == 1200);
static_assert(sizeof(ACCOLADES_OCCURRENCES_DATA) == 84);
static_assert(offsetof(ACCOLADES_OCCURRENCES_DATA, NumYears) == 0);
static_assert(offsetof(ACCOLADES_OCCURRENCES_DATA, OccurrenceYears) == 4);
