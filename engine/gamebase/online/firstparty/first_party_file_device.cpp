#include "engine/gamebase/online/firstparty/first_party_file_device.h"

#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/file/file.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/gamebase/online/firstparty/first_party.h"

namespace {

constexpr uint32_t kFileTag = XQHash_Const8("xqfirstparty_file_device");
constexpr uint32_t kReadAccess = XQFILE_READ;
constexpr uint32_t kNoWrite = XQFILE_NO_WRITE;
constexpr uint32_t kNoCreate = XQFILE_NO_CREATE;

uint32_t* Answer(uint32_t* result, uint32_t code) {
    *result = code;
    return result;
}

bool NoName(const char* rest) { return rest == nullptr || rest[0] == 0; }

void FillInfo(XQFILE_INFO* info, const XQONLINE_CLOUD_FILE_INFO& cloud) {
    XQPath_Init(info);
    info->Size = cloud.size;
    info->ModifiedTime = cloud.time;
    info->Attributes = XQFILE_ATTRIBUTES_NORMAL;
    const uint64_t length = strnlen(cloud.name, sizeof cloud.name);
    const uint64_t kept = length < sizeof info->Name ? length : sizeof info->Name - 1;
    std::memcpy(info->Name, cloud.name, kept);
    info->Name[kept] = 0;
}

}  // namespace

XQFIRSTPARTYFILEDEVICE::XQFIRSTPARTYFILEDEVICE(XQONLINE_FIRST_PARTY* firstParty) : FirstParty(firstParty) {
    NameHash = XQFIRSTPARTYFILEDEVICE_NAME;
}

XQONLINE_FIRST_PARTY* XQFIRSTPARTYFILEDEVICE::Layer() const {
    return FirstParty != nullptr ? FirstParty : XQOnline_GetFirstParty();
}

uint32_t* XQFIRSTPARTYFILEDEVICE::Init(uint32_t* result, const XQFIRSTPARTYFILEDEVICE_PARAMETERS* parameters) {
    if (parameters == nullptr || parameters->Kind != XQFIRSTPARTYFILEDEVICE_PARAMETERS_KIND)
        return Answer(result, XQFIRSTPARTYFILEDEVICE_INVALID_PARAMETER);
    NameHash = parameters->NameHash;
    return Answer(result, XQFILE_SUCCESS);
}

uint64_t XQFIRSTPARTYFILEDEVICE::GetFreeSpace() {
    XQONLINE_FIRST_PARTY* layer = Layer();
    if (layer == nullptr) return 0;
    uint64_t total = 0, available = 0;
    uint32_t result = 0;
    layer->GetCloudQuota(&result, &total, &available);
    return result == XQFILE_SUCCESS ? available : 0;
}

uint64_t XQFIRSTPARTYFILEDEVICE::GetTotalSpace() {
    XQONLINE_FIRST_PARTY* layer = Layer();
    if (layer == nullptr) return 0;
    uint64_t total = 0, available = 0;
    uint32_t result = 0;
    layer->GetCloudQuota(&result, &total, &available);
    return result == XQFILE_SUCCESS ? total : 0;
}

uint32_t* XQFIRSTPARTYFILEDEVICE::GetFileInfo_LowLevel(uint32_t* out, XQFILE_INFO* info, const char* rest) {
    XQONLINE_FIRST_PARTY* layer = Layer();
    if (layer == nullptr) return Answer(out, XQFIRSTPARTYFILEDEVICE_NO_FIRST_PARTY_ONLINE);
    if (info == nullptr) return Answer(out, XQFIRSTPARTYFILEDEVICE_NO_INFO);
    if (NoName(rest)) return Answer(out, XQFIRSTPARTYFILEDEVICE_NO_NAME);
    XQPath_Init(info);
    XQONLINE_CLOUD_FILE_INFO cloud{};
    layer->GetCloudFileInfo(out, &cloud, rest);
    if (*out == XQFILE_SUCCESS) FillInfo(info, cloud);
    return out;
}

uint32_t* XQFIRSTPARTYFILEDEVICE::GetFolderInfo_LowLevel(uint32_t* out, XQHEAPINTERFACE* heap, const char*,
                                                         XQFILE_INFO** entries, int32_t* count) {
    XQONLINE_FIRST_PARTY* layer = Layer();
    if (layer == nullptr) return Answer(out, XQFIRSTPARTYFILEDEVICE_NO_FIRST_PARTY_ONLINE);
    if (entries == nullptr) return Answer(out, XQFIRSTPARTYFILEDEVICE_NO_LIST);
    if (*entries != nullptr) return Answer(out, XQFIRSTPARTYFILEDEVICE_LIST_NOT_EMPTY);
    if (count == nullptr) return Answer(out, XQFIRSTPARTYFILEDEVICE_NO_COUNT);
    *count = 0;
    XQONLINE_CLOUD_FILE_INFO* files = nullptr;
    int32_t listed = 0;
    layer->EnumerateCloudFiles(out, heap, &files, &listed);
    if (*out == XQFILE_SUCCESS && files != nullptr && listed > 0) {
        auto* list = static_cast<XQFILE_INFO*>(
            XQHeap_Allocate(heap, sizeof(XQFILE_INFO) * static_cast<uint64_t>(listed), 16, 0, kFileTag, __LINE__, 0));
        if (list == nullptr) {
            *out = XQFILE_OUT_OF_MEMORY;
        } else {
            for (int32_t i = 0; i < listed; ++i) FillInfo(&list[i], files[i]);
            *entries = list;
            *count = listed;
        }
    }
    XQHeap_Free(files);
    return out;
}

