#include "engine/base/compression/zip.h"

#include <zlib.h>

#include <cstring>
#include <new>

#include "engine/base/compression/compression.h"
#include "engine/base/compression/zlib_front.h"
#include "engine/base/heap/heap.h"
#include "engine/base/system/clock.h"
#include "host/os/os.h"

namespace {

constexpr uint32_t kFileHash = 0x3B9F44D1u;  // allocation tag of this file
constexpr float kNoTimeLimit = 3.402823466e38f;
constexpr uint32_t kLocalSig = 0x04034B50u;
constexpr uint32_t kCentralSig = 0x02014B50u;
constexpr uint32_t kDigitalSig = 0x05054B50u;
constexpr uint32_t kEndSig = 0x06054B50u;
constexpr uint32_t kZip64EndSig = 0x06064B50u;
constexpr uint32_t kLocatorSig = 0x07064B50u;
constexpr uint32_t kExtraDataSig = 0x08064B50u;
constexpr uint32_t kSpanSig = 0x08074B50u;
constexpr uint16_t kFixedDosTime = 0x8800;
constexpr uint16_t kFixedDosDate = 0x4421;

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint64_t Le64(const uint8_t* p) { return uint64_t(Le32(p)) | (uint64_t(Le32(p + 4)) << 32); }
void Put16(uint8_t* p, uint32_t v) { p[0] = uint8_t(v), p[1] = uint8_t(v >> 8); }
void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
void Put64(uint8_t* p, uint64_t v) {
    for (int i = 0; i < 8; ++i) p[i] = uint8_t(v >> (8 * i));
}

uint32_t Crc32(const uint8_t* data, uint64_t length) {
    uLong crc = crc32(0L, Z_NULL, 0);
    while (data && length > 0) {
        uInt n = length > 0x40000000u ? 0x40000000u : static_cast<uInt>(length);
        crc = crc32(crc, data, n);
        data += n;
        length -= n;
    }
    return static_cast<uint32_t>(crc);
}

XQHEAPINTERFACE* HeapOr(XQHEAPINTERFACE* heap) { return heap ? heap : get_global_heap(); }

char* CopyText(XQHEAPINTERFACE* heap, const char* text, uint64_t length) {
    char* copy = static_cast<char*>(XQHeap_Allocate(HeapOr(heap), length + 1, 0, 0, kFileHash, __LINE__, 0));
    if (copy == nullptr) return nullptr;
    if (length) std::memcpy(copy, text, length);
    copy[length] = 0;
    return copy;
}

void FreeText(char*& text) {
    if (text) XQHeap_FreeEx(text, kFileHash, __LINE__);
    text = nullptr;
}

bool HasHighByte(const char* text) {
    for (const char* p = text; p && *p; ++p)
        if (static_cast<uint8_t>(*p) > 126) return true;
    return false;
}

uint64_t TextLength(const char* text, uint64_t cap) {
    uint64_t n = 0;
    while (text && n < cap && text[n]) ++n;
    return n;
}

// DOS date and time <-> engine time (the DOS fields are local time).
int64_t FromDos(uint16_t time, uint16_t date) {
    XQDATE value = 0;
    XQDate_Make(&value, nullptr, (date >> 9) + 1980, ((date >> 5) & 15) - 1, (date & 31) - 1, time >> 11,
                (time >> 5) & 63, (time & 31) * 2, 0, 0);
    XQDATE bias = 0;
    XQTime_GetLocalTimeBias(&bias);
    return value - bias;
}

void ToDos(int64_t value, uint16_t* time, uint16_t* date) {
    XQDATE bias = 0;
    XQTime_GetLocalTimeBias(&bias);
    int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    XQDate_Split(value + bias, &year, &month, &day, &hour, &minute, &second, nullptr, nullptr);
    if (year < 1980) year = 1980;
    if (year > 2107) year = 2107;
    *date = static_cast<uint16_t>(((year - 1980) << 9) | ((month + 1) << 5) | (day + 1));
    *time = static_cast<uint16_t>((hour << 11) | (minute << 5) | (second / 2));
}

int64_t Now() {
    XQDATE epoch = 0;
    XQDate_Make(&epoch, nullptr, 1970, 0, 0, 0, 0, 0, 0, 0);
    return epoch + host::WallClockNanoseconds() / 1000000;
}

// A ZIP64 extended-information block: the 64-bit values of the fields whose 32-bit values are
// all ones, in the order uncompressed size, compressed size, local header offset, disk.
void ApplyZip64(const uint8_t* extra, uint64_t length, bool wantUncompressed, bool wantCompressed, bool wantOffset,
                bool wantDisk, uint64_t* uncompressed, uint64_t* compressed, uint64_t* offset, uint32_t* disk) {
    uint64_t at = 0;
    while (length - at >= 4) {
        uint16_t id = Le16(extra + at), size = Le16(extra + at + 2);
        if (size > length - at - 4) return;
        if (id == 1) {
            const uint8_t* p = extra + at + 4;
            uint64_t left = size;
            auto take64 = [&](bool want, uint64_t* out) {
                if (!want || left < 8) return;
                *out = Le64(p);
                p += 8;
                left -= 8;
            };
            take64(wantUncompressed, uncompressed);
            take64(wantCompressed, compressed);
            take64(wantOffset, offset);
            if (wantDisk && left >= 4) *disk = Le32(p);
            return;
        }
        at += 4u + size;
    }
}

template <class T>
T* NewOnHeap(XQHEAPINTERFACE* heap) {
    void* block =
        XQHeap_Allocate(HeapOr(heap), sizeof(T), alignof(T) < 16 ? 16 : alignof(T), 0, kFileHash, __LINE__, 0);
    return block ? new (block) T() : nullptr;
}

template <class T>
void DeleteOnHeap(T* object) {
    if (object == nullptr) return;
    object->~T();
    XQHeap_FreeEx(object, kFileHash, __LINE__);
}

bool IsCompressedSignature(const uint8_t* p, uint64_t n) {
    static const uint8_t png[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    static const uint8_t xz[6] = {0xFD, 0x37, 0x7A, 0x58, 0x5A, 0x00};
    if (n < 8) return false;
    return (p[0] == 0x1F && p[1] == 0x8B) || Le32(p) == kLocalSig || std::memcmp(p, xz, 6) == 0 ||
           std::memcmp(p, "ZLIB", 4) == 0 || std::memcmp(p, png, 8) == 0 || (p[0] == 0xFF && p[1] == 0x4F);
}

}  // namespace

// =============================================================================================
// Entries

XQHEAPINTERFACE* XQZIP::FILE::UseHeap() const {
    if (Heap) return Heap;
    if (Archive) return Archive->UseHeap();
    return get_global_heap();
}

XQHEAPINTERFACE* XQZIP::UseHeap() const { return HeapOr(Heap); }

void XQZIP::FILE::FreeData() {
    if (Data && DataOwned) XQHeap_FreeEx(Data, kFileHash, __LINE__);
    Data = nullptr;
    DataOwned = 0;
}

void XQZIP::FILE::Clear() {
    if (Archive) {
        Archive->UnlinkName(this);
        if (Index < Archive->EntryCount && Archive->Entries[Index] == this) Archive->Entries[Index] = nullptr;
        Archive = nullptr;
    }
    FreeData();
    FreeText(Name);
    FreeText(Comment);
}

uint32_t XQZIP::FILE::SetName(const char* name) {
    char* copy = nullptr;
    if (name) {
        copy = CopyText(UseHeap(), name, std::strlen(name));
        if (copy == nullptr) return XQZIP_RESULT_OUT_OF_MEMORY;
    }
    if (Archive) Archive->UnlinkName(this);
    FreeText(Name);
    Name = copy;
    NameHash = name ? XQHash_String8(name) : 0;
    if (Archive) Archive->LinkName(this);
    return XQZIP_RESULT_SUCCESS;
}

uint32_t XQZIP::FILE::SetComment(const char* text) {
    uint64_t length = TextLength(text, 0xFFFF);
    if (length >= 0xFFFF) return XQZIP_RESULT_COMMENT_TOO_LONG;
    char* copy = nullptr;
    if (text && length) {
        copy = CopyText(UseHeap(), text, length);
        if (copy == nullptr) return XQZIP_RESULT_OUT_OF_MEMORY;
    }
    FreeText(Comment);
    Comment = copy;
    return XQZIP_RESULT_SUCCESS;
}

void XQZIP::FILE::SetData(void* data, uint64_t compressedSize, uint64_t uncompressedSize, uint32_t crc, bool owned,
                          uint32_t method) {
    if (data != Data) FreeData();
    Data = static_cast<uint8_t*>(data);
    CompressedSize = compressedSize;
    UncompressedSize = uncompressedSize;
    Crc = crc;
    DataOwned = owned ? 1 : 0;
    Method = method;
}

uint32_t* XQZIP::FILE::SetDataCopy(uint32_t* result, const void* data, uint64_t length, uint32_t sourceHash, int line) {
    uint8_t* copy = static_cast<uint8_t*>(XQHeap_Allocate(UseHeap(), length ? length : 1, 0, 0, sourceHash, line, 0));
    if (copy == nullptr) {
        *result = XQZIP_RESULT_OUT_OF_MEMORY;
        return result;
    }
    if (length) std::memcpy(copy, data, length);
    SetData(copy, length, length, length ? Crc32(copy, length) : 0, true, 0);
    *result = XQZIP_RESULT_SUCCESS;
    return result;
}

void XQZIP::FILE::SetDataRef(void* data, uint64_t length, bool owned) {
    SetData(data, length, length, length ? Crc32(static_cast<uint8_t*>(data), length) : 0, owned, 0);
}

uint32_t* XQZIP::FILE::OwnData(uint32_t* result, uint32_t flags, uint32_t sourceHash, int line) {
    *result = XQZIP_RESULT_SUCCESS;
    if (Data == nullptr || DataOwned) return result;
    uint64_t size = Method != 0 ? CompressedSize : UncompressedSize;
    uint64_t extra = (flags & XQZIP_FLAG_NUL_TERMINATE) ? 1 : 0;
    uint8_t* copy =
        static_cast<uint8_t*>(XQHeap_Allocate(UseHeap(), size + extra ? size + extra : 1, 0, 0, sourceHash, line, 0));
    if (copy == nullptr) {
        *result = XQZIP_RESULT_OUT_OF_MEMORY;
        return result;
    }
    if (size) std::memcpy(copy, Data, size);
    if (extra) copy[size] = 0;
    Data = copy;
    DataOwned = 1;
    return result;
}

uint32_t* XQZIP::FILE::LoadData(uint32_t* result, uint32_t flags, uint32_t sourceHash, int line) {
    *result = XQZIP_RESULT_SUCCESS;
    if (Data != nullptr || UncompressedSize == 0) return result;
    XQZIP* zip = Archive;
    if (zip == nullptr || !zip->IsOpenForRead()) {
        *result = XQZIP_RESULT_NOT_OPEN_FOR_READ;
        return result;
    }
    uint32_t r = zip->SeekTo(VolumeIndex, LocalHeaderOffset);
    uint8_t header[30];
    if (r == XQZIP_RESULT_SUCCESS) r = zip->ReadBytes(header, 30);
    if (r == XQZIP_RESULT_SUCCESS && Le32(header) != kLocalSig) r = XQZIP_RESULT_CORRUPT_ZIP_FILE;
    uint16_t general = r == XQZIP_RESULT_SUCCESS ? Le16(header + 6) : 0;
    if (r == XQZIP_RESULT_SUCCESS && (general & 0x2041)) r = XQZIP_RESULT_ENCRYPTION_NOT_SUPPORTED;
    if (r == XQZIP_RESULT_SUCCESS && (general & 0x20)) r = XQZIP_RESULT_PATCH_DATA_NOT_SUPPORTED;
    if (r == XQZIP_RESULT_SUCCESS) {
        uint16_t nameLength = Le16(header + 26), extraLength = Le16(header + 28);
        // Sizes in a data descriptor (flag bit 3) leave the local fields empty: the directory's stay.
        if (!(general & 8)) {
            Method = Le16(header + 8);
            Crc = Le32(header + 14);
            CompressedSize = Le32(header + 18);
            UncompressedSize = Le32(header + 22);
        }
        uint8_t extra[0x10000];
        r = zip->SeekTo(zip->CurrentVolume, zip->Position + nameLength);
        if (r == XQZIP_RESULT_SUCCESS) r = zip->ReadBytes(extra, extraLength);
        if (r == XQZIP_RESULT_SUCCESS && !(general & 8))
            ApplyZip64(extra, extraLength, Le32(header + 22) == 0xFFFFFFFFu, Le32(header + 18) == 0xFFFFFFFFu, false,
                       false, &UncompressedSize, &CompressedSize, nullptr, nullptr);
        if (r == XQZIP_RESULT_SUCCESS && Method == 0 && CompressedSize != UncompressedSize)
            r = XQZIP_RESULT_CORRUPT_ZIP_FILE;
        if (r == XQZIP_RESULT_SUCCESS) {
            uint8_t* data = nullptr;
            bool owned = false;
            r = zip->ReadAlloc(&data, CompressedSize, flags, &owned);
            if (r == XQZIP_RESULT_SUCCESS) {
                Data = data;
                DataOwned = owned ? 1 : 0;
            }
        }
    }
    if (r != XQZIP_RESULT_SUCCESS) {
        *result = r;
        return result;
    }
    return Decompress(result, flags, sourceHash, line);
}

uint32_t* XQZIP::FILE::Decompress(uint32_t* result, uint32_t flags, uint32_t sourceHash, int line) {
    *result = XQZIP_RESULT_SUCCESS;
    if (Method == 0 || Data == nullptr || CompressedSize == 0 || (flags & XQZIP_FLAG_LEAVE_COMPRESSED)) return result;
    // The expanded size is outside data: refused above the engine's limit, and for deflate
    // above what its best ratio (1032:1) allows.
    if (UncompressedSize > XQCOMPRESS_MAX_EXPANDED_SIZE ||
        (Method == 8 && UncompressedSize / 1032 > CompressedSize + 64)) {
        *result = XQZIP_RESULT_CORRUPT_ZIP_FILE;
        return result;
    }
    uint64_t extra = (flags & XQZIP_FLAG_NUL_TERMINATE) ? 1 : 0;
    void* out = nullptr;
    uint64_t size = UncompressedSize;
    uint32_t r;
    if (UncompressedSize <= CompressedSize * 64 + (1u << 20)) {
        out = XQHeap_Allocate(UseHeap(), UncompressedSize + extra, 0, 0, sourceHash, line, 0);
        if (out == nullptr) {
            *result = XQZIP_RESULT_OUT_OF_MEMORY;
            return result;
        }
        r = XQDecompress_Buffer(&out, &size, Data, CompressedSize, Method, UseHeap(), Crc, line);
    } else {
        // A stated size far above the compressed size is not allocated up front: the output
        // grows with what the data really decodes to, up to the stated size (a spare zero byte
        // always follows it).
        r = XQDecompress_Growing(&out, &size, Data, CompressedSize, Method, UseHeap(), UncompressedSize, line);
    }
    // Altered compressed data either fails to decode or decodes to other bytes: both are a bad
    // checksum of the entry.
    if (r == XQCOMPRESS_INFLATE_FAILED || r == XQCOMPRESS_LZMA_FAILED) r = XQZIP_RESULT_BAD_CHECKSUM;
    if (r == XQCOMPRESS_SUCCESS && size != UncompressedSize) r = XQZIP_RESULT_BAD_CHECKSUM;
    if (r == XQCOMPRESS_SUCCESS && !(flags & XQZIP_FLAG_SKIP_CRC) && Crc32(static_cast<uint8_t*>(out), size) != Crc)
        r = XQZIP_RESULT_BAD_CHECKSUM;
    if (r != XQCOMPRESS_SUCCESS) {
        if (out) XQHeap_FreeEx(out, sourceHash, line);
        // The altered data goes; the entry stays in its archive.
        if (r == XQZIP_RESULT_BAD_CHECKSUM) FreeData();
        *result = r;
        return result;
    }
    if (extra) static_cast<uint8_t*>(out)[size] = 0;
    FreeData();
    Data = static_cast<uint8_t*>(out);
    DataOwned = 1;
    CompressedSize = UncompressedSize;
    Method = 0;
    return result;
}

void* XQZIP::FILE::GetData(uint32_t flags, uint32_t sourceHash, int line) {
    uint32_t r = XQZIP_RESULT_SUCCESS;
    if (Data == nullptr) LoadData(&r, flags, sourceHash, line);
    if (r == XQZIP_RESULT_SUCCESS && Method != 0)
        Decompress(&r, flags & ~XQZIP_FLAG_LEAVE_COMPRESSED, sourceHash, line);
    // Stored bytes are exactly the uncompressed size, or nothing is handed out.
    return (r == XQZIP_RESULT_SUCCESS && Method == 0 && CompressedSize == UncompressedSize) ? Data : nullptr;
}

void* XQZIP::FILE::DetachData(bool* ownedOut, uint32_t flags, uint32_t sourceHash, int line) {
    if (ownedOut == nullptr && Data != nullptr && !DataOwned) {
        uint32_t r = 0;
        if (*OwnData(&r, flags, sourceHash, line) != XQZIP_RESULT_SUCCESS) return nullptr;
    }
    void* data = Data;
    if (ownedOut) *ownedOut = DataOwned != 0;
    Data = nullptr;
    DataOwned = 0;
    return data;
}

uint32_t* XQZIP::FILE::Compress(uint32_t* result, uint32_t flags, uint32_t sourceHash, int line) {
    *result = XQZIP_RESULT_SUCCESS;
    if (Data == nullptr && Archive != nullptr && Archive->IsOpenForRead()) {
        if (*LoadData(result, XQZIP_FLAGS_LOAD_COMPRESSED, sourceHash, line) != XQZIP_RESULT_SUCCESS) return result;
    }
    if ((flags & XQZIP_FLAG_TAKE_GZIP) && Method == 0 && Data != nullptr && UncompressedSize != 0 &&
        XQZlib_DetectFormat(Data, UncompressedSize, false) == XQCOMPRESSION_FORMAT_GZIP) {
        uint64_t length = UncompressedSize;
        uint64_t header = XQZlib_GetHeaderSize(Data, length, nullptr);
        uint32_t method = 0, crc = 0;
        uint64_t plain = XQZlib_GetUncompressedSize(Data, length, XQCOMPRESSION_FORMAT_GZIP, &method, false, &crc);
        if (header > 0 && header + 8 < length && crc != 0 && length - header - 8 < plain &&
            (method == 8 || method == 14)) {
            uint64_t payload = length - header - 8;
            if (DataOwned) {
                std::memmove(Data, Data + header, payload);
                void* shrunk = XQHeap_Reallocate(UseHeap(), Data, payload, 0, 0, kFileHash, __LINE__, 0);
                if (shrunk) Data = static_cast<uint8_t*>(shrunk);
            } else {
                Data += header;
            }
            Method = method;
            CompressedSize = payload;
            UncompressedSize = plain;
            Crc = crc;
        }
    }
    uint32_t method = flags & XQZIP_FLAG_METHOD_MASK;
    if (Method != 0 || method == 0 || Data == nullptr) return result;
    if ((flags & XQZIP_FLAG_KEEP_COMPRESSED_CONTENT) && IsCompressedSignature(Data, UncompressedSize)) return result;
    int level = static_cast<int>((flags >> 8) & 31);
    if (level >= 16) level -= 32;
    int parameter = static_cast<int>((flags >> 13) & 63);
    if (parameter >= 32) parameter -= 64;
    XQCOMPRESS_OUTPUT out = {nullptr};
    uint64_t size = 0;
    uint32_t r = XQCompress_Buffer(&out, &size, Data, UncompressedSize, method, UseHeap(), level, parameter, Crc, line);
    if (r == XQCOMPRESS_SUCCESS && (flags & XQZIP_FLAG_VERIFY)) {
        void* check = nullptr;
        uint64_t checkSize = UncompressedSize;
        uint32_t v = size < UncompressedSize
                         ? XQDecompress_Buffer(&check, &checkSize, out.buffer, size, method, UseHeap(), Crc, line)
                         : XQCOMPRESS_SUCCESS;
        if (size < UncompressedSize &&
            (v != XQCOMPRESS_SUCCESS || checkSize != UncompressedSize || std::memcmp(check, Data, checkSize) != 0))
            r = XQZIP_RESULT_VERIFY_FAILED;
        if (check) XQHeap_FreeEx(check, kFileHash, __LINE__);
    }
    if (r != XQCOMPRESS_SUCCESS) {
        if (out.buffer) XQHeap_FreeEx(out.buffer, kFileHash, __LINE__);
        *result = r;
        return result;
    }
    if (size < UncompressedSize) {
        FreeData();
        Data = static_cast<uint8_t*>(out.buffer);
        DataOwned = 1;
        CompressedSize = size;
        Method = method;
    } else {
        if (out.buffer) XQHeap_FreeEx(out.buffer, kFileHash, __LINE__);
        CompressedSize = UncompressedSize;
    }
    return result;
}

uint32_t* XQZIP::FILE::SetFromGzip(uint32_t* result, XQSTREAM* stream, bool takeName, bool takeComment,
                                   const char* path, uint32_t sourceHash, int line) {
    *result = XQZIP_RESULT_SUCCESS;
    if (stream == nullptr) {
        *result = XQZIP_RESULT_NOT_A_GZIP_FILE;
        return result;
    }
    uint64_t size = stream->GetSize(), position = stream->GetPosition();
    uint64_t length = position < size ? size - position : 0;
    XQSTRING* memory = XQTypeCast<XQSTRING>(stream);
    uint8_t* temporary = nullptr;
    const uint8_t* bytes = nullptr;
    if (memory != nullptr) {
        bytes = static_cast<const uint8_t*>(memory->GetBuffer()) + position;
    } else {
        if (length > XQCOMPRESS_MAX_EXPANDED_SIZE) {
            *result = XQZIP_RESULT_NOT_A_GZIP_FILE;
            return result;
        }
        temporary = static_cast<uint8_t*>(XQHeap_Allocate(UseHeap(), length ? length : 1, 0, 0, sourceHash, line, 0));
        if (temporary == nullptr) {
            *result = XQZIP_RESULT_OUT_OF_MEMORY;
            return result;
        }
        uint32_t r = 0;
        uint64_t done = 0;
        stream->Read(&r, temporary, position, length, &done, kNoTimeLimit);
        length = done < length ? done : length;
        bytes = temporary;
    }
    const uint8_t* payload = nullptr;
    uint64_t payloadSize = 0;
    uint8_t method = 0;
    uint32_t plain = 0, crc = 0;
    const char* storedName = nullptr;
    const char* storedComment = nullptr;
    uint32_t r = XQZIP_RESULT_SUCCESS;
    if (XQGzip_ParseHeader(bytes, length, &payload, &payloadSize, &method, &plain, &crc, &storedName, &storedComment) ==
        0) {
        r = XQZIP_RESULT_NOT_A_GZIP_FILE;
    } else if (method != 8 && method != 14 && !(method == 0 && payloadSize == plain)) {
        // A member's payload is deflate (or LZMA) data; stored bytes must be exactly its size.
        r = XQZIP_RESULT_NOT_A_GZIP_FILE;
    } else {
        if (takeName) {
            const char* name = storedName;
            if (name == nullptr && path != nullptr) {
                name = path;
                for (const char* p = path; *p; ++p)
                    if (*p == '/' || *p == '\\' || *p == ':') name = p + 1;
            }
            if (name) r = SetName(name);
        }
        if (r == XQZIP_RESULT_SUCCESS && takeComment && storedComment && TextLength(storedComment, 0xFFFF) < 0xFFFF)
            r = SetComment(storedComment);
        uint8_t* copy = nullptr;
        if (r == XQZIP_RESULT_SUCCESS) {
            copy = static_cast<uint8_t*>(
                XQHeap_Allocate(UseHeap(), payloadSize ? payloadSize : 1, 0, 0, sourceHash, line, 0));
            if (copy == nullptr) r = XQZIP_RESULT_OUT_OF_MEMORY;
        }
        if (r == XQZIP_RESULT_SUCCESS) {
            if (payloadSize) std::memcpy(copy, payload, payloadSize);
            SetData(copy, payloadSize, plain, crc, true, method);
        }
    }
    if (temporary) XQHeap_FreeEx(temporary, sourceHash, line);
    *result = r;
    return result;
}

uint32_t* XQZIP::FILE::WriteGzip(uint32_t* result, XQSTREAM* stream, bool withName, bool withComment) {
    *result = XQZIP_RESULT_SUCCESS;
    if (Data == nullptr && UncompressedSize != 0 &&
        *LoadData(result, XQZIP_FLAGS_LOAD_COMPRESSED, kFileHash, __LINE__) != XQZIP_RESULT_SUCCESS)
        return result;
    bool name = withName && Name && Name[0];
    bool comment = withComment && Comment && Comment[0];
    uint8_t header[10] = {
        0x1F, 0x8B, static_cast<uint8_t>(Method), static_cast<uint8_t>((name ? 8 : 0) | (comment ? 16 : 0)), 0, 0, 0, 0,
        0,    0xFF};
    uint8_t trailer[8];
    Put32(trailer, Crc);
    Put32(trailer + 4, static_cast<uint32_t>(UncompressedSize));
    struct {
        const void* bytes;
        uint64_t length;
    } parts[] = {{header, 10},
                 {Name, name ? std::strlen(Name) + 1 : 0},
                 {Comment, comment ? std::strlen(Comment) + 1 : 0},
                 {Data, Method != 0 ? CompressedSize : UncompressedSize},
                 {trailer, 8}};
    for (const auto& part : parts) {
        if (part.length == 0) continue;
        uint64_t done = 0;
        stream->Write(result, part.bytes, stream->GetPosition(), part.length, &done, kNoTimeLimit);
        if (*result != XQZIP_RESULT_SUCCESS) return result;
        if (done != part.length) {
            *result = XQZIP_RESULT_WRITE_ERROR;
            return result;
        }
    }
    return result;
}

// =============================================================================================
// Archive: entries and names

bool XQZIP::GrowEntries(uint32_t count) {
    uint64_t capacity = Entries ? EntryCapacity : 0;
    if (count <= capacity) return true;
    uint64_t wanted = 16;
    while (wanted < count) wanted <<= 1;
    FILE** grown = static_cast<FILE**>(
        XQHeap_Reallocate(UseHeap(), Entries, wanted * sizeof(FILE*), 0, XQHEAP_FLAG_ZERO, kFileHash, __LINE__, 0));
    if (grown == nullptr) return false;
    for (uint64_t i = capacity; i < wanted; ++i) grown[i] = nullptr;
    Entries = grown;
    EntryCapacity = static_cast<uint32_t>(wanted);
    return true;
}

bool XQZIP::RebuildNameTable(uint32_t wanted) {
    uint32_t size = 64;
    while (size < wanted) size <<= 1;
    FILE** table = static_cast<FILE**>(
        XQHeap_Allocate(UseHeap(), uint64_t(size) * sizeof(FILE*), 0, XQHEAP_FLAG_ZERO, kFileHash, __LINE__, 0));
    if (table == nullptr) return false;
    std::memset(table, 0, uint64_t(size) * sizeof(FILE*));
    if (NameTable) XQHeap_FreeEx(NameTable, kFileHash, __LINE__);
    NameTable = table;
    NameTableSize = size;
    for (uint32_t i = 0; i < EntryCount; ++i) {
        FILE* e = Entries[i];
        if (e == nullptr) continue;
        FILE** bucket = &NameTable[e->NameHash & (size - 1)];
        e->NextInBucket = *bucket;
        *bucket = e;
    }
    return true;
}

void XQZIP::LinkName(FILE* entry) {
    if (NameTable == nullptr) return;
    if (NameTableSize < 2 * EntryCount) {
        RebuildNameTable(2 * EntryCount);
        return;
    }
    FILE** bucket = &NameTable[entry->NameHash & (NameTableSize - 1)];
    entry->NextInBucket = *bucket;
    *bucket = entry;
}

void XQZIP::UnlinkName(FILE* entry) {
    if (NameTable == nullptr) return;
    for (FILE** link = &NameTable[entry->NameHash & (NameTableSize - 1)]; *link; link = &(*link)->NextInBucket) {
        if (*link == entry) {
            *link = entry->NextInBucket;
            break;
        }
    }
    entry->NextInBucket = nullptr;
}

int32_t XQZIP::FindEntry(const char* name, bool ignoreCase) {
    if (name == nullptr || name[0] == 0) return -1;
    if (ignoreCase) {
        for (uint32_t i = 0; i < EntryCount; ++i) {
            FILE* e = Entries[i];
            if (e && e->Name && strcasecmp(e->Name, name) == 0) return static_cast<int32_t>(i);
        }
        return -1;
    }
    uint32_t hash = XQHash_String8(name);
    if (NameTable == nullptr) RebuildNameTable(2 * EntryCount);
    if (NameTable != nullptr) {
        for (FILE* e = NameTable[hash & (NameTableSize - 1)]; e; e = e->NextInBucket)
            if (e->NameHash == hash && e->Name && std::strcmp(e->Name, name) == 0)
                return static_cast<int32_t>(e->Index);
        return -1;
    }
    for (uint32_t i = 0; i < EntryCount; ++i) {
        FILE* e = Entries[i];
        if (e && e->NameHash == hash && e->Name && std::strcmp(e->Name, name) == 0) return static_cast<int32_t>(i);
    }
    return -1;
}

XQZIP::FILE* XQZIP::AddEntry(const char* name, bool ignoreCase, uint32_t, int) {
    int32_t found = FindEntry(name, ignoreCase);
    if (found >= 0) return Entries[found];
    if (!GrowEntries(EntryCount + 1)) return nullptr;
    FILE* e = NewOnHeap<FILE>(UseHeap());
    if (e == nullptr) return nullptr;
    e->Index = EntryCount;
    if (name && e->SetName(name) != XQZIP_RESULT_SUCCESS) {
        DeleteOnHeap(e);
        return nullptr;
    }
    e->Archive = this;
    Entries[EntryCount++] = e;
    LinkName(e);
    return e;
}

XQZIP::FILE* XQZIP::DetachEntry(uint32_t index, bool keepSlot) {
    if (index >= EntryCount || Entries[index] == nullptr) return nullptr;
    FILE* e = Entries[index];
    UnlinkName(e);
    Entries[index] = nullptr;
    e->Archive = nullptr;
    if (!keepSlot) {
        if (index + 1 == EntryCount) {
            --EntryCount;
        } else {
            while (EntryCount > 0 &&
                   (Entries[EntryCount - 1] == nullptr || Entries[EntryCount - 1]->UncompressedSize == 0)) {
                FILE* last = Entries[--EntryCount];
                if (last) {
                    UnlinkName(last);
                    last->Archive = nullptr;
                    DeleteOnHeap(last);
                }
                Entries[EntryCount] = nullptr;
            }
            uint32_t to = 0;
            for (uint32_t from = 0; from < EntryCount; ++from) {
                FILE* f = Entries[from];
                Entries[from] = nullptr;
                if (f == nullptr) continue;
                if (f->UncompressedSize == 0) {
                    UnlinkName(f);
                    f->Archive = nullptr;
                    DeleteOnHeap(f);
                    continue;
                }
                f->Index = to;
                Entries[to++] = f;
            }
            EntryCount = to;
        }
        if (EntryCount == 0) {
            if (Entries) XQHeap_FreeEx(Entries, kFileHash, __LINE__);
            Entries = nullptr;
            EntryCapacity = 0;
            if (NameTable) XQHeap_FreeEx(NameTable, kFileHash, __LINE__);
            NameTable = nullptr;
            NameTableSize = 0;
        }
        if (WriteCursor > EntryCount) WriteCursor = EntryCount;
    }
    return e;
}

int XQZIP::RemoveEntry(uint32_t index, bool keepSlot) {
    FILE* e = DetachEntry(index, keepSlot);
    if (e == nullptr) return 0;
    DeleteOnHeap(e);
    return 1;
}

uint32_t* XQZIP::OwnAllData(uint32_t* result, uint32_t flags, uint32_t sourceHash, int line) {
    *result = XQZIP_RESULT_SUCCESS;
    for (uint32_t i = 0; i < EntryCount; ++i) {
        uint32_t r = XQZIP_RESULT_SUCCESS;
        if (Entries[i]) Entries[i]->OwnData(&r, flags, sourceHash, line);
        if (r != XQZIP_RESULT_SUCCESS && *result == XQZIP_RESULT_SUCCESS) *result = r;
    }
    return result;
}

void XQZIP::Close() {
    if (IsOpenForWrite()) {
        uint32_t ignored = 0;
        CloseVolumes(&ignored);
    }
    FreeText(Comment);
    if (NameTable) XQHeap_FreeEx(NameTable, kFileHash, __LINE__);
    NameTable = nullptr;
    NameTableSize = 0;
    for (uint32_t i = 0; i < EntryCount; ++i) {
        FILE* e = Entries[i];
        if (e == nullptr) continue;
        e->Archive = nullptr;
        DeleteOnHeap(e);
    }
    if (Entries) XQHeap_FreeEx(Entries, kFileHash, __LINE__);
    Entries = nullptr;
    EntryCapacity = 0;
    EntryCount = 0;
    WriteCursor = 0;
    for (uint32_t i = 0; i < VolumeCount; ++i) CloseVolume(Volumes[i]);
    DestroyVolumes();
}

// =============================================================================================
// Volumes

XQZIP_VOLUME* XQZIP::AddVolume(const char* path, XQSTREAM* stream) {
    XQZIP_VOLUME** grown = static_cast<XQZIP_VOLUME**>(XQHeap_Reallocate(
        UseHeap(), Volumes, uint64_t(VolumeCount + 1) * sizeof(XQZIP_VOLUME*), 0, 0, kFileHash, __LINE__, 0));
    if (grown == nullptr) return nullptr;
    Volumes = grown;
    XQZIP_VOLUME* v = NewOnHeap<XQZIP_VOLUME>(UseHeap());
    if (v == nullptr) return nullptr;
    if (path && path[0]) {
        v->Path = CopyText(UseHeap(), path, std::strlen(path));
        if (v->Path == nullptr) {
            DeleteOnHeap(v);
            return nullptr;
        }
    }
    v->Archive = this;
    v->Active = stream;
    Volumes[VolumeCount++] = v;
    return v;
}

void XQZIP::DestroyVolumes() {
    for (uint32_t i = 0; i < VolumeCount; ++i) {
        FreeText(Volumes[i]->Path);
        DeleteOnHeap(Volumes[i]);
    }
    if (Volumes) XQHeap_FreeEx(Volumes, kFileHash, __LINE__);
    Volumes = nullptr;
    VolumeCount = 0;
    CurrentVolume = 0;
    CurrentStream = nullptr;
    Position = 0;
}

static void RemoveLastVolume(XQZIP* zip) {
    XQZIP_VOLUME* v = zip->Volumes[--zip->VolumeCount];
    zip->CloseVolume(v);
    if (v->Path) XQHeap_FreeEx(v->Path, kFileHash, __LINE__);
    v->Path = nullptr;
    DeleteOnHeap(v);
}

uint32_t XQZIP::OpenVolumeForRead(XQZIP_VOLUME* v, uint32_t flags, XQSTREAM* stream) {
    v->Writing = 0;
    if (stream != nullptr) {
        v->Active = stream;
    } else {
        if (v->Path == nullptr) return XQZIP_RESULT_MISSING_FILENAME;
        uint32_t code = 0;
        XQFILE::Get()->Open(&code, &v->File, v->Path, XQFILE_READ, XQFILE_NO_WRITE, XQFILE_NO_CREATE);
        if (code != XQZIP_RESULT_SUCCESS) return code;
        v->Active = &v->File;
    }
    if ((flags & XQZIP_FLAG_KEEP_VOLUMES) && XQTypeCast<XQSTRING>(v->Active) == nullptr) {
        uint64_t size = v->Active->GetSize(), position = v->Active->GetPosition();
        if (position < size) {
            uint64_t n = size - position;
            if (n > XQCOMPRESS_MAX_EXPANDED_SIZE) return XQZIP_RESULT_OUT_OF_MEMORY;
            uint8_t* bytes = static_cast<uint8_t*>(XQHeap_Allocate(UseHeap(), n, 0, 0, kFileHash, __LINE__, 0));
            if (bytes == nullptr) return XQZIP_RESULT_OUT_OF_MEMORY;
            uint32_t r = 0;
            uint64_t done = 0;
            v->Active->Read(&r, bytes, position, n, &done, kNoTimeLimit);
            if (done != n) {
                XQHeap_FreeEx(bytes, kFileHash, __LINE__);
                return XQZIP_RESULT_READ_ERROR;
            }
            v->Memory.Attach(bytes, n, 0, true, false, 1, false);
            v->File.Close();
            v->Active = &v->Memory;
        }
    }
    return XQZIP_RESULT_SUCCESS;
}

uint32_t XQZIP::CloseVolume(XQZIP_VOLUME* v) {
    uint32_t r = XQZIP_RESULT_SUCCESS;
    if (v->Writing && v->Active == &v->Memory) {
        // A volume written in memory goes to its file in one safe save.
        if (v->Path == nullptr) {
            r = XQZIP_RESULT_MISSING_FILENAME;
        } else {
            XQFILE::Get()->Save(&r, v->Path, v->Memory.GetBuffer(), 0, v->Memory.GetSize());
        }
    }
    v->File.Close();
    v->Memory.Grow(0);
    v->Active = nullptr;
    v->Writing = 0;
    return r;
}

bool XQZIP::NextVolumeName(XQSTRING* name, uint32_t number) {
    const char* path = VolumeCount ? Volumes[VolumeCount - 1]->Path : nullptr;
    if (path == nullptr) return false;
    uint64_t length = std::strlen(path);
    uint64_t start = length;
    while (start > 0 && path[start - 1] >= '0' && path[start - 1] <= '9') --start;
    if (start == length) {
        const char* dot = std::strrchr(path, '.');
        if (dot == nullptr) return false;
        start = uint64_t(dot - path) + 1;
        if (start < length && ((path[start] >= 'a' && path[start] <= 'z') ||
                               (path[start] >= 'A' && path[start] <= 'Z') || path[start] == '_'))
            ++start;
    }
    uint64_t width = length - start;
    char digits[24];
    int n = 0;
    for (uint32_t v = number; v != 0 || n == 0; v /= 10) digits[n++] = static_cast<char>('0' + v % 10);
    name->Append8(path, static_cast<int32_t>(start));
    for (uint64_t pad = static_cast<uint64_t>(n); pad < width; ++pad) name->Append8("0", 1);
    while (n > 0) name->Append8(&digits[--n], 1);
    return true;
}

uint32_t* XQZIP::CloseVolumes(uint32_t* result) {
    if (VolumeCount == 0) {
        *result = XQZIP_RESULT_ARCHIVE_IS_NOT_OPEN;
        return result;
    }
    uint32_t first = XQZIP_RESULT_SUCCESS;
    if (IsOpenForWrite()) {
        uint32_t r = XQZIP_RESULT_SUCCESS;
        WritePending(&r, WriteFlags);
        if (r == XQZIP_RESULT_SUCCESS) WriteCentralDirectory(&r);
        first = r;
    } else {
        // Entries that point into a volume held in memory get their own copy before it goes.
        for (uint32_t i = 0; i < EntryCount; ++i) {
            FILE* e = Entries[i];
            if (e == nullptr || e->Data == nullptr || e->DataOwned) continue;
            for (uint32_t v = 0; v < VolumeCount; ++v) {
                XQSTRING* memory = &Volumes[v]->Memory;
                const uint8_t* base = static_cast<const uint8_t*>(memory->GetBuffer());
                if (base && e->Data >= base && e->Data < base + memory->GetSize()) {
                    if (e->UncompressedSize == 0) {
                        e->Data = nullptr;
                    } else {
                        uint32_t r = 0;
                        e->OwnData(&r, 0, kFileHash, __LINE__);
                        if (r != XQZIP_RESULT_SUCCESS && first == XQZIP_RESULT_SUCCESS) first = r;
                    }
                }
            }
        }
    }
    for (uint32_t i = 0; i < VolumeCount; ++i) {
        uint32_t r = CloseVolume(Volumes[i]);
        if (r != XQZIP_RESULT_SUCCESS && first == XQZIP_RESULT_SUCCESS) first = r;
    }
    DestroyVolumes();
    *result = first;
    return result;
}

// =============================================================================================
// Reading

uint32_t XQZIP::SeekTo(uint32_t volume, uint64_t offset) {
    if (VolumeCount == 0) return XQZIP_RESULT_NOT_OPEN_FOR_READ;
    while (volume < VolumeCount && Volumes[volume]->Active && offset > Volumes[volume]->Active->GetSize() &&
           volume + 1 < VolumeCount) {
        offset -= Volumes[volume]->Active->GetSize();
        ++volume;
    }
    if (volume >= VolumeCount || Volumes[volume]->Active == nullptr) return XQZIP_RESULT_END_OF_DATA;
    XQSTREAM* stream = Volumes[volume]->Active;
    if (offset > stream->GetSize()) return XQZIP_RESULT_END_OF_DATA;
    if (!stream->Seek(offset)) return XQZIP_RESULT_SEEK_NOT_SUPPORTED;
    CurrentVolume = volume;
    CurrentStream = stream;
    Position = offset;
    return XQZIP_RESULT_SUCCESS;
}

uint32_t XQZIP::ReadBytes(void* buffer, uint64_t length) {
    if (buffer == nullptr && length != 0) return XQZIP_RESULT_NULL_BUFFER;
    uint8_t* out = static_cast<uint8_t*>(buffer);
    while (length > 0) {
        if (CurrentVolume >= VolumeCount || Volumes[CurrentVolume]->Active == nullptr) return XQZIP_RESULT_END_OF_DATA;
        XQSTREAM* stream = Volumes[CurrentVolume]->Active;
        // Reads stay inside the volume: a file read that passes its end reads nothing.
        uint64_t size = stream->GetSize();
        uint64_t piece = Position < size ? size - Position : 0;
        if (piece > length) piece = length;
        uint32_t r = 0;
        uint64_t done = 0;
        if (piece != 0) stream->Read(&r, out, Position, piece, &done, kNoTimeLimit);
        if (done > piece) done = 0;
        if (done == 0) {
            if (CurrentVolume + 1 >= VolumeCount) return XQZIP_RESULT_END_OF_DATA;
            ++CurrentVolume;
            CurrentStream = Volumes[CurrentVolume]->Active;
            Position = 0;
            continue;
        }
        Position += done;
        out += done;
        length -= done;
    }
    return XQZIP_RESULT_SUCCESS;
}

uint32_t XQZIP::ReadAlloc(uint8_t** buffer, uint64_t length, uint32_t flags, bool* owned) {
    if (buffer == nullptr || owned == nullptr) return XQZIP_RESULT_MISSING_BUFFER_POINTER;
    *buffer = nullptr;
    *owned = false;
    // The length is outside data: it must fit in what the volumes still hold.
    uint64_t remaining = 0;
    for (uint32_t v = CurrentVolume; v < VolumeCount; ++v) {
        uint64_t size = Volumes[v]->Active ? Volumes[v]->Active->GetSize() : 0;
        remaining += v == CurrentVolume ? (size > Position ? size - Position : 0) : size;
    }
    if (length > remaining || length > XQCOMPRESS_MAX_EXPANDED_SIZE) return XQZIP_RESULT_END_OF_DATA;
    XQSTRING* memory = CurrentVolume < VolumeCount ? XQTypeCast<XQSTRING>(Volumes[CurrentVolume]->Active) : nullptr;
    if ((flags & XQZIP_FLAG_REFERENCE_MEMORY) && memory && memory->GetBuffer() &&
        memory->GetSize() - Position >= length && !(flags & XQZIP_FLAG_NUL_TERMINATE)) {
        *buffer = static_cast<uint8_t*>(memory->GetBuffer()) + Position;
        Position += length;
        return XQZIP_RESULT_SUCCESS;
    }
    uint64_t extra = (flags & XQZIP_FLAG_NUL_TERMINATE) ? 1 : 0;
    uint8_t* bytes = static_cast<uint8_t*>(
        XQHeap_Allocate(UseHeap(), length + extra ? length + extra : 1, 0, 0, kFileHash, __LINE__, 0));
    if (bytes == nullptr) return XQZIP_RESULT_OUT_OF_MEMORY;
    uint32_t r = ReadBytes(bytes, length);
    if (r != XQZIP_RESULT_SUCCESS) {
        XQHeap_FreeEx(bytes, kFileHash, __LINE__);
        return r;
    }
    if (extra) bytes[length] = 0;
    *buffer = bytes;
    *owned = true;
    return XQZIP_RESULT_SUCCESS;
}

int XQZIP_IsArchiveStream(XQSTREAM* stream, bool acceptGzip) {
    if (stream == nullptr) return 0;
    uint8_t head[4];
    uint32_t r = 0;
    uint64_t done = 0;
    stream->Read(&r, head, 0, 4, &done, kNoTimeLimit);
    stream->Seek(0);
    if (done != 4) return 0;
    return XQZIP_IsArchiveBuffer(head, 4, acceptGzip);
}

int XQZIP_IsArchiveBuffer(const void* data, uint64_t length, bool acceptGzip) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    if (p == nullptr || length < 4) return 0;
    uint32_t sig = Le32(p);
    if (sig == kLocalSig || sig == kEndSig || sig == kSpanSig) return 1;
    return acceptGzip && p[0] == 0x1F && p[1] == 0x8B ? 1 : 0;
}

