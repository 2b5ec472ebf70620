// Test fixture shared by the display-list recording tests: installs a screen for the test's life,
// gives a list to record into, and frees the textures a test creates once every list recorded
// here counts as done (so that releasing a texture does not wait for it).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/texture/texture_cache.h"
#include "engine/graphics/texture/texture_record.h"

class DisplayListTestBase : public ::testing::Test {
protected:
    DisplayListTestBase() { XQScreen_Set(&screen_); }
    ~DisplayListTestBase() override {
        XQScreen_MarkListDone(&screen_, screen_.latestId);
        for (XQTEXTURE* t : textures_) {
            XQTexture_Deinit(t);
            delete t;
        }
        XQScreen_Set(nullptr);
    }
    // Initialises the list with 4,096-byte blocks and begins it on the chosen device.
    void Begin(int dx12 = 0) {
        screen_.isDx12 = static_cast<uint8_t>(dx12);
        ASSERT_EQ(XQDisplayList_Init(&list_, 0, 4096, 0), XQDISPLAYLIST_SUCCESS);
        XQDisplayList_Begin(&list_, XQScreen_NextDisplayListId(&screen_));
    }

    XQSCREEN screen_;
    XQDISPLAYLIST list_;
    std::vector<XQTEXTURE*> textures_;
};
