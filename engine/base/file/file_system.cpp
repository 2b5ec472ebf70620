#include "engine/base/file/file_system.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <vector>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/diagnostics/log.h"
#include "engine/base/heap/heap.h"
#include "engine/base/system/system.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("xqfilesystem");
constexpr uint32_t kSuccess = XQFILE_SUCCESS;
constexpr float kNoLimit = FLT_MAX;
constexpr uint64_t kRootLocation = 32;
constexpr uint64_t kFreeLocation = 288;
constexpr uint64_t kTableOffset = 544;

bool ValidSectorSize(uint64_t s) { return s >= 256 && s % 256 == 0; }

uint64_t CeilDiv(uint64_t a, uint64_t b) { return a / b + (a % b != 0 ? 1 : 0); }

size_t NameLength(const char* name) { return strnlen(name, 232); }

bool SameName(const XQFILESYSTEM_ENTRY* a, const XQFILESYSTEM_ENTRY* b) {
    size_t n = NameLength(a->Name);
    return n == NameLength(b->Name) && std::memcmp(a->Name, b->Name, n) == 0;
}

// The word of a check result, for the log.
const char* CheckWord(uint32_t code) {
    static const struct {
        uint32_t code;
        const char* word;
    } kWords[] = {
        {XQFILESYSTEM_HEADER_MISMATCH, "HEADER_MISMATCH"},
        {XQFILESYSTEM_SIZE_MISMATCH_TOTAL, "FILESYSTEM_SIZE_MISMATCH"},
        {XQFILESYSTEM_INVALID_SECTOR_SIZE, "INVALID_SECTOR_SIZE"},
        {XQFILESYSTEM_INVALID_FREE_ENTRY, "INVALID_FREE_ENTRY"},
        {XQFILESYSTEM_INVALID_ROOT_FOLDER, "INVALID_ROOT_FOLDER"},
        {XQFILESYSTEM_SECTOR_TABLE_MISMATCH, "SECTOR_TABLE_MISMATCH"},
        {XQFILESYSTEM_INVALID_RESERVED_SECTORS, "INVALID_RESERVED_SECTORS"},
        {XQFILESYSTEM_INVALID_SECTOR, "INVALID_SECTOR"},
        {XQFILESYSTEM_INFINITE_LOOP_SECTOR, "INFINITE_LOOP_SECTOR"},
        {XQFILESYSTEM_CORRUPT, "CORRUPT"},
        {XQFILESYSTEM_CHAIN_LOOP, "CHAIN_LOOP"},
        {XQFILESYSTEM_FREE_HEAD_NOT_START, "FREE_HEAD_NOT_CHAIN_START"},
        {XQFILESYSTEM_INVALID_FILE_ENTRY, "INVALID_FILE_ENTRY"},
        {XQFILESYSTEM_EMPTY_FILE_WITH_SECTORS, "EMPTY_FILE_WITH_SECTORS"},
        {XQFILESYSTEM_SECTOR_OWNER_MISMATCH, "SECTOR_OWNER_MISMATCH"},
        {XQFILESYSTEM_SIZE_MISMATCH, "SIZE_MISMATCH"},
        {XQFILESYSTEM_ORPHANED_SECTORS, "ORPHANED_SECTORS"},
        {XQFILE_OUT_OF_MEMORY, "OUT_OF_MEMORY"},
    };
    for (const auto& w : kWords)
        if (w.code == code) return w.word;
    return nullptr;
}

void LogCheckFailure(const char* path, uint32_t code) {
    if (XQLog_IsEnabled() == 0) return;
    const char* word = CheckWord(code);
    XQFORMAT_ARGUMENTS<2> list{
        XQFORMAT_ARGUMENT{&path, XQFormat_String8},
        word != nullptr ? XQFORMAT_ARGUMENT{&word, XQFormat_String8} : XQFORMAT_ARGUMENT{&code, XQFormat_NameHash}};
    XQLog_Print("xqfilesystem", "XQFileSystem_OpenExisting", __LINE__, "XQFILESYSTEM",
                u"{0}: the check failed with {1}; the container is formatted anew", list.List());
}

// Checks that fail before any file can be trusted: no repair is tried after them.
bool IsStructural(uint32_t code) {
    switch (code) {
        case XQFILESYSTEM_HEADER_MISMATCH:
        case XQFILESYSTEM_SIZE_MISMATCH_TOTAL:
        case XQFILESYSTEM_INVALID_SECTOR_SIZE:
        case XQFILESYSTEM_INVALID_ROOT_FOLDER:
        case XQFILESYSTEM_SECTOR_TABLE_MISMATCH:
        case XQFILESYSTEM_INVALID_RESERVED_SECTORS:
        case XQFILE_OUT_OF_MEMORY:
            return true;
        default:
            return false;
    }
}

// A valid new name: 1 to 232 name characters, and not a path step.
bool ValidNewName(const XQFILEDEVICE* device, const char* name, size_t length) {
    if (length == 0 || length > 232) return false;
    if ((length == 1 && name[0] == '.') || (length == 2 && name[0] == '.' && name[1] == '.')) return false;
    for (size_t i = 0; i < length; ++i)
        if (!device->IsValidNameChar(name[i])) return false;
    return true;
}

struct LOCK_SCOPE {
    explicit LOCK_SCOPE(XQCRITICAL_SECTION* lock) : lock_(lock) { XQCriticalSection_Enter(lock_); }
    ~LOCK_SCOPE() { XQCriticalSection_Leave(lock_); }
    XQCRITICAL_SECTION* lock_;
};

uint32_t* Answer(uint32_t* out, uint32_t code) {
    *out = code;
    return out;
}

}  // namespace

XQFILESYSTEM::XQFILESYSTEM(XQFILE* files, XQSYSTEM* system)
    : Files(files != nullptr ? files : XQFILE::Get()), System(system != nullptr ? system : XQSystem()) {
    XQCriticalSection_Init(&Lock, 1);
    Cache.Device = this;
}

XQFILESYSTEM::~XQFILESYSTEM() {
    if (Next != this) XQFILE::UnregisterDevice(this);
    Unmount();
    Cache.Deinit(XQFILESYSTEM_UNMOUNTED);
    XQCriticalSection_Destroy(&Lock);
}

int64_t XQFILESYSTEM::Now() const {
    XQDATE now = 0;
    System->GetCurrentTime(&now);
    return now;
}

void XQFILESYSTEM::Record(uint32_t code) {
    if (FirstError == 0) FirstError = code;
    LastError = code;
}

void XQFILESYSTEM::FreeTables() {
    if (Table != nullptr) XQHeap_FreeIn(Heap, Table, kFileHash, __LINE__);
    if (Dirty != nullptr) XQHeap_FreeIn(Heap, Dirty, kFileHash, __LINE__);
    Table = nullptr;
    Dirty = nullptr;
    attachSector_ = attachValue_ = 0;
}

uint32_t XQFILESYSTEM::Fail(uint32_t code) {
    Record(code);
    Stream.Close();
    XQFolderCache_Clear(&Cache);
    FreeTables();
    return LastError;
}

void XQFILESYSTEM::Unmount() {
    LOCK_SCOPE scope(&Lock);
    Fail(XQFILESYSTEM_UNMOUNTED);
}

bool XQFILESYSTEM::SetGeometry(uint64_t totalSize, uint64_t sectorSize) {
    if (!ValidSectorSize(sectorSize) || totalSize == 0) return false;
    uint64_t n = CeilDiv(totalSize, sectorSize);
    if (n > 0xFFFFFFFFull) return false;
    SectorCount = n;
    HeaderSectors = CeilDiv(kTableOffset + 4 * n, sectorSize);
    DataEnd = totalSize / sectorSize;  // a last sector cut by the end holds no data
    EntriesPerPage = static_cast<int32_t>(sectorSize / 4);
    uint64_t pages = CeilDiv(n, sectorSize / 4);
    DirtyWords = static_cast<int32_t>(CeilDiv(pages, 64));
    return true;
}