namespace {

// The end record in ZIP64 form from a 22-byte end record.
void Widen(const uint8_t* classic, XQZIP_END* end) {
    std::memset(end, 0, sizeof(*end));
    end->signature = kZip64EndSig;
    end->diskNumber = Le16(classic + 4);
    end->directoryDisk = Le16(classic + 6);
    end->entriesOnDisk = Le16(classic + 8);
    end->totalEntries = Le16(classic + 10);
    end->directorySize = Le32(classic + 12);
    end->directoryOffset = Le32(classic + 16);
}

}  // namespace

// Reads the ZIP64 end record that a locator points at.
static uint32_t ReadZip64End(XQZIP* zip, const uint8_t* locator, XQZIP_END* end) {
    uint8_t record[56];
    uint32_t disk = Le32(locator + 4);
    if (disk >= zip->VolumeCount) return XQZIP_RESULT_INVALID_MULTI_DISK_ARCHIVE;
    uint32_t r = zip->SeekTo(disk, Le64(locator + 8));
    if (r == XQZIP_RESULT_SUCCESS) r = zip->ReadBytes(record, 56);
    if (r != XQZIP_RESULT_SUCCESS || Le32(record) != kZip64EndSig) return XQZIP_RESULT_NOT_A_ZIP_ARCHIVE;
    end->signature = kZip64EndSig;
    end->recordSize = Le64(record + 4);
    end->versionMadeBy = Le16(record + 12);
    end->versionNeeded = Le16(record + 14);
    end->diskNumber = Le32(record + 16);
    end->directoryDisk = Le32(record + 20);
    end->entriesOnDisk = Le64(record + 24);
    end->totalEntries = Le64(record + 32);
    end->directorySize = Le64(record + 40);
    end->directoryOffset = Le64(record + 48);
    return XQZIP_RESULT_SUCCESS;
}

