#include "engine/base/boot/network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FakeNetwork : public XQNETWORK {
public:
    bool StartSockets(int32_t* systemError) override {
        ++starts;
        *systemError = startError;
        return startError == 0;
    }
    void StopSockets() override { ++stops; }
    uint32_t FindLocalAddress() override { return 0x0A000002u; }
    int starts = 0;
    int stops = 0;
    int32_t startError = 0;
};

std::vector<std::string> g_calls;

class StateRecorder : public XQNETWORK::STATE_LISTENER {
public:
    explicit StateRecorder(const char* name, XQNETWORK* leaveFrom = nullptr) : name(name), leaveFrom(leaveFrom) {}
    void Notify(uint32_t state) override {
        g_calls.push_back(name + ":" +
                          std::to_string(state == XQNETWORK_CONNECTED    ? 2
                                         : state == XQNETWORK_CONNECTING ? 1
                                                                         : 0));
        if (leaveFrom != nullptr) {
            uint32_t result;
            leaveFrom->RemoveStateListener(&result, this);
        }
    }
    std::string name;
    XQNETWORK* leaveFrom;
};

class ModeRecorder : public XQNETWORK::MODE_LISTENER {
public:
    void Notify(uint32_t mode) override { modes.push_back(mode); }
    std::vector<uint32_t> modes;
};

TEST(Network, StartTellsListenersInOrderOnce) {
    g_calls.clear();
    FakeNetwork network;
    StateRecorder a("a"), b("b");
    uint32_t result = 0;
    network.AddStateListener(&result, &a);
    network.AddStateListener(&result, &b);
    EXPECT_EQ(network.GetState(), XQNETWORK_NOT_CONNECTED);
    EXPECT_EQ(network.Start(&result), XQNETWORK_CONNECTED);
    EXPECT_EQ(network.GetLocalAddress(), 0x0A000002u);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "b:1", "a:2", "b:2"}));
    EXPECT_EQ(network.Start(&result), XQNETWORK_CONNECTED);  // already connected: nothing happens
    EXPECT_EQ(network.starts, 1);
    EXPECT_EQ(g_calls.size(), 4u);

    network.SetState(&result, XQNETWORK_CONNECTED);  // same state: told again
    EXPECT_EQ(g_calls.size(), 6u);

    network.SetError(&result, 0x1234u, 7);
    EXPECT_EQ(result, XQNETWORK_NOT_CONNECTED);
    EXPECT_EQ(network.stops, 1);
    EXPECT_EQ(network.GetError(), 0x1234u);
    EXPECT_EQ(network.GetSystemError(), 7);
}

TEST(Network, FailedStartStaysConnecting) {
    FakeNetwork network;
    network.startError = 10091;
    uint32_t result = 0;
    EXPECT_EQ(network.Start(&result), XQNETWORK_CONNECTING);
    EXPECT_EQ(network.GetError(), XQNETWORK_START_FAILED);
    EXPECT_EQ(network.GetSystemError(), 10091);
    EXPECT_EQ(network.stops, 0);
}

TEST(Network, ModeListenersHearOnlyChanges) {
    FakeNetwork network;
    ModeRecorder first, second;
    uint32_t result = 0;
    network.AddModeListener(&result, &first);
    network.AddModeListener(&result, &second);
    EXPECT_EQ(network.SetMode(&result, XQNETWORK_MODE_INTERNET), XQNETWORK_MODE_INTERNET);
    EXPECT_TRUE(first.modes.empty());
    network.SetMode(&result, 0x1111u);
    EXPECT_EQ(first.modes, std::vector<uint32_t>{0x1111u});
    EXPECT_EQ(second.modes, std::vector<uint32_t>{0x1111u});
}

TEST(Network, ListenersLeaveSafely) {
    g_calls.clear();
    FakeNetwork network;
    uint32_t result = 0;
    StateRecorder stay("s");
    {
        StateRecorder loose("loose");  // in no list: destroying it changes nothing
    }
    StateRecorder leaver("l", &network);  // leaves its list from inside Notify
    network.AddStateListener(&result, &leaver);
    network.AddStateListener(&result, &stay);
    {
        StateRecorder gone("g");
        network.AddStateListener(&result, &gone);
    }  // unlinked by its destructor
    network.SetState(&result, XQNETWORK_CONNECTING);
    network.SetState(&result, XQNETWORK_CONNECTING);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"l:1", "s:1", "s:1"}));
    EXPECT_FALSE(leaver.IsLinked());
}

TEST(Network, ProcessNetworkStartsOnce) {
    XQNETWORK* network = XQNetwork_Get();
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(XQNetwork_Get(), network);
    EXPECT_EQ(network->GetState(), XQNETWORK_CONNECTED);
    EXPECT_NE(network->GetLocalAddress(), 0u);
}

}  // namespace
