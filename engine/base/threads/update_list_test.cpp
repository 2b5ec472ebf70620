#include "engine/base/threads/update_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> g_log;

class Entry : public XQUPDATE_LIST_ENTRY {
public:
    explicit Entry(std::string name) : name(std::move(name)) {}
    void Update() override {
        g_log.push_back(name);
        if (action) action();
    }
    std::string name;
    std::function<void()> action;
};

class UpdateList : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    void RunFrame() { XQUpdateList_UpdateAll(XQUpdateList_GetHandle()); }
};

TEST_F(UpdateList, RunsByPriorityThenRegistrationOrder) {
    Entry a("a5"), b("b10"), c("c5");
    XQUpdateList_Add(nullptr, &a, 5);
    XQUpdateList_Add(nullptr, &b, 10);
    XQUpdateList_Add(nullptr, &c, 5);
    RunFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"b10", "a5", "c5"}));
    // Re-adding moves the entry to its new place.
    XQUpdateList_Add(nullptr, &a, 20);
    g_log.clear();
    RunFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a5", "b10", "c5"}));
}

TEST_F(UpdateList, EntryThatRemovesItselfIsGoneAndGetsNoTime) {
    Entry a("a"), b("b");
    XQUpdateList_Add(nullptr, &a, 1);
    XQUpdateList_Add(nullptr, &b, 0);
    a.action = [&] { XQUpdateList_Remove(nullptr, &a); };
    RunFrame();
    EXPECT_FALSE(a.IsRegistered());
    EXPECT_EQ(a.UpdateTime, 0);
    EXPECT_GE(b.UpdateTime, 0);
    g_log.clear();
    RunFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"b"}));
}

TEST_F(UpdateList, EntriesAddedDuringAPassRunByPlace) {
    Entry a("a"), lower("lower"), higher("higher");
    XQUpdateList_Add(nullptr, &a, 10);
    a.action = [&] {
        XQUpdateList_Add(nullptr, &lower, 5);
        XQUpdateList_Add(nullptr, &higher, 20);
        a.action = nullptr;
    };
    RunFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a", "lower"}));
    g_log.clear();
    RunFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"higher", "a", "lower"}));
}

TEST_F(UpdateList, EntryRemovedByAnotherIsNotCalled) {
    Entry a("a"), b("b"), c("c");
    XQUpdateList_Add(nullptr, &a, 3);
    XQUpdateList_Add(nullptr, &b, 2);
    XQUpdateList_Add(nullptr, &c, 1);
    a.action = [&] { XQUpdateList_Remove(nullptr, &b); };
    RunFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a", "c"}));
}

TEST_F(UpdateList, DestroyedEntryLeavesTheList) {
    {
        Entry gone("gone");
        XQUpdateList_Add(nullptr, &gone, 0);
    }
    RunFrame();
    EXPECT_TRUE(g_log.empty());
    // The pass adds its own duration to the handle's total.
    int64_t before = XQUpdateList_GetHandle()->TotalUpdateTime;
    RunFrame();
    EXPECT_GE(XQUpdateList_GetHandle()->TotalUpdateTime, before);
}

TEST_F(UpdateList, EmptyListPassAndWalk) {
    XQUPDATE_LIST_HANDLE handle;
    // A walk run to its end releases the lock: another thread can register afterwards.
    for (XQUPDATE_LIST_ENTRY* e = XQUpdateList_First(&handle); e != nullptr; e = XQUpdateList_Next(&handle, e)) {
    }
    Entry late("late");
    std::thread other([&] { XQUpdateList_Add(&handle, &late, 0); });
    other.join();
    EXPECT_TRUE(late.IsRegistered());
}

TEST_F(UpdateList, WalkVisitsEveryEntryInOrder) {
    Entry a("a"), b("b");
    XQUpdateList_Add(nullptr, &b, 1);
    XQUpdateList_Add(nullptr, &a, 2);
    std::vector<std::string> seen;
    for (XQUPDATE_LIST_ENTRY* e = XQUpdateList_First(nullptr); e != nullptr; e = XQUpdateList_Next(nullptr, e))
        if (e == &a || e == &b) seen.push_back(static_cast<Entry*>(e)->name);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

class StartupProbe : public XQUPDATE_LIST_STARTUP {
public:
    void Startup() override { ++runs; }
    int runs = 0;
};

TEST_F(UpdateList, StartupObjectsRunOnce) {
    XQUPDATE_LIST_HANDLE handle;
    StartupProbe s;
    XQUpdateList_AddStartup(&handle, &s, 1);
    XQUpdateList_Start(&handle);
    XQUpdateList_Start(&handle);
    EXPECT_EQ(s.runs, 1);
    EXPECT_EQ(handle.Started, 1);
    // Leave the start-up list as it was for other tests.
    s.Prev->Next = s.Next;
    s.Next->Prev = s.Prev;
}

}  // namespace