uint32_t XQZIP::FindEnd(uint8_t* record56, uint64_t* endPosition, uint32_t* endVolume, uint16_t* commentLength) {
    XQZIP_END* end = reinterpret_cast<XQZIP_END*>(record56);
    uint32_t last = VolumeCount - 1;
    uint64_t size = Volumes[last]->Active->GetSize();
    *endVolume = last;
    if (size >= 42) {
        uint8_t tail[42];
        if (SeekTo(last, size - 42) == XQZIP_RESULT_SUCCESS && ReadBytes(tail, 42) == XQZIP_RESULT_SUCCESS &&
            Le32(tail + 20) == kEndSig && Le16(tail + 40) == 0) {
            *endPosition = size - 22;
            *commentLength = 0;
            if (Le32(tail) == kLocatorSig) return ReadZip64End(this, tail, end);
            Widen(tail + 20, end);
            return XQZIP_RESULT_SUCCESS;
        }
    }
    if (size > 21 && XQZIP_IsArchiveStream(Volumes[0]->Active, false)) {
        uint64_t n = size < 65577 ? size : 65577;
        uint8_t* bytes = static_cast<uint8_t*>(XQHeap_Allocate(UseHeap(), n, 0, 0, kFileHash, __LINE__, 0));
        if (bytes == nullptr) return XQZIP_RESULT_OUT_OF_MEMORY;
        uint32_t r = SeekTo(last, size - n);
        if (r == XQZIP_RESULT_SUCCESS) r = ReadBytes(bytes, n);
        if (r == XQZIP_RESULT_SUCCESS) {
            r = XQZIP_RESULT_NOT_A_ZIP_ARCHIVE;
            for (uint64_t at = n - 22 + 1; at-- > 0;) {
                // The record's comment must end inside the volume.
                if (Le32(bytes + at) != kEndSig || at + 22 + Le16(bytes + at + 20) > n) continue;
                *endPosition = size - n + at;
                *commentLength = Le16(bytes + at + 20);
                if (at >= 20 && Le32(bytes + at - 20) == kLocatorSig) {
                    uint8_t locator[20];
                    std::memcpy(locator, bytes + at - 20, 20);
                    r = ReadZip64End(this, locator, end);
                } else {
                    Widen(bytes + at, end);
                    r = XQZIP_RESULT_SUCCESS;
                }
                break;
            }
        }
        XQHeap_FreeEx(bytes, kFileHash, __LINE__);
        return r;
    }
    return XQZIP_RESULT_NOT_A_ZIP_ARCHIVE;
}

