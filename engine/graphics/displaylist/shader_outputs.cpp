#include "engine/graphics/displaylist/shader_outputs.h"

#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/graphics/displaylist/display_list.h"
#include "engine/graphics/displaylist/resource_view.h"
#include "engine/graphics/displaylist/target_set.h"
#include "engine/graphics/format/binding_state.h"
#include "engine/graphics/format/resource_kind.h"
#include "engine/graphics/texture/texture_record.h"

namespace {
constexpr uint32_t kFileHash = XQHash_Const8("xqshaderoutputs");
}  // namespace

void XQDisplayList_BindShaderOutputs(XQDISPLAYLIST* list, const XQBINDING_STATE* const* outputs, uint32_t count) {
    // Decided once: outputs bound with no group open all go to the group opened for them.
    const bool defaultGroup = list->currentTransitionGroup == nullptr;
    for (uint32_t i = 0; i < count; ++i) {
        const XQBINDING_STATE* binding = outputs[i];
        if (binding == nullptr || binding->texture == nullptr) continue;
        XQTEXTURE* resource = binding->texture;
        int32_t firstSlice = 0, lastSlice = 0;
        XQView_GetSampledSliceRange(binding, &firstSlice, &lastSlice, 1);
        const uint32_t firstMip = XQBindingState_Get(binding, 8) & 0xFu;
        const uint32_t lastMip = XQBindingState_Get(binding, 10);
        const uint32_t after = XQResource_GetInitialState(static_cast<int32_t>(XQTexture_GetKind(resource)));
        XQTRANSITIONGROUP* group = list->currentTransitionGroup;
        if (group == nullptr) {
            void* memory = XQDisplayList_Alloc(list->dataMemory, sizeof(XQTRANSITIONGROUP), 16, 1, kFileHash, __LINE__);
            if (memory == nullptr) return;
            group = new (memory) XQTRANSITIONGROUP();
            group->file_hash = kFileHash;
            group->line = __LINE__;
            XQDisplayList_BeginTransitionGroup(list, group);
        }
        XQGROUP_ENTRY* entry = XQDisplayList_NewGroupEntry(list);
        if (entry == nullptr) return;
        XQResourceView_SetUnorderedAccess(&entry->view, resource, 1, after, firstSlice, lastSlice, firstMip,
                                          lastMip > 15 ? 15 : lastMip, 0);
        if (defaultGroup) {
            XQDisplayList_AddDefaultGroupView(list, group, entry);
        } else {
            XQDisplayList_AddGroupView(list, group, entry);
        }
    }
}
