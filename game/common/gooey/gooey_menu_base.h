#pragma once
// Menu objects of the menu stack and the dialog list. A dialog is a menu object pushed onto the
// global dialog list; its state word says whether it is idle (0), shown (1) or closed (2). The
// dialog list shows the dialogs that are pushed and, for a modal push, runs frames until the dialog
// has closed.

#include <cstdint>

#include "engine/base/typeid/base_class.h"

inline constexpr uint32_t GOOEY_DIALOG_IDLE = 0;
inline constexpr uint32_t GOOEY_DIALOG_SHOWN = 1;
inline constexpr uint32_t GOOEY_DIALOG_CLOSED = 2;
inline constexpr uint32_t GOOEY_DIALOG_MODAL = 1;

class GOOEY_MENU_BASE : public XQBASECLASS {
public:
    XQBASECLASS_DECLARE(GOOEY_MENU_BASE, "GOOEY_MENU_BASE", XQ_UNREFLECTED, XQBASECLASS);

    // Called when the menu is shown as a dialog, with the push's argument.
    virtual void Open(uint64_t argument) { (void)argument; }

    uint32_t State = GOOEY_DIALOG_IDLE;
    uint32_t Mode = 0;
    uint32_t DialogName = 0;
    int32_t Priority = 0;
    GOOEY_MENU_BASE* NextDialog = nullptr;
};

// Pushes `dialog` onto the dialog list and gives 1; gives 0 without change when the dialog is
// already shown (its state is neither idle nor closed) or when called off the main thread. In
// modal mode it runs the frame update until the dialog's state has left "shown".
int32_t GooeyMenuManager_AddDialog(GOOEY_MENU_BASE* dialog, uint32_t mode, uint32_t dialogName, uint64_t argument);
// The main loop's frame update that a modal push runs (none: a modal push returns at once and the
// dialog stays shown).
void GooeyMenuManager_SetFrameUpdate(void (*frame)());
// Takes a dialog off the list (it keeps its state).
void GooeyMenuManager_RemoveDialog(GOOEY_MENU_BASE* dialog);