uint32_t XQZIP::ReadDirectory(const uint8_t* end56, uint32_t flags) {
    const XQZIP_END* end = reinterpret_cast<const XQZIP_END*>(end56);
    bool scan = end == nullptr;
    uint8_t* copy = nullptr;
    uint64_t copySize = 0, at = 0;
    uint32_t r = XQZIP_RESULT_SUCCESS;
    if (scan) {
        r = SeekTo(0, 0);
    } else {
        if (end->directoryDisk >= VolumeCount) return XQZIP_RESULT_INVALID_MULTI_DISK_ARCHIVE;
        // Each directory entry takes at least 46 bytes.
        if (end->totalEntries > end->directorySize / 46 + 1) return XQZIP_RESULT_CORRUPT_ZIP_FILE;
        r = SeekTo(end->directoryDisk, end->directoryOffset);
        if (r != XQZIP_RESULT_SUCCESS) return r == XQZIP_RESULT_END_OF_DATA ? XQZIP_RESULT_CORRUPT_ZIP_FILE : r;
        if (end->directorySize > 45 && !(end->directoryDisk == 0 && end->directoryOffset == 0)) {
            bool owned = false;
            r = ReadAlloc(&copy, end->directorySize, 0, &owned);
            if (r == XQZIP_RESULT_END_OF_DATA) return XQZIP_RESULT_CORRUPT_ZIP_FILE;
            if (r != XQZIP_RESULT_SUCCESS) {
                copy = nullptr;
                r = SeekTo(end->directoryDisk, end->directoryOffset);
            }
            copySize = end->directorySize;
        }
    }
    uint32_t scanned = EntryCount;  // entries made from local headers in this pass start here
    uint32_t firstScanned = EntryCount;
    // Entries made from local headers in this pass end here. A central record is matched only
    // against those: entries made from earlier central records are never its own, and looking
    // through them made reading a directory quadratic in its entries.
    uint32_t scannedEnd = EntryCount;
    auto get = [&](void* out, uint64_t n) -> uint32_t {
        if (copy) {
            if (copySize - at < n) return XQZIP_RESULT_CORRUPT_ZIP_FILE;
            std::memcpy(out, copy + at, n);
            at += n;
            return XQZIP_RESULT_SUCCESS;
        }
        uint32_t g = ReadBytes(out, n);
        return g == XQZIP_RESULT_END_OF_DATA ? XQZIP_RESULT_CORRUPT_ZIP_FILE : g;
    };
    auto skip = [&](uint64_t n) -> uint32_t {
        if (copy) {
            if (copySize - at < n) return XQZIP_RESULT_CORRUPT_ZIP_FILE;
            at += n;
            return XQZIP_RESULT_SUCCESS;
        }
        uint32_t s = SeekTo(CurrentVolume, Position + n);
        return s == XQZIP_RESULT_END_OF_DATA ? XQZIP_RESULT_CORRUPT_ZIP_FILE : s;
    };
    char* texts = static_cast<char*>(XQHeap_Allocate(UseHeap(), 3 * 0x10001, 0, 0, kFileHash, __LINE__, 0));
    if (texts == nullptr) r = XQZIP_RESULT_OUT_OF_MEMORY;
    while (r == XQZIP_RESULT_SUCCESS) {
        if (copy && at == copySize) break;
        uint8_t sig[4];
        uint32_t volumeBefore = CurrentVolume;
        uint64_t positionBefore = Position;
        if (!copy) {
            uint32_t g = ReadBytes(sig, 4);
            if (g == XQZIP_RESULT_END_OF_DATA && scan) break;  // a scan ends with the data
            if (g != XQZIP_RESULT_SUCCESS) {
                r = g == XQZIP_RESULT_END_OF_DATA ? XQZIP_RESULT_CORRUPT_ZIP_FILE : g;
                break;
            }
        } else if ((r = get(sig, 4)) != XQZIP_RESULT_SUCCESS) {
            break;
        }
        uint32_t s = Le32(sig);
        if (s == kCentralSig) {
            uint8_t h[42];
            if ((r = get(h, 42)) != XQZIP_RESULT_SUCCESS) break;
            uint16_t nameLength = Le16(h + 24), extraLength = Le16(h + 26), commentLength = Le16(h + 28);
            char* name = texts;
            uint8_t* extra = reinterpret_cast<uint8_t*>(texts + 0x10001);
            char* comment = texts + 2 * 0x10001;
            if ((r = get(name, nameLength)) != XQZIP_RESULT_SUCCESS) break;
            if ((r = get(extra, extraLength)) != XQZIP_RESULT_SUCCESS) break;
            if ((r = get(comment, commentLength)) != XQZIP_RESULT_SUCCESS) break;
            name[nameLength] = 0;
            comment[commentLength] = 0;
            uint64_t uncompressed = Le32(h + 20), compressed = Le32(h + 16), offset = Le32(h + 38);
            uint32_t disk = Le16(h + 30);
            ApplyZip64(extra, extraLength, uncompressed == 0xFFFFFFFFu, compressed == 0xFFFFFFFFu,
                       offset == 0xFFFFFFFFu, disk == 0xFFFF, &uncompressed, &compressed, &offset, &disk);
            FILE* e = nullptr;
            if (scannedEnd > firstScanned) {
                if (scanned < scannedEnd && Entries[scanned] && Entries[scanned]->LocalHeaderOffset == offset &&
                    Entries[scanned]->VolumeIndex == disk)
                    e = Entries[scanned];
                for (uint32_t i = firstScanned; e == nullptr && i < scannedEnd; ++i)
                    if (Entries[i] && Entries[i]->LocalHeaderOffset == offset && Entries[i]->VolumeIndex == disk)
                        e = Entries[i];
                if (e) scanned = e->Index + 1;
            }
            if (e == nullptr) {
                e = AddEntry(nullptr, false, kFileHash, __LINE__);
                if (e == nullptr) {
                    r = XQZIP_RESULT_OUT_OF_MEMORY;
                    break;
                }
            }
            if (nameLength && (r = e->SetName(name)) != XQZIP_RESULT_SUCCESS) break;
            if (commentLength && (r = e->SetComment(comment)) != XQZIP_RESULT_SUCCESS) {
                if (r != XQZIP_RESULT_COMMENT_TOO_LONG) break;
                r = XQZIP_RESULT_SUCCESS;
            }
            if (e->Data == nullptr) {
                e->UncompressedSize = uncompressed;
                e->CompressedSize = compressed;
                e->Method = Le16(h + 6);
            }
            e->LocalHeaderOffset = offset;
            e->Crc = Le32(h + 12);
            e->Time = FromDos(Le16(h + 8), Le16(h + 10));
            e->ExternalAttributes = Le32(h + 34);
            e->VolumeIndex = disk;
        } else if (s == kLocalSig) {
            uint8_t h[26];
            if ((r = get(h, 26)) != XQZIP_RESULT_SUCCESS) break;
            if (Le16(h + 2) & 8) {
                r = XQZIP_RESULT_STREAMING_FILES_NOT_SUPPORTED;
                break;
            }
            uint16_t nameLength = Le16(h + 22), extraLength = Le16(h + 24);
            char* name = texts;
            uint8_t* extra = reinterpret_cast<uint8_t*>(texts + 0x10001);
            if ((r = get(name, nameLength)) != XQZIP_RESULT_SUCCESS) break;
            if ((r = get(extra, extraLength)) != XQZIP_RESULT_SUCCESS) break;
            name[nameLength] = 0;
            FILE* e = AddEntry(nullptr, false, kFileHash, __LINE__);
            if (e == nullptr) {
                r = XQZIP_RESULT_OUT_OF_MEMORY;
                break;
            }
            scannedEnd = EntryCount;
            if (nameLength && (r = e->SetName(name)) != XQZIP_RESULT_SUCCESS) break;
            e->VolumeIndex = volumeBefore;
            e->LocalHeaderOffset = positionBefore;
            e->Method = Le16(h + 4);
            e->Crc = Le32(h + 10);
            e->CompressedSize = Le32(h + 14);
            e->UncompressedSize = Le32(h + 18);
            e->Time = FromDos(Le16(h + 6), Le16(h + 8));
            ApplyZip64(extra, extraLength, Le32(h + 18) == 0xFFFFFFFFu, Le32(h + 14) == 0xFFFFFFFFu, false, false,
                       &e->UncompressedSize, &e->CompressedSize, nullptr, nullptr);
            if (e->Method == 0 && e->CompressedSize != e->UncompressedSize) {
                r = XQZIP_RESULT_CORRUPT_ZIP_FILE;
                break;
            }
            if (flags & XQZIP_FLAG_SCAN_LOCAL_HEADERS) {
                bool owned = false;
                uint8_t* data = nullptr;
                r = ReadAlloc(&data, e->CompressedSize, flags, &owned);
                if (r == XQZIP_RESULT_END_OF_DATA) r = XQZIP_RESULT_CORRUPT_ZIP_FILE;
                if (r != XQZIP_RESULT_SUCCESS) break;
                e->Data = data;
                e->DataOwned = owned ? 1 : 0;
                e->Decompress(&r, flags, kFileHash, __LINE__);
            } else {
                r = skip(e->CompressedSize);
            }
        } else if (s == kDigitalSig) {
            uint8_t n[2];
            if ((r = get(n, 2)) == XQZIP_RESULT_SUCCESS) r = skip(Le16(n));
        } else if (s == kExtraDataSig) {
            uint8_t n[4];
            if ((r = get(n, 4)) == XQZIP_RESULT_SUCCESS) r = skip(Le32(n));
        } else if (s == kZip64EndSig) {
            uint8_t n[8];
            if ((r = get(n, 8)) == XQZIP_RESULT_SUCCESS) r = skip(Le64(n));
        } else if (s == kLocatorSig) {
            r = skip(16);
        } else if (s == kSpanSig) {
            r = skip(12);
        } else if (s == kEndSig) {
            uint8_t h[18];
            if ((r = get(h, 18)) != XQZIP_RESULT_SUCCESS) break;
            uint16_t commentLength = Le16(h + 16);
            if ((r = get(texts, commentLength)) != XQZIP_RESULT_SUCCESS) break;
            if (Comment == nullptr && commentLength) {
                Comment = CopyText(UseHeap(), texts, commentLength);
                if (Comment == nullptr) r = XQZIP_RESULT_OUT_OF_MEMORY;
            }
            break;
        } else {
            r = XQZIP_RESULT_CORRUPT_ZIP_FILE;
        }
    }
    if (texts) XQHeap_FreeEx(texts, kFileHash, __LINE__);
    if (copy) XQHeap_FreeEx(copy, kFileHash, __LINE__);
    return r;
}