bool XQFILESYSTEM::AllocateTables() {
    FreeTables();
    Table =
        static_cast<uint32_t*>(XQHeap_Allocate(Heap, SectorCount * 4, 16, XQHEAP_FLAG_ZERO, kFileHash, __LINE__, 0));
    Dirty = static_cast<uint64_t*>(
        XQHeap_Allocate(Heap, static_cast<uint64_t>(DirtyWords) * 8 + 8, 16, XQHEAP_FLAG_ZERO, kFileHash, __LINE__, 0));
    if (Table == nullptr || Dirty == nullptr) {
        FreeTables();
        return false;
    }
    return true;
}

bool XQFILESYSTEM::IsValidEntry(const XQFILESYSTEM_ENTRY* e, bool isFreeEntry) const {
    if (e->Kind != XQFILE_ENTRY_FILE && e->Kind != XQFILE_ENTRY_FOLDER) return false;
    if (e->Size != 0 && e->FirstSector == 0) return false;
    if (e->Size >= Header.TotalSize) return false;
    if (e->Kind == XQFILE_ENTRY_FOLDER && e->Size % 256 != 0) return false;
    if (isFreeEntry && e->Size % Header.SectorSize != 0) return false;
    if (e->FirstSector != 0 && !IsDataSector(e->FirstSector)) return false;
    size_t length = NameLength(e->Name);
    if (length == 1 && (e->Name[0] == '/' || e->Name[0] == ' ')) return true;
    if (length == 0) return false;
    for (size_t i = 0; i < length; ++i)
        if (!IsValidNameChar(e->Name[i])) return false;
    return true;
}

// ---- the container stream ----------------------------------------------------------------------

uint32_t XQFILESYSTEM::EnsureOpenForRead() {
    if (Stream.IsOpen() && Stream.ReadMode == XQFILE_READ) return kSuccess;
    Stream.Close();
    uint32_t code = kSuccess;
    Files->Open(&code, ParentDevice, &Stream, ContainerPath, XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE);
    if (code != kSuccess) Stream.Close();
    return code;
}

uint32_t XQFILESYSTEM::EnsureOpenForWrite() {
    if (Stream.IsOpen() && Stream.WriteMode == XQFILE_WRITE) return kSuccess;
    Stream.Close();
    uint32_t code = kSuccess;
    Files->Open(&code, ParentDevice, &Stream, ContainerPath, XQFILE_NO_READ, XQFILE_WRITE, XQFILE_NO_CREATE);
    if (code != kSuccess) Stream.Close();
    return code;
}

uint32_t XQFILESYSTEM::ReadAt(uint64_t offset, void* buffer, uint64_t size) {
    if (!(Stream.IsOpen() && Stream.ReadMode == XQFILE_READ)) {
        uint32_t opened = EnsureOpenForRead();
        if (opened != kSuccess) return opened;
    }
    if (offset > Header.TotalSize || size > Header.TotalSize - offset) return XQFILE_EOF;
    uint32_t code = kSuccess;
    uint64_t done = 0;
    Stream.Read(&code, buffer, offset, size, &done, kNoLimit);
    return code;
}

uint32_t XQFILESYSTEM::WriteAtOffset(uint64_t offset, const void* data, uint64_t size) {
    uint32_t code = EnsureOpenForWrite();
    if (code != kSuccess) return code;
    uint64_t done = 0;
    Stream.Write(&code, data, offset, size, &done, kNoLimit);
    return code;
}

// ---- mount, check, repair, format ----------------------------------------------------------------

uint32_t XQFILESYSTEM::Mount(uint32_t nameHash, XQHEAPINTERFACE* heap, const char* containerPath, uint64_t totalSize,
                             uint64_t sectorSize, uint32_t rootCapacity, uint32_t creationValue, bool format,
                             bool checkGeometry, uint64_t folderCacheSize) {
    LOCK_SCOPE scope(&Lock);
    if (Table != nullptr || Dirty != nullptr) return XQFILESYSTEM_ALREADY_INITIALIZED;
    NameHash = nameHash;
    Heap = heap != nullptr ? heap : get_global_heap();
    if (!ValidSectorSize(sectorSize)) return Fail(XQFILESYSTEM_INVALID_SECTOR_SIZE);
    if (containerPath == nullptr) return Fail(XQFILE_NO_DEVICE);
    const char* rest = containerPath;
    uint32_t parent = Files->ParseDevicePrefix(containerPath, &rest);
    if (std::strlen(rest) > 31 || rest[0] == 0) return Fail(XQFILE_INVALID_NAME);
    std::memset(ContainerPath, 0, sizeof ContainerPath);
    std::memcpy(ContainerPath, rest, std::strlen(rest));
    ParentDevice = parent;
    if (parent == 0 || parent == nameHash || !Files->IsDeviceRegistered(parent)) return Fail(XQFILE_NO_DEVICE);
    if (Cache.Heap == nullptr) {
        uint32_t code = Cache.Init(Heap, folderCacheSize);
        if (code != kSuccess) return Fail(code);
    }
    if (!format && OpenExisting(totalSize, sectorSize, checkGeometry) == kSuccess) return kSuccess;
    return Create(totalSize, sectorSize, rootCapacity, creationValue);
}

uint32_t XQFILESYSTEM::OpenExisting(uint64_t totalSize, uint64_t sectorSize, bool checkGeometry) {
    Record(XQFILESYSTEM_OPENING);
    Stream.Close();
    XQFolderCache_Clear(&Cache);
    FreeTables();
    uint32_t code = EnsureOpenForRead();
    if (code != kSuccess) return Fail(code);
    uint64_t fileSize = Stream.GetSize();
    if (checkGeometry && fileSize != totalSize) return Fail(XQFILESYSTEM_FILE_SIZE_DIFFERS);
    if (fileSize < sizeof Header) return Fail(XQFILESYSTEM_INVALID_HEADER);
    uint64_t done = 0;
    Stream.Read(&code, &Header, 0, sizeof Header, &done, kNoLimit);
    if (code != kSuccess) return Fail(code);
    if (Header.Magic != XQFILESYSTEM_MAGIC) return Fail(XQFILESYSTEM_INVALID_HEADER);
    if (Header.TotalSize != fileSize) return Fail(XQFILESYSTEM_INVALID_TOTAL_SIZE);
    if (!ValidSectorSize(Header.SectorSize)) return Fail(XQFILESYSTEM_INVALID_SECTOR_SIZE);
    if (checkGeometry && Header.SectorSize != sectorSize) return Fail(XQFILESYSTEM_SECTOR_SIZE_DIFFERS);
    if (Header.SectorSize > Header.TotalSize / 3) return Fail(XQFILESYSTEM_INVALID_SECTOR_SIZE);
    if (!SetGeometry(Header.TotalSize, Header.SectorSize) || HeaderSectors * Header.SectorSize > Header.TotalSize)
        return Fail(XQFILESYSTEM_INVALID_TOTAL_SIZE);
    if (!AllocateTables()) return Fail(XQFILE_OUT_OF_MEMORY);
    code = ReadAt(kTableOffset, Table, SectorCount * 4);
    if (code != kSuccess) return Fail(code);
    code = Verify();
    if (code != kSuccess && !IsStructural(code) && Repair() == kSuccess) code = Verify();
    if (code != kSuccess) {
        LogCheckFailure(ContainerPath, code);
        return Fail(code);
    }
    return kSuccess;
}

