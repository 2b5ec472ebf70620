// A frame recorded through the target, clear, view and callback recorders, then walked by the
// executor with a recording handler table: what the back end sees, in order, and on which thread
// the callbacks run.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/displaylist/command_stream.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/executor.h"
#include "engine/graphics/displaylist/render_target_binding.h"
#include "engine/graphics/displaylist/target_query.h"
#include "engine/graphics/displaylist/target_set.h"
#include "engine/graphics/displaylist/view_binding.h"
#include "engine/graphics/screen/screen.h"
#include "engine/graphics/screen/screen_display.h"
#include "engine/graphics/texture/texture_cache.h"
#include "engine/graphics/texture/texture_record.h"
#include "engine/graphics/view/view.h"

namespace {

std::vector<std::string> g_seen;
std::thread::id g_callbackThread;

void Record(XQDISPLAYLIST*, uint8_t* command) {
    const uint8_t kind = XQDLCmd_Kind(command);
    if (kind == DLCMD_RESOURCE_OPS || kind == DLCMD_BEGIN || kind == DLCMD_END) return;
    std::string entry = XQDLCmd_GetName(kind);
    if (kind == DLCMD_SET_TARGETS) {
        const auto* set = reinterpret_cast<const XQTARGETSET*>(XQDLCmd_Get<uint64_t>(command, 5));
        entry += (set->Slots()[0].render.flags & XQVIEW_LOAD_MASK) == XQVIEW_LOAD_CLEAR ? " clear" : " keep";
    } else if (kind == DLCMD_VIEWPORT) {
        entry += " " + std::to_string(XQDLCmd_Get<uint16_t>(command, 9));
    }
    g_seen.push_back(entry);
}

void Marker(void* argument) {
    g_seen.push_back(static_cast<const char*>(argument));
    g_callbackThread = std::this_thread::get_id();
}

TEST(TargetFrame, TheExecutorSeesPassesClearsViewportsAndCallbacksInRecordedOrder) {
    XQSCREEN screen;
    XQScreen_Set(&screen);
    XQExecutor_ResetState();
    for (XQEXECUTE_FN& handler : XQExecutor_GetHandlers(0)->kinds) handler = Record;
    g_seen.clear();

    auto* target = new XQTEXTURE();
    XQTEXTURE_INIT_PARAMETERS p;
    p.gpu_usage = 3;
    p.width = 320;
    p.height = 200;
    p.register_texture = 0;
    ASSERT_EQ(XQTexture_InitFromParameters(target, &p, 1, 0x1234u, __LINE__), 1);
    {
        XQDISPLAYLIST list;
        ASSERT_EQ(XQDisplayList_Init(&list, 1, 4096, 0), XQDISPLAYLIST_SUCCESS);
        XQDisplayList_Begin(&list, XQScreen_NextDisplayListId(&screen));
        XQDisplayList_SetRenderTarget(&list, 0, target, 0, 0, 0, 0x1234u, __LINE__);
        XQDisplayList_Clear(&list, 1.0f, 0, 0, 0, 0xFF000000u, 1);  // becomes the load action
        XQDisplayList_RecordCallback(&list, Marker, const_cast<char*>("before pass"), 1);
        XQDisplayList_PrepareDirectDraw(&list);
        XQDisplayList_RecordCallback(&list, Marker, const_cast<char*>("in pass"), 2);
        XQDisplayList_Clear(&list, 1.0f, 0, 0, 0, 0xFFFFFFFFu, 1);  // a clear command inside the pass
        XQDisplayList_SetRenderTargets(&list, nullptr);
        XQDisplayList_End(&list);

        std::thread executor([&] { XQDisplayList_Execute(list.commandMemory.firstBlock.base); });
        const std::thread::id executorId = executor.get_id();
        executor.join();
        EXPECT_EQ(g_callbackThread, executorId);
        XQScreen_MarkListDone(&screen, screen.latestId);
    }
    EXPECT_EQ(g_seen, (std::vector<std::string>{"before pass", "DLCMD_SET_TARGETS clear", "DLCMD_VIEWPORT 320",
                                                "in pass", "DLCMD_CLEAR_TARGETS", "DLCMD_RESOLVE_TARGETS"}));
    *XQExecutor_GetHandlers(0) = {};
    XQExecutor_ResetState();
    XQTexture_Deinit(target);
    delete target;
    XQScreen_Set(nullptr);
}

}  // namespace
