#include "engine/base/support/intrusive_list.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

namespace {

struct ITEM {
    ITEM* before = this;
    ITEM* after = this;
    int value = 0;
};
using LIST = XQINTRUSIVE_LIST<ITEM, &ITEM::before, &ITEM::after>;

// The values from the head forwards, checking on the way that every backward link mirrors its
// forward link.
std::vector<int> Walk(ITEM* head) {
    std::vector<int> out;
    ITEM* previous = head;
    for (ITEM* e = head->after; e != head && out.size() < 1000; e = e->after) {
        EXPECT_EQ(e->before, previous);
        out.push_back(e->value);
        previous = e;
    }
    EXPECT_EQ(head->before, previous);
    return out;
}

TEST(IntrusiveList, FollowsAModelThroughRandomOperations) {
    ITEM heads[2];
    ITEM items[24];
    std::deque<int> model[2];
    std::vector<int> where(24, -1);  // list of each item, -1 for none
    for (int i = 0; i < 24; ++i) items[i].value = i;
    std::mt19937 random(7);
    for (int step = 0; step < 4000; ++step) {
        const int i = static_cast<int>(random() % 24);
        const int l = static_cast<int>(random() % 2);
        switch (random() % 5) {
            case 0:
            case 1:  // push at either end (an item already linked is taken out first)
                if (where[i] >= 0) {
                    LIST::Unlink(&items[i]);
                    std::erase(model[where[i]], i);
                }
                if (random() % 2 != 0) {
                    LIST::PushBack(&heads[l], &items[i]);
                    model[l].push_back(i);
                } else {
                    LIST::PushFront(&heads[l], &items[i]);
                    model[l].push_front(i);
                }
                where[i] = l;
                break;
            case 2:  // unlink, also of an item in no list
                LIST::Unlink(&items[i]);
                if (where[i] >= 0) std::erase(model[where[i]], i);
                where[i] = -1;
                break;
            case 3:  // insert after a linked item
                if (where[i] >= 0) {
                    const int j = static_cast<int>(random() % 24);
                    if (j == i) break;
                    if (where[j] >= 0) {
                        LIST::Unlink(&items[j]);
                        std::erase(model[where[j]], j);
                    }
                    LIST::InsertAfter(&items[i], &items[j]);
                    auto& m = model[where[i]];
                    for (auto it = m.begin(); it != m.end(); ++it) {
                        if (*it == i) {
                            m.insert(it + 1, j);
                            break;
                        }
                    }
                    where[j] = where[i];
                }
                break;
            default: {  // move the whole other list to either end of this one
                const bool atEnd = random() % 2 != 0;
                LIST::Splice(&heads[l], &heads[1 - l], atEnd);
                auto& from = model[1 - l];
                if (atEnd)
                    model[l].insert(model[l].end(), from.begin(), from.end());
                else
                    model[l].insert(model[l].begin(), from.begin(), from.end());
                for (int v : from) where[v] = l;
                from.clear();
                break;
            }
        }
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(Walk(&heads[k]), std::vector<int>(model[k].begin(), model[k].end())) << "step " << step;
            ASSERT_EQ(LIST::IsEmpty(&heads[k]), model[k].empty());
        }
        for (int k = 0; k < 24; ++k) ASSERT_EQ(LIST::IsLinked(&items[k]), where[k] >= 0);
    }
}

TEST(IntrusiveList, RingWithoutAHead) {
    // A ring reached through any of its elements: inserting before the first element appends,
    // and unlinking leaves the others closed around the gap.
    ITEM a, b, c;
    a.value = 1;
    b.value = 2;
    c.value = 3;
    LIST::InsertBefore(&a, &b);
    LIST::InsertBefore(&a, &c);
    EXPECT_EQ(a.after, &b);
    EXPECT_EQ(b.after, &c);
    EXPECT_EQ(c.after, &a);
    EXPECT_EQ(a.before, &c);
    LIST::Unlink(&a);
    EXPECT_FALSE(LIST::IsLinked(&a));
    EXPECT_EQ(b.after, &c);
    EXPECT_EQ(c.after, &b);
    EXPECT_EQ(b.before, &c);
    LIST::Unlink(&c);
    EXPECT_FALSE(LIST::IsLinked(&b));  // the last one is a ring of itself
    EXPECT_EQ(b.before, &b);
}

}  // namespace
