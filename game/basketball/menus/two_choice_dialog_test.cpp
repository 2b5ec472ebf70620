#include "game/basketball/menus/two_choice_dialog.h"

#include <gtest/gtest.h>

#include "gamelib/game/pad/pad.h"

namespace {

// The answer the next frame gives, through the request's callback as the popup menu would.
uint32_t g_answer = 0;
int g_frames = 0;

void AnswerOnThirdFrame() {
    if (++g_frames < 3) return;
    DIALOG_REQUEST* r = Dialog_GetRequest();
    r->OnClosed(g_answer, r->Dialog);
}

TEST(TwoChoiceDialog, ModalDialogAnswersTwoThreeOrOneByTheChosenText) {
    GooeyMenuManager_SetFrameUpdate(&AnswerOnThirdFrame);
    const int content = 0;
    const struct {
        uint32_t chosen;
        uint32_t result;
    } cases[] = {{0x9E6E470Bu, 2}, {0x36AAA368u, 3}, {0x12345678u, 1}};
    for (const auto& c : cases) {
        TWO_CHOICE_DIALOG dialog;
        PAD_GetButtonRecord(4, 0)->Held = 0x31;
        g_answer = c.chosen;
        g_frames = 0;
        EXPECT_EQ(Dialog_ShowModalTwoChoice(&dialog, 0xABCDu, &content), c.result) << std::hex << c.chosen;
        EXPECT_EQ(g_frames, 3);  // returned only once closed
        EXPECT_EQ(dialog.State, GOOEY_DIALOG_CLOSED);
        EXPECT_EQ(dialog.DialogName, 0xAE05C82Fu);
        EXPECT_EQ(dialog.Content, &content);
        const DIALOG_REQUEST* r = Dialog_GetRequest();
        EXPECT_EQ(r->PromptTextId, 0xABCDu);
        EXPECT_EQ(r->FirstChoiceTextId, 0x9E6E470Bu);
        EXPECT_EQ(r->SecondChoiceTextId, 0x36AAA368u);
        EXPECT_EQ(r->DefaultChoiceTextId, 0x9E6E470Bu);
        // The closing button is consumed on every controller.
        EXPECT_EQ(PAD_GetButtonRecord(4, 0)->Held, 0x21u);
        EXPECT_EQ(PAD_GetButtonRecord(4, 0)->Consumed & 0x10u, 0x10u);
    }
    GooeyMenuManager_SetFrameUpdate(nullptr);
}

TEST(TwoChoiceDialog, ARefusedDialogAnswersTheResultAsTheCallerLeftIt) {
    GooeyMenuManager_SetFrameUpdate(&AnswerOnThirdFrame);
    TWO_CHOICE_DIALOG dialog;
    dialog.State = GOOEY_DIALOG_SHOWN;  // already shown: the dialog list refuses it
    dialog.Result = 77;
    g_frames = 0;
    EXPECT_EQ(Dialog_ShowModalTwoChoice(&dialog, 1, nullptr), 77u);
    EXPECT_EQ(g_frames, 0);
    Dialog_OnTwoChoiceClosed(0x9E6E470Bu, nullptr);  // a null dialog: nothing
    GooeyMenuManager_SetFrameUpdate(nullptr);
}

}  // namespace
