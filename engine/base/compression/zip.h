#pragma once
// XQZIP: the engine's ZIP archive, an in-memory list of entries read from a stream, a file path
// or numbered volume files (ZIP64 included; archives without a central directory by a scan of
// their local headers; a lone gzip file as one entry), and written back into a stream, a file or
// size-limited volumes. Entry data is loaded lazily and compressed or decompressed by the method
// dispatcher (compression.h). Archives the engine builds from its own data also carry
// "stringtable.txt" and per-entry "SourceFile" JSON comments (SaveWithStringTable).
//
// Every size, count, length and offset read from an archive is checked against its record and
// its volume before use; expanded sizes above XQCOMPRESS_MAX_EXPANDED_SIZE are refused.

#include <cstdint>

#include "engine/base/file/file.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/stream/string_table.h"
#include "engine/base/typeid/base_class.h"

struct XQHEAPINTERFACE;
struct XQJSON_VALUE;

// Result words.
inline constexpr uint32_t XQZIP_RESULT_SUCCESS = XQHash_Const8("SUCCESS");
inline constexpr uint32_t XQZIP_RESULT_OUT_OF_MEMORY = XQHash_Const8("OUT_OF_MEMORY");
inline constexpr uint32_t XQZIP_RESULT_NOT_FOUND = XQHash_Const8("NOT_FOUND");
inline constexpr uint32_t XQZIP_RESULT_ARCHIVE_IS_NOT_OPEN = XQHash_Const8("ARCHIVE_IS_NOT_OPEN");
inline constexpr uint32_t XQZIP_RESULT_CORRUPT_ZIP_FILE = XQHash_Const8("CORRUPT_ZIP_FILE");
inline constexpr uint32_t XQZIP_RESULT_NOT_A_ZIP_ARCHIVE = XQHash_Const8("NOT_A_ZIP_ARCHIVE");
inline constexpr uint32_t XQZIP_RESULT_NOT_A_GZIP_FILE = XQHash_Const8("NOT_A_GZIP_FILE");
inline constexpr uint32_t XQZIP_RESULT_INVALID_MULTI_DISK_ARCHIVE = XQHash_Const8("INVALID_MULTI_DISK_ARCHIVE");
inline constexpr uint32_t XQZIP_RESULT_ENCRYPTION_NOT_SUPPORTED = XQHash_Const8("ENCRYPTION_NOT_SUPPORTED");
inline constexpr uint32_t XQZIP_RESULT_PATCH_DATA_NOT_SUPPORTED = XQHash_Const8("PATCH_DATA_NOT_SUPPORTED");
inline constexpr uint32_t XQZIP_RESULT_STREAMING_FILES_NOT_SUPPORTED = XQHash_Const8("STREAMING_FILES_NOT_SUPPORTED");
inline constexpr uint32_t XQZIP_RESULT_SEEK_NOT_SUPPORTED = XQHash_Const8("SEEK_NOT_SUPPORTED");
inline constexpr uint32_t XQZIP_RESULT_BAD_CHECKSUM = XQHash_Const8("BAD_CHECKSUM");
inline constexpr uint32_t XQZIP_RESULT_MISSING_FILENAME = XQHash_Const8("MISSING_FILENAME");
inline constexpr uint32_t XQZIP_RESULT_COMMENT_TOO_LONG = XQHash_Const8("COMMENT_TOO_LONG");
inline constexpr uint32_t XQZIP_RESULT_READ_ERROR = XQHash_Const8("READ_ERROR");
inline constexpr uint32_t XQZIP_RESULT_ALREADY_OPEN_FOR_WRITE = XQHash_Const8("ALREADY_OPEN_FOR_WRITE");
inline constexpr uint32_t XQZIP_RESULT_WRITE_ERROR = XQHash_Const8("WRITE_ERROR");
inline constexpr uint32_t XQZIP_RESULT_NOT_OPEN_FOR_READ = 0x1C390B44u;
inline constexpr uint32_t XQZIP_RESULT_END_OF_DATA = 0x98AEABB5u;
inline constexpr uint32_t XQZIP_RESULT_NULL_BUFFER = 0x83EF05A2u;
inline constexpr uint32_t XQZIP_RESULT_MISSING_BUFFER_POINTER = 0x055835BEu;
inline constexpr uint32_t XQZIP_RESULT_NOT_OPEN_FOR_WRITE = 0xE4E645AFu;
inline constexpr uint32_t XQZIP_RESULT_VOLUME_FULL = 0xBD0358D3u;
inline constexpr uint32_t XQZIP_RESULT_VERIFY_FAILED = 0x7C50914Du;
inline constexpr uint32_t XQZIP_RESULT_ALREADY_PRESENT = 0xAA4BCA37u;
inline constexpr uint32_t XQZIP_RESULT_CONTENT_CONFLICT = 0xB280AA73u;

