#pragma once
// Classes of this subsystem, declared with their bases; their members and behaviour
// belong to the code that uses them.

#include "engine/base/typeid/base_class.h"

class TASK_BLOCKER_ROOT : public ::XQBASECLASS {
public:
    XQBASECLASS_DECLARE(TASK_BLOCKER_ROOT, "TASK_BLOCKER_ROOT", XQ_UNREFLECTED, ::XQBASECLASS);
};

class TASK_BLOCKER_BASE : public ::TASK_BLOCKER_ROOT {
public:
    XQBASECLASS_DECLARE(TASK_BLOCKER_BASE, "TASK_BLOCKER_BASE", XQ_UNREFLECTED, ::TASK_BLOCKER_ROOT);
};

class TASK_BLOCKER : public ::TASK_BLOCKER_BASE {
public:
    XQBASECLASS_DECLARE(TASK_BLOCKER, "TASK_BLOCKER", XQ_UNREFLECTED, ::TASK_BLOCKER_BASE);
};