uint32_t XQFILESYSTEM::Verify() {
    LOCK_SCOPE scope(&Lock);
    if (Table == nullptr) return XQFILE_NO_DEVICE;
    uint32_t code = EnsureOpenForRead();
    if (code != kSuccess) return code;
    XQFILESYSTEM_HEADER stored;
    code = ReadAt(0, &stored, sizeof stored);
    if (code != kSuccess) return code;
    if (std::memcmp(&stored, &Header, sizeof stored) != 0) return XQFILESYSTEM_HEADER_MISMATCH;
    if (Stream.GetSize() != Header.TotalSize) return XQFILESYSTEM_SIZE_MISMATCH_TOTAL;
    const uint64_t s = Header.SectorSize;
    if (s == 0 || s > Header.TotalSize / 3) return XQFILESYSTEM_INVALID_SECTOR_SIZE;
    if (!IsValidEntry(&Header.Free, true)) return XQFILESYSTEM_INVALID_FREE_ENTRY;
    if (!IsValidEntry(&Header.Root, false) || Header.Root.Kind != XQFILE_ENTRY_FOLDER)
        return XQFILESYSTEM_INVALID_ROOT_FOLDER;

    const uint64_t n = SectorCount;
    std::vector<uint32_t> stored32(n);
    code = ReadAt(kTableOffset, stored32.data(), n * 4);
    if (code != kSuccess) return code;
    if (std::memcmp(stored32.data(), Table, n * 4) != 0) return XQFILESYSTEM_SECTOR_TABLE_MISMATCH;
    for (uint64_t k = 0; k < n; ++k)
        if (!IsDataSector(k) && Table[k] != 0) return XQFILESYSTEM_INVALID_RESERVED_SECTORS;

    // Ownership: every chain start marks the sectors of its chain.
    std::vector<uint32_t>& marks = stored32;
    std::fill(marks.begin(), marks.end(), 0u);
    for (uint64_t i = HeaderSectors; i < DataEnd; ++i) {
        if (marks[i] != 0) continue;
        const uint32_t next = Table[i];
        if (next == 0) {
            marks[i] = static_cast<uint32_t>(i);
            continue;
        }
        if (!IsDataSector(next)) return XQFILESYSTEM_INVALID_SECTOR;
        if (next == i) return XQFILESYSTEM_INFINITE_LOOP_SECTOR;
        uint32_t absorbed = 0;
        for (uint64_t at = i; at != 0; at = Table[at]) {
            if (!IsDataSector(at)) return XQFILESYSTEM_CORRUPT;
            if (marks[at] == i) return XQFILESYSTEM_CHAIN_LOOP;
            // Reaching the start of a chain seen before (a chain that continues in lower sectors)
            // takes that chain over; reaching the middle of one means two chains share sectors.
            if (marks[at] != 0 && marks[at] != absorbed) {
                if (marks[at] != at || absorbed != 0) return XQFILESYSTEM_SECTOR_OWNER_MISMATCH;
                absorbed = marks[at];
            }
            marks[at] = static_cast<uint32_t>(i);
        }
    }
    if (Header.Free.FirstSector != 0) {
        if (marks[Header.Free.FirstSector] != Header.Free.FirstSector) return XQFILESYSTEM_FREE_HEAD_NOT_START;
        marks[Header.Free.FirstSector] = 0;
    }

    // Every entry of the tree must own exactly its chain.
    auto checkChain = [&](const XQFILESYSTEM_ENTRY& e) -> uint32_t {
        const bool isFile = e.Kind == XQFILE_ENTRY_FILE;
        if (e.FirstSector == 0) return kSuccess;  // size 0 here: a valid entry with a size has sectors
        if (e.Size == 0 && isFile) return XQFILESYSTEM_EMPTY_FILE_WITH_SECTORS;
        uint64_t count = 0;
        for (uint64_t at = e.FirstSector; at != 0; at = Table[at]) {
            if (!IsDataSector(at)) return XQFILESYSTEM_CORRUPT;
            if (marks[at] != e.FirstSector) return XQFILESYSTEM_SECTOR_OWNER_MISMATCH;
            marks[at] = 0;
            ++count;
        }
        if (count * s < e.Size) return XQFILESYSTEM_SIZE_MISMATCH;
        if (isFile && e.Size < (count - 1) * s) return XQFILESYSTEM_SIZE_MISMATCH;
        return kSuccess;
    };
    code = checkChain(Header.Root);
    if (code != kSuccess) return code;
    std::vector<XQFILESYSTEM_ENTRY> pending{Header.Root};
    std::vector<uint8_t> folder;
    while (!pending.empty()) {
        XQFILESYSTEM_ENTRY f = pending.back();
        pending.pop_back();
        if (f.Size == 0) continue;
        folder.resize(f.Size);
        code = ReadChain(f.FirstSector, folder.data(), 0, f.Size);
        if (code != kSuccess) return code;
        for (uint64_t at = 0; at < f.Size; at += 256) {
            XQFILESYSTEM_ENTRY e;
            std::memcpy(&e, folder.data() + at, 256);
            if (!IsValidEntry(&e, false)) return XQFILESYSTEM_INVALID_FILE_ENTRY;
            code = checkChain(e);
            if (code != kSuccess) return code;
            if (e.Kind == XQFILE_ENTRY_FOLDER) pending.push_back(e);
        }
    }
    for (uint64_t i = HeaderSectors; i < DataEnd; ++i)
        if (marks[i] == i) return XQFILESYSTEM_ORPHANED_SECTORS;
    code = XQFolderCache_Reset(&Cache);
    return code;
}

uint32_t XQFILESYSTEM::Repair() {
    const uint64_t s = Header.SectorSize;
    if (!IsValidEntry(&Header.Root, false) || Header.Root.Kind != XQFILE_ENTRY_FOLDER)
        return XQFILESYSTEM_INVALID_ROOT_FOLDER;
    std::vector<uint8_t> claimed(SectorCount, 0);
    // Claims the sectors an entry reaches: a file keeps the sectors its size needs (what follows
    // was being added when the change stopped), a folder its whole chain.
    auto claim = [&](const XQFILESYSTEM_ENTRY& e) -> uint32_t {
        if (e.FirstSector == 0) return kSuccess;
        const bool isFile = e.Kind == XQFILE_ENTRY_FILE;
        uint64_t need = isFile ? CeilDiv(e.Size, s) : SectorCount;
        if (need == 0) return XQFILESYSTEM_EMPTY_FILE_WITH_SECTORS;
        uint64_t count = 0;
        uint64_t at = e.FirstSector;
        for (;;) {
            if (!IsDataSector(at) || claimed[at] != 0) return XQFILESYSTEM_SECTOR_OWNER_MISMATCH;
            claimed[at] = 1;
            ++count;
            if (count == need) {
                if (Table[at] != 0) SetLink(at, 0);
                break;
            }
            if (Table[at] == 0) break;
            at = Table[at];
        }
        if (count * s < e.Size) return XQFILESYSTEM_SIZE_MISMATCH;
        return kSuccess;
    };
    uint32_t code = claim(Header.Root);
    if (code != kSuccess) return code;
    struct FOLDER {
        XQFILESYSTEM_ENTRY entry;
        int64_t location;
    };
    std::vector<FOLDER> pending{{Header.Root, static_cast<int64_t>(kRootLocation)}};
    std::vector<uint8_t> bytes;
    while (!pending.empty()) {
        FOLDER f = pending.back();
        pending.pop_back();
        uint64_t count = f.entry.Size / 256;
        if (count == 0) continue;
        bytes.resize(f.entry.Size);
        code = ReadChain(f.entry.FirstSector, bytes.data(), 0, f.entry.Size);
        if (code != kSuccess) return code;
        auto at = [&](uint64_t i) { return reinterpret_cast<XQFILESYSTEM_ENTRY*>(bytes.data() + i * 256); };
        // A delete that stopped after copying the folder's last entry over the deleted one
        // leaves that entry twice: the last copy goes.
        if (count >= 2) {
            const XQFILESYSTEM_ENTRY* last = at(count - 1);
            for (uint64_t i = 0; i + 1 < count; ++i) {
                const XQFILESYSTEM_ENTRY* e = at(i);
                if (SameName(e, last) && e->Kind == last->Kind && e->Size == last->Size &&
                    e->FirstSector == last->FirstSector) {
                    f.entry.Size -= 256;
                    code = WriteEntryAt(f.location, &f.entry);
                    if (code != kSuccess) return code;
                    --count;
                    break;
                }
            }
        }
        for (uint64_t i = 0; i < count; ++i) {
            const XQFILESYSTEM_ENTRY* e = at(i);
            if (!IsValidEntry(e, false)) return XQFILESYSTEM_INVALID_FILE_ENTRY;
            for (uint64_t j = 0; j < i; ++j)
                if (SameName(at(j), e)) return XQFILESYSTEM_INVALID_FILE_ENTRY;
            code = claim(*e);
            if (code != kSuccess) return code;
            if (e->Kind == XQFILE_ENTRY_FOLDER) {
                int64_t location = ChainOffset(f.entry.FirstSector, i * 256);
                if (location < 0) return XQFILESYSTEM_CORRUPT;
                pending.push_back({*e, location});
            }
        }
    }
    // Everything no entry reaches is free, in ascending order.
    uint32_t head = 0, previous = 0;
    uint64_t freeCount = 0;
    for (uint64_t k = HeaderSectors; k < DataEnd; ++k) {
        if (claimed[k] != 0) continue;
        if (previous == 0)
            head = static_cast<uint32_t>(k);
        else
            SetLink(previous, static_cast<uint32_t>(k));
        previous = static_cast<uint32_t>(k);
        ++freeCount;
    }
    if (previous != 0) SetLink(previous, 0);
    Header.Free.FirstSector = head;
    Header.Free.Size = freeCount * s;
    code = FlushSectorTable();
    if (code == kSuccess) code = WriteEntryAt(static_cast<int64_t>(kFreeLocation), &Header.Free);
    uint32_t reopened = EnsureOpenForRead();
    return code != kSuccess ? code : reopened;
}