uint32_t* XQFIRSTPARTYFILEDEVICE::Open_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const char* rest,
                                                uint32_t readMode, uint32_t writeMode, uint32_t createMode) {
    XQONLINE_FIRST_PARTY* layer = Layer();
    if (layer == nullptr) return Answer(out, XQFIRSTPARTYFILEDEVICE_NO_FIRST_PARTY_ONLINE);
    if (handle == nullptr) return Answer(out, XQFIRSTPARTYFILEDEVICE_NO_FILE);
    if (NoName(rest)) return Answer(out, XQFIRSTPARTYFILEDEVICE_NO_NAME);
    if (readMode == kReadAccess) {
        if (writeMode != kNoWrite || createMode != kNoCreate) return Answer(out, XQFIRSTPARTYFILEDEVICE_BAD_OPEN);
        XQONLINE_CLOUD_FILE_INFO cloud{};
        layer->GetCloudFileInfo(out, &cloud, rest);
        if (*out != XQFILE_SUCCESS) return out;
        SetHandleState(handle, 1, 0, static_cast<int64_t>(cloud.size));
        return out;
    }
    if (writeMode != XQFILE_WRITE && createMode != XQFILE_CREATE_NEW_ALWAYS)
        return Answer(out, XQFIRSTPARTYFILEDEVICE_BAD_OPEN);
    SetHandleState(handle, 1, 0, 0);
    return Answer(out, XQFILE_SUCCESS);
}

uint32_t* XQFIRSTPARTYFILEDEVICE::Delete_LowLevel(uint32_t* out, const char* rest) {
    XQONLINE_FIRST_PARTY* layer = Layer();
    if (layer == nullptr) return Answer(out, XQFIRSTPARTYFILEDEVICE_NO_FIRST_PARTY_ONLINE);
    if (NoName(rest)) return Answer(out, XQFIRSTPARTYFILEDEVICE_NO_NAME);
    return layer->DeleteCloudFile(out, rest);
}

uint32_t* XQFIRSTPARTYFILEDEVICE::Close_LowLevel(uint32_t* out, XQFILEHANDLE*) { return Answer(out, XQFILE_SUCCESS); }

uint32_t* XQFIRSTPARTYFILEDEVICE::Read_LowLevel(uint32_t* out, XQFILEHANDLE* handle, void* destination,
                                                uint64_t position, uint64_t count) {
    if (position != 0) return Answer(out, XQFILE_NOT_SUPPORTED);
    return ReadFile(out, handle, destination, nullptr, count);
}

uint32_t* XQFIRSTPARTYFILEDEVICE::Write_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const void* source,
                                                 uint64_t position, uint64_t count) {
    if (position != 0) return Answer(out, XQFILE_NOT_SUPPORTED);
    return WriteFile(out, handle, source, nullptr, count);
}

uint32_t* XQFIRSTPARTYFILEDEVICE::ReadFile(uint32_t* out, XQFILEHANDLE* file, void* destination,
                                           const void* asynchronous, uint64_t length) {
    XQONLINE_FIRST_PARTY* layer = Layer();
    if (layer == nullptr) return Answer(out, XQFIRSTPARTYFILEDEVICE_NO_FIRST_PARTY_ONLINE);
    if (file == nullptr) return Answer(out, XQFIRSTPARTYFILEDEVICE_NO_FILE);
    if (destination == nullptr) return Answer(out, XQFIRSTPARTYFILEDEVICE_NO_DESTINATION);
    if (asynchronous != nullptr) return Answer(out, XQFIRSTPARTYFILEDEVICE_ASYNCHRONOUS);
    XQSTRING whole(get_global_heap(), length, 1, false, kFileTag, __LINE__);
    layer->ReadCloudFile(out, file->GetRest(), &whole);
    if (*out != XQFILE_SUCCESS) return out;
    // The file may have changed since it was opened: a shorter one cannot fill the request.
    if (whole.GetSize() < length) return Answer(out, XQFILE_EOF);
    if (length != 0) std::memcpy(destination, whole.GetBuffer(), length);
    return out;
}

uint32_t* XQFIRSTPARTYFILEDEVICE::WriteFile(uint32_t* out, XQFILEHANDLE* file, const void* data,
                                            const void* asynchronous, uint64_t length) {
    XQONLINE_FIRST_PARTY* layer = Layer();
    if (layer == nullptr) return Answer(out, XQFIRSTPARTYFILEDEVICE_NO_FIRST_PARTY_ONLINE);
    if (data == nullptr) return Answer(out, XQFIRSTPARTYFILEDEVICE_NO_DATA);
    if (file == nullptr) return Answer(out, XQFIRSTPARTYFILEDEVICE_NO_FILE);
    if (asynchronous != nullptr) return Answer(out, XQFIRSTPARTYFILEDEVICE_ASYNCHRONOUS);
    XQSTRING whole(get_global_heap(), length, 1, false, kFileTag, __LINE__);
    if (length != 0 && whole.WriteRaw(data, length) != length) return Answer(out, XQFILE_OUT_OF_MEMORY);
    return layer->WriteCloudFile(out, file->GetRest(), &whole);
}
