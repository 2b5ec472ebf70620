#include "game/common/gooey/dialog_list.h"

#include <thread>

#include "engine/base/diagnostics/debug_message.h"

namespace {

// Static initialisation runs on the main thread.
const std::thread::id g_mainThread = std::this_thread::get_id();
GOOEY_MENU_BASE* g_dialogs = nullptr;
void (*g_frameUpdate)() = nullptr;

bool IsLinked(const GOOEY_MENU_BASE* dialog) {
    for (const GOOEY_MENU_BASE* d = g_dialogs; d != nullptr; d = d->NextDialog)
        if (d == dialog) return true;
    return false;
}

}  // namespace

int32_t GooeyMenuManager_AddDialog(GOOEY_MENU_BASE* dialog, uint32_t mode, uint32_t dialogName, uint64_t argument) {
    if (std::this_thread::get_id() != g_mainThread) {
        XQDebugMessage_Assert("false", "FEATURES_BACKEND", "DIALOG", __func__, "game/common/gooey/dialog_list",
                              __LINE__, u"You can't push dialogs from threads other than the main thread!", nullptr);
        return 0;
    }
    if (dialog == nullptr || IsLinked(dialog) ||
        (dialog->State != GOOEY_DIALOG_IDLE && dialog->State != GOOEY_DIALOG_CLOSED))
        return 0;
    dialog->Mode = mode;
    dialog->DialogName = dialogName;
    dialog->State = GOOEY_DIALOG_SHOWN;
    dialog->Open(argument);
    // Linked by priority: before the first dialog of lower priority.
    GOOEY_MENU_BASE** at = &g_dialogs;
    while (*at != nullptr && (*at)->Priority >= dialog->Priority) at = &(*at)->NextDialog;
    dialog->NextDialog = *at;
    *at = dialog;
    if (mode == GOOEY_DIALOG_MODAL && g_frameUpdate != nullptr) {
        while (dialog->State == GOOEY_DIALOG_SHOWN) g_frameUpdate();
        GooeyMenuManager_RemoveDialog(dialog);
    }
    return 1;
}

void GooeyMenuManager_SetFrameUpdate(void (*frame)()) { g_frameUpdate = frame; }

void GooeyMenuManager_RemoveDialog(GOOEY_MENU_BASE* dialog) {
    for (GOOEY_MENU_BASE** at = &g_dialogs; *at != nullptr; at = &(*at)->NextDialog) {
        if (*at == dialog) {
            *at = dialog->NextDialog;
            dialog->NextDialog = nullptr;
            return;
        }
    }
}