// Flags word of the read and write operations.
inline constexpr uint32_t XQZIP_FLAG_METHOD_MASK = 0xFFu;   // method applied when compressing
inline constexpr uint32_t XQZIP_FLAG_TAKE_GZIP = 1u << 19;  // a stored gzip member gives its deflate data
inline constexpr uint32_t XQZIP_FLAG_KEEP_COMPRESSED_CONTENT = 1u << 20;
inline constexpr uint32_t XQZIP_FLAG_LEAVE_COMPRESSED = 1u << 21;
inline constexpr uint32_t XQZIP_FLAG_REFERENCE_MEMORY = 1u << 22;
inline constexpr uint32_t XQZIP_FLAG_SKIP_CRC = 1u << 23;
inline constexpr uint32_t XQZIP_FLAG_VERIFY = 1u << 24;
inline constexpr uint32_t XQZIP_FLAG_FIXED_TIME = 1u << 25;
inline constexpr uint32_t XQZIP_FLAG_SCAN_LOCAL_HEADERS = 1u << 26;
inline constexpr uint32_t XQZIP_FLAG_KEEP_VOLUMES = 1u << 27;
inline constexpr uint32_t XQZIP_FLAG_FREE_AFTER_WRITE = 1u << 28;
inline constexpr uint32_t XQZIP_FLAG_SPAN_VOLUMES = 1u << 29;
inline constexpr uint32_t XQZIP_FLAG_NUL_TERMINATE = 1u << 30;
inline constexpr uint32_t XQZIP_FLAG_ACCEPT_GZIP = 1u << 31;
// Deflate at default level and parameter, skip the CRC check, data may span volumes.
inline constexpr uint32_t XQZIP_FLAGS_FINISH = 0x2087FF08u;
// The same, leaving loaded data compressed.
inline constexpr uint32_t XQZIP_FLAGS_LOAD_COMPRESSED = 0x20A7FF08u;

class XQZIP;

struct XQZIP_VOLUME {
    char* Path = nullptr;
    XQFILEHANDLE File;
    XQSTRING Memory;
    XQSTREAM* Active = nullptr;
    XQZIP* Archive = nullptr;
    uint64_t MaxSize = ~0ull;
    uint32_t Writing = 0;
};

class XQZIP : public XQBASECLASS {
public:
    static constexpr uint32_t TYPE_ID = XQHash_Const8("XQZIP");
    XQBASECLASS_TYPE_OPERATIONS(XQZIP, XQBASECLASS);

    class FILE : public XQBASECLASS {
    public:
        static constexpr uint32_t TYPE_ID = XQHash_Const8("XQZIP::FILE");
        XQBASECLASS_TYPE_OPERATIONS(FILE, XQBASECLASS);

        FILE() = default;
        ~FILE() override { Clear(); }
        FILE(const FILE&) = delete;
        FILE& operator=(const FILE&) = delete;

