#pragma once
// Entries of the clipboard's ranking lists (best players, best lineups): a score, a second score
// that breaks ties, and the index of what is ranked. Lists are ordered by a pairwise-exchange sort
// that swaps neighbours whenever the later entry is higher, so they end in descending order of
// score, then of second score.

#include <cstdint>

struct RANKING_ENTRY {
    float Score;
    float SecondScore;
    int32_t Index;
};

// 1 when `a` ranks above `b`: a's score is greater; or, when the scores compare equal or either is
// not a number, a's second score is greater or either second score is not a number. Else 0.
int32_t RankingEntry_IsHigher(const RANKING_ENTRY* a, const RANKING_ENTRY* b);

// Orders `count` entries with the pairwise-exchange sort (highest first).
void RankingList_Sort(RANKING_ENTRY* entries, int32_t count);