uint32_t XQZIP::ReadCatalogue(const char* path, uint32_t flags, int64_t number) {
    uint32_t r = XQZIP_RESULT_SUCCESS;
    if (flags & XQZIP_FLAG_ACCEPT_GZIP) {
        uint8_t head[2] = {};
        uint32_t ignored = 0;
        uint64_t done = 0;
        Volumes[0]->Active->Read(&ignored, head, 0, 2, &done, kNoTimeLimit);
        if (done == 2 && head[0] == 0x1F && head[1] == 0x8B) {
            Volumes[0]->Active->Seek(0);
            FILE* e = AddEntry(nullptr, false, kFileHash, __LINE__);
            if (e == nullptr) {
                r = XQZIP_RESULT_OUT_OF_MEMORY;
            } else {
                e->SetFromGzip(&r, Volumes[0]->Active, true, true, path, kFileHash, __LINE__);
            }
            return r;
        }
    }
    {
        if (flags & XQZIP_FLAG_SCAN_LOCAL_HEADERS) {
            r = ReadDirectory(nullptr, flags);
        } else {
            alignas(8) uint8_t record[sizeof(XQZIP_END)];
            uint64_t endPosition = 0;
            uint32_t endVolume = 0;
            uint16_t commentLength = 0;
            r = FindEnd(record, &endPosition, &endVolume, &commentLength);
            const XQZIP_END* end = reinterpret_cast<const XQZIP_END*>(record);
            // A split archive opened through a later part (its earlier parts not opened) is
            // refused rather than read with the wrong volume numbers.
            if (r == XQZIP_RESULT_SUCCESS && VolumeCount == 1 && end->directoryDisk != 0 && number != 1)
                r = XQZIP_RESULT_INVALID_MULTI_DISK_ARCHIVE;
            if (r == XQZIP_RESULT_SUCCESS && end->diskNumber != VolumeCount - 1)
                r = XQZIP_RESULT_INVALID_MULTI_DISK_ARCHIVE;
            if (r == XQZIP_RESULT_SUCCESS) r = ReadDirectory(record, flags);
            if (r == XQZIP_RESULT_SUCCESS && commentLength != 0 && Comment == nullptr) {
                char* text =
                    static_cast<char*>(XQHeap_Allocate(UseHeap(), commentLength + 1u, 0, 0, kFileHash, __LINE__, 0));
                if (text == nullptr) {
                    r = XQZIP_RESULT_OUT_OF_MEMORY;
                } else {
                    r = SeekTo(endVolume, endPosition + 22);
                    if (r == XQZIP_RESULT_SUCCESS) r = ReadBytes(text, commentLength);
                    text[commentLength] = 0;
                    if (r == XQZIP_RESULT_SUCCESS)
                        Comment = text;
                    else
                        XQHeap_FreeEx(text, kFileHash, __LINE__);
                }
            }
        }
    }
    return r;
}

