// The sort entry operations checked against std::stable_sort, for every algorithm code, element
// kind, comparator form, context form and direction, over adversarial inputs and the sizes
// around each algorithm's thresholds.
#include "engine/base/sort/sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// 12-byte record: comparators see only the bytes they are given, and the check word catches a
// comparator handed a half-copied or stale element.
struct Rec {
    int32_t key;
    int32_t tag;
    int32_t check;
};
static_assert(sizeof(Rec) == 12);

int32_t CheckOf(int32_t key, int32_t tag) { return key ^ (tag * 7919) ^ 0x5A5A5A5A; }
Rec Make(int32_t key, int32_t tag) { return Rec{key, tag, CheckOf(key, tag)}; }

int gContextToken;
int gBadCalls;  // comparator calls with a wrong context or a damaged element

const Rec& Checked(const void* p) {
    const Rec& r = *static_cast<const Rec*>(p);
    if (r.check != CheckOf(r.key, r.tag)) ++gBadCalls;
    return r;
}
void CheckContext(void* context) {
    if (context != &gContextToken) ++gBadCalls;
}

int Compare(const void* a, const void* b) {
    const Rec& x = Checked(a);
    const Rec& y = Checked(b);
    return (x.key > y.key) - (x.key < y.key);
}
int CompareContext(const void* a, const void* b, void* context) {
    CheckContext(context);
    return Compare(a, b);
}
int LessEqual(const void* a, const void* b) { return Checked(a).key <= Checked(b).key; }
int LessEqualContext(const void* a, const void* b, void* context) {
    CheckContext(context);
    return LessEqual(a, b);
}
int Less(const void* a, const void* b) { return Checked(a).key < Checked(b).key; }
int LessContext(const void* a, const void* b, void* context) {
    CheckContext(context);
    return Less(a, b);
}

enum class Form { ThreeWay, LessEqual, Less };

struct Entry {
    const char* name;
    bool pointers;
    bool context;
    Form form;
};

// Every entry operation with every comparator form it offers (pointer arrays have no predicate
// form without context).
const Entry kEntries[] = {
    {"records three-way", false, false, Form::ThreeWay},
    {"records three-way context", false, true, Form::ThreeWay},
    {"records <=", false, false, Form::LessEqual},
    {"records <= context", false, true, Form::LessEqual},
    {"records <", false, false, Form::Less},
    {"records < context", false, true, Form::Less},
    {"pointers three-way", true, false, Form::ThreeWay},
    {"pointers three-way context", true, true, Form::ThreeWay},
    {"pointers <= context", true, true, Form::LessEqual},
    {"pointers < context", true, true, Form::Less},
};

void RunSort(const Entry& e, std::vector<Rec>& data, int32_t mode, int32_t code) {
    const int32_t n = static_cast<int32_t>(data.size());
    void* ctx = &gContextToken;
    if (!e.pointers) {
        void* a = data.data();
        switch (e.form) {
            case Form::ThreeWay:
                if (e.context) {
                    XQSort_SortContextDispatch(a, n, sizeof(Rec), CompareContext, ctx, mode, code);
                } else {
                    XQSort_SortDispatch(a, n, sizeof(Rec), Compare, mode, code);
                }
                break;
            case Form::LessEqual:
                if (e.context) {
                    XQSort_SortPredicateContextDispatch(a, n, sizeof(Rec), LessEqualContext, ctx, mode, code);
                } else {
                    XQSort_SortPredicateDispatch(a, n, sizeof(Rec), LessEqual, mode, code);
                }
                break;
            case Form::Less:
                if (e.context) {
                    XQSort_SortPredicateContextDispatch(a, n, sizeof(Rec), LessContext, ctx, mode, code);
                } else {
                    XQSort_SortPredicateDispatch(a, n, sizeof(Rec), Less, mode, code);
                }
                break;
        }
        return;
    }
    std::vector<Rec> objects = data;
    std::vector<void*> pointers;
    for (Rec& r : objects) pointers.push_back(&r);
    switch (e.form) {
        case Form::ThreeWay:
            if (e.context) {
                XQSort_SortPointersContextDispatch(pointers.data(), n, CompareContext, ctx, mode, code);
            } else {
                XQSort_SortPointersDispatch(pointers.data(), n, Compare, mode, code);
            }
            break;
        case Form::LessEqual:
            XQSort_SortPointersPredicateContextDispatch(pointers.data(), n, LessEqualContext, ctx, mode, code);
            break;
        case Form::Less:
            XQSort_SortPointersPredicateContextDispatch(pointers.data(), n, LessContext, ctx, mode, code);
            break;
    }
    for (int32_t i = 0; i < n; ++i) data[i] = *static_cast<Rec*>(pointers[i]);
}