uint32_t XQFILESYSTEM::Create(uint64_t totalSize, uint64_t sectorSize, uint32_t rootCapacity, uint32_t creationValue) {
    Header = XQFILESYSTEM_HEADER{};
    Header.TotalSize = totalSize;
    Header.SectorSize = sectorSize;
    Header.RootCapacity = rootCapacity;
    Header.CreationValue = creationValue;
    if (!ValidSectorSize(sectorSize) || sectorSize > totalSize / 3) return Fail(XQFILESYSTEM_INVALID_SECTOR_SIZE);
    if (!SetGeometry(totalSize, sectorSize)) return Fail(XQFILESYSTEM_INVALID_TOTAL_SIZE);
    uint64_t rootSectors = CeilDiv(256ull * rootCapacity, sectorSize);
    if (totalSize < (HeaderSectors + rootSectors) * sectorSize) return Fail(XQFILESYSTEM_INVALID_TOTAL_SIZE);
    if (!AllocateTables()) return Fail(XQFILE_OUT_OF_MEMORY);
    return FormatLocked();
}

uint32_t* XQFILESYSTEM::Format_LowLevel(uint32_t* out) {
    LOCK_SCOPE scope(&Lock);
    return Answer(out, FormatLocked());
}

uint32_t XQFILESYSTEM::FormatLocked() {
    if (Table == nullptr) return XQFILE_NO_DEVICE;
    Stream.Close();
    XQFolderCache_Clear(&Cache);
    const uint64_t s = Header.SectorSize;
    const uint64_t total = Header.TotalSize;
    if (!ValidSectorSize(s) || s > total / 3) return Fail(XQFILESYSTEM_INVALID_SECTOR_SIZE);
    uint64_t rootSectors = CeilDiv(256ull * Header.RootCapacity, s);
    if (total < (HeaderSectors + rootSectors) * s) return Fail(XQFILESYSTEM_INVALID_TOTAL_SIZE);
    // The new container is written beside the old one and replaces it in one rename when complete.
    uint32_t code = kSuccess;
    Files->Open(&code, ParentDevice, &Stream, ContainerPath, XQFILE_NO_READ, XQFILE_WRITE, XQFILE_CREATE_NEW_ALWAYS);
    if (code != kSuccess) {
        Stream.Close();
        return Fail(code);
    }
    const int64_t now = Now();
    Header.Magic = XQFILESYSTEM_MAGIC;
    Header.Root = XQFILESYSTEM_ENTRY{};
    Header.Root.Name[0] = '/';
    Header.Root.Kind = XQFILE_ENTRY_FOLDER;
    Header.Root.Time = now;
    Header.Free = XQFILESYSTEM_ENTRY{};
    Header.Free.Name[0] = ' ';
    Header.Free.Kind = XQFILE_ENTRY_FILE;
    Header.Free.Time = now;
    Header.Free.FirstSector = HeaderSectors < DataEnd ? static_cast<uint32_t>(HeaderSectors) : 0;
    Header.Free.Size = (DataEnd - HeaderSectors) * s;
    std::memset(Table, 0, SectorCount * 4);
    for (uint64_t k = HeaderSectors; k + 1 < DataEnd; ++k) Table[k] = static_cast<uint32_t>(k + 1);
    std::memset(Dirty, 0, static_cast<uint64_t>(DirtyWords) * 8 + 8);
    attachSector_ = attachValue_ = 0;
    code = AppendSectors(&Header.Root, rootSectors);
    if (code == kSuccess) {
        uint64_t done = 0;
        Stream.Write(&code, &Header, 0, sizeof Header, &done, kNoLimit);
        if (code == kSuccess) Stream.Write(&code, Table, kTableOffset, SectorCount * 4, &done, kNoLimit);
        const uint8_t zero = 0;
        if (code == kSuccess) Stream.Write(&code, &zero, total - 1, 1, &done, kNoLimit);
    }
    if (code != kSuccess) {
        // The old container keeps its bytes; the unfinished new one goes.
        char temp[40];
        std::memcpy(temp, ContainerPath, sizeof ContainerPath);
        std::strcat(temp, ".$");
        Stream.Close();
        uint32_t ignored = 0;
        Files->Delete(&ignored, ParentDevice, temp);
        return Fail(code);
    }
    std::memset(Dirty, 0, static_cast<uint64_t>(DirtyWords) * 8 + 8);
    Stream.Close(&code);
    if (code != kSuccess) return Fail(code);
    Files->Truncate(&code, ParentDevice, ContainerPath, total);
    if (code != kSuccess) return Fail(code);
    code = EnsureOpenForRead();
    if (code != kSuccess) return Fail(code);
    code = XQFolderCache_Reset(&Cache);
    if (code != kSuccess) return Fail(code);
    return kSuccess;
}

// ---- sectors and chains ---------------------------------------------------------------------------

void XQFILESYSTEM::SetLink(uint64_t sector, uint32_t value) {
    if (sector >= SectorCount || Table[sector] == value) return;
    Table[sector] = value;
    uint64_t page = sector / static_cast<uint64_t>(EntriesPerPage);
    Dirty[page / 64] |= 1ull << (page % 64);
}

int64_t XQFILESYSTEM::ChainOffset(uint32_t first, uint64_t offset) {
    if (Table == nullptr) return -1;
    const uint64_t s = Header.SectorSize;
    uint64_t at = first;
    for (uint64_t steps = offset / s; steps > 0; --steps) {
        if (!IsDataSector(at)) return -1;
        at = Table[at];
    }
    if (!IsDataSector(at)) return -1;
    return static_cast<int64_t>(at * s + offset % s);
}

