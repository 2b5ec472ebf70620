#pragma once
// XQFILESYSTEM: a file device whose whole file system lives inside one fixed-size container file
// on another device: a 544-byte header (with the root folder's entry and the free-space entry), a
// table of sector links and the sectors. Files and folders are chains of sectors; folders hold
// 256-byte entries back to back; free space is one more chain, kept in ascending sector order so
// that allocations stay contiguous. The container is reached through the file front end, open
// read-only and shared between operations and for writing only while an operation changes it.
//
// Every change orders its writes so that an interruption at any point costs no file other than
// the one being changed: new sectors are filled and linked before the link that attaches them to
// an existing chain, and an entry's size or its removal from its folder is written last. Mount
// repairs what an interruption can leave (sectors no entry reaches, a file chain longer than its
// size, a folder's last entry already copied over a deleted one) and formats anew only a container
// it cannot repair, logging the check's result.

#include <cstdint>

#include "engine/base/file/file.h"
#include "engine/base/file/folder_cache.h"
#include "engine/base/threads/critical_section.h"

struct XQHEAPINTERFACE;
class XQSYSTEM;

// Results of the container checks and operations.
inline constexpr uint32_t XQFILESYSTEM_ALREADY_INITIALIZED = 0xBA484D66u;
inline constexpr uint32_t XQFILESYSTEM_INVALID_SECTOR_SIZE = 0xD207457Au;
inline constexpr uint32_t XQFILESYSTEM_INVALID_HEADER = 0x1C0A1C71u;
inline constexpr uint32_t XQFILESYSTEM_INVALID_TOTAL_SIZE = 0xF8448E9Fu;
inline constexpr uint32_t XQFILESYSTEM_FILE_SIZE_DIFFERS = 0x386CD9D8u;
inline constexpr uint32_t XQFILESYSTEM_SECTOR_SIZE_DIFFERS = 0x09BC5AACu;
inline constexpr uint32_t XQFILESYSTEM_HEADER_MISMATCH = 0x51ECE938u;
inline constexpr uint32_t XQFILESYSTEM_SIZE_MISMATCH_TOTAL = 0xA7F589E2u;  // FILESYSTEM_SIZE_MISMATCH
inline constexpr uint32_t XQFILESYSTEM_INVALID_FREE_ENTRY = 0x32C4C3C0u;
inline constexpr uint32_t XQFILESYSTEM_INVALID_ROOT_FOLDER = 0x33CDED65u;
inline constexpr uint32_t XQFILESYSTEM_SECTOR_TABLE_MISMATCH = 0xCD6BE4C1u;
inline constexpr uint32_t XQFILESYSTEM_INVALID_RESERVED_SECTORS = 0x619A57B9u;
inline constexpr uint32_t XQFILESYSTEM_INVALID_SECTOR = 0x39DB6D58u;
inline constexpr uint32_t XQFILESYSTEM_INFINITE_LOOP_SECTOR = 0xC990009Bu;
inline constexpr uint32_t XQFILESYSTEM_CORRUPT = 0x899C7743u;
inline constexpr uint32_t XQFILESYSTEM_CHAIN_LOOP = 0xCEAE3A43u;
inline constexpr uint32_t XQFILESYSTEM_FREE_HEAD_NOT_START = 0xF592924Eu;
inline constexpr uint32_t XQFILESYSTEM_INVALID_FILE_ENTRY = 0x36533E7Du;
inline constexpr uint32_t XQFILESYSTEM_EMPTY_FILE_WITH_SECTORS = 0x41ED915Au;
inline constexpr uint32_t XQFILESYSTEM_SECTOR_OWNER_MISMATCH = 0xA418906Eu;
inline constexpr uint32_t XQFILESYSTEM_SIZE_MISMATCH = 0xFBAB3AD8u;
inline constexpr uint32_t XQFILESYSTEM_ORPHANED_SECTORS = 0xE51B9762u;
inline constexpr uint32_t XQFILESYSTEM_NO_SPACE = 0x0EAA4493u;
inline constexpr uint32_t XQFILESYSTEM_DISK_FULL = 0x69EA28F4u;
inline constexpr uint32_t XQFILESYSTEM_NO_FILE_ENTRY = 0x8FB587C2u;
inline constexpr uint32_t XQFILESYSTEM_INTERNAL_ERROR = 0xBD0358D3u;
inline constexpr uint32_t XQFILESYSTEM_NOT_EMPTY = 0x73176395u;
inline constexpr uint32_t XQFILESYSTEM_NOT_SAME_FOLDER = 0x76D92A46u;
inline constexpr uint32_t XQFILESYSTEM_INVALID_PARAMETER = 0xA719BF4Au;
inline constexpr uint32_t XQFILESYSTEM_INVALID_INDEX = 0xFFA052E7u;
inline constexpr uint32_t XQFILESYSTEM_UNMOUNTED = 0x65BFB3B6u;
inline constexpr uint32_t XQFILESYSTEM_OPENING = 0x377D4641u;
inline constexpr uint32_t XQFILESYSTEM_MAGIC = 0x5516C92Bu;