uint32_t* XQZIP::OpenVolumesForRead(uint32_t* result, XQSTREAM* const* streams, uint32_t count, uint32_t flags) {
    Close();
    uint32_t r = count == 0 ? XQZIP_RESULT_MISSING_FILENAME : XQZIP_RESULT_SUCCESS;
    for (uint32_t i = 0; i < count && r == XQZIP_RESULT_SUCCESS; ++i) {
        XQZIP_VOLUME* v = AddVolume(nullptr, streams[i]);
        r = v == nullptr ? XQZIP_RESULT_OUT_OF_MEMORY : OpenVolumeForRead(v, flags, streams[i]);
    }
    if (r == XQZIP_RESULT_SUCCESS) r = ReadCatalogue(nullptr, flags, count > 1 ? 1 : -1);
    if (r != XQZIP_RESULT_SUCCESS && VolumeCount != 0) {
        uint32_t ignored = 0;
        CloseVolumes(&ignored);
    }
    *result = r;
    return result;
}

uint32_t* XQZIP::OpenForRead(uint32_t* result, const char* path, uint32_t flags, XQSTREAM* stream) {
    Close();
    int64_t number = -1;
    if (path && path[0]) {
        uint64_t length = std::strlen(path), start = length;
        while (start > 0 && path[start - 1] >= '0' && path[start - 1] <= '9') --start;
        if (start < length && length - start < 10) {
            number = 0;
            for (uint64_t i = start; i < length; ++i) number = number * 10 + (path[i] - '0');
        }
    }
    XQZIP_VOLUME* first = AddVolume(path, stream);
    if (first == nullptr) {
        *result = XQZIP_RESULT_OUT_OF_MEMORY;
        return result;
    }
    uint32_t r = OpenVolumeForRead(first, flags, stream);
    if (r != XQZIP_RESULT_SUCCESS) {
        uint32_t ignored = 0;
        CloseVolumes(&ignored);
        *result = r;
        return result;
    }
    if (number == 1) {
        for (;;) {
            // Volumes are numbered from 1: the one added now is number VolumeCount + 1.
            XQSTRING name;
            if (!NextVolumeName(&name, VolumeCount + 1)) break;
            XQZIP_VOLUME* v = AddVolume(name.GetText8(), nullptr);
            if (v == nullptr) {
                r = XQZIP_RESULT_OUT_OF_MEMORY;
                break;
            }
            uint32_t opened = OpenVolumeForRead(v, flags, nullptr);
            if (opened != XQZIP_RESULT_SUCCESS) {
                RemoveLastVolume(this);
                if (opened != XQZIP_RESULT_NOT_FOUND) r = opened;
                break;
            }
        }
    }
    if (r == XQZIP_RESULT_SUCCESS) r = ReadCatalogue(path, flags, number);
    if (r != XQZIP_RESULT_SUCCESS) {
        uint32_t ignored = 0;
        CloseVolumes(&ignored);
    }
    *result = r;
    return result;
}