uint32_t XQFILESYSTEM::LongestRun(uint32_t first) {
    uint32_t best = 0, run = 0;
    uint64_t guard = SectorCount;
    for (uint64_t at = first; IsDataSector(at) && guard-- > 0; at = Table[at]) {
        ++run;
        if (run > best) best = run;
        if (Table[at] != at + 1) run = 0;
    }
    return best;
}

uint32_t XQFILESYSTEM::ReadChain(uint32_t first, void* buffer, uint64_t offset, uint64_t size) {
    if (Table == nullptr) return XQFILE_NO_DEVICE;
    const uint64_t s = Header.SectorSize;
    uint64_t at = first;
    for (uint64_t steps = offset / s; steps > 0; --steps) {
        if (!IsDataSector(at)) return XQFILESYSTEM_CORRUPT;
        at = Table[at];
    }
    uint64_t inner = offset % s;
    uint8_t* out = static_cast<uint8_t*>(buffer);
    while (size > 0) {
        if (!IsDataSector(at)) return XQFILESYSTEM_CORRUPT;
        uint64_t start = at, sectors = 1;
        while (sectors * s < inner + size && Table[at] == at + 1 && IsDataSector(at + 1)) {
            ++at;
            ++sectors;
        }
        uint64_t n = std::min(sectors * s - inner, size);
        uint32_t code = ReadAt(start * s + inner, out, n);
        if (code != kSuccess) return code;
        out += n;
        size -= n;
        inner = 0;
        at = Table[at];
    }
    return kSuccess;
}

uint32_t XQFILESYSTEM::AllocateRun(uint64_t bytes, uint32_t* first, uint32_t* count) {
    *first = 0;
    *count = 0;
    const uint64_t s = Header.SectorSize;
    uint64_t wanted = std::max<uint64_t>(1, CeilDiv(bytes, s));
    uint64_t bestFirst = 0, bestCount = 0, bestPrevious = 0, bestLast = 0;
    uint64_t previous = 0;
    uint64_t guard = SectorCount;
    for (uint64_t at = Header.Free.FirstSector; IsDataSector(at) && guard-- > 0;) {
        uint64_t runFirst = at, runPrevious = previous, length = 1;
        while (length < wanted && Table[at] == at + 1 && IsDataSector(at + 1)) {
            ++at;
            ++length;
        }
        if (length > bestCount) {
            bestFirst = runFirst;
            bestCount = length;
            bestPrevious = runPrevious;
            bestLast = at;
        }
        if (length >= wanted) break;
        previous = at;
        at = Table[at];
    }
    if (bestCount == 0) return XQFILESYSTEM_NO_SPACE;
    uint32_t after = Table[bestLast];
    if (bestPrevious == 0)
        Header.Free.FirstSector = after;
    else
        SetLink(bestPrevious, after);
    SetLink(bestLast, 0);
    Header.Free.Size -= std::min(Header.Free.Size, bestCount * s);
    *first = static_cast<uint32_t>(bestFirst);
    *count = static_cast<uint32_t>(bestCount);
    return kSuccess;
}

uint32_t XQFILESYSTEM::AppendSectors(XQFILESYSTEM_ENTRY* entry, uint64_t count) {
    if (entry == nullptr) return XQFILESYSTEM_NO_FILE_ENTRY;
    uint64_t last = 0;
    uint64_t guard = SectorCount;
    for (uint64_t at = entry->FirstSector; IsDataSector(at) && guard-- > 0; at = Table[at]) last = at;
    for (; count > 0; --count) {
        uint32_t taken = Header.Free.FirstSector;
        if (!IsDataSector(taken)) {
            Header.Free.FirstSector = 0;
            Header.Free.Size = 0;
            return XQFILESYSTEM_DISK_FULL;
        }
        Header.Free.FirstSector = Table[taken];
        SetLink(taken, 0);
        if (last == 0)
            entry->FirstSector = taken;
        else
            SetLink(last, taken);
        last = taken;
        Header.Free.Size -= std::min(Header.Free.Size, Header.SectorSize);
    }
    return kSuccess;
}

uint32_t XQFILESYSTEM::FreeChain(uint32_t first, uint32_t* count) {
    *count = 0;
    if (!IsDataSector(first)) return XQFILESYSTEM_INVALID_SECTOR;
    std::vector<uint32_t> sectors;
    uint64_t guard = SectorCount;
    for (uint64_t at = first; IsDataSector(at) && guard-- > 0; at = Table[at])
        sectors.push_back(static_cast<uint32_t>(at));
    std::sort(sectors.begin(), sectors.end());
    sectors.erase(std::unique(sectors.begin(), sectors.end()), sectors.end());
    // Merged into the free chain, which stays in ascending order so allocations stay contiguous.
    uint64_t previous = 0;
    uint64_t at = Header.Free.FirstSector;
    guard = SectorCount;
    for (uint32_t sector : sectors) {
        while (IsDataSector(at) && at < sector && guard-- > 0) {
            previous = at;
            at = Table[at];
        }
        if (previous == 0)
            Header.Free.FirstSector = sector;
        else
            SetLink(previous, sector);
        SetLink(sector, IsDataSector(at) ? static_cast<uint32_t>(at) : 0);
        previous = sector;
    }
    *count = static_cast<uint32_t>(sectors.size());
    return kSuccess;
}

uint32_t XQFILESYSTEM::FlushSectorTable() {
    uint32_t result = kSuccess;
    const uint64_t perPage = static_cast<uint64_t>(EntriesPerPage);
    const uint64_t pages = CeilDiv(SectorCount, perPage);
    // The link that attaches new sectors to a chain goes last, alone: until it is written, the
    // chain on disk ends where it ended before.
    uint32_t attached = 0;
    if (attachSector_ != 0 && attachSector_ < SectorCount) {
        attached = Table[attachSector_];
        Table[attachSector_] = 0;
    }
    uint64_t page = 0;
    while (page < pages) {
        if ((Dirty[page / 64] & (1ull << (page % 64))) == 0) {
            ++page;
            continue;
        }
        uint64_t end = page;
        while (end < pages && (Dirty[end / 64] & (1ull << (end % 64))) != 0) ++end;
        uint64_t firstEntry = page * perPage;
        uint64_t endEntry = std::min(end * perPage, SectorCount);
        uint32_t code = WriteAtOffset(kTableOffset + 4 * firstEntry, Table + firstEntry, 4 * (endEntry - firstEntry));
        if (code == kSuccess) {
            for (uint64_t p = page; p < end; ++p) Dirty[p / 64] &= ~(1ull << (p % 64));
        } else if (result == kSuccess) {
            result = code;
        }
        page = end;
    }
    if (attachSector_ != 0 && attachSector_ < SectorCount) {
        Table[attachSector_] = attached;
        uint32_t code = result == kSuccess ? WriteAtOffset(kTableOffset + 4ull * attachSector_, &attached, 4) : result;
        if (code != kSuccess) {
            uint64_t p = attachSector_ / perPage;
            Dirty[p / 64] |= 1ull << (p % 64);
            if (result == kSuccess) result = code;
        }
    }
    attachSector_ = attachValue_ = 0;
    return result;
}