enum class Pattern { Random, Sorted, Reversed, AllEqual, FewDistinct, OrganPipe, Sawtooth };
const Pattern kPatterns[] = {Pattern::Random,      Pattern::Sorted,    Pattern::Reversed, Pattern::AllEqual,
                             Pattern::FewDistinct, Pattern::OrganPipe, Pattern::Sawtooth};
const char* Name(Pattern p) {
    switch (p) {
        case Pattern::Random:
            return "random";
        case Pattern::Sorted:
            return "sorted";
        case Pattern::Reversed:
            return "reversed";
        case Pattern::AllEqual:
            return "all-equal";
        case Pattern::FewDistinct:
            return "few-distinct";
        case Pattern::OrganPipe:
            return "organ-pipe";
        case Pattern::Sawtooth:
            return "sawtooth";
    }
    return "";
}

std::vector<Rec> Generate(Pattern p, int32_t n, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<Rec> v;
    for (int32_t i = 0; i < n; ++i) {
        int32_t key = 0;
        switch (p) {
            case Pattern::Random:
                key = static_cast<int32_t>(rng() % (2 * static_cast<uint32_t>(n) + 1));
                break;
            case Pattern::Sorted:
                key = i;
                break;
            case Pattern::Reversed:
                key = n - i;
                break;
            case Pattern::AllEqual:
                key = 7;
                break;
            case Pattern::FewDistinct:
                key = static_cast<int32_t>(rng() % 3);
                break;
            case Pattern::OrganPipe:
                key = i < n / 2 ? i : n - i;
                break;
            case Pattern::Sawtooth:
                key = i % 17;
                break;
        }
        v.push_back(Make(key, i));
    }
    return v;
}

std::vector<Rec> Oracle(std::vector<Rec> v, bool descending) {
    if (descending) {
        std::stable_sort(v.begin(), v.end(), [](const Rec& a, const Rec& b) { return a.key > b.key; });
    } else {
        std::stable_sort(v.begin(), v.end(), [](const Rec& a, const Rec& b) { return a.key < b.key; });
    }
    return v;
}

bool StableCode(int32_t code) { return code == 0 || code == 5 || code == 7; }

std::string Describe(const std::vector<Rec>& v) {
    std::string s;
    for (size_t i = 0; i < v.size() && i < 40; ++i)
        s += std::to_string(v[i].key) + "/" + std::to_string(v[i].tag) + " ";
    return s;
}

const int32_t kSizes[] = {0, 1, 2, 3, 5, 7, 8, 9, 15, 16, 17, 31, 33, 45, 46, 63, 64, 65, 100, 129, 257, 1000, 1025};

class SortCodeTest : public ::testing::TestWithParam<int32_t> {};

TEST_P(SortCodeTest, MatchesStableSortForEveryKindDirectionAndInput) {
    const int32_t code = GetParam();
    gBadCalls = 0;
    for (const Entry& e : kEntries) {
        for (int32_t mode : {XQSORT_MODE_ASCENDING, XQSORT_MODE_DESCENDING}) {
            for (Pattern p : kPatterns) {
                for (int32_t n : kSizes) {
                    std::vector<Rec> input = Generate(p, n, static_cast<uint32_t>(n * 31 + code));
                    std::vector<Rec> expected = Oracle(input, mode == XQSORT_MODE_DESCENDING);
                    std::vector<Rec> got = input;
                    RunSort(e, got, mode, code);
                    SCOPED_TRACE(std::string(e.name) + " mode " + std::to_string(mode) + " " + Name(p) + " n " +
                                 std::to_string(n));
                    ASSERT_EQ(got.size(), expected.size());
                    // Stable codes keep equal keys in input order; code 7 also with a strict predicate.
                    const bool stable = StableCode(code) && (e.form != Form::Less || code == 7);
                    if (stable) {
                        for (int32_t i = 0; i < n; ++i) {
                            ASSERT_TRUE(got[i].key == expected[i].key && got[i].tag == expected[i].tag)
                                << "at " << i << ": " << Describe(got);
                        }
                    } else {
                        std::vector<int32_t> tags;
                        for (int32_t i = 0; i < n; ++i) {
                            ASSERT_EQ(got[i].key, expected[i].key) << "at " << i << ": " << Describe(got);
                            tags.push_back(got[i].tag);
                        }
                        std::sort(tags.begin(), tags.end());
                        for (int32_t i = 0; i < n; ++i) ASSERT_EQ(tags[i], i) << "elements lost or duplicated";
                    }
                }
            }
        }
    }
    EXPECT_EQ(gBadCalls, 0) << "comparator saw a wrong context or a damaged element";
}

