#pragma once
// The global dialog list: menu objects pushed as dialogs, ordered by priority. A modal push runs
// the main loop's frame update until the dialog has closed.

#include <cstdint>

#include "game/common/menus/menu_classes.h"

inline constexpr uint32_t GOOEY_DIALOG_MODAL = 1;

// Pushes `dialog` onto the dialog list and gives 1; gives 0 without change when the dialog is
// already shown (its state is neither idle nor closed) or when called off the main thread. In
// modal mode it runs the frame update until the dialog's state has left "shown".
int32_t GooeyMenuManager_AddDialog(GOOEY_MENU_BASE* dialog, uint32_t mode, uint32_t dialogName, uint64_t argument);
// The main loop's frame update that a modal push runs (none: a modal push returns at once and the
// dialog stays shown).
void GooeyMenuManager_SetFrameUpdate(void (*frame)());
// Takes a dialog off the list (it keeps its state).
void GooeyMenuManager_RemoveDialog(GOOEY_MENU_BASE* dialog);