uint32_t XQFILESYSTEM::WriteChain(uint32_t* first, const void* data, uint64_t zeroFrom, uint64_t offset,
                                  uint64_t size) {
    static const uint8_t kZeros[4096] = {};
    const uint64_t s = Header.SectorSize;
    const uint64_t end = offset + size;
    const uint32_t oldFirst = *first;
    uint64_t oldLast = 0;
    struct RUN {
        uint32_t first, count;
    };
    std::vector<RUN> runs;
    uint64_t at = *first, previous = 0, index = 0;
    uint32_t code = kSuccess;
    // Makes `at` a sector, allocating a run for what is left when the chain has ended.
    auto ensure = [&]() -> uint32_t {
        if (at != 0) return kSuccess;
        uint32_t runFirst = 0, runCount = 0;
        AllocateRun(end - std::min(end, index * s), &runFirst, &runCount);
        if (runCount == 0) return XQFILESYSTEM_NO_SPACE;
        if (runs.empty()) oldLast = previous;
        runs.push_back({runFirst, runCount});
        if (previous == 0) {
            *first = runFirst;
        } else {
            SetLink(previous, runFirst);
            if (runs.size() == 1) {
                attachSector_ = static_cast<uint32_t>(previous);
                attachValue_ = runFirst;
            }
        }
        at = runFirst;
        return kSuccess;
    };
    const uint64_t start = std::min(zeroFrom, offset);
    for (uint64_t skip = start / s; index < skip && code == kSuccess; ++index) {
        code = ensure();
        if (code != kSuccess) break;
        if (!IsDataSector(at)) {
            code = XQFILESYSTEM_CORRUPT;
            break;
        }
        previous = at;
        at = Table[at];
    }
    uint64_t position = start;
    uint64_t inner = start % s;
    while (code == kSuccess && position < end) {
        code = ensure();
        if (code != kSuccess) break;
        if (!IsDataSector(at)) {
            code = XQFILESYSTEM_CORRUPT;
            break;
        }
        uint64_t spanFirst = at, sectors = 1;
        while (sectors * s < inner + (end - position) && Table[at] == at + 1 && IsDataSector(at + 1)) {
            ++at;
            ++sectors;
        }
        uint64_t n = std::min(sectors * s - inner, end - position);
        uint64_t file = spanFirst * s + inner;
        // Bytes before the offset (a gap past the old end) are zeros, not old sector contents.
        uint64_t zeros = position < offset ? std::min(n, offset - position) : 0;
        for (uint64_t z = 0; z < zeros && code == kSuccess;) {
            uint64_t piece = std::min<uint64_t>(sizeof kZeros, zeros - z);
            code = WriteAtOffset(file + z, kZeros, piece);
            z += piece;
        }
        if (code == kSuccess && n > zeros)
            code =
                WriteAtOffset(file + zeros, static_cast<const uint8_t*>(data) + (position + zeros - offset), n - zeros);
        if (code != kSuccess) break;
        position += n;
        inner = 0;
        index += sectors;
        previous = at;
        at = Table[at];
    }
    if (code != kSuccess && !runs.empty()) {
        // The chain goes back to what it was; the new sectors return to the free chain.
        *first = oldFirst;
        if (oldLast != 0) SetLink(oldLast, 0);
        attachSector_ = attachValue_ = 0;
        for (const RUN& run : runs) {
            SetLink(run.first + run.count - 1, 0);
            uint32_t freed = 0;
            FreeChain(run.first, &freed);
            Header.Free.Size += static_cast<uint64_t>(freed) * s;
        }
    }
    return code;
}

// ---- entries ------------------------------------------------------------------------------------------

uint32_t XQFILESYSTEM::WriteEntryAt(int64_t location, const XQFILESYSTEM_ENTRY* entry) {
    if (location <= 0) return XQFILESYSTEM_INTERNAL_ERROR;
    uint32_t code = WriteAtOffset(static_cast<uint64_t>(location), entry, sizeof *entry);
    if (code != kSuccess) return code;
    if (location == static_cast<int64_t>(kRootLocation)) Header.Root = *entry;
    if (location == static_cast<int64_t>(kFreeLocation)) Header.Free = *entry;
    return kSuccess;
}

uint32_t XQFILESYSTEM::WriteEntry(XQFILESYSTEM_ENTRY_REF* ref) {
    if (ref == nullptr || ref->Entry == nullptr || ref->Location <= 0) return XQFILESYSTEM_INTERNAL_ERROR;
    XQFILESYSTEM_ENTRY copy = *ref->Entry;
    copy.Time = Now();
    uint32_t code = WriteEntryAt(ref->Location, &copy);
    if (code == kSuccess) *ref->Entry = copy;
    return code;
}

uint32_t XQFILESYSTEM::WriteFile(XQFILESYSTEM_ENTRY_REF* ref, const void* data, uint64_t offset, uint64_t size) {
    if (ref == nullptr || ref->Entry == nullptr || ref->Location <= 0) return XQFILESYSTEM_INTERNAL_ERROR;
    if (offset + size < offset || offset + size >= Header.TotalSize) return XQFILESYSTEM_NO_SPACE;
    uint32_t code = EnsureOpenForWrite();
    if (code != kSuccess) return code;
    XQFILESYSTEM_ENTRY entry = *ref->Entry;
    // A write that cannot fit fails before it changes a byte.
    uint64_t have = 0;
    for (uint64_t at = entry.FirstSector; IsDataSector(at) && have <= SectorCount; at = Table[at]) ++have;
    const uint64_t needed = CeilDiv(offset + size, Header.SectorSize);
    if (needed > have && needed - have > Header.Free.Size / Header.SectorSize) {
        EnsureOpenForRead();
        return XQFILESYSTEM_NO_SPACE;
    }
    const uint64_t zeroFrom = std::min(entry.Size, offset);
    code = WriteChain(&entry.FirstSector, data, zeroFrom, offset, size);
    if (code == kSuccess) code = FlushSectorTable();
    if (code == kSuccess) code = WriteEntryAt(static_cast<int64_t>(kFreeLocation), &Header.Free);
    if (code == kSuccess) {
        // Written last: until here the entry names the file as it was.
        if (entry.Size < offset + size) entry.Size = offset + size;
        entry.Time = Now();
        code = WriteEntryAt(ref->Location, &entry);
        if (code == kSuccess) *ref->Entry = entry;
    }
    uint32_t flushed = FlushSectorTable();
    if (code == kSuccess) code = flushed;
    uint32_t reopened = EnsureOpenForRead();
    return code != kSuccess ? code : reopened;
}

uint32_t XQFILESYSTEM::WriteFolderEntry(XQFILESYSTEM_ENTRY_REF* ref, const void* data, uint64_t offset, uint64_t size) {
    if (ref == nullptr) return XQFILESYSTEM_INTERNAL_ERROR;
    return WriteFile(ref, data, offset, size);
}

uint32_t XQFILESYSTEM::CreateEntry(const char* path, uint32_t kind, XQFILESYSTEM_ENTRY_REF* out) {
    if (path == nullptr) return XQFILE_INVALID_NAME;
    char normal[4096];
    if (!XQFolderCache_Normalise(path, normal, sizeof normal)) return XQFILE_INVALID_NAME;
    size_t length = std::strlen(path);
    const bool endsInSeparator = length == 0 || path[length - 1] == '/';
    // Every component but the last (and the last too when a separator follows it) is a folder.
    char* p = normal + 1;
    uint32_t code = kSuccess;
    while (*p != 0) {
        char* end = p;
        while (*end != 0 && *end != '/') ++end;
        const bool last = *end == 0;
        if (last && !endsInSeparator) break;
        char saved = *end;
        *end = 0;
        XQFILESYSTEM_FOLDER_NODE* node = nullptr;
        code = XQFolderCache_FindFolder(&Cache, normal, &node);
        if (code == XQFILE_NOT_FOUND) {
            if (!ValidNewName(this, p, static_cast<size_t>(end - p))) {
                *end = saved;
                return XQFILE_INVALID_NAME;
            }
            XQFILESYSTEM_FOLDER_NODE* parent = nullptr;
            *(p - 1) = 0;
            code = XQFolderCache_FindFolder(&Cache, p - 1 == normal ? "/" : normal, &parent);
            *(p - 1) = '/';
            XQFILESYSTEM_ENTRY_REF created;
            if (code == kSuccess) code = XQFolderNode_InsertEntry(parent, p, XQFILE_ENTRY_FOLDER, &created);
        }
        *end = saved;
        if (code != kSuccess) return code;
        p = saved == '/' ? end + 1 : end;
    }
    if (*p == 0) return XQFILE_INVALID_NAME;
    if (!ValidNewName(this, p, std::strlen(p))) return XQFILE_INVALID_NAME;
    XQFILESYSTEM_FOLDER_NODE* parent = nullptr;
    *(p - 1) = 0;
    code = XQFolderCache_FindFolder(&Cache, p - 1 == normal ? "/" : normal, &parent);
    if (code != kSuccess) return code;
    XQFILESYSTEM_ENTRY_REF ignored;
    return XQFolderNode_InsertEntry(parent, p, kind, out != nullptr ? out : &ignored);
}