        uint32_t* LoadData(uint32_t* result, uint32_t flags, uint32_t sourceHash, int line);
        uint32_t* Decompress(uint32_t* result, uint32_t flags, uint32_t sourceHash, int line);
        void* GetData(uint32_t flags, uint32_t sourceHash, int line);
        void* DetachData(bool* ownedOut, uint32_t flags, uint32_t sourceHash, int line);
        uint32_t* OwnData(uint32_t* result, uint32_t flags, uint32_t sourceHash, int line);
        uint32_t SetName(const char* name);
        uint32_t SetComment(const char* text);
        void Clear();

        uint32_t* Compress(uint32_t* result, uint32_t flags, uint32_t sourceHash, int line);
        void SetData(void* data, uint64_t compressedSize, uint64_t uncompressedSize, uint32_t crc, bool owned,
                     uint32_t method);
        uint32_t* SetDataCopy(uint32_t* result, const void* data, uint64_t length, uint32_t sourceHash, int line);
        void SetDataRef(void* data, uint64_t length, bool owned);
        uint32_t* SetFromGzip(uint32_t* result, XQSTREAM* stream, bool takeName, bool takeComment, const char* path,
                              uint32_t sourceHash, int line);
        uint32_t* WriteGzip(uint32_t* result, XQSTREAM* stream, bool withName, bool withComment);

        // Source-file records in the JSON comment.
        void AddSourceFile(const char* sourceFile);
        void GetSourceFiles(XQSTRING_TABLE* database);
        void SetSourceFiles(XQJSON_VALUE* document, XQSTRING_TABLE* database);

        XQHEAPINTERFACE* UseHeap() const;
        void FreeData();

        char* Name = nullptr;
        char* Comment = nullptr;
        uint32_t NameHash = 0;
        uint32_t Method = 0;
        uint8_t DataOwned = 0;
        uint32_t ExternalAttributes = 0;
        uint32_t VolumeIndex = 0;
        uint32_t Crc = 0;
        uint32_t Index = 0;
        uint64_t CompressedSize = 0;
        uint64_t UncompressedSize = 0;
        uint64_t LocalHeaderOffset = 0;
        uint8_t* Data = nullptr;
        int64_t Time = 0;
        XQHEAPINTERFACE* Heap = nullptr;
        XQZIP* Archive = nullptr;
        FILE* NextInBucket = nullptr;
    };

    XQZIP() = default;
    explicit XQZIP(XQHEAPINTERFACE* heap) : Heap(heap) {}
    ~XQZIP() override { Close(); }
    XQZIP(const XQZIP&) = delete;
    XQZIP& operator=(const XQZIP&) = delete;

    // Reading.
    uint32_t* Read(uint32_t* result, XQSTREAM* stream, uint32_t flags, uint32_t sourceHash, int line);
    uint32_t* OpenForRead(uint32_t* result, const char* path, uint32_t flags, XQSTREAM* stream);
    // Opens the streams as the numbered volumes of one archive, in order.
    uint32_t* OpenVolumesForRead(uint32_t* result, XQSTREAM* const* streams, uint32_t count, uint32_t flags);
    uint32_t* CloseVolumes(uint32_t* result);
    void Close();
    int32_t FindEntry(const char* name, bool ignoreCase);
    FILE* AddEntry(const char* name, bool ignoreCase, uint32_t sourceHash, int line);
    FILE* DetachEntry(uint32_t index, bool keepSlot);
    int RemoveEntry(uint32_t index, bool keepSlot);
    uint32_t* OwnAllData(uint32_t* result, uint32_t flags, uint32_t sourceHash, int line);

    // Writing.
    uint32_t* Save(uint32_t* result, XQSTREAM* stream, uint32_t flags);
    // Saves into a file (through the safe save of the file front end), or with a maximum size
    // into numbered volumes (pack.zip, pack.z01, ...).
    uint32_t* SaveToPath(uint32_t* result, const char* path, uint32_t flags, uint64_t maxVolumeSize);
    uint32_t* OpenForWrite(uint32_t* result, const char* path, uint32_t flags, uint64_t maxVolumeSize,
                           XQSTREAM* stream);
    uint32_t* WritePending(uint32_t* result, uint32_t flags);
    uint32_t* WriteCentralDirectory(uint32_t* result);
    uint32_t* AddFile(uint32_t* result, const char* name, const void* data, uint64_t length, uint32_t flags,
                      const char* sourceFile);
    uint32_t* AddFileNamed(uint32_t* result, const char* baseName, const char* extension, const void* data,
                           uint64_t length, uint32_t flags, const char* sourceFile);

