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

class MENU_HANDLER_ROOT : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(MENU_HANDLER_ROOT, "MENU_HANDLER_ROOT", XQ_UNREFLECTED, ::XQBASECLASS);
};

class MENU_TEXT_HANDLER : public ::MENU_HANDLER_ROOT {
public:
    XQBASECLASS_DECLARE(MENU_TEXT_HANDLER, "MENU_TEXT_HANDLER", XQ_UNREFLECTED, ::MENU_HANDLER_ROOT);
};

class MENU_GAMEEVENT_HANDLER : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(MENU_GAMEEVENT_HANDLER, "MENU_GAMEEVENT_HANDLER", XQ_UNREFLECTED, ::XQBASECLASS);
};

class MENU_PART : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(MENU_PART, "MENU_PART", XQ_UNREFLECTED, ::XQBASECLASS);
};

class PAUSE_INTERFACE : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(PAUSE_INTERFACE, "PAUSE_INTERFACE", XQ_UNREFLECTED, ::XQBASECLASS);
};

class DIALOG_TASK : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(DIALOG_TASK, "DIALOG_TASK", XQ_UNREFLECTED, ::XQBASECLASS);
};

class ONLINE_ACTION : public ::DIALOG_TASK {
public:
    XQBASECLASS_DECLARE(ONLINE_ACTION, "ONLINE_ACTION", XQ_UNREFLECTED, ::DIALOG_TASK);
};

class UPLOAD_ACTION : public ::ONLINE_ACTION {
public:
    XQBASECLASS_DECLARE(UPLOAD_ACTION, "UPLOAD_ACTION", XQ_UNREFLECTED, ::ONLINE_ACTION);
};

class EDIT_MENU : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(EDIT_MENU, "EDIT_MENU", XQ_UNREFLECTED, ::XQBASECLASS);
};
