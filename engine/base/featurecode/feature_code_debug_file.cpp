// The developer override path of the feature codes: small JSON files whose members set feature
// codes by name. The type of every member comes from the registry, never from the JSON.

#include <cstring>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/featurecode/feature_codes.h"
#include "engine/base/file/file.h"
#include "engine/base/heap/free_list_heap.h"
#include "engine/base/json/json_value.h"
#include "engine/base/net/network_address.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("engine/base/featurecode/feature_code_debug_file.cpp");
constexpr const char* kFunction = "XQFEATURECODES::LoadDbg";
constexpr uint64_t kMaxFileSize = 4096;  // files of this size or more are refused

void Warn(int line, const char16_t* message, XQFORMAT_ARGUMENT_LIST* arguments = nullptr) {
    XQDebugMessage_Warning("false", "XQLIBRARY", "XQFEATURECODES", kFunction, __FILE__, line, message, arguments);
}

// Stores element `index` of a member into the target under `key`, converted for the kind.
void StoreElement(XQFIELDLIST* target, uint32_t key, uint32_t kind, const XQJSON_VALUE* value,
                  const XQJSON_VALUE* member, int32_t index) {
    uint32_t result = 0;
    switch (kind) {
        case XQFIELD_U8:
        case XQFIELD_U16:
        case XQFIELD_U32:
        case XQFIELD_U64:
            target->SetU64(&result, key, static_cast<uint64_t>(value->AsInt64(0)), index);
            break;
        case XQFIELD_S8:
        case XQFIELD_S16:
        case XQFIELD_S32:
        case XQFIELD_S64:
            target->SetS64(&result, key, value->AsInt64(0), index);
            break;
        case XQFIELD_BOOL8:
            target->SetBool8(&result, key, value->AsBool(false) ? 1 : 0, index);
            break;
        case XQFIELD_STRINGCRC:
            target->SetStringCrc(&result, key, value->AsStringCrc(), index);
            break;
        case XQFIELD_F32:
            target->SetF32(&result, key, static_cast<float>(value->AsDouble(0.0)), index);
            break;
        case XQFIELD_XQNETWORKADDRESS: {
            XQNETWORKADDRESS address{0, 0, 0};
            const char* text = value->String();
            if (text != nullptr) XQNetworkAddress_Parse(&address, text);
            target->SetXQNetworkAddress(&result, key, address, index);
            break;
        }
        case XQFIELD_STRING8: {
            // A string value, or the first element of an array.
            const char* text = member->String();
            if (text == nullptr && member->Count() > 0) text = member->Child(0)->String();
            if (index == 0) target->SetString8(&result, key, text != nullptr ? text : "", 0);
            break;
        }
        case XQFIELD_U128:
            Warn(116, u"not supported");
            break;
        case XQFIELD_S128:
            Warn(117, u"not supported");
            break;
        case XQFIELD_VECTOR4:
            Warn(118, u"not supported");
            break;
        case XQFIELD_XQDATE:
            Warn(125, u"not supported");
            break;
        case XQFIELD_STRING16:
            Warn(124, u"not supported");
            break;
        case XQFIELD_BINARY:
            Warn(126, u"not supported");
            break;
        case XQFIELD_XQFIELDLIST:
            Warn(127, u"not supported");
            break;
        default:
            break;  // kinds beyond the list are skipped quietly
    }
}

}  // namespace