uint32_t XQFILESYSTEM::RemoveEntry(XQFILESYSTEM_ENTRY_REF* ref) {
    if (ref->Node == nullptr || ref->Location <= 0) return XQFILESYSTEM_INTERNAL_ERROR;
    uint32_t code = EnsureOpenForWrite();
    if (code != kSuccess) return code;
    XQFILESYSTEM_FOLDER_NODE* node = ref->Node;
    const int32_t count = node->Count();
    if (ref->Index != count - 1) {
        // The folder's last entry takes the removed one's place; the folder then loses its last.
        // Stopped in between, the last entry is there twice, and the next mount keeps it once.
        XQFILESYSTEM_ENTRY moved = *node->Entries[count - 1];
        if (!IsValidEntry(&moved, false)) return XQFILESYSTEM_CORRUPT;
        moved.Time = Now();
        code = WriteEntryAt(ref->Location, &moved);
        if (code != kSuccess) return code;
        *ref->Entry = moved;
    }
    return XQFolderNode_RemoveLastEntry(node);
}

uint32_t XQFILESYSTEM::ReleaseChain(uint32_t first) {
    if (first == 0) return kSuccess;
    uint32_t freed = 0;
    if (FreeChain(first, &freed) != kSuccess) return kSuccess;
    Header.Free.Size += static_cast<uint64_t>(freed) * Header.SectorSize;
    uint32_t code = FlushSectorTable();
    if (code == kSuccess) code = WriteEntryAt(static_cast<int64_t>(kFreeLocation), &Header.Free);
    return code;
}

uint32_t XQFILESYSTEM::DeleteLocked(const char* path) {
    XQFILESYSTEM_ENTRY_REF ref;
    uint32_t code = XQFolderCache_FindEntry(&Cache, path, &ref);
    if (code != kSuccess) return code;
    if (ref.Entry->Kind == XQFILE_ENTRY_FOLDER && ref.Entry->Size != 0) return XQFILESYSTEM_NOT_EMPTY;
    const XQFILESYSTEM_ENTRY victim = *ref.Entry;
    const uint64_t victimKey = XQFolderCache_ChildKey(ref.Node->Key, ref.Node == Cache.Root, victim.Name);
    // Removing the entry comes before freeing its sectors: an interruption in between leaves
    // sectors no entry reaches, which the next mount gives back.
    code = RemoveEntry(&ref);
    if (code == kSuccess) code = ReleaseChain(victim.FirstSector);
    if (victim.Kind == XQFILE_ENTRY_FOLDER) XQFolderCache_DropNode(&Cache, victimKey);
    uint32_t reopened = EnsureOpenForRead();
    return code != kSuccess ? code : reopened;
}

// ---- device operations -----------------------------------------------------------------------------

uint32_t* XQFILESYSTEM::GetFileInfo_LowLevel(uint32_t* out, XQFILE_INFO* info, const char* rest) {
    LOCK_SCOPE scope(&Lock);
    if (info == nullptr) return Answer(out, XQFILE_NULL);
    if (Table == nullptr) return Answer(out, XQFILE_NO_DEVICE);
    uint32_t code = EnsureOpenForRead();
    XQFILESYSTEM_ENTRY_REF ref;
    if (code == kSuccess) code = XQFolderCache_FindEntry(&Cache, rest, &ref);
    if (code != kSuccess) return Answer(out, code);
    XQPath_Init(info);
    size_t n = std::min<size_t>(NameLength(ref.Entry->Name), 231);
    std::memcpy(info->Name, ref.Entry->Name, n);
    info->Name[n] = 0;
    info->Size = ref.Entry->Size;
    info->ModifiedTime = ref.Entry->Time;
    info->Attributes = ref.Entry->Kind == XQFILE_ENTRY_FOLDER ? XQFILE_ATTRIBUTES_FOLDER : 0;
    return Answer(out, kSuccess);
}

uint32_t* XQFILESYSTEM::GetFolderInfo_LowLevel(uint32_t* out, XQHEAPINTERFACE* heap, const char* rest,
                                               XQFILE_INFO** entries, int32_t* count) {
    LOCK_SCOPE scope(&Lock);
    if (entries == nullptr || count == nullptr) return Answer(out, XQFILE_NULL);
    *entries = nullptr;
    *count = 0;
    if (Table == nullptr) return Answer(out, XQFILE_NO_DEVICE);
    uint32_t code = EnsureOpenForRead();
    XQFILESYSTEM_FOLDER_NODE* node = nullptr;
    if (code == kSuccess) code = XQFolderCache_FindFolder(&Cache, rest != nullptr ? rest : "", &node);
    if (code != kSuccess) return Answer(out, code);
    int32_t n = node->Count();
    if (n == 0) return Answer(out, kSuccess);
    auto* array = static_cast<XQFILE_INFO*>(XQHeap_Allocate(heap != nullptr ? heap : get_global_heap(),
                                                            sizeof(XQFILE_INFO) * static_cast<uint64_t>(n), 16, 0,
                                                            kFileHash, __LINE__, 0));
    if (array == nullptr) return Answer(out, XQFILE_OUT_OF_MEMORY);
    XQFolderNode_ListEntries(node, array, 0, n);
    *entries = array;
    *count = n;
    return Answer(out, kSuccess);
}

uint32_t* XQFILESYSTEM::Open_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const char* rest, uint32_t,
                                      uint32_t writeMode, uint32_t createMode) {
    LOCK_SCOPE scope(&Lock);
    if (handle == nullptr) return Answer(out, XQFILE_NULL);
    if (Table == nullptr) return Answer(out, handle->SetError(XQFILE_NO_DEVICE, 0));
    uint32_t code = EnsureOpenForRead();
    XQFILESYSTEM_ENTRY_REF ref;
    if (code == kSuccess) code = XQFolderCache_FindEntry(&Cache, rest, &ref);
    if (code == kSuccess && createMode == XQFILE_CREATE_NEW_ALWAYS) {
        code = DeleteLocked(rest);
        if (code == kSuccess) code = XQFILE_NOT_FOUND;
    }
    if (code == XQFILE_NOT_FOUND &&
        (createMode == XQFILE_CREATE_IF_NOT_EXIST || createMode == XQFILE_CREATE_NEW_ALWAYS)) {
        code = CreateEntry(rest, XQFILE_ENTRY_FILE, &ref);
        if (code != kSuccess) handle->SetError(code, 0);
    }
    if (code != kSuccess) return Answer(out, code);
    if (ref.Entry->Kind != XQFILE_ENTRY_FILE) return Answer(out, XQFILE_INVALID_TYPE);
    const uint64_t size = ref.Entry->Size;
    SetHandleState(handle, 0, writeMode == XQFILE_APPEND_WRITE ? size : 0, static_cast<int64_t>(size));
    return Answer(out, kSuccess);
}

