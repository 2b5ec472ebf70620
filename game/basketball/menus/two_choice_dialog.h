#pragma once
// Two-choice dialogs of the older menus: a prompt with two answers, shown modally through the
// shared dialog-request record that the popup menus build their dialogs from.

#include <cstdint>

#include "game/common/gooey/dialog_list.h"

// Text ids of the two answers (at start "yes" and "no").
extern uint32_t g_DialogFirstChoiceTextId;
extern uint32_t g_DialogSecondChoiceTextId;
inline constexpr uint32_t DIALOG_FIRST_CHOICE_TEXT = 0x9E6E470Bu;
inline constexpr uint32_t DIALOG_SECOND_CHOICE_TEXT = 0x36AAA368u;
inline constexpr uint32_t DIALOG_TWO_CHOICE_NAME = 0xAE05C82Fu;

// Results of a two-choice dialog.
inline constexpr uint32_t DIALOG_RESULT_OTHER = 1;
inline constexpr uint32_t DIALOG_RESULT_FIRST = 2;
inline constexpr uint32_t DIALOG_RESULT_SECOND = 3;

class TWO_CHOICE_DIALOG : public GOOEY_MENU_BASE {
public:
    XQBASECLASS_DECLARE(TWO_CHOICE_DIALOG, "TWO_CHOICE_DIALOG", XQ_UNREFLECTED, GOOEY_MENU_BASE);

    uint32_t Result = 0;
    const void* Content = nullptr;  // what the dialog shows
};

// The popup menus' shared dialog request, field by field.
struct DIALOG_REQUEST {
    uint32_t PromptTextId;
    uint32_t FirstChoiceTextId;
    uint32_t SecondChoiceTextId;
    uint64_t Word0;
    uint32_t Word1;
    uint32_t DefaultChoiceTextId;
    uint32_t Word2;
    void (*OnClosed)(uint32_t chosenTextId, GOOEY_MENU_BASE* dialog);
    GOOEY_MENU_BASE* Dialog;
    uint64_t Word3;
};
DIALOG_REQUEST* Dialog_GetRequest();

// Completion of a two-choice dialog: writes its result (DIALOG_RESULT_SECOND for the second
// answer's text id, DIALOG_RESULT_FIRST for the first, DIALOG_RESULT_OTHER otherwise), consumes
// the closing button on every controller and closes the dialog. Nothing for a null dialog.
void Dialog_OnTwoChoiceClosed(uint32_t chosenTextId, GOOEY_MENU_BASE* dialog);

// Shows `dialog` modally with the prompt and content and waits until it is closed; answers its
// result word, which stays as the caller left it when the dialog list refuses the dialog.
uint32_t Dialog_ShowModalTwoChoice(TWO_CHOICE_DIALOG* dialog, uint32_t promptTextId, const void* content);