INSTANTIATE_TEST_SUITE_P(EveryCode, SortCodeTest, ::testing::Range(0, 11),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return "Code" + std::to_string(info.param);
                         });

// A larger shuffled input per code and kind, with many repeated keys.
TEST(SortLarge, EveryCodeSortsTwentyThousandRecords) {
    for (int32_t code = 0; code <= 10; ++code) {
        if (code == 9) continue;  // Shell sort with halving gaps is quadratic-ish; covered above
        for (int32_t mode : {XQSORT_MODE_ASCENDING, XQSORT_MODE_DESCENDING}) {
            std::vector<Rec> input;
            std::mt19937 rng(static_cast<uint32_t>(code));
            for (int32_t i = 0; i < 20000; ++i) input.push_back(Make(static_cast<int32_t>(rng() % 5000), i));
            std::vector<Rec> got = input;
            XQSort_SortDispatch(got.data(), 20000, sizeof(Rec), Compare, mode, code);
            std::vector<Rec> expected = Oracle(input, mode == XQSORT_MODE_DESCENDING);
            for (int32_t i = 0; i < 20000; ++i) {
                ASSERT_EQ(got[i].key, expected[i].key) << "code " << code << " at " << i;
                if (StableCode(code)) {
                    ASSERT_EQ(got[i].tag, expected[i].tag) << "code " << code << " at " << i;
                }
            }
        }
    }
}

int gCalls;
int CountingCompare(const void* a, const void* b) {
    ++gCalls;
    return Compare(a, b);
}

TEST(SortDispatch, BadCountsAndCodesLeaveTheArrayUntouched) {
    std::vector<Rec> input = Generate(Pattern::Reversed, 20, 1);
    struct Case {
        int32_t count;
        int32_t code;
    };
    for (Case c : {Case{0, 10}, Case{1, 10}, Case{-5, 10}, Case{1, 7}, Case{20, 11}, Case{20, -1}, Case{20, 1000}}) {
        std::vector<Rec> got = input;
        gCalls = 0;
        XQSort_SortDispatch(got.data(), c.count, sizeof(Rec), CountingCompare, XQSORT_MODE_ASCENDING, c.code);
        EXPECT_EQ(gCalls, 0) << c.count << " " << c.code;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].tag, input[i].tag);
    }
}

TEST(SortDispatch, AnyModeOtherThanOneIsAscending) {
    for (int32_t mode : {0, 2, -1, 100}) {
        std::vector<Rec> got = Generate(Pattern::Random, 50, 3);
        XQSort_SortDispatch(got.data(), 50, sizeof(Rec), Compare, mode);
        for (size_t i = 1; i < got.size(); ++i) EXPECT_LE(got[i - 1].key, got[i].key) << "mode " << mode;
    }
}

// Records of odd sizes move whole, whatever the size.
TEST(SortDispatch, RecordsOfAnySizeMoveWhole) {
    for (uint64_t size : {1u, 3u, 4u, 8u, 13u, 16u, 32u, 40u, 300u}) {
        const int32_t n = 300;
        std::vector<unsigned char> data(size * n);
        std::mt19937 rng(static_cast<uint32_t>(size));
        for (int32_t i = 0; i < n; ++i) {
            unsigned char key = static_cast<unsigned char>(rng() % 97);
            for (uint64_t b = 0; b < size; ++b) data[i * size + b] = key;
        }
        for (int32_t code : {0, 5, 7, 8, 10}) {
            std::vector<unsigned char> got = data;
            XQSort_SortDispatch(
                got.data(), n, size,
                [](const void* a, const void* b) {
                    return *static_cast<const unsigned char*>(a) - *static_cast<const unsigned char*>(b);
                },
                XQSORT_MODE_ASCENDING, code);
            for (int32_t i = 0; i < n; ++i) {
                for (uint64_t b = 1; b < size; ++b) ASSERT_EQ(got[i * size + b], got[i * size]) << size << " " << code;
                if (i > 0) {
                    ASSERT_LE(got[(i - 1) * size], got[i * size]);
                }
            }
        }
    }
}

}  // namespace
