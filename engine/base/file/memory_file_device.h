#pragma once
// XQMEMORYFILEDEVICE: a file device whose files are byte arrays in memory, named by their rest.
// It serves tests and fuzz targets that need a device without a disk. A write budget makes it
// behave like a process that dies: once the given number of changing calls (writes, truncations,
// deletions, renames) has been made, every further one is refused with DISK_FULL and changes
// nothing, so the files hold exactly what was written before that point.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/platform/file_device.h"
#include "engine/base/threads/critical_section.h"

class XQMEMORYFILEDEVICE : public XQFILEDEVICE {
public:
    XQBASECLASS_DECLARE(XQMEMORYFILEDEVICE, "XQMEMORYFILEDEVICE", XQ_UNREFLECTED, XQFILEDEVICE);

    XQMEMORYFILEDEVICE();
    ~XQMEMORYFILEDEVICE() override;

    uint32_t* GetFileInfo_LowLevel(uint32_t* out, XQFILE_INFO* info, const char* rest) override;
    uint32_t* Open_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const char* rest, uint32_t readMode,
                            uint32_t writeMode, uint32_t createMode) override;
    uint32_t* Delete_LowLevel(uint32_t* out, const char* rest) override;
    uint32_t* Truncate_LowLevel(uint32_t* out, const char* rest, uint64_t size) override;
    uint32_t* CreateFolder_LowLevel(uint32_t* out, const char* rest) override;
    uint32_t* Rename_LowLevel(uint32_t* out, const char* oldRest, const char* newRest) override;
    uint32_t* Close_LowLevel(uint32_t* out, XQFILEHANDLE* handle) override;
    uint32_t* Read_LowLevel(uint32_t* out, XQFILEHANDLE* handle, void* destination, uint64_t position,
                            uint64_t count) override;
    uint32_t* Write_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const void* source, uint64_t position,
                             uint64_t count) override;
    bool RenameReplacesTarget() const override { return true; }

    // Changing calls allowed from now on; negative: no limit.
    void SetWriteBudget(int64_t changes);
    // Changing calls made since the device was created (refused ones not counted).
    int64_t GetChangeCount();
    // Copies of whole files, for tests; Set replaces or creates.
    bool GetFile(const char* rest, std::vector<uint8_t>* bytes);
    void SetFile(const char* rest, const std::vector<uint8_t>& bytes);

private:
    bool Spend();
    std::vector<uint8_t>* FileOf(const XQFILEHANDLE* handle);

    XQCRITICAL_SECTION lock_;
    std::map<std::string, std::vector<uint8_t>> files_;
    std::map<uint64_t, std::string> open_;
    uint64_t nextHandle_ = 1;
    int64_t budget_ = -1;
    int64_t changes_ = 0;
};
