// Overrides of feature codes delivered by the online services and kept in "PLS:fc.bin".

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/featurecode/feature_codes.h"
#include "engine/base/file/file.h"
#include "engine/base/file/file_support.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/support/text_sink.h"
#include "host/os/debugger.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("engine/base/featurecode/feature_code_overrides.cpp");
constexpr const char* kFunction = "XQFEATURECODES::ApplyOverrides_Internal";

}  // namespace

uint32_t XQFEATURECODES::ApplyOverrides_Internal(uint32_t* result, const XQFIELDLIST* overrides) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    {
        // One log line with the whole override list, keys as numbers, before any value changes.
        XQSTRING line;
        XQLog_BeginLine(&line, "XQFEATURECODES", "xqfeaturecodes_pls", kFunction, 18);
        if (line.GetLength() > 0) {
            line.Append8("XQFEATURECODES OVERRIDES ", -1);
            if (overrides != nullptr) {
                XQTEXT_BUFFER json(heap_);
                overrides->WriteJSON(&json, nullptr);
                line.Append8(json.Text(), static_cast<int32_t>(json.Length()));
            }
        }
        XQLog_EndLine(&line);
    }
    if (overrides != nullptr) {
        for (int32_t i = 0; i < overrides->GetCount(); ++i) {
            const XQFIELDLIST_FIELD* field = overrides->FieldAt(i);
            const XQFIELDLIST_FIELD* current = values_.FindField(field->key);
            if (current == nullptr) {
                uint32_t key = field->key;
                XQFORMAT_ARGUMENTS<1> arguments{XQFORMAT_ARGUMENT{&key, XQFormat_UInt32}};
                if (XQDebugMessage_Warning("false", "XQLIBRARY", "XQFEATURECODES", kFunction, __FILE__, __LINE__,
                                           u"Unknown Feature Code!", arguments.List()))
                    host::BreakIfDebuggerAttached();
                continue;
            }
            if (current->Type() != field->Type()) {
                uint32_t overrideType = field->Type();
                uint32_t registeredType = current->Type();
                XQFORMAT_ARGUMENTS<2> arguments{XQFORMAT_ARGUMENT{&overrideType, XQFormat_UInt32},
                                                XQFORMAT_ARGUMENT{&registeredType, XQFormat_UInt32}};
                if (XQDebugMessage_Warning("false", "XQLIBRARY", "XQFEATURECODES", kFunction, __FILE__, __LINE__,
                                           u"Wrong Type!", arguments.List()))
                    host::BreakIfDebuggerAttached();
                continue;
            }
            uint32_t ignored = 0;
            values_.SetField(&ignored, field->key, field);
        }
    }
    // The developer files win over the delivered overrides.
    LoadDebugFiles();
    NotifyListeners();
    return *result = XQFEATURECODES_SUCCESS;
}

uint32_t XQFEATURECODES::LoadOverrides(uint32_t* result, XQFILE*) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    XQFILE_DATA data;
    uint32_t code = 0;
    XQFILE::LoadByPath(&code, &data, OVERRIDES_PATH, heap_, 0, -1);
    if (code != XQFILE_SUCCESS) {
        if (data.Data != nullptr) XQHeap_FreeIn(heap_, data.Data, kFileHash, __LINE__);
        return *result = code;
    }
    if (data.Data == nullptr || data.Size == 0) {
        if (data.Data != nullptr) XQHeap_FreeIn(heap_, data.Data, kFileHash, __LINE__);
        return *result = XQFEATURECODES_OUT_OF_MEMORY;
    }
    XQFIELDLIST overrides(heap_, 0);
    overrides.DoErrorOnUndefinedField = 1;
    uint32_t parsed = 0;
    overrides.FromBinaryPacket(&parsed, data.Data, data.Size, 3);
    XQHeap_FreeIn(heap_, data.Data, kFileHash, __LINE__);
    if (parsed == XQFEATURECODES_SUCCESS)
        ApplyOverrides_Internal(result, &overrides);
    else
        *result = parsed;
    overrides.Clear();
    return *result;
}

uint32_t XQFEATURECODES::SetOverrides(uint32_t* result, XQFILE* files, const XQFIELDLIST* overrides) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    uint32_t applied = 0;
    ApplyOverrides_Internal(&applied, overrides);
    if (files == nullptr) files = XQFILE::Get();
    if (overrides == nullptr || overrides->GetCount() == 0) {
        files->Delete(result, OVERRIDES_PATH);
        return *result;
    }
    void* packet = nullptr;
    uint64_t size = 0;
    uint32_t built = 0;
    overrides->ToBinaryPacket(&built, &packet, &size, overrides->GetHeap());
    if (built != XQFEATURECODES_SUCCESS) {
        if (packet != nullptr) XQHeap_Free(packet);
        return *result = built;
    }
    if (packet == nullptr || size == 0) {
        if (packet != nullptr) XQHeap_Free(packet);
        return *result = XQFEATURECODES_OUT_OF_MEMORY;
    }
    XQFILE::Get()->Save(result, OVERRIDES_PATH, packet, 0, size);
    XQHeap_Free(packet);
    return *result;
}
