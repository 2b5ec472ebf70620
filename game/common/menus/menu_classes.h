#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"
#include "game/common/ui/ui_classes.h"

class GOOEY_MENU_BASE : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(GOOEY_MENU_BASE, "GOOEY_MENU_BASE", XQ_UNREFLECTED, ::XQBASECLASS);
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
