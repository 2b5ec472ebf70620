#include "game/basketball/overlays/world_space_overlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string g_updates;

class MARKER : public WORLD_SPACE_OVERLAY {
public:
    XQBASECLASS_DECLARE(MARKER, "WORLD_SPACE_OVERLAY_TEST_MARKER", XQ_UNREFLECTED, WORLD_SPACE_OVERLAY);
    MARKER(uint32_t id, char tag) : WORLD_SPACE_OVERLAY(id), tag(tag) {}
    uint64_t QueryState() const override { return 0x100000000ull + value; }
    void SetValue(uint32_t v) override { value = v; }
    void SetWorldPosition(float x, float y, float z) override { position[0] = x, position[1] = y, position[2] = z; }
    void Update(float) override { g_updates += tag; }
    char tag;
    uint32_t value = 0;
    float position[3] = {};
};

TEST(WorldSpaceOverlay, RoutinesReachTheFirstOverlayWithTheIdInListOrder) {
    auto a = std::make_unique<MARKER>(7, 'a');
    auto b = std::make_unique<MARKER>(9, 'b');
    auto c = std::make_unique<MARKER>(7, 'c');  // same id as a: a answers first
    EXPECT_EQ(WorldSpaceOverlay_Count(), 3);

    WorldSpaceOverlay_SetValue(7, 42);
    EXPECT_EQ(a->value, 42u);
    EXPECT_EQ(c->value, 0u);
    EXPECT_EQ(WorldSpaceOverlay_Query(7), 0x100000000ull + 42);
    WorldSpaceOverlay_SetPosition(9, 1, 2, 3);
    EXPECT_EQ(b->position[2], 3.0f);
    // An id nobody carries: nothing happens, the query answers 0.
    WorldSpaceOverlay_SetValue(8, 5);
    WorldSpaceOverlay_SetPosition(8, 5, 5, 5);
    EXPECT_EQ(WorldSpaceOverlay_Query(8), 0u);

    g_updates.clear();
    WorldSpaceOverlay_UpdateAll(1.0f / 60);
    EXPECT_EQ(g_updates, "abc");
    // Destroying one keeps the order of the others; c now answers for id 7.
    a.reset();
    g_updates.clear();
    WorldSpaceOverlay_UpdateAll(1.0f / 60);
    EXPECT_EQ(g_updates, "bc");
    WorldSpaceOverlay_SetValue(7, 3);
    EXPECT_EQ(c->value, 3u);
}

TEST(WorldSpaceOverlay, AnEleventhOverlayIsNotRegistered) {
    std::vector<std::unique_ptr<MARKER>> overlays;
    for (int i = 0; i < 11; ++i) overlays.push_back(std::make_unique<MARKER>(100 + i, char('0' + i)));
    EXPECT_EQ(WorldSpaceOverlay_Count(), 10);
    EXPECT_FALSE(overlays[10]->IsRegistered());
    EXPECT_EQ(WorldSpaceOverlay_Query(110), 0u);
    // Destroying the unregistered one changes nothing; destroying a registered one frees a place.
    overlays.pop_back();
    EXPECT_EQ(WorldSpaceOverlay_Count(), 10);
    overlays.erase(overlays.begin() + 3);
    EXPECT_EQ(WorldSpaceOverlay_Count(), 9);
    MARKER late(200, 'z');
    EXPECT_TRUE(late.IsRegistered());
    EXPECT_EQ(WorldSpaceOverlay_Query(200), 0x100000000ull);
}

}  // namespace