uint32_t* XQFILESYSTEM::Delete_LowLevel(uint32_t* out, const char* rest) {
    LOCK_SCOPE scope(&Lock);
    if (Table == nullptr) return Answer(out, XQFILE_NO_DEVICE);
    uint32_t code = EnsureOpenForRead();
    if (code == kSuccess) code = DeleteLocked(rest);
    return Answer(out, code);
}

uint32_t* XQFILESYSTEM::CreateFolder_LowLevel(uint32_t* out, const char* rest) {
    LOCK_SCOPE scope(&Lock);
    if (Table == nullptr) return Answer(out, XQFILE_NO_DEVICE);
    uint32_t code = EnsureOpenForRead();
    if (code == kSuccess) code = CreateEntry(rest, XQFILE_ENTRY_FOLDER, nullptr);
    return Answer(out, code);
}

uint32_t* XQFILESYSTEM::Rename_LowLevel(uint32_t* out, const char* oldRest, const char* newRest) {
    LOCK_SCOPE scope(&Lock);
    if (Table == nullptr) return Answer(out, XQFILE_NO_DEVICE);
    if (oldRest == nullptr || newRest == nullptr) return Answer(out, XQFILE_INVALID_NAME);
    uint32_t code = EnsureOpenForRead();
    XQFILESYSTEM_ENTRY_REF ref;
    if (code == kSuccess) code = XQFolderCache_FindEntry(&Cache, oldRest, &ref);
    if (code != kSuccess) return Answer(out, code);
    size_t agree = 0, folderEnd = 0;
    while (oldRest[agree] != 0 && oldRest[agree] == newRest[agree]) {
        if (oldRest[agree] == '/') folderEnd = agree + 1;
        ++agree;
    }
    const char* oldName = oldRest + folderEnd;
    const char* newName = newRest + folderEnd;
    if (std::strchr(oldName, '/') != nullptr || std::strchr(newName, '/') != nullptr)
        return Answer(out, XQFILESYSTEM_NOT_SAME_FOLDER);
    if (*oldName == 0 && *newName == 0) return Answer(out, kSuccess);
    const size_t length = std::strlen(newName);
    if (!ValidNewName(this, newName, length)) return Answer(out, XQFILE_INVALID_NAME);
    XQFILESYSTEM_ENTRY_REF other;
    if (XQFolderNode_FindEntry(ref.Node, newName, &other) == kSuccess && other.Index != ref.Index) {
        if (other.Entry->Kind != XQFILE_ENTRY_FILE || ref.Entry->Kind != XQFILE_ENTRY_FILE)
            return Answer(out, XQFILE_ALREADY_EXISTS);
        return Answer(out, ReplaceFile(&ref, newRest));
    }
    code = EnsureOpenForWrite();
    if (code != kSuccess) return Answer(out, code);
    XQFILESYSTEM_ENTRY renamed = *ref.Entry;
    std::memset(renamed.Name, 0, sizeof renamed.Name);
    std::memcpy(renamed.Name, newName, length);
    renamed.Time = Now();
    code = WriteEntryAt(ref.Location, &renamed);
    if (code == kSuccess) {
        *ref.Entry = renamed;
        // Cached nodes of the folder and everything below it are keyed by the old path.
        if (renamed.Kind == XQFILE_ENTRY_FOLDER) code = XQFolderCache_Reset(&Cache);
    }
    uint32_t reopened = EnsureOpenForRead();
    return Answer(out, code != kSuccess ? code : reopened);
}

uint32_t XQFILESYSTEM::ReplaceFile(XQFILESYSTEM_ENTRY_REF* source, const char* targetPath) {
    // The source entry goes first (its sectors are then reached by no entry), then the target's
    // entry takes the source's sectors in one write, then the target's old sectors are freed: the
    // target holds its old bytes or the new ones at every point.
    const XQFILESYSTEM_ENTRY moving = *source->Entry;
    uint32_t code = RemoveEntry(source);
    XQFILESYSTEM_ENTRY_REF target;
    if (code == kSuccess) code = XQFolderCache_FindEntry(&Cache, targetPath, &target);
    if (code == kSuccess) code = EnsureOpenForWrite();
    if (code == kSuccess) {
        XQFILESYSTEM_ENTRY replaced = *target.Entry;
        const uint32_t oldFirst = replaced.FirstSector;
        replaced.FirstSector = moving.FirstSector;
        replaced.Size = moving.Size;
        replaced.Time = Now();
        code = WriteEntryAt(target.Location, &replaced);
        if (code == kSuccess) {
            *target.Entry = replaced;
            code = ReleaseChain(oldFirst);
        }
    }
    uint32_t reopened = EnsureOpenForRead();
    return code != kSuccess ? code : reopened;
}

uint32_t* XQFILESYSTEM::SetDate_LowLevel(uint32_t* out, const char* rest, const int64_t* date) {
    LOCK_SCOPE scope(&Lock);
    if (Table == nullptr) return Answer(out, XQFILE_NO_DEVICE);
    if (date == nullptr) return Answer(out, XQFILE_NULL);
    uint32_t code = EnsureOpenForRead();
    XQFILESYSTEM_ENTRY_REF ref;
    if (code == kSuccess) code = XQFolderCache_FindEntry(&Cache, rest, &ref);
    if (code == kSuccess) code = EnsureOpenForWrite();
    if (code != kSuccess) return Answer(out, code);
    XQFILESYSTEM_ENTRY changed = *ref.Entry;
    changed.Time = *date;
    code = WriteEntryAt(ref.Location, &changed);
    if (code == kSuccess) {
        *ref.Entry = changed;
        // A cached node of the folder holds its own copy of the entry.
        if (changed.Kind == XQFILE_ENTRY_FOLDER) code = XQFolderCache_Reset(&Cache);
    }
    uint32_t reopened = EnsureOpenForRead();
    return Answer(out, code != kSuccess ? code : reopened);
}

uint32_t* XQFILESYSTEM::Read_LowLevel(uint32_t* out, XQFILEHANDLE* handle, void* destination, uint64_t position,
                                      uint64_t count) {
    LOCK_SCOPE scope(&Lock);
    if (handle == nullptr) return Answer(out, XQFILE_NULL);
    if (Table == nullptr) return Answer(out, handle->SetError(XQFILE_NO_DEVICE, 0));
    uint32_t code = EnsureOpenForRead();
    XQFILESYSTEM_ENTRY_REF ref;
    if (code == kSuccess) code = XQFolderCache_FindEntry(&Cache, handle->GetTempRest(), &ref);
    if (code == kSuccess) {
        if (position + count < position || position + count > ref.Entry->Size) return Answer(out, XQFILE_EOF);
        code = ReadChain(ref.Entry->FirstSector, destination, position, count);
    }
    if (code != kSuccess) handle->SetError(code, 0);
    return Answer(out, code);
}

uint32_t* XQFILESYSTEM::Write_LowLevel(uint32_t* out, XQFILEHANDLE* handle, const void* source, uint64_t position,
                                       uint64_t count) {
    LOCK_SCOPE scope(&Lock);
    if (handle == nullptr) return Answer(out, XQFILE_NULL);
    if (Table == nullptr) return Answer(out, handle->SetError(XQFILE_NO_DEVICE, 0));
    uint32_t code = EnsureOpenForRead();
    XQFILESYSTEM_ENTRY_REF ref;
    if (code == kSuccess) code = XQFolderCache_FindEntry(&Cache, handle->GetTempRest(), &ref);
    if (code == kSuccess && ref.Entry->Kind != XQFILE_ENTRY_FILE) code = XQFILE_INVALID_TYPE;
    if (code == kSuccess) code = WriteFile(&ref, source, position, count);
    if (code != kSuccess) handle->SetError(code, 0);
    return Answer(out, code);
}
