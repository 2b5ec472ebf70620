#pragma once
// XQFIRSTPARTYFILEDEVICE: the "SAVE:" device, served from the store client's cloud storage through
// the first-party layer. Files are read and written whole and synchronously: a file opened for
// reading is bound with the size the store client reports, a read or write transfers the whole
// file from position 0, and asynchronous transfers are refused. Writes replace the cloud file in
// one step, so no temporary file is made. The device keeps no state beyond the device base.
//
//   XQFIRSTPARTYFILEDEVICE save;                 // named "SAVE:"
//   XQFILE::Get()->RegisterDevice(&save);
//   XQFILE::Get()->Save(&result, "SAVE:profile.bin", data, 0, size);

#include <cstdint>

#include "engine/base/platform/file_device.h"

class XQONLINE_FIRST_PARTY;

inline constexpr uint32_t XQFIRSTPARTYFILEDEVICE_NAME = 0xB90A4DAEu;  // "SAVE:"
// The kind word of the device's parameter record.
inline constexpr uint32_t XQFIRSTPARTYFILEDEVICE_PARAMETERS_KIND = 0xB6630E6Eu;
// Results.
inline constexpr uint32_t XQFIRSTPARTYFILEDEVICE_INVALID_PARAMETER = 0xA719BF4Au;
inline constexpr uint32_t XQFIRSTPARTYFILEDEVICE_NO_FIRST_PARTY_ONLINE = 0x83C78E03u;
inline constexpr uint32_t XQFIRSTPARTYFILEDEVICE_NO_INFO = 0xEC62B208u;
inline constexpr uint32_t XQFIRSTPARTYFILEDEVICE_NO_NAME = 0x2CD492F7u;
inline constexpr uint32_t XQFIRSTPARTYFILEDEVICE_NO_LIST = 0x85E063F1u;
inline constexpr uint32_t XQFIRSTPARTYFILEDEVICE_LIST_NOT_EMPTY = 0xAEC2713Au;
inline constexpr uint32_t XQFIRSTPARTYFILEDEVICE_NO_COUNT = 0xAF86E6B4u;
inline constexpr uint32_t XQFIRSTPARTYFILEDEVICE_NO_FILE = 0x05C3C3D8u;
inline constexpr uint32_t XQFIRSTPARTYFILEDEVICE_NO_DESTINATION = 0x589DF79Fu;
inline constexpr uint32_t XQFIRSTPARTYFILEDEVICE_ASYNCHRONOUS = 0x940F8837u;
inline constexpr uint32_t XQFIRSTPARTYFILEDEVICE_NO_DATA = 0x7737F032u;
inline constexpr uint32_t XQFIRSTPARTYFILEDEVICE_BAD_OPEN = 0x3B5892FCu;

struct XQFIRSTPARTYFILEDEVICE_PARAMETERS {
    uint32_t Kind;      // XQFIRSTPARTYFILEDEVICE_PARAMETERS_KIND
    uint32_t NameHash;  // the device's name
};

class XQFIRSTPARTYFILEDEVICE : public XQFILEDEVICE {
public:
    static constexpr uint32_t TYPE_ID = 0x7207C6DCu;
    XQBASECLASS_TYPE_OPERATIONS(XQFIRSTPARTYFILEDEVICE, XQFILEDEVICE);

    // Without a layer, every operation asks XQOnline_GetFirstParty for the process's one.
    explicit XQFIRSTPARTYFILEDEVICE(XQONLINE_FIRST_PARTY* firstParty = nullptr);

    // Takes the device's name from the parameters; INVALID_PARAMETER for a record of another kind.
    uint32_t* Init(uint32_t* result, const XQFIRSTPARTYFILEDEVICE_PARAMETERS* parameters);

    // The cloud quota's bytes available and in all; 0 when it cannot be asked.
    uint64_t GetFreeSpace() override;
    uint64_t GetTotalSpace() override;
    // Whole files replace the old ones in one step: no temporary name.
    char* MakeTempName(XQHEAPINTERFACE*, const char*, const char*, int32_t, char**) const override { return nullptr; }

    uint32_t* GetFileInfo_LowLevel(uint32_t* out, XQFILE_INFO* info, const char* rest) override;
    // Lists every cloud file (the storage has no folders).
    uint32_t* GetFolderInfo_LowLevel(uint32_t* out, XQHEAPINTERFACE* heap, const char* rest, XQFILE_INFO** entries,
                                     int32_t* count) override;
    // Reading (read mode 1) needs no-write and no-create and a file the store client knows;
    // anything else needs write mode 1 or create mode 2 and starts an empty file.
    uint32_t* Open_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const char* rest, uint32_t readMode,
                            uint32_t writeMode, uint32_t createMode) override;
    uint32_t* Delete_LowLevel(uint32_t* out, const char* rest) override;
    uint32_t* Close_LowLevel(uint32_t* out, XQFILEHANDLE* handle) override;
    // Whole-file transfers from position 0; any other position is refused (NOT_SUPPORTED).
    uint32_t* Read_LowLevel(uint32_t* out, XQFILEHANDLE* handle, void* destination, uint64_t position,
                            uint64_t count) override;
    uint32_t* Write_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const void* source, uint64_t position,
                             uint64_t count) override;

    // The transfers themselves: the first `length` bytes of the open file's cloud file into
    // `destination`, or `length` bytes of `data` as the whole cloud file. An asynchronous handle
    // is refused: only whole-file, synchronous access is offered.
    uint32_t* ReadFile(uint32_t* out, XQFILEHANDLE* file, void* destination, const void* asynchronous, uint64_t length);
    uint32_t* WriteFile(uint32_t* out, XQFILEHANDLE* file, const void* data, const void* asynchronous, uint64_t length);

private:
    XQONLINE_FIRST_PARTY* Layer() const;
    XQONLINE_FIRST_PARTY* FirstParty;
};
