#include "engine/base/events/event_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/heap/heap.h"

namespace {

struct Recorder : XQEVENT_MANAGER::HANDLER {
    std::vector<std::string>* log;
    std::string name;
    uint32_t answer;
    std::function<void()> action;
    Recorder(XQEVENT_MANAGER* m, std::vector<std::string>* l, std::string n, uint32_t category, uint32_t event,
             uint32_t a = XQEVENT_SUCCESS)
        : HANDLER(m, 0, category, event), log(l), name(std::move(n)), answer(a) {}
    void Receive(uint32_t* result, XQEVENT_MANAGER::LIST_HEAD*, uint32_t, uint32_t, XQFIELDLIST*,
                 XQFIELDLIST*) override {
        log->push_back(name);
        *result = answer;
        if (action) {
            std::function<void()> run = action;  // the action may destroy this handler
            run();
        }
    }
};

struct Manager : ::testing::Test {
    XQEVENT_MANAGER manager;
    std::vector<std::string> log;
    void SetUp() override {
        uint32_t r;
        ASSERT_EQ(manager.Init(&r, nullptr, 32768), XQEVENT_SUCCESS);
    }
    uint32_t Send(uint32_t category, uint32_t event) {
        uint32_t r;
        return manager.SendEvent(&r, category, event, nullptr, nullptr);
    }
};

TEST_F(Manager, OrderExactThenAllEventsThenAllCategories) {
    Recorder first(&manager, &log, "first", 10, 1);
    Recorder second(&manager, &log, "second", 10, 1);
    Recorder anyEvent(&manager, &log, "anyEvent", 10, 0);
    Recorder anyCategory(&manager, &log, "anyCategory", 0, 1);
    Recorder other(&manager, &log, "other", 11, 1);
    EXPECT_EQ(Send(10, 1), XQEVENT_SUCCESS);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "anyEvent", "anyCategory"}));
    log.clear();
    Send(10, 2);  // no exact node: only the event-0 handler of the category
    EXPECT_EQ(log, (std::vector<std::string>{"anyEvent"}));
    log.clear();
    Send(10, 0);  // broadcast to the category: every event node in hash order, then category 0's
    EXPECT_EQ(log, (std::vector<std::string>{"anyEvent", "first", "second", "anyCategory"}));
    log.clear();
    EXPECT_EQ(Send(99, 7), XQEVENT_NOP);
    EXPECT_TRUE(log.empty());
}

TEST_F(Manager, BroadcastVisitsCategoriesInUnsignedOrder) {
    Recorder high(&manager, &log, "high", 0x80000000u, 1);
    Recorder low(&manager, &log, "low", 0x7FFFFFFFu, 1);
    Recorder zero(&manager, &log, "zero", 0, 1);
    Send(0, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "low", "high"}));
}

TEST_F(Manager, StopEndsTheDispatch) {
    Recorder first(&manager, &log, "first", 10, 1, XQEVENT_STOP);
    Recorder second(&manager, &log, "second", 10, 1);
    Recorder anyEvent(&manager, &log, "anyEvent", 10, 0);
    EXPECT_EQ(Send(10, 1), XQEVENT_SUCCESS);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST_F(Manager, FailuresAreNotDropped) {
    constexpr uint32_t kFailure = 0x12345678u;
    Recorder failing(&manager, &log, "failing", 10, 1, kFailure);
    Recorder fine(&manager, &log, "fine", 10, 1, XQEVENT_SUCCESS);
    EXPECT_EQ(Send(10, 1), kFailure);
}

TEST_F(Manager, HandlersChangeTheListsDuringDispatch) {
    std::unique_ptr<Recorder> added;
    Recorder first(&manager, &log, "first", 10, 1);
    Recorder second(&manager, &log, "second", 10, 1);
    first.action = [&] { added = std::make_unique<Recorder>(&manager, &log, "added", 10, 1); };
    Send(10, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "added"}));
    log.clear();
    first.action = nullptr;
    // A handler added by the last handler of the list is not called in that dispatch.
    std::unique_ptr<Recorder> late;
    added->action = [&] { late = std::make_unique<Recorder>(&manager, &log, "late", 10, 1); };
    Send(10, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "added"}));
    log.clear();
    added->action = nullptr;

    // Removing the next handler from inside a Receive skips it safely; removing oneself works.
    auto victim = std::make_unique<Recorder>(&manager, &log, "victim", 20, 1);
    Recorder killer(&manager, &log, "killer", 20, 0);
    auto self = std::make_unique<Recorder>(&manager, &log, "self", 21, 1);
    Recorder remover(&manager, &log, "remover", 20, 1);
    // Order in node (20,1): victim, remover. Move victim after remover by re-creating it.
    victim.reset();
    victim = std::make_unique<Recorder>(&manager, &log, "victim", 20, 1);
    remover.action = [&] { victim.reset(); };
    Send(20, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "killer"}));
    log.clear();
    self->action = [&] { self.reset(); };
    Send(21, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"self"}));
    EXPECT_EQ(self, nullptr);

    // Nested dispatch from a handler on the same thread.
    Recorder outer(&manager, &log, "outer", 30, 1);
    Recorder inner(&manager, &log, "inner", 31, 1);
    outer.action = [&] { Send(31, 1); };
    log.clear();
    Send(30, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

TEST(EventManager, LifecycleAndTypes) {
    XQEVENT_MANAGER manager;
    uint32_t r;
    EXPECT_EQ(manager.SendEvent(&r, 1, 1, nullptr, nullptr), XQEVENT_OUT_OF_MEMORY);
    ASSERT_EQ(manager.Init(&r, nullptr, 32768), XQEVENT_SUCCESS);
    EXPECT_EQ(manager.Init(&r, nullptr, 32768), XQEVENT_ALREADY_INITIALIZED);
    std::vector<std::string> log;
    Recorder unregistered(nullptr, &log, "none", 1, 1);
    EXPECT_FALSE(unregistered.IsLinked());
    EXPECT_EQ(XQTypeCast<XQEVENT_MANAGER::HANDLER>(static_cast<XQBASECLASS*>(&unregistered)), &unregistered);
    uint32_t id = 0;
    EXPECT_EQ(*unregistered.GetTypeId(&id), 0x5B2B7F22u);

    // Registration storage comes from the manager's own heap: many handlers fit and unregister.
    std::vector<std::unique_ptr<Recorder>> many;
    for (uint32_t i = 0; i < 200; ++i) many.push_back(std::make_unique<Recorder>(&manager, &log, "m", i * 7919u, i));
    EXPECT_EQ(manager.SendEvent(&r, 7919u * 5, 5, nullptr, nullptr), XQEVENT_SUCCESS);
    many.clear();
    EXPECT_EQ(manager.Shutdown(&r, 0x1234u), 0x1234u);
    EXPECT_EQ(manager.SendEvent(&r, 1, 1, nullptr, nullptr), XQEVENT_OUT_OF_MEMORY);

    XQEVENT_MANAGER* singleton = XQEVENT_MANAGER::Get();
    ASSERT_NE(singleton, nullptr);
    EXPECT_EQ(XQEVENT_MANAGER::Get(), singleton);
    EXPECT_TRUE(singleton->IsRunning());
}

}  // namespace