bool XQFEATURECODES::LoadDbg(const char* path, XQFIELDLIST* target) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    XQFILE* files = XQFILE::Get();
    XQFILE_INFO info;
    uint32_t code = 0;
    files->GetFileInfo(&code, &info, path);
    if (code != XQFILE_SUCCESS) return true;  // no file: nothing to say
    XQFILE_STREAM stream;
    files->Open(&code, &stream, path, XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE);
    if (code != XQFILE_SUCCESS) return false;
    uint64_t size = stream.GetSize();
    if (size >= kMaxFileSize) {
        Warn(40, u"feature code file too big");
        return false;
    }
    char text[kMaxFileSize];
    uint64_t done = 0;
    stream.Read(&code, text, 0, size, &done, -1.0f);
    stream.Close();
    if (code != XQFILE_SUCCESS || done != size) {
        Warn(44, u"something bad");
        return false;
    }
    text[size] = 0;

    // The tree is built in a fixed region so a large file cannot take memory from the game.
    alignas(16) unsigned char region[8192];
    XQHEAP heap(1);
    heap.Configure(0, nullptr, "XQFEATURECODES::LoadDbg");
    heap.AddRegion(region, sizeof region, kFileHash, __LINE__, 0, nullptr);
    XQJSON_VALUE root;
    root.InitEmpty(&heap);
    XQJSON_PARSER parser;
    parser.heap = &heap;
    uint32_t parsed = 0;
    parser.ParseInto(&parsed, &root, text);
    if (parsed != XQJSON_SUCCESS) {
        XQFORMAT_ARGUMENTS<1> arguments{XQFORMAT_ARGUMENT{&parsed, XQFormat_NameHash}};
        XQDebugMessage_Assert("false", "XQLIBRARY", "XQFEATURECODES", kFunction, __FILE__, 63,
                              u"failed to parse dbg file - FIX xqfeaturecodes.dbg BEFORE PROCEEDING!",
                              arguments.List());
        root.Free(false);
        heap._RemoveRegion(region);
        return false;
    }
    bool hasChildren = (root.Kind() == XQJSON_OBJECT || root.Kind() == XQJSON_ARRAY) && root.Count() > 0;
    uint32_t memberCount = hasChildren ? root.Count() : 1;
    for (uint32_t m = 0; m < memberCount; ++m) {
        const XQJSON_VALUE* member = hasChildren ? root.Child(m) : &root;
        const XQFIELDLIST_FIELD* registered = values_.FindField(member->keyHash);
        if (registered == nullptr) {
            uint32_t key = member->keyHash;
            XQFORMAT_ARGUMENTS<1> arguments{XQFORMAT_ARGUMENT{&key, XQFormat_NameHash}};
            Warn(91, u"unknown feature code {0}", arguments.List());
            continue;
        }
        uint32_t kind = registered->Type();
        bool list = (member->Kind() == XQJSON_OBJECT || member->Kind() == XQJSON_ARRAY) && member->Count() > 0;
        uint32_t elements = list ? member->Count() : 1;
        for (uint32_t i = 0; i < elements; ++i)
            StoreElement(target, member->keyHash, kind, list ? member->Child(i) : member, member,
                         static_cast<int32_t>(i));
    }
    root.Free(false);
    heap._RemoveRegion(region);
    return true;
}

void XQFEATURECODES::LoadDebugFiles() {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    XQFILE* files = XQFILE::Get();
    XQFILE_INFO info;
    uint32_t code = 0;
    files->GetFileInfo(&code, &info, ONE_TIME_DEBUG_PATH);
    if (code == XQFILE_SUCCESS) {
        // The one-time file is consumed only when it was read whole; a file that cannot be read
        // or parsed stays so that its author can mend it.
        if (LoadDbg(ONE_TIME_DEBUG_PATH, &oneTime_)) files->Delete(&code, ONE_TIME_DEBUG_PATH);
    }
    XQFIELDLIST regular(XQFeatureCodes_Preinit_GetHeap(), 0);
    regular.DoErrorOnUndefinedField = 0;
    LoadDbg(DEBUG_PATH, &regular);
    CopyFields(&regular);
    NotifyListeners();
    ApplyFieldList(&oneTime_);
    regular.Clear();
}

void XQFEATURECODES::LoadDebugServerFile() {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    XQFIELDLIST list(XQFeatureCodes_Preinit_GetHeap(), 0);
    list.DoErrorOnUndefinedField = 0;
    LoadDbg(DEBUG_SERVER_PATH, &list);
    CopyFields(&list);
    NotifyListeners();
    list.Clear();
}
