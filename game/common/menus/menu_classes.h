#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include <cstdint>

#include "engine/base/typeid/base_class.h"
#include "game/common/ui/ui_classes.h"

// States of a menu object on the dialog list (game/common/gooey/dialog_list.h).
inline constexpr uint32_t GOOEY_DIALOG_IDLE = 0;
inline constexpr uint32_t GOOEY_DIALOG_SHOWN = 1;
inline constexpr uint32_t GOOEY_DIALOG_CLOSED = 2;

class GOOEY_MENU_BASE : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(GOOEY_MENU_BASE, "GOOEY_MENU_BASE", XQ_UNREFLECTED, ::XQBASECLASS);

    // Called when the menu is shown as a dialog, with the push's argument.
    virtual void Open(uint64_t argument) { (void)argument; }

    uint32_t State = GOOEY_DIALOG_IDLE;  // idle, shown or closed
    uint32_t Mode = 0;                   // how it was pushed (1: modal)
    uint32_t DialogName = 0;             // name hash it was pushed under
    int32_t Priority = 0;
    GOOEY_MENU_BASE* NextDialog = nullptr;
};

class GOOEY_MENU : public ::ELEMENT_HANDLER {
public:
    XQBASECLASS_DECLARE(GOOEY_MENU, "GOOEY_MENU", XQ_UNREFLECTED, ::ELEMENT_HANDLER);
};

class GOOEY_EFFECT : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(GOOEY_EFFECT, "GOOEY_EFFECT", XQ_UNREFLECTED, ::XQBASECLASS);
};

class GOOEY_DIALOG : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(GOOEY_DIALOG, "GOOEY_DIALOG", XQ_UNREFLECTED, ::XQBASECLASS);
};