uint32_t* XQZIP::Read(uint32_t* result, XQSTREAM* stream, uint32_t flags, uint32_t sourceHash, int line) {
    OpenForRead(result, nullptr, flags, stream);
    if (*result == XQZIP_RESULT_SUCCESS) {
        for (uint32_t i = 0; i < EntryCount; ++i) {
            if (Entries[i] == nullptr) continue;
            uint32_t r = 0;
            Entries[i]->LoadData(&r, flags, sourceHash, line);
            if (r != XQZIP_RESULT_SUCCESS) {
                *result = r;
                break;
            }
        }
    }
    if (!(flags & XQZIP_FLAG_KEEP_VOLUMES) && VolumeCount != 0) {
        uint32_t r = 0;
        CloseVolumes(&r);
        if (*result == XQZIP_RESULT_SUCCESS) *result = r;
    }
    return result;
}

// =============================================================================================
// Writing

uint32_t XQZIP::OpenVolumeForWrite(XQZIP_VOLUME* v, uint32_t, uint64_t maxSize, XQSTREAM* stream) {
    CloseVolume(v);
    v->MaxSize = maxSize;
    v->Writing = 1;
    if (stream != nullptr) {
        v->Active = stream;
    } else {
        // Files are written in memory and saved in one safe save when the volume closes, so an
        // interrupted write never leaves half an archive behind.
        v->Memory.Attach(nullptr, 0, 0, true, false, 1, false);
        v->Active = &v->Memory;
    }
    return XQZIP_RESULT_SUCCESS;
}

uint32_t* XQZIP::OpenForWrite(uint32_t* result, const char* path, uint32_t flags, uint64_t maxVolumeSize,
                              XQSTREAM* stream) {
    if (IsOpenForWrite()) {
        *result = XQZIP_RESULT_ALREADY_OPEN_FOR_WRITE;
        return result;
    }
    if (VolumeCount) {
        uint32_t ignored = 0;
        CloseVolumes(&ignored);
    }
    XQZIP_VOLUME* v = AddVolume(path, stream);
    if (v == nullptr) {
        *result = XQZIP_RESULT_OUT_OF_MEMORY;
        return result;
    }
    *result = OpenVolumeForWrite(v, flags, maxVolumeSize, stream);
    if (*result == XQZIP_RESULT_SUCCESS) {
        CurrentVolume = 0;
        CurrentStream = v->Active;
        Position = 0;
        WriteCursor = 0;
        WriteFlags = flags;
    }
    return result;
}

uint32_t XQZIP::OpenNextVolumeForWrite() {
    // pack.zip is followed by pack.z01, pack.z02, ...; a first volume numbered 1 (pack.001) by
    // pack.002, ..., the names the reader follows from a path ending in 1.
    XQSTRING name;
    const char* first = Volumes[0]->Path;
    uint64_t length = first ? std::strlen(first) : 0;
    bool numberedFromOne = false;
    uint32_t number = VolumeCount;
    if (first) {
        uint64_t start = length;
        while (start > 0 && first[start - 1] >= '0' && first[start - 1] <= '9') --start;
        uint64_t value = 0;
        for (uint64_t i = start; i < length && i < start + 9; ++i) value = value * 10 + uint64_t(first[i] - '0');
        numberedFromOne = start < length && value == 1;
    }
    if (numberedFromOne) ++number;
    if (!NextVolumeName(&name, number)) return XQZIP_RESULT_VOLUME_FULL;
    uint64_t maxSize = Volumes[0]->MaxSize;
    uint32_t r = CloseVolume(Volumes[VolumeCount - 1]);
    if (r != XQZIP_RESULT_SUCCESS) return r;
    XQZIP_VOLUME* v = AddVolume(name.GetText8(), nullptr);
    if (v == nullptr) return XQZIP_RESULT_OUT_OF_MEMORY;
    r = OpenVolumeForWrite(v, WriteFlags, maxSize, nullptr);
    if (r != XQZIP_RESULT_SUCCESS) return r;
    CurrentVolume = VolumeCount - 1;
    CurrentStream = v->Active;
    Position = 0;
    // Every later volume must still be writable after the earlier ones closed.
    Volumes[0]->Writing = 1;
    return XQZIP_RESULT_SUCCESS;
}

uint32_t XQZIP::RoomCheck(uint64_t needed) {
    if (VolumeCount == 0 || Volumes[CurrentVolume]->Writing == 0) return XQZIP_RESULT_NOT_OPEN_FOR_WRITE;
    uint64_t maxSize = Volumes[0]->MaxSize;
    if (CurrentStream && needed < maxSize && Position != 0 && Position + needed > maxSize)
        return OpenNextVolumeForWrite();
    return XQZIP_RESULT_SUCCESS;
}

uint32_t XQZIP::WriteBytes(const void* data, uint64_t length) {
    if (VolumeCount == 0 || CurrentStream == nullptr || Volumes[CurrentVolume]->Writing == 0)
        return XQZIP_RESULT_NOT_OPEN_FOR_WRITE;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    if (CurrentStream->Seek(Position)) {
        while (length > 0) {
            uint64_t maxSize = Volumes[CurrentVolume]->MaxSize;
            if (Position >= maxSize) {
                uint32_t r = OpenNextVolumeForWrite();
                if (r != XQZIP_RESULT_SUCCESS) return r;
                if (Position >= maxSize) return XQZIP_RESULT_VOLUME_FULL;
            }
            uint64_t piece = maxSize - Position < length ? maxSize - Position : length;
            uint32_t r = 0;
            uint64_t done = 0;
            CurrentStream->Write(&r, p, Position, piece, &done, kNoTimeLimit);
            if (done == 0 || done > piece) return XQZIP_RESULT_WRITE_ERROR;
            Position += done;
            p += done;
            length -= done;
        }
        return XQZIP_RESULT_SUCCESS;
    }
    uint32_t r = 0;
    uint64_t done = 0;
    CurrentStream->Write(&r, p, Position, length, &done, kNoTimeLimit);
    if (done != length) return XQZIP_RESULT_WRITE_ERROR;
    Position += length;
    return XQZIP_RESULT_SUCCESS;
}

namespace {

uint16_t VersionNeeded(uint32_t method, uint64_t compressedSize, bool zip64) {
    if (method == 14) return 63;
    if (zip64) return 45;
    return (method != 0 || compressedSize == 0) ? 20 : 10;
}

}  // namespace

