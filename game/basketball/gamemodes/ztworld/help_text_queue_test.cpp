#include "game/basketball/gamemodes/ztworld/help_text_queue.h"

#include <gtest/gtest.h>

namespace {

TEST(ZtWorldHelpText, FrontTextIdIsTheFrontEntryOr125WhenEmpty) {
    ZT_WORLD::priorityQueue* queue = ZtWorldHelpText_GetQueue();
    const ZT_WORLD::priorityQueue saved = *queue;
    queue->Count = 0;
    queue->Entries[0].TextId = 7;  // left behind by an earlier entry: not current
    EXPECT_EQ(ZtWorldHelpText_GetFrontTextId(), 125u);
    queue->Count = 2;
    queue->Entries[0] = {31, 2, {}};
    queue->Entries[1] = {44, 1, {}};
    EXPECT_EQ(ZtWorldHelpText_GetFrontTextId(), 31u);
    EXPECT_EQ(queue->Count, 2);  // only read
    *queue = saved;
}

}  // namespace
