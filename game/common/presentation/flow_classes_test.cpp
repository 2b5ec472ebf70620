// Constructors of the flow state actions: the name hash each passes to its state-action part, the
// cleared links and counters, and the members each sets.

#include "game/common/presentation/flow_classes.h"

#include <gtest/gtest.h>

namespace {

void ExpectFreshAction(const FLOW_SYSTEM::STATE_ACTION& action, uint32_t nameHash) {
    EXPECT_EQ(action.NameHash, nameHash);
    EXPECT_EQ(action.Prev, nullptr);
    EXPECT_EQ(action.Next, nullptr);
    EXPECT_EQ(action.RunCount, 0u);
    EXPECT_EQ(action.ActiveCount, 0u);
}

TEST(FlowStateActions, ConstructorsKeepTheirNameHashAndClearTheRest) {
    FLOW_SYSTEM::COACH_MIC_UP_ACTION micUp;
    ExpectFreshAction(micUp, 0x24C28EA7u);
    EXPECT_EQ(micUp.MicUp, 0u);
    EXPECT_EQ(static_cast<FLOW_SYSTEM::ACTION_ROOT&>(micUp).TypeId(), FLOW_SYSTEM::COACH_MIC_UP_ACTION::TYPE_ID);

    FLOW_SYSTEM::CREATE_OVERLAY_ACTION create(0x1234ABCDu, 7u, 0x80u);
    ExpectFreshAction(create, 0x1234ABCDu);
    EXPECT_EQ(create.Overlay, 7u);
    EXPECT_EQ(create.Options, 0x80u);
}

TEST(FlowStateActions, LoadablePartLiesBehindTheActionPart) {
    FLOW_SYSTEM::COACH_MIC_UP_ACTION action;
    const XQBASECLASS* self = static_cast<FLOW_SYSTEM::ACTION_ROOT*>(&action);
    void* loadable = self->Cast(FLOW_SYSTEM::LOADABLE::TYPE_ID, self);
    EXPECT_EQ(loadable, static_cast<FLOW_SYSTEM::LOADABLE*>(&action));
    EXPECT_NE(loadable, static_cast<void*>(&action));
    EXPECT_EQ(self->Cast(FLOW_SYSTEM::STATE_ACTION::TYPE_ID, self), static_cast<void*>(&action));
    // Through the loadable part the complete action still answers.
    const auto* part = static_cast<const XQBASECLASS*>(loadable);
    EXPECT_EQ(part->TypeId(), FLOW_SYSTEM::COACH_MIC_UP_ACTION::TYPE_ID);
}

}  // namespace