    // String table.
    uint32_t* BuildStringTable(uint32_t* result);
    uint32_t* SaveWithStringTable(uint32_t* result, XQSTREAM* stream, bool dropTable);

    bool IsOpenForRead() const { return VolumeCount != 0 && Volumes[0]->Writing == 0; }
    bool IsOpenForWrite() const { return VolumeCount != 0 && Volumes[0]->Writing == 1; }
    XQHEAPINTERFACE* UseHeap() const;

    uint32_t EntryCount = 0;
    uint32_t VolumeCount = 0;
    FILE** Entries = nullptr;
    uint32_t EntryCapacity = 0;  // slots allocated in Entries
    XQZIP_VOLUME** Volumes = nullptr;
    char* Comment = nullptr;
    XQHEAPINTERFACE* Heap = nullptr;
    uint32_t NameTableSize = 0;
    FILE** NameTable = nullptr;
    uint32_t WriteCursor = 0;
    uint32_t CurrentVolume = 0;
    XQSTREAM* CurrentStream = nullptr;
    uint64_t Position = 0;
    // The texts behind the name hashes of this archive's names and source files.
    XQSTRING_TABLE Database;

    // Internal operations shared by reading and writing (zip.cpp).
    uint32_t ReadBytes(void* buffer, uint64_t length);
    uint32_t ReadAlloc(uint8_t** buffer, uint64_t length, uint32_t flags, bool* owned);
    uint32_t SeekTo(uint32_t volume, uint64_t offset);
    uint32_t WriteBytes(const void* data, uint64_t length);
    uint32_t RoomCheck(uint64_t needed);
    XQZIP_VOLUME* AddVolume(const char* path, XQSTREAM* stream);
    uint32_t OpenVolumeForRead(XQZIP_VOLUME* volume, uint32_t flags, XQSTREAM* stream);
    uint32_t OpenVolumeForWrite(XQZIP_VOLUME* volume, uint32_t flags, uint64_t maxSize, XQSTREAM* stream);
    uint32_t OpenNextVolumeForWrite();
    uint32_t CloseVolume(XQZIP_VOLUME* volume);
    void DestroyVolumes();
    bool NextVolumeName(XQSTRING* name, uint32_t number);
    uint32_t ReadCatalogue(const char* path, uint32_t flags, int64_t number);
    uint32_t FindEnd(uint8_t* record56, uint64_t* endPosition, uint32_t* endVolume, uint16_t* commentLength);
    uint32_t ReadDirectory(const uint8_t* end56, uint32_t flags);
    void LinkName(FILE* entry);
    void UnlinkName(FILE* entry);
    bool RebuildNameTable(uint32_t wanted);
    bool GrowEntries(uint32_t count);
    uint32_t WriteFlags = 0;
};

// True when the data starts like an archive (local header, end record or spanning marker), or
// with acceptGzip a gzip member.
int XQZIP_IsArchiveStream(XQSTREAM* stream, bool acceptGzip);
int XQZIP_IsArchiveBuffer(const void* data, uint64_t length, bool acceptGzip);

// Splits an entry name at its last '.'; see zip_string_table.cpp.
void XQZip_SplitName(const char* name, int32_t length, uint32_t* baseHashOut, uint32_t* extensionHashOut,
                     bool* hashTaggedOut, bool add, XQSTRING_TABLE* database);
// True when the part between the second-to-last and the last '.' is exactly 16 hexadecimal
// digits ("x.0123456789abcdef.bin"); the package loader uses the same test.
bool XQZip_IsHashTaggedName(const char* name, int32_t length);
