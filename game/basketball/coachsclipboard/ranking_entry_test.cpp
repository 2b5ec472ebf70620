#include "game/basketball/coachsclipboard/ranking_entry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RankingEntry, ScoreFirstThenSecondScoreAlsoWhenAScoreIsNotANumber) {
    const float nan = std::nanf("");
    const struct {
        RANKING_ENTRY a, b;
        int32_t higher;
    } cases[] = {
        {{5, 0, 0}, {4, 9, 1}, 1},
        {{4, 9, 0}, {5, 0, 1}, 0},
        // Equal scores: the second score decides.
        {{5, 2, 0}, {5, 1, 1}, 1},
        {{5, 1, 0}, {5, 2, 1}, 0},
        {{5, 1, 0}, {5, 1, 1}, 0},
        // A score that is not a number falls back to the second score, on either side.
        {{nan, 2, 0}, {5, 1, 1}, 1},
        {{nan, 1, 0}, {5, 2, 1}, 0},
        {{5, 1, 0}, {nan, 2, 1}, 0},
        // A second score that is not a number makes a tied entry higher.
        {{5, nan, 0}, {5, 1, 1}, 1},
        {{5, 1, 0}, {5, nan, 1}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RankingEntry_IsHigher(&c.a, &c.b), c.higher)
            << c.a.Score << "/" << c.a.SecondScore << " vs " << c.b.Score << "/" << c.b.SecondScore;
}

TEST(RankingEntry, ListsEndInDescendingOrderOfScoreThenSecondScore) {
    RANKING_ENTRY list[] = {{1, 5, 0}, {3, 1, 1}, {3, 4, 2}, {2, 0, 3}, {1, 7, 4}};
    RankingList_Sort(list, 5);
    const int32_t order[] = {2, 1, 3, 4, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list[i].Index, order[i]) << i;
}

}  // namespace
