#include "engine/base/file/memory_file_device.h"

#include <cstring>

#include "engine/base/file/file.h"

namespace {

uint32_t* Answer(uint32_t* out, uint32_t code) {
    *out = code;
    return out;
}

}  // namespace

XQMEMORYFILEDEVICE::XQMEMORYFILEDEVICE() { XQCriticalSection_Init(&lock_, 1); }

XQMEMORYFILEDEVICE::~XQMEMORYFILEDEVICE() { XQCriticalSection_Destroy(&lock_); }

void XQMEMORYFILEDEVICE::SetWriteBudget(int64_t changes) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    budget_ = changes;
}

int64_t XQMEMORYFILEDEVICE::GetChangeCount() {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    return changes_;
}

bool XQMEMORYFILEDEVICE::GetFile(const char* rest, std::vector<uint8_t>* bytes) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    auto it = files_.find(rest);
    if (it == files_.end()) return false;
    *bytes = it->second;
    return true;
}

void XQMEMORYFILEDEVICE::SetFile(const char* rest, const std::vector<uint8_t>& bytes) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    files_[rest] = bytes;
}

bool XQMEMORYFILEDEVICE::Spend() {
    if (budget_ == 0) return false;
    if (budget_ > 0) --budget_;
    ++changes_;
    return true;
}

std::vector<uint8_t>* XQMEMORYFILEDEVICE::FileOf(const XQFILEHANDLE* handle) {
    auto it = open_.find(handle->OsHandle);
    if (it == open_.end()) return nullptr;
    auto file = files_.find(it->second);
    return file == files_.end() ? nullptr : &file->second;
}

uint32_t* XQMEMORYFILEDEVICE::GetFileInfo_LowLevel(uint32_t* out, XQFILE_INFO* info, const char* rest) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    XQPath_Init(info);
    auto it = files_.find(rest != nullptr ? rest : "");
    if (it == files_.end()) return Answer(out, XQFILE_NOT_FOUND);
    info->Size = it->second.size();
    info->Attributes = XQFILE_ATTRIBUTES_NORMAL;
    std::strncpy(info->Name, rest, sizeof info->Name - 1);
    return Answer(out, XQFILE_SUCCESS);
}

uint32_t* XQMEMORYFILEDEVICE::Open_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const char* rest, uint32_t,
                                            uint32_t writeMode, uint32_t createMode) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    if (rest == nullptr) return Answer(out, handle->SetError(XQFILE_INVALID_NAME, 0));
    auto it = files_.find(rest);
    if (createMode == XQFILE_CREATE_NEW_ALWAYS || (createMode == XQFILE_CREATE_IF_NOT_EXIST && it == files_.end())) {
        if (!Spend()) return Answer(out, handle->SetError(XQFILE_DISK_FULL, 0));
        files_[rest].clear();
        it = files_.find(rest);
    }
    if (it == files_.end()) return Answer(out, handle->SetError(XQFILE_NOT_FOUND, 2));
    uint64_t id = nextHandle_++;
    open_[id] = rest;
    uint64_t size = it->second.size();
    SetHandleState(handle, id, writeMode == XQFILE_APPEND_WRITE ? size : 0, static_cast<int64_t>(size));
    return Answer(out, XQFILE_SUCCESS);
}

uint32_t* XQMEMORYFILEDEVICE::Delete_LowLevel(uint32_t* out, const char* rest) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    auto it = files_.find(rest != nullptr ? rest : "");
    if (it == files_.end()) return Answer(out, XQFILE_NOT_FOUND);
    if (!Spend()) return Answer(out, XQFILE_DISK_FULL);
    files_.erase(it);
    return Answer(out, XQFILE_SUCCESS);
}

uint32_t* XQMEMORYFILEDEVICE::Truncate_LowLevel(uint32_t* out, const char* rest, uint64_t size) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    auto it = files_.find(rest != nullptr ? rest : "");
    if (it == files_.end()) return Answer(out, XQFILE_NOT_FOUND);
    if (size > (1ull << 32)) return Answer(out, XQFILE_TOO_LARGE);
    if (!Spend()) return Answer(out, XQFILE_DISK_FULL);
    it->second.resize(size);
    return Answer(out, XQFILE_SUCCESS);
}

uint32_t* XQMEMORYFILEDEVICE::CreateFolder_LowLevel(uint32_t* out, const char*) {
    return Answer(out, XQFILE_SUCCESS);  // folders are implied by the names
}

uint32_t* XQMEMORYFILEDEVICE::Rename_LowLevel(uint32_t* out, const char* oldRest, const char* newRest) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    if (oldRest == nullptr || newRest == nullptr) return Answer(out, XQFILE_INVALID_NAME);
    auto it = files_.find(oldRest);
    if (it == files_.end()) return Answer(out, XQFILE_NOT_FOUND);
    if (!Spend()) return Answer(out, XQFILE_DISK_FULL);
    std::vector<uint8_t> bytes = std::move(it->second);
    files_.erase(it);
    files_[newRest] = std::move(bytes);
    for (auto& entry : open_)
        if (entry.second == oldRest) entry.second = newRest;
    return Answer(out, XQFILE_SUCCESS);
}

uint32_t* XQMEMORYFILEDEVICE::Close_LowLevel(uint32_t* out, XQFILEHANDLE* handle) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    open_.erase(handle->OsHandle);
    return Answer(out, XQFILE_SUCCESS);
}

uint32_t* XQMEMORYFILEDEVICE::Read_LowLevel(uint32_t* out, XQFILEHANDLE* handle, void* destination, uint64_t position,
                                            uint64_t count) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    std::vector<uint8_t>* file = FileOf(handle);
    if (file == nullptr) return Answer(out, handle->SetError(XQFILE_NOT_OPEN, 0));
    if (position > file->size() || count > file->size() - position) return Answer(out, XQFILE_EOF);
    if (count != 0) std::memcpy(destination, file->data() + position, count);
    return Answer(out, XQFILE_SUCCESS);
}

uint32_t* XQMEMORYFILEDEVICE::Write_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const void* source, uint64_t position,
                                             uint64_t count) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    std::vector<uint8_t>* file = FileOf(handle);
    if (file == nullptr) return Answer(out, handle->SetError(XQFILE_NOT_OPEN, 0));
    if (position + count < position || position + count > (1ull << 32))
        return Answer(out, handle->SetError(XQFILE_TOO_LARGE, 0));
    if (!Spend()) return Answer(out, handle->SetError(XQFILE_DISK_FULL, 0));
    if (file->size() < position + count) file->resize(position + count);
    if (count != 0) std::memcpy(file->data() + position, source, count);
    return Answer(out, XQFILE_SUCCESS);
}