// The container header as stored at offset 0.
struct XQFILESYSTEM_HEADER {
    uint32_t Magic = XQFILESYSTEM_MAGIC;
    uint32_t Reserved = 0;
    uint64_t TotalSize = 0;
    uint64_t SectorSize = 0;
    uint32_t RootCapacity = 4096;
    uint32_t CreationValue = 32;
    XQFILESYSTEM_ENTRY Root{};
    XQFILESYSTEM_ENTRY Free{};
};
static_assert(sizeof(XQFILESYSTEM_HEADER) == 544);

class XQFILESYSTEM : public XQFILEDEVICE {
public:
    XQBASECLASS_DECLARE(XQFILESYSTEM, "XQFILESYSTEM", XQ_UNREFLECTED, XQFILEDEVICE);
    using FOLDER_CACHE = XQFILESYSTEM_FOLDER_CACHE;

    // On the front end (null: XQFILE::Get()) with the system record (null: XQSystem()).
    explicit XQFILESYSTEM(XQFILE* files = nullptr, XQSYSTEM* system = nullptr);
    ~XQFILESYSTEM() override;

    // Mounts the container at containerPath ("PLS:CDN.BIN"; at most 31 characters after the
    // prefix) as the device nameHash. Without the format flag an existing container is opened,
    // repaired when an interruption left it so, and checked; a container that cannot be opened
    // or repaired, or the format flag, gives a new empty one.
    uint32_t Mount(uint32_t nameHash, XQHEAPINTERFACE* heap, const char* containerPath, uint64_t totalSize,
                   uint64_t sectorSize, uint32_t rootCapacity, uint32_t creationValue, bool format, bool checkGeometry,
                   uint64_t folderCacheSize);
    // Records UNMOUNTED, closes the container, clears the cache and frees the table.
    void Unmount();
    void Shutdown() override { Unmount(); }
    // The consistency check of the mounted container; SUCCESS or the first fault found.
    uint32_t Verify();
    bool IsMounted() const { return Table != nullptr; }
    uint64_t GetFreeSpace() override { return Header.Free.Size; }
    uint64_t GetTotalSpace() override { return Header.TotalSize; }
    // Renaming a file onto another file replaces it in one step, so safe saves never delete first.
    bool RenameReplacesTarget() const override { return true; }