uint32_t* XQZIP::WritePending(uint32_t* result, uint32_t flags) {
    *result = XQZIP_RESULT_SUCCESS;
    if (!IsOpenForWrite()) {
        *result = XQZIP_RESULT_NOT_OPEN_FOR_WRITE;
        return result;
    }
    auto fail = [&](uint32_t r) {
        if (r != XQZIP_RESULT_SUCCESS && *result == XQZIP_RESULT_SUCCESS) *result = r;
    };
    while (WriteCursor < EntryCount) {
        FILE* e = Entries[WriteCursor++];
        if (e == nullptr) continue;
        uint32_t r = 0;
        e->Compress(&r, flags, kFileHash, __LINE__);
        if (r != XQZIP_RESULT_SUCCESS) {
            fail(r);
            continue;
        }
        if (flags & XQZIP_FLAG_FIXED_TIME) e->Time = 0;
        uint16_t dosTime = kFixedDosTime, dosDate = kFixedDosDate;
        if (!(flags & XQZIP_FLAG_FIXED_TIME)) {
            if (e->Time == 0) e->Time = Now();
            ToDos(e->Time, &dosTime, &dosDate);
        }
        bool zip64 = e->CompressedSize >= 0xFFFFFFFFu || e->UncompressedSize >= 0xFFFFFFFFu;
        uint64_t nameLength = TextLength(e->Name, 0xFFFF);
        uint8_t header[30], extra[20];
        uint16_t extraLength = 0;
        if (zip64) {
            Put16(extra, 1);
            Put16(extra + 2, 16);
            Put64(extra + 4, e->UncompressedSize);
            Put64(extra + 12, e->CompressedSize);
            extraLength = 20;
        }
        Put32(header, kLocalSig);
        Put16(header + 4, VersionNeeded(e->Method, e->CompressedSize, zip64));
        Put16(header + 6, HasHighByte(e->Name) ? 0x800 : 0);
        Put16(header + 8, e->Method);
        Put16(header + 10, dosTime);
        Put16(header + 12, dosDate);
        Put32(header + 14, e->Crc);
        Put32(header + 18, zip64 ? 0xFFFFFFFFu : static_cast<uint32_t>(e->CompressedSize));
        Put32(header + 22, zip64 ? 0xFFFFFFFFu : static_cast<uint32_t>(e->UncompressedSize));
        Put16(header + 26, static_cast<uint32_t>(nameLength));
        Put16(header + 28, extraLength);
        r = RoomCheck(30 + nameLength + extraLength + 1 + ((flags & XQZIP_FLAG_SPAN_VOLUMES) ? 0 : e->CompressedSize));
        if (r != XQZIP_RESULT_SUCCESS) {
            fail(r);
            continue;
        }
        e->VolumeIndex = CurrentVolume;
        e->LocalHeaderOffset = Position;
        if (e->CompressedSize != 0 && e->Data == nullptr) r = XQZIP_RESULT_CORRUPT_ZIP_FILE;
        if (r == XQZIP_RESULT_SUCCESS) r = WriteBytes(header, 30);
        if (r == XQZIP_RESULT_SUCCESS) r = WriteBytes(e->Name, nameLength);
        if (r == XQZIP_RESULT_SUCCESS) r = WriteBytes(extra, extraLength);
        if (r == XQZIP_RESULT_SUCCESS) r = WriteBytes(e->Data, e->CompressedSize);
        fail(r);
        if (flags & XQZIP_FLAG_FREE_AFTER_WRITE) e->FreeData();
    }
    return result;
}

uint32_t* XQZIP::WriteCentralDirectory(uint32_t* result) {
    *result = XQZIP_RESULT_SUCCESS;
    if (!IsOpenForWrite()) {
        *result = XQZIP_RESULT_NOT_OPEN_FOR_WRITE;
        return result;
    }
    uint64_t directorySize = 0, directoryOffset = 0, total = 0, onDisk = 0;
    uint32_t directoryVolume = 0;
    uint16_t highestNeeded = 45;
    bool firstEntry = true;
    for (uint32_t i = 0; i < EntryCount; ++i) {
        FILE* e = Entries[i];
        if (e == nullptr) continue;
        uint8_t header[46], extra[32];
        uint16_t extraLength = 4;
        bool bigU = e->UncompressedSize >= 0xFFFFFFFFu, bigC = e->CompressedSize >= 0xFFFFFFFFu,
             bigO = e->LocalHeaderOffset >= 0xFFFFFFFFu;
        if (bigU) Put64(extra + extraLength, e->UncompressedSize), extraLength += 8;
        if (bigC) Put64(extra + extraLength, e->CompressedSize), extraLength += 8;
        if (bigO) Put64(extra + extraLength, e->LocalHeaderOffset), extraLength += 8;
        bool zip64 = extraLength > 4;
        if (zip64) {
            Put16(extra, 1);
            Put16(extra + 2, extraLength - 4u);
        } else {
            extraLength = 0;
        }
        uint16_t dosTime = kFixedDosTime, dosDate = kFixedDosDate;
        if (e->Time != 0) ToDos(e->Time, &dosTime, &dosDate);
        uint64_t nameLength = TextLength(e->Name, 0xFFFF), commentLength = TextLength(e->Comment, 0xFFFF);
        uint16_t needed = VersionNeeded(e->Method, e->CompressedSize, zip64);
        if (needed > highestNeeded) highestNeeded = needed;
        Put32(header, kCentralSig);
        Put16(header + 4, 63);
        Put16(header + 6, needed);
        Put16(header + 8, (HasHighByte(e->Name) || HasHighByte(e->Comment)) ? 0x800 : 0);
        Put16(header + 10, e->Method);
        Put16(header + 12, dosTime);
        Put16(header + 14, dosDate);
        Put32(header + 16, e->Crc);
        Put32(header + 20, bigC ? 0xFFFFFFFFu : static_cast<uint32_t>(e->CompressedSize));
        Put32(header + 24, bigU ? 0xFFFFFFFFu : static_cast<uint32_t>(e->UncompressedSize));
        Put16(header + 28, static_cast<uint32_t>(nameLength));
        Put16(header + 30, extraLength);
        Put16(header + 32, static_cast<uint32_t>(commentLength));
        // The volume that holds the local header, so that split archives read back.
        Put16(header + 34, e->VolumeIndex >= 0xFFFF ? 0xFFFF : e->VolumeIndex);
        Put16(header + 36, 0);
        Put32(header + 38, e->ExternalAttributes);
        Put32(header + 42, bigO ? 0xFFFFFFFFu : static_cast<uint32_t>(e->LocalHeaderOffset));
        uint64_t length = 46 + nameLength + extraLength + commentLength;
        uint32_t r = RoomCheck(length);
        if (r == XQZIP_RESULT_SUCCESS) {
            directorySize += length;
            if (firstEntry) {
                directoryVolume = CurrentVolume;
                directoryOffset = Position;
                firstEntry = false;
            }
            if (Position == 0) onDisk = 0;
            ++onDisk;
            ++total;
            r = WriteBytes(header, 46);
        }
        if (r == XQZIP_RESULT_SUCCESS) r = WriteBytes(e->Name, nameLength);
        if (r == XQZIP_RESULT_SUCCESS) r = WriteBytes(extra, extraLength);
        if (r == XQZIP_RESULT_SUCCESS) r = WriteBytes(e->Comment, commentLength);
        if (r != XQZIP_RESULT_SUCCESS) {
            *result = r;
            return result;
        }
    }
    if (firstEntry) {
        directoryVolume = CurrentVolume;
        directoryOffset = Position;
    }
    uint64_t commentLength = TextLength(Comment, 0xFFFF);
    uint32_t r = RoomCheck(commentLength + 98);
    if (Position == 0) onDisk = 0;
    if (r == XQZIP_RESULT_SUCCESS &&
        (total >= 0xFFFF || onDisk >= 0xFFFF || directorySize >= 0xFFFFFFFFu || directoryOffset >= 0xFFFFFFFFu)) {
        uint8_t record[56], locator[20];
        uint32_t recordVolume = CurrentVolume;
        uint64_t recordPosition = Position;
        Put32(record, kZip64EndSig);
        Put64(record + 4, 44);
        Put16(record + 12, 63);
        Put16(record + 14, highestNeeded);
        Put32(record + 16, CurrentVolume);
        Put32(record + 20, directoryVolume);
        Put64(record + 24, onDisk);
        Put64(record + 32, total);
        Put64(record + 40, directorySize);
        Put64(record + 48, directoryOffset);
        r = WriteBytes(record, 56);
        Put32(locator, kLocatorSig);
        Put32(locator + 4, recordVolume);
        Put64(locator + 8, recordPosition);
        Put32(locator + 16, VolumeCount);
        if (r == XQZIP_RESULT_SUCCESS) r = WriteBytes(locator, 20);
    }
    if (r == XQZIP_RESULT_SUCCESS) {
        uint8_t end[22];
        Put32(end, kEndSig);
        Put16(end + 4, CurrentVolume >= 0xFFFF ? 0xFFFF : CurrentVolume);
        Put16(end + 6, directoryVolume >= 0xFFFF ? 0xFFFF : directoryVolume);
        Put16(end + 8, onDisk >= 0xFFFF ? 0xFFFF : static_cast<uint32_t>(onDisk));
        Put16(end + 10, total >= 0xFFFF ? 0xFFFF : static_cast<uint32_t>(total));
        Put32(end + 12, directorySize >= 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(directorySize));
        Put32(end + 16, directoryOffset >= 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(directoryOffset));
        Put16(end + 20, static_cast<uint32_t>(commentLength));
        r = WriteBytes(end, 22);
        if (r == XQZIP_RESULT_SUCCESS) r = WriteBytes(Comment, commentLength);
    }
    *result = r;
    return result;
}

uint32_t* XQZIP::Save(uint32_t* result, XQSTREAM* stream, uint32_t flags) {
    OpenForWrite(result, nullptr, flags, ~0ull, stream);
    if (*result != XQZIP_RESULT_SUCCESS) return result;
    uint32_t r = 0;
    WritePending(&r, flags);
    uint32_t closed = 0;
    CloseVolumes(&closed);
    *result = r != XQZIP_RESULT_SUCCESS ? r : closed;
    return result;
}

uint32_t* XQZIP::SaveToPath(uint32_t* result, const char* path, uint32_t flags, uint64_t maxVolumeSize) {
    if (path == nullptr || path[0] == 0) {
        *result = XQZIP_RESULT_MISSING_FILENAME;
        return result;
    }
    OpenForWrite(result, path, flags, maxVolumeSize ? maxVolumeSize : ~0ull, nullptr);
    if (*result != XQZIP_RESULT_SUCCESS) return result;
    uint32_t r = 0;
    WritePending(&r, flags);
    uint32_t closed = 0;
    CloseVolumes(&closed);
    *result = r != XQZIP_RESULT_SUCCESS ? r : closed;
    return result;
}

uint32_t* XQZIP::AddFile(uint32_t* result, const char* name, const void* data, uint64_t length, uint32_t flags,
                         const char* sourceFile) {
    FILE* e = AddEntry(name, false, kFileHash, __LINE__);
    if (e == nullptr) {
        *result = XQZIP_RESULT_OUT_OF_MEMORY;
        return result;
    }
    if (e->UncompressedSize == 0 && e->Data == nullptr) {
        if (*e->SetDataCopy(result, data, length, kFileHash, __LINE__) != XQZIP_RESULT_SUCCESS) return result;
        e->AddSourceFile(sourceFile);
        return e->Compress(result, flags, kFileHash, __LINE__);
    }
    if (e->UncompressedSize == length && e->Crc == (length ? Crc32(static_cast<const uint8_t*>(data), length) : 0)) {
        e->AddSourceFile(sourceFile);
        *result = XQZIP_RESULT_ALREADY_PRESENT;
        return result;
    }
    *result = XQZIP_RESULT_CONTENT_CONFLICT;
    return result;
}

uint32_t* XQZIP::AddFileNamed(uint32_t* result, const char* baseName, const char* extension, const void* data,
                              uint64_t length, uint32_t flags, const char* sourceFile) {
    XQSTRING name;
    name.Append8(baseName ? baseName : "", -1);
    name.Append8(".", 1);
    name.Append8(extension ? extension : "", -1);
    return AddFile(result, name.GetText8(), data, length, flags, sourceFile);
}
