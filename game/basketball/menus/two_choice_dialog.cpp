#include "game/basketball/menus/two_choice_dialog.h"

#include "gamelib/game/pad/pad.h"

uint32_t g_DialogFirstChoiceTextId = DIALOG_FIRST_CHOICE_TEXT;
uint32_t g_DialogSecondChoiceTextId = DIALOG_SECOND_CHOICE_TEXT;

namespace {

constexpr uint32_t kCloseButton = 1u << 4;
DIALOG_REQUEST g_request = {};

}  // namespace

DIALOG_REQUEST* Dialog_GetRequest() { return &g_request; }

void Dialog_OnTwoChoiceClosed(uint32_t chosenTextId, GOOEY_MENU_BASE* dialog) {
    if (dialog == nullptr) return;
    if (TWO_CHOICE_DIALOG* twoChoice = XQTypeCast<TWO_CHOICE_DIALOG>(dialog)) {
        twoChoice->Result = chosenTextId == DIALOG_SECOND_CHOICE_TEXT  ? DIALOG_RESULT_SECOND
                            : chosenTextId == DIALOG_FIRST_CHOICE_TEXT ? DIALOG_RESULT_FIRST
                                                                       : DIALOG_RESULT_OTHER;
    }
    for (int32_t slot = 0; slot < PAD_SLOT_COUNT; ++slot) PAD_ConsumeButtons(slot, 0, kCloseButton);
    dialog->State = GOOEY_DIALOG_CLOSED;
}

uint32_t Dialog_ShowModalTwoChoice(TWO_CHOICE_DIALOG* dialog, uint32_t promptTextId, const void* content) {
    DIALOG_REQUEST& r = g_request;
    r.PromptTextId = promptTextId;
    r.FirstChoiceTextId = g_DialogFirstChoiceTextId;
    r.SecondChoiceTextId = g_DialogSecondChoiceTextId;
    r.Word0 = 0;
    r.Word1 = 0;
    r.DefaultChoiceTextId = r.FirstChoiceTextId;
    r.Word2 = 0;
    r.OnClosed = &Dialog_OnTwoChoiceClosed;
    r.Dialog = dialog;
    r.Word3 = 0;
    dialog->Content = content;
    GooeyMenuManager_AddDialog(dialog, GOOEY_DIALOG_MODAL, DIALOG_TWO_CHOICE_NAME, 0);
    return dialog->Result;
}