    uint32_t* Format_LowLevel(uint32_t* out) override;
    uint32_t* GetFileInfo_LowLevel(uint32_t* out, XQFILE_INFO* info, const char* rest) override;
    uint32_t* GetFolderInfo_LowLevel(uint32_t* out, XQHEAPINTERFACE* heap, const char* rest, XQFILE_INFO** entries,
                                     int32_t* count) override;
    uint32_t* Open_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const char* rest, uint32_t readMode,
                            uint32_t writeMode, uint32_t createMode) override;
    uint32_t* Delete_LowLevel(uint32_t* out, const char* rest) override;
    uint32_t* CreateFolder_LowLevel(uint32_t* out, const char* rest) override;
    uint32_t* Rename_LowLevel(uint32_t* out, const char* oldRest, const char* newRest) override;
    uint32_t* SetDate_LowLevel(uint32_t* out, const char* rest, const int64_t* date) override;
    uint32_t* Read_LowLevel(uint32_t* out, XQFILEHANDLE* handle, void* destination, uint64_t position,
                            uint64_t count) override;
    uint32_t* Write_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const void* source, uint64_t position,
                             uint64_t count) override;

    // ---- used by the folder cache ----
    // The file offset of byte `offset` of the chain starting at `first`; -1 when the chain leaves
    // the data sectors or ends first.
    int64_t ChainOffset(uint32_t first, uint64_t offset);
    // Reads bytes of a chain.
    uint32_t ReadChain(uint32_t first, void* buffer, uint64_t offset, uint64_t size);
    // Reads container bytes at a file offset.
    uint32_t ReadAt(uint64_t offset, void* buffer, uint64_t size);
    // Writes into the chain of the entry the record names, then raises its size and writes it.
    uint32_t WriteFolderEntry(XQFILESYSTEM_ENTRY_REF* ref, const void* data, uint64_t offset, uint64_t size);
    // Stamps the entry with the current time and writes it at its location.
    uint32_t WriteEntry(XQFILESYSTEM_ENTRY_REF* ref);
    // Writes an entry at a location without changing it (copies 32 and 288 into the header image).
    uint32_t WriteEntryAt(int64_t location, const XQFILESYSTEM_ENTRY* entry);
    int64_t Now() const;
    // The number of sectors a chain's walk may take at most, and whether a sector holds data.
    bool IsDataSector(uint64_t sector) const { return sector >= HeaderSectors && sector < DataEnd; }
    uint32_t LongestRun(uint32_t first);
    bool IsValidEntry(const XQFILESYSTEM_ENTRY* entry, bool isFreeEntry) const;

    XQFILE* Files = nullptr;
    XQSYSTEM* System = nullptr;
    XQFILESYSTEM_HEADER Header;
    XQFILEHANDLE Stream;
    XQCRITICAL_SECTION Lock;
    uint32_t* Table = nullptr;
    uint64_t* Dirty = nullptr;
    int32_t DirtyWords = 0;
    int32_t EntriesPerPage = 0;
    uint32_t ParentDevice = 0;
    char ContainerPath[32] = {};
    FOLDER_CACHE Cache;
    uint32_t FirstError = 0;
    uint32_t LastError = 0;
    // Geometry of the mounted container: sectors in the table, header sectors, and the end of
    // the sectors that lie wholly inside the container.
    uint64_t SectorCount = 0;
    uint64_t HeaderSectors = 0;
    uint64_t DataEnd = 0;
    XQHEAPINTERFACE* Heap = nullptr;

private:
    uint32_t Fail(uint32_t code);
    void Record(uint32_t code);
    void FreeTables();
    uint32_t OpenExisting(uint64_t totalSize, uint64_t sectorSize, bool checkGeometry);
    uint32_t Create(uint64_t totalSize, uint64_t sectorSize, uint32_t rootCapacity, uint32_t creationValue);
    uint32_t FormatLocked();
    uint32_t Repair();
    bool SetGeometry(uint64_t totalSize, uint64_t sectorSize);
    bool AllocateTables();
    uint32_t EnsureOpenForRead();
    uint32_t EnsureOpenForWrite();
    void SetLink(uint64_t sector, uint32_t value);
    uint32_t AllocateRun(uint64_t bytes, uint32_t* first, uint32_t* count);
    uint32_t AppendSectors(XQFILESYSTEM_ENTRY* entry, uint64_t count);
    uint32_t FreeChain(uint32_t first, uint32_t* count);
    void SortFreeChain();
    uint32_t FlushSectorTable();
    uint32_t WriteAtOffset(uint64_t offset, const void* data, uint64_t size);
    uint32_t WriteChain(uint32_t* first, const void* data, uint64_t zeroFrom, uint64_t offset, uint64_t size);
    uint32_t CreateEntry(const char* path, uint32_t kind, XQFILESYSTEM_ENTRY_REF* out);
    uint32_t DeleteLocked(const char* path);
    uint32_t RemoveEntry(XQFILESYSTEM_ENTRY_REF* ref);
    uint32_t ReleaseChain(uint32_t first);
    uint32_t ReplaceFile(XQFILESYSTEM_ENTRY_REF* source, const char* targetPath);
    uint32_t WriteFile(XQFILESYSTEM_ENTRY_REF* ref, const void* data, uint64_t offset, uint64_t size);

    // A link from a sector that already belonged to a chain to sectors this change adds: written
    // alone, after every other table page, so that the chain on disk never reaches unwritten links.
    uint32_t attachSector_ = 0;
    uint32_t attachValue_ = 0;
};
