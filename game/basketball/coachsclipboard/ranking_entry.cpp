#include "game/basketball/coachsclipboard/ranking_entry.h"

#include <cmath>

int32_t RankingEntry_IsHigher(const RANKING_ENTRY* a, const RANKING_ENTRY* b) {
    if (a->Score > b->Score) return 1;
    const bool tied = a->Score == b->Score || std::isnan(a->Score) || std::isnan(b->Score);
    if (!tied) return 0;
    return a->SecondScore > b->SecondScore || std::isnan(a->SecondScore) || std::isnan(b->SecondScore) ? 1 : 0;
}

void RankingList_Sort(RANKING_ENTRY* entries, int32_t count) {
    // Passes over the list until one swaps nothing; a pass that could go on forever (entries that
    // are each higher than the other, as with a not-a-number second score) stops after count passes.
    for (int32_t pass = 0; pass < count; ++pass) {
        bool swapped = false;
        for (int32_t i = 0; i + 1 < count; ++i) {
            if (RankingEntry_IsHigher(&entries[i + 1], &entries[i])) {
                const RANKING_ENTRY t = entries[i];
                entries[i] = entries[i + 1];
                entries[i + 1] = t;
                swapped = true;
            }
        }
        if (!swapped) return;
    }
}
