// Resource contexts: the object table, lookups, the package directory, loading and decoding
// one record's bytes (with "shared/" companion files), and Destroy.

#include <cstring>
#include <new>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/compression/zip.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/heap/heap.h"
#include "engine/base/heap/heap_interface.h"
#include "engine/base/json/json_value.h"
#include "engine/graphics/dds/image_detect.h"
#include "engine/graphics/resource/resource_database.h"
#include "engine/graphics/resource/resource_internal.h"
#include "engine/graphics/texture/texture.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("xqresourcecontext");
constexpr uint32_t kBudgetName = 0x73F2F77Bu;
constexpr uint32_t kStringTableName = 0x1C67803Eu;

constexpr uint32_t kDataOnlyTypes[24] = {
    XQHash_Const8("RAW"), XQHash_Const8("Raw"),  XQHash_Const8("raw"),  XQHash_Const8("BIN"),  XQHash_Const8("Bin"),
    XQHash_Const8("bin"), XQHash_Const8("JSON"), XQHash_Const8("Json"), XQHash_Const8("json"), XQHash_Const8("DDS"),
    XQHash_Const8("Dds"), XQHash_Const8("dds"),  XQHash_Const8("PNG"),  XQHash_Const8("Png"),  XQHash_Const8("png"),
    XQHash_Const8("JPG"), XQHash_Const8("Jpg"),  XQHash_Const8("jpg"),  XQHash_Const8("TGA"),  XQHash_Const8("Tga"),
    XQHash_Const8("tga"), XQHash_Const8("TXT"),  XQHash_Const8("Txt"),  XQHash_Const8("txt"),
};

bool IsLocalRecord(const void* data) {
    return data != nullptr && XQResource_Le32(static_cast<const uint8_t*>(data)) == 0x04034B50u;
}

// Name, extra and empty test of the entry a record points at (central header or local record).
struct ENTRY_VIEW {
    const char* Name;
    uint16_t NameLength;
    bool Empty;
    bool Central;
};
ENTRY_VIEW ViewEntry(const void* data) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    if (XQResource_Le32(p) == 0x02014B50u)
        return {reinterpret_cast<const char*>(p + 46), XQResource_Le16(p + 28),
                XQResource_Le32(p + 20) == 0 && XQResource_Le32(p + 24) == 0, true};
    return {reinterpret_cast<const char*>(p + 30), XQResource_Le16(p + 26),
            XQResource_Le32(p + 18) == 0 && XQResource_Le32(p + 22) == 0, false};
}

void RaiseSharedFailure(const char* path, uint32_t code) {
    XQFORMAT_ARGUMENTS<2> args{XQFORMAT_ARGUMENT{&path, XQFormat_String8}, XQFORMAT_ARGUMENT{&code, XQFormat_NameHash}};
    XQDebugMessage_Assert("false", "XQLIBRARY", "XQRESOURCECONTEXT", "XQRESOURCECONTEXT::LoadObjectFileData",
                          "xqresourcecontext", __LINE__,
                          u"Failed to load shared resource file '{0}' : Got error code '{1}'", args.List());
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// The folder before `folder` when walking up: "GAME:a/b/" -> "GAME:a/" -> "GAME:" -> "".
int32_t ParentFolderLength(const char* folder, int32_t length) {
    if (length == 0) return -1;
    int32_t end = length;
    if (IsSeparator(folder[end - 1])) --end;
    for (int32_t i = end - 1; i >= 0; --i)
        if (IsSeparator(folder[i])) return i + 1;
    for (int32_t i = end - 1; i >= 0; --i)
        if (folder[i] == ':') return i + 1 < length ? i + 1 : 0;
    return 0;
}

// Loads a shared entry's companion file into the heap.
uint32_t LoadSharedFile(const char* package, const char* name, int32_t nameLength, XQHEAPINTERFACE* heap, void** data,
                        uint64_t* size, char* lastPath, uint64_t lastPathSize) {
    lastPath[0] = 0;
    if (!XQResource_IsSafeSharedName(name, nameLength)) {
        std::snprintf(lastPath, lastPathSize, "shared/%.*s", nameLength, name);
        return XQRESOURCE_INVALID_NAME;
    }
    int32_t folderLength = 0;
    if (package != nullptr)
        for (int32_t i = 0; package[i] != 0; ++i)
            if (IsSeparator(package[i])) folderLength = i + 1;
    for (;;) {
        int written = std::snprintf(lastPath, lastPathSize, "%.*sshared/%.*s", folderLength, package ? package : "",
                                    nameLength, name);
        if (written < 0 || static_cast<uint64_t>(written) >= lastPathSize) return XQRESOURCE_INVALID_NAME;
        uint32_t result = 0;
        *data = nullptr;
        *size = 0;
        XQFILE::Get()->Load(&result, lastPath, heap, data, size, 0);
        if (result == XQFILE_NOT_FOUND || result == XQFILE_NO_DEVICE || result == XQFILE_INVALID_NAME) {
            if (*data) XQHeap_Free(*data);
            *data = nullptr;
            int32_t parent = ParentFolderLength(package, folderLength);
            if (parent < 0) return XQRESOURCE_NOT_FOUND;
            folderLength = parent;
            continue;
        }
        if (result != XQRESOURCE_SUCCESS) {
            if (*data) XQHeap_Free(*data);
            *data = nullptr;
            return result == 0 ? XQRESOURCE_NOT_FOUND : result;
        }
        return XQRESOURCE_SUCCESS;
    }
}

}  // namespace

// ---- lists ----

void XQRESOURCEHANDLER_LIST::Add(XQRESOURCEHANDLER* handler) {
    XQRESOURCEHANDLER_LIST* node = &handler->Links;
    if (node->Next != node) return;
    node->Next = this;
    node->Prev = Prev;
    Prev->Next = node;
    Prev = node;
}

void XQRESOURCEHANDLER_LIST::Remove(XQRESOURCEHANDLER* handler) {
    if (handler == nullptr) return;
    XQRESOURCEHANDLER_LIST* node = &handler->Links;
    node->Prev->Next = node->Next;
    node->Next->Prev = node->Prev;
    node->Next = node->Prev = node;
}

XQRESOURCEHANDLER* XQRESOURCEHANDLER_LIST::Find(uint32_t type) const {
    for (const XQRESOURCEHANDLER_LIST* n = Next; n != this; n = n->Next)
        if (n->Owner != nullptr && n->Owner->Type == type) return n->Owner;
    return nullptr;
}

XQRESOURCEHANDLER::~XQRESOURCEHANDLER() {
    Links.Prev->Next = Links.Next;
    Links.Next->Prev = Links.Prev;
}

bool XQRESOURCEHANDLER::Init(XQRESOURCE_OBJECT*, XQRESOURCECONTEXT_FILE_HEADER*, XQRESOURCECONTEXT*) { return true; }

uint32_t* XQRESOURCEHANDLER::Init2(uint32_t* result, XQRESOURCE_OBJECT* object, XQRESOURCECONTEXT* context) {
    *result = Init(object, context ? context->ContextFileHeader : nullptr, context) ? XQRESOURCE_SUCCESS
                                                                                    : XQRESOURCE_INIT_FAILED;
    return result;
}

bool XQRESOURCEHANDLER::Deinit(XQRESOURCE_OBJECT* object, XQRESOURCECONTEXT_FILE_HEADER* table) {
    return Deinit2(object, table, 0);
}

bool XQRESOURCEHANDLER::Deinit2(XQRESOURCE_OBJECT*, XQRESOURCECONTEXT_FILE_HEADER*, int) { return true; }

uint32_t* XQRESOURCEHANDLER::Link(uint32_t* result, XQRESOURCE_OBJECT*, XQRESOURCECONTEXT*) {
    *result = XQRESOURCE_SUCCESS;
    return result;
}

XQHEAPINTERFACE* XQRESOURCEALLOCATOR::GetHeap() const { return Heap ? Heap : get_global_heap(); }

void XQRESOURCEALLOCATOR::Add(XQRESOURCEALLOCATOR* node) {
    if (node->Next != node) return;
    node->Next = this;
    node->Prev = Prev;
    Prev->Next = node;
    Prev = node;
}

void XQRESOURCEALLOCATOR::Remove(XQRESOURCEALLOCATOR* node) {
    node->Prev->Next = node->Next;
    node->Next->Prev = node->Prev;
    node->Next = node->Prev = node;
}

XQHEAPINTERFACE* XQRESOURCEALLOCATOR::FindHeap(uint32_t kind) const {
    for (const XQRESOURCEALLOCATOR* n = Next; n != this; n = n->Next)
        if (n->Kind == kind) return n->GetHeap();
    return nullptr;
}

void* XQRESOURCE_LOAD_HEAP::Allocate(uint64_t size, uint32_t alignment, uint32_t fileHash, uint32_t line) const {
    return XQHeap_Allocate(Heap ? Heap : get_global_heap(), size, alignment, Flags, fileHash, static_cast<int>(line),
                           0);
}

// ---- records ----

bool XQResource_IsDataOnlyType(uint32_t type) {
    for (uint32_t t : kDataOnlyTypes)
        if (t == type) return true;
    return false;
}

bool XQResource_IsSafeSharedName(const char* name, int32_t length) {
    if (name == nullptr || length <= 0) return false;
    if (name[0] == '/') return false;
    int32_t componentStart = 0;
    for (int32_t i = 0; i <= length; ++i) {
        char c = i < length ? name[i] : '/';
        if (i < length && (c == '\\' || c == ':' || c == 0)) return false;
        if (c == '/') {
            if (i - componentStart == 2 && name[componentStart] == '.' && name[componentStart + 1] == '.') return false;
            componentStart = i + 1;
        }
    }
    return true;
}

void XQResourceObject_FreeData(XQRESOURCE_OBJECT* object) {
    if (object == nullptr) return;
    if (object->OwnsData && object->Data != nullptr) {
        XQHEAPINTERFACE* owner = XQHeap_GetOwner(object->Data);
        if (owner != nullptr && owner->IsObjectBlock(object->Data))
            XQBaseClass_Delete(static_cast<XQBASECLASS*>(object->Data), XQBASECLASS_DELETE_FREE);
        else
            XQHeap_Free(object->Data);
    }
    object->Data = nullptr;
    object->OwnsData = 0;
}

void XQResourceObject_SetData(XQRESOURCE_OBJECT* object, void* data, bool owned, bool encoded) {
    if (object->Data != data) XQResourceObject_FreeData(object);
    object->Data = data;
    object->OwnsData = owned ? 1 : 0;
    if (encoded)
        object->Flags |= XQRESOURCE_OBJECT::ENCODED;
    else
        object->Flags &= static_cast<uint8_t>(~XQRESOURCE_OBJECT::ENCODED);
}

uint64_t XQResourceObject_GetDataSize(const XQRESOURCE_OBJECT* object) {
    if (object == nullptr || object->Data == nullptr || !object->OwnsData) return 0;
    XQHEAPINTERFACE* owner = XQHeap_GetOwner(object->Data);
    return owner != nullptr ? owner->GetBlockSize(object->Data) : 0;
}

void XQResourceObject_ParseEntryName(XQRESOURCE_OBJECT* object, const char* name, int32_t length) {
    bool shared = false;
    XQZip_SplitName(name, length, &object->Name, &object->Type, &shared, false, nullptr);
    object->Shared = shared ? 1 : 0;
}

namespace {

// The texture library's last look at decoded bytes: texture objects must be DDS images and lose
// their top mips by detail level; the block is trimmed to what remains.
uint32_t PrepareTexture(XQRESOURCE_OBJECT* object, int32_t detailLevel) {
    uint64_t size = XQResourceObject_GetDataSize(object);
    const uint64_t before = size;
    XQHEAPINTERFACE* heap = object->Data ? XQHeap_GetOwner(object->Data) : nullptr;
    uint32_t result = XQTexture_PrepareResourceObject(object->Type, object->Data, &size, heap, detailLevel);
    if (result == XQRESOURCE_SUCCESS && size < before && size != 0 && object->OwnsData && heap != nullptr) {
        void* trimmed = XQHeap_Reallocate(heap, object->Data, size, 16, 0, 0, 0, 0);
        if (trimmed != nullptr) object->Data = trimmed;
    }
    return result;
}

}  // namespace

uint32_t XQResourceObject_Decode(XQRESOURCE_OBJECT* object, XQHEAPINTERFACE* resultHeap, XQHEAPINTERFACE* tempHeap,
                                 int32_t detailLevel, uint32_t allocFile, uint32_t allocLine) {
    if (object->Data == nullptr || (object->Flags & XQRESOURCE_OBJECT::ENCODED) == 0) return XQRESOURCE_SUCCESS;
    if (resultHeap == nullptr) resultHeap = get_global_heap();
    if (tempHeap == nullptr) tempHeap = GetTempHeap();
    const uint8_t* p = static_cast<const uint8_t*>(object->Data);
    const uint8_t* source = nullptr;
    uint64_t sourceLength = 0, expected = 0;
    uint32_t method = 0, crc = 0;
    // Bytes of the package itself are local records checked when they were read; a block of its
    // own (a shared file or a whole single file) may be shorter than any signature.
    const uint64_t available = object->OwnsData ? XQResourceObject_GetDataSize(object) : ~0ull;
    if (available < 4)
        return available >= 2 && p[0] == 0x1F && p[1] == 0x8B ? XQRESOURCE_BAD_GZIP : XQRESOURCE_UNKNOWN_ENCODING;
    if (IsLocalRecord(p)) {
        // The local record and its data were checked against their buffer when they were read.
        method = XQResource_Le16(p + 8);
        crc = XQResource_Le32(p + 14);
        sourceLength = XQResource_Le32(p + 18);
        expected = XQResource_Le32(p + 22);
        source = p + 30 + XQResource_Le16(p + 26) + XQResource_Le16(p + 28);
    } else if (p[0] == 0x1F && p[1] == 0x8B) {
        uint64_t size = XQResourceObject_GetDataSize(object);
        if (size < 18) return XQRESOURCE_BAD_GZIP;
        uint8_t flags = p[3];
        uint64_t at = 10;
        const uint64_t limit = size - 8;
        if (flags & 4) {
            if (limit - at < 2) return XQRESOURCE_BAD_GZIP;
            uint64_t extra = XQResource_Le16(p + at);
            if (limit - at - 2 < extra) return XQRESOURCE_BAD_GZIP;
            at += 2 + extra;
        }
        for (uint8_t bit : {uint8_t{8}, uint8_t{16}}) {
            if ((flags & bit) == 0) continue;
            while (at < limit && p[at] != 0) ++at;
            if (at >= limit) return XQRESOURCE_BAD_GZIP;
            ++at;
        }
        if (p[2] != 8) return XQRESOURCE_UNKNOWN_METHOD;
        method = XQCOMPRESS_METHOD_DEFLATE;
        source = p + at;
        sourceLength = limit - at;
        crc = XQResource_Le32(p + limit);
        expected = XQResource_Le32(p + limit + 4);
    } else if (XQImage_DetectSingleFile(p, XQResourceObject_GetDataSize(object)) != XQIMAGE_FILE_NONE) {
        object->Flags &= static_cast<uint8_t>(~XQRESOURCE_OBJECT::ENCODED);
        if (object->Type == XQRESOURCE_TYPE_DDS &&
            XQImage_DetectSingleFile(p, XQResourceObject_GetDataSize(object)) == XQIMAGE_FILE_PNG)
            object->Type = XQRESOURCE_TYPE_PNG;
        return PrepareTexture(object, detailLevel);
    } else {
        return XQRESOURCE_UNKNOWN_ENCODING;
    }
    if (sourceLength == 0 || expected == 0) return XQRESOURCE_EMPTY_ENTRY;
    if (expected > XQCOMPRESS_MAX_EXPANDED_SIZE) return XQRESOURCE_BAD_HEADER;
    // A declared size is allocated up front only when the data can plausibly expand to it: stored
    // data is its own size and deflate expands at most 1032 times. Other methods with a larger
    // claim decode into a buffer that grows with the data, so that a few bytes cannot make the
    // loader allocate a gigabyte.
    if (method == XQCOMPRESS_METHOD_STORED && expected != sourceLength) return XQRESOURCE_BAD_HEADER;
    if (method == XQCOMPRESS_METHOD_DEFLATE && expected > sourceLength * 1032 + 1024) return XQRESOURCE_BAD_HEADER;
    const bool upFront = method == XQCOMPRESS_METHOD_STORED || method == XQCOMPRESS_METHOD_DEFLATE ||
                         expected <= sourceLength * 64 + 65536;
    XQHEAPINTERFACE* heap = object->Shared ? tempHeap : resultHeap;
    void* output = nullptr;
    uint64_t produced = expected;
    uint32_t result = XQCOMPRESS_SUCCESS;
    if (upFront) {
        output =
            XQHeap_Allocate(heap, expected, 16, XQHEAP_FLAG_NO_OOM_HANDLERS, allocFile, static_cast<int>(allocLine), 0);
        if (output == nullptr) return XQRESOURCE_OUT_OF_MEMORY;
        result =
            XQDecompress_Buffer(&output, &produced, source, sourceLength, method, heap, 0, static_cast<int>(allocLine));
    } else {
        result = XQDecompress_Growing(&output, &produced, source, sourceLength, method, heap, expected,
                                      static_cast<int>(allocLine));
        if (result == XQCOMPRESS_SUCCESS && produced == expected) {
            // Trim the grown buffer to the data so that its block size is the object's size.
            void* exact = XQHeap_Reallocate(heap, output, expected, 16, 0, allocFile, static_cast<int>(allocLine), 0);
            if (exact == nullptr)
                result = XQRESOURCE_OUT_OF_MEMORY;
            else
                output = exact;
        }
    }
    if (result == XQCOMPRESS_SUCCESS && produced != expected)
        result = method == XQCOMPRESS_METHOD_DEFLATE ? XQRESOURCE_INFLATE_FAILED : XQCOMPRESS_LZMA_FAILED;
    if (result != XQCOMPRESS_SUCCESS) {
        if (output != nullptr) XQHeap_Free(output);
        return result;
    }
    if (crc != 0 && XQCrc32_Compute(output, expected) != crc) {
        XQHeap_Free(output);
        return XQRESOURCE_CRC_MISMATCH;
    }
    XQResourceObject_SetData(object, output, true, false);
    if (object->Type == XQRESOURCE_TYPE_DDS && XQImage_DetectSingleFile(output, expected) == XQIMAGE_FILE_PNG)
        object->Type = XQRESOURCE_TYPE_PNG;
    return PrepareTexture(object, detailLevel);
}

// ---- object table ----

bool XQResourceFileHeader_Init(XQRESOURCECONTEXT_FILE_HEADER* table, int32_t count, XQHEAPINTERFACE* heap,
                               uint32_t package, uint32_t allocFile, uint32_t allocLine) {
    if (heap == nullptr) heap = get_global_heap();
    table->ItemCount = table->RecordCount = 0;
    table->Items = nullptr;
    table->Records = nullptr;
    if (count <= 0) return count == 0;
    auto* records = static_cast<XQRESOURCE_OBJECT*>(
        XQHeap_Allocate(heap, sizeof(XQRESOURCE_OBJECT) * static_cast<uint64_t>(count), 16,
                        XQHEAP_FLAG_ZERO | XQHEAP_FLAG_NO_OOM_HANDLERS, allocFile, static_cast<int>(allocLine), 0));
    auto* items = static_cast<XQRESOURCE_OBJECT**>(XQHeap_Allocate(heap, sizeof(void*) * static_cast<uint64_t>(count),
                                                                   8, XQHEAP_FLAG_NO_OOM_HANDLERS, allocFile,
                                                                   static_cast<int>(allocLine), 0));
    if (records == nullptr || items == nullptr) {
        if (records) XQHeap_Free(records);
        if (items) XQHeap_Free(items);
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        items[i] = &records[i];
        records[i].Index = i;
        records[i].Context = table->Owner;
        records[i].Package = package;
    }
    table->Items = items;
    table->Records = records;
    table->ItemCount = table->RecordCount = count;
    return true;
}

XQRESOURCE_OBJECT* XQResourceFileHeader_Insert(XQRESOURCECONTEXT_FILE_HEADER* table, uint32_t name,
                                               XQHEAPINTERFACE* heap, bool append, uint32_t allocFile,
                                               uint32_t allocLine) {
    if (heap == nullptr) heap = get_global_heap();
    int32_t count = table->ItemCount;
    uint64_t capacity = 16;
    while (capacity <= static_cast<uint64_t>(count)) capacity <<= 1;
    auto* items = static_cast<XQRESOURCE_OBJECT**>(XQHeap_Reallocate(heap, table->Items, capacity * sizeof(void*), 8, 0,
                                                                     allocFile, static_cast<int>(allocLine), 0));
    if (items == nullptr) return nullptr;
    table->Items = items;
    auto* record = static_cast<XQRESOURCE_OBJECT*>(XQHeap_Allocate(
        heap, sizeof(XQRESOURCE_OBJECT), 16, XQHEAP_FLAG_ZERO, allocFile, static_cast<int>(allocLine), 0));
    if (record == nullptr) return nullptr;
    int32_t position = count;
    if (!append) {
        int32_t lo = 0, hi = count;
        while (lo < hi) {
            int32_t mid = (lo + hi) / 2;
            uint32_t n = items[mid] ? items[mid]->Name : 0;
            if (n < name)
                lo = mid + 1;
            else
                hi = mid;
        }
        position = lo;
    }
    for (int32_t i = count; i > position; --i) {
        items[i] = items[i - 1];
        if (items[i]) items[i]->Index = i;
    }
    items[position] = record;
    record->Index = position;
    record->Name = name;
    record->Context = table->Owner;
    table->ItemCount = count + 1;
    if (!append && table->Owner != nullptr && table->Owner->ParentDatabase != nullptr)
        XQResource_AddObjectToHashTable(table->Owner->ParentDatabase, record);
    return record;
}

XQRESOURCE_OBJECT* XQResourceFileHeader_Search(const XQRESOURCECONTEXT_FILE_HEADER* table, uint32_t name,
                                               uint32_t type) {
    if (table == nullptr || table->Items == nullptr) return nullptr;
    XQRESOURCE_OBJECT** items = table->Items;
    int32_t count = table->ItemCount;
    auto visible = [](const XQRESOURCE_OBJECT* o) { return o != nullptr && !(o->Flags & XQRESOURCE_OBJECT::HIDDEN); };
    if (name == 0) {
        for (int32_t i = 0; i < count; ++i)
            if (visible(items[i]) && (type == 0 || items[i]->Type == type)) return items[i];
        return nullptr;
    }
    int32_t lo = 0, hi = count;
    while (lo < hi) {
        int32_t mid = (lo + hi) / 2;
        uint32_t n = items[mid] ? items[mid]->Name : 0;
        if (n < name)
            lo = mid + 1;
        else
            hi = mid;
    }
    // lo is the first record with this name; scan the run of equal names in table order.
    for (int32_t i = lo; i < count && items[i] != nullptr && items[i]->Name == name; ++i)
        if (visible(items[i]) && (type == 0 || items[i]->Type == type)) return items[i];
    return nullptr;
}

void XQResourceFileHeader_Sort(XQRESOURCECONTEXT_FILE_HEADER* table) {
    if (table == nullptr || table->Items == nullptr) return;
    XQRESOURCE_OBJECT** items = table->Items;
    int32_t count = table->ItemCount;
    auto key = [](const XQRESOURCE_OBJECT* o) { return o ? o->Name : 0u; };
    // Heap sort: no allocation, bounded time for any input.
    auto sift = [&](int32_t start, int32_t end) {
        int32_t root = start;
        while (2 * root + 1 < end) {
            int32_t child = 2 * root + 1;
            if (child + 1 < end && key(items[child]) < key(items[child + 1])) ++child;
            if (key(items[root]) >= key(items[child])) return;
            XQRESOURCE_OBJECT* t = items[root];
            items[root] = items[child];
            items[child] = t;
            root = child;
        }
    };
    for (int32_t start = count / 2 - 1; start >= 0; --start) sift(start, count);
    for (int32_t end = count - 1; end > 0; --end) {
        XQRESOURCE_OBJECT* t = items[0];
        items[0] = items[end];
        items[end] = t;
        sift(0, end);
    }
    for (int32_t i = 0; i < count; ++i)
        if (items[i]) items[i]->Index = i;
}

namespace {

bool InsideBlock(const XQRESOURCECONTEXT_FILE_HEADER* table, const XQRESOURCE_OBJECT* o) {
    return table->Records != nullptr && o >= table->Records && o < table->Records + table->RecordCount;
}

bool BelongsToTable(const XQRESOURCECONTEXT_FILE_HEADER* table, int32_t i) {
    XQRESOURCE_OBJECT* o = table->Items[i];
    return o != nullptr && o->Context == table->Owner && o->Index == i;
}

}  // namespace

void XQResourceFileHeader_Free(XQRESOURCECONTEXT_FILE_HEADER* table) {
    if (table == nullptr) return;
    XQRESOURCE* db = table->Owner ? table->Owner->ParentDatabase : nullptr;
    for (int32_t i = 0; table->Items != nullptr && i < table->ItemCount; ++i) {
        if (!BelongsToTable(table, i)) continue;
        XQRESOURCE_OBJECT* o = table->Items[i];
        if (db != nullptr) XQResource_RemoveObjectFromHashTable(db, o);
        XQResourceObject_FreeData(o);
        table->Items[i] = nullptr;
        if (!InsideBlock(table, o)) XQHeap_Free(o);
    }
    if (table->Items) XQHeap_Free(table->Items);
    if (table->Records) XQHeap_Free(table->Records);
    table->Items = nullptr;
    table->Records = nullptr;
    table->ItemCount = table->RecordCount = 0;
}

// ---- context ----

XQRESOURCECONTEXT::XQRESOURCECONTEXT() = default;

XQRESOURCECONTEXT::~XQRESOURCECONTEXT() { XQRESOURCECONTEXT::Destroy(0); }

int XQResourceContext_Destroy(XQRESOURCECONTEXT* context, int deleteWhenFlagged) {
    return context ? context->Destroy(deleteWhenFlagged) : 0;
}

void XQResourceContext_Abort(XQRESOURCECONTEXT* context) {
    if (context) __atomic_store_n(&context->AbortFlag, 1, __ATOMIC_RELEASE);
}

void XQResourceContext_DetachFromParent(XQRESOURCECONTEXT* context) {
    if (context == nullptr) return;
    XQRESOURCE* db = context->ParentDatabase;
    if (db != nullptr) {
        XQResource_RemoveContext(db, context);
        return;
    }
    // A child registered without a database: unlink from the parent's ring only.
    if (XQRESOURCECONTEXT* parent = context->ParentContext) {
        if (context->Anchor.Next == context) {
            parent->SubContextList = nullptr;
        } else if (context->Anchor.Next != nullptr) {
            context->Anchor.Prev->Anchor.Next = context->Anchor.Next;
            context->Anchor.Next->Anchor.Prev = context->Anchor.Prev;
            if (parent->SubContextList == context) parent->SubContextList = context->Anchor.Next;
        }
        context->Anchor.Next = context->Anchor.Prev = nullptr;
        context->ParentContext = nullptr;
    }
}

XQRESOURCECONTEXT* XQResourceContext_FindByName(XQRESOURCECONTEXT* list, uint32_t name) {
    if (list == nullptr) return nullptr;
    XQRESOURCECONTEXT* c = list;
    do {
        if (c->Name == name) return c;
        c = c->Anchor.Next;
    } while (c != list && c != nullptr);
    return nullptr;
}

XQRESOURCEHANDLER* XQResourceContext_FindHandler(const XQRESOURCECONTEXT* context, uint32_t type) {
    if (context == nullptr) return nullptr;
    if (context->LocalHandlerList)
        if (XQRESOURCEHANDLER* h = context->LocalHandlerList->Find(type)) return h;
    if (context->GlobalHandlerList)
        if (XQRESOURCEHANDLER* h = context->GlobalHandlerList->Find(type)) return h;
    return nullptr;
}

void XQResourceContext_UnloadObjects(XQRESOURCECONTEXT* context, bool parallelOnly) {
    XQRESOURCECONTEXT_FILE_HEADER* table = context->ContextFileHeader;
    if (table == nullptr) return;
    if (context->CreateRequest != nullptr) XQResourceContext_Compact(context, context->CreateRequest, 0);
    XQRESOURCEHANDLER* handler = nullptr;
    uint32_t handlerType = 0;
    bool haveHandler = false;
    for (int32_t i = 0; table->Items != nullptr && i < table->ItemCount; ++i) {
        XQRESOURCE_OBJECT* o = table->Items[i];
        if (o == nullptr || !o->Initialised) continue;
        if (!haveHandler || o->Type != handlerType) {
            handler = XQResourceContext_FindHandler(context, o->Type);
            handlerType = o->Type;
            haveHandler = true;
        }
        if (parallelOnly && (handler == nullptr || !handler->InitOnJobThreads())) continue;
        if (handler != nullptr) handler->Deinit(o, table);
        o->Initialised = 0;
    }
    if (parallelOnly) return;
    XQResourceFileHeader_Free(table);
    XQHeap_Free(table);
    context->ContextFileHeader = nullptr;
}

int XQRESOURCECONTEXT::Destroy(int deleteWhenFlagged) {
    WasCreatedByContextManager = 0;
    XQResourceContext_Abort(this);
    if (const int64_t pending = __atomic_load_n(&AsyncThreadRequestId, __ATOMIC_ACQUIRE); pending != -1) {
        XQASYNCTHREAD* global = XQAsync_GetGlobalThread();
        if (global != nullptr && !global->IsWorkerThread()) global->Wait(pending, 1.0e9f, 1);
    }
    if (CreateRequestId != -1) {
        XQASYNCTHREAD* handlerThread = XQResource_GetHandlerAsyncThread();
        if (handlerThread != nullptr && !handlerThread->IsWorkerThread())
            handlerThread->Wait(CreateRequestId, 1.0e9f, 0);
    }
    XQResourceContext_DeleteRequest(this);
    __atomic_store_n(&AbortFlag, 0, __ATOMIC_RELEASE);
    XQResourceContext_DetachFromParent(this);
    while (XQRESOURCECONTEXT* child = SubContextList) {
        child->WasCreatedByContextManager = 0;
        child->Destroy(1);
        if (SubContextList == child) XQResourceContext_DetachFromParent(child);  // never loop forever
    }
    if (ContextFileHeader != nullptr) {
        if (ParentDatabase != nullptr)
            XQResource_RemoveObjectsFromHashTable(ParentDatabase, ContextFileHeader->Items,
                                                  ContextFileHeader->ItemCount);
        XQResourceContext_UnloadObjects(this, false);
    }
    ParentContext = nullptr;
    ParentDatabase = nullptr;
    __atomic_store_n(&AsyncThreadRequestId, int64_t{-1}, __ATOMIC_RELEASE);
    if (deleteWhenFlagged && DeleteContextOnDestroy) XQBaseClass_Delete(this, XQBASECLASS_DELETE_FREE);
    return 1;
}

XQRESOURCE_OBJECT* XQRESOURCECONTEXT::GetObjectByOrdinal(uint32_t index) {
    if (XQRESOURCECONTEXT* head = SubContextList) {
        XQRESOURCECONTEXT* c = head;
        do {
            int32_t n = c->GetObjectCount();
            if (index < static_cast<uint32_t>(n)) return c->GetObjectByOrdinal(index);
            index -= static_cast<uint32_t>(n);
            c = c->Anchor.Next;
        } while (c != head && c != nullptr);
    }
    if (ContextFileHeader == nullptr || index >= static_cast<uint32_t>(ContextFileHeader->ItemCount)) return nullptr;
    return ContextFileHeader->Items[index];
}

XQRESOURCE_OBJECT* XQRESOURCECONTEXT::FindObject(uint32_t name, uint32_t type, bool searchParents, bool useDatabase) {
    if (useDatabase && name != 0 && ParentDatabase != nullptr && ParentDatabase->ObjectTable != nullptr)
        return ParentDatabase->GetObjectFromHashTable(this, name, type, searchParents);
    if (!searchParents) {
        if (XQRESOURCECONTEXT* head = SubContextList) {
            XQRESOURCECONTEXT* c = head;
            do {
                XQRESOURCE_OBJECT* o = c->FindObject(name, type, false, true);
                if (o != nullptr && !(o->Flags & XQRESOURCE_OBJECT::HIDDEN)) return o;
                c = c->Anchor.Next;
            } while (c != head && c != nullptr);
        }
    }
    if (XQRESOURCE_OBJECT* o = XQResourceFileHeader_Search(ContextFileHeader, name, type)) return o;
    if (searchParents && ParentContext != nullptr) return ParentContext->FindObject(name, type, true, useDatabase);
    return nullptr;
}

int32_t XQRESOURCECONTEXT::GetObjectCount() {
    int32_t count = ContextFileHeader ? ContextFileHeader->ItemCount : 0;
    if (XQRESOURCECONTEXT* head = SubContextList) {
        XQRESOURCECONTEXT* c = head;
        do {
            count += c->GetObjectCount();
            c = c->Anchor.Next;
        } while (c != head && c != nullptr);
    }
    return count;
}

void* XQRESOURCECONTEXT::FindObjectMember(uint32_t name, uint32_t type, uint32_t kind,
                                          XQRESOURCE_MEMBER_CALLBACK callback, void* userData) {
    XQRESOURCE_OBJECT* o = FindObject(name, type, false, true);
    if (o == nullptr || o->Context == nullptr) return nullptr;
    return o->Context->GetObjectMember(o, kind, callback, userData);
}

void* XQRESOURCECONTEXT::GetObjectMember(XQRESOURCE_OBJECT* object, uint32_t kind, XQRESOURCE_MEMBER_CALLBACK callback,
                                         void* userData) {
    if (ContextFileHeader == nullptr || object == nullptr) return nullptr;
    void* result = nullptr;
    if (kind == XQRESOURCE_KIND_PTR)
        result = &object->Data;
    else if (kind == XQRESOURCE_KIND_DRAM)
        result = object->Data;
    if (result != nullptr && callback != nullptr) return callback(result, kind, this, object, userData);
    return result;
}

XQRESOURCE_OBJECT* XQRESOURCECONTEXT::FindNextObject(XQRESOURCE_OBJECT* after, uint32_t name, uint32_t type) {
    XQRESOURCECONTEXT_FILE_HEADER* table = ContextFileHeader;
    if (table == nullptr || table->Items == nullptr) return nullptr;
    int32_t i = 0;
    while (i < table->ItemCount && table->Items[i] != after) ++i;
    if (i >= table->ItemCount) return nullptr;
    for (++i; i < table->ItemCount; ++i) {
        XQRESOURCE_OBJECT* o = table->Items[i];
        if (o != nullptr && (name == 0 || o->Name == name) && (type == 0 || o->Type == type)) return o;
    }
    return nullptr;
}

namespace {

XQRESOURCE_OBJECT* FirstMatch(XQRESOURCECONTEXT* c, uint32_t name, uint32_t type) {
    XQRESOURCECONTEXT_FILE_HEADER* table = c->ContextFileHeader;
    if (table == nullptr || table->Items == nullptr) return nullptr;
    for (int32_t i = 0; i < table->ItemCount; ++i) {
        XQRESOURCE_OBJECT* o = table->Items[i];
        if (o != nullptr && (name == 0 || o->Name == name) && (type == 0 || o->Type == type)) return o;
    }
    return nullptr;
}

}  // namespace

XQRESOURCE_OBJECT* XQRESOURCECONTEXT::FindNextObjectInTree(XQRESOURCE_OBJECT* after, XQRESOURCECONTEXT* afterContext,
                                                           uint32_t name, uint32_t type) {
    if (afterContext == nullptr) return nullptr;
    if (XQRESOURCE_OBJECT* o = afterContext->FindNextObject(after, name, type)) return o;
    if (afterContext == this) return nullptr;
    for (XQRESOURCECONTEXT* c = NextSubContext(afterContext); c != nullptr; c = NextSubContext(c))
        if (XQRESOURCE_OBJECT* o = FirstMatch(c, name, type)) return o;
    return FirstMatch(this, name, type);
}

XQRESOURCECONTEXT* XQRESOURCECONTEXT::NextSubContext(XQRESOURCECONTEXT* after) {
    if (after == nullptr || after == this) return nullptr;
    XQRESOURCECONTEXT* head = SubContextList;
    if (head == nullptr) return nullptr;
    XQRESOURCECONTEXT* c = head;
    do {
        if (c == after) {
            XQRESOURCECONTEXT* next = c->Anchor.Next;
            return next == head ? nullptr : next;
        }
        if (XQRESOURCECONTEXT* found = c->NextSubContext(after)) return found;
        c = c->Anchor.Next;
    } while (c != head && c != nullptr);
    return nullptr;
}

XQHEAPINTERFACE* XQRESOURCECONTEXT::GetHeapByKind(uint32_t kind) const {
    if (kind == XQRESOURCE_KIND_TEMP) return TempDramHeap;
    if (kind == XQRESOURCE_KIND_VRAM) return VramHeap;
    return DramHeap;
}

XQHEAPINTERFACE* XQRESOURCECONTEXT::GetAllocationHeap() const {
    if (CreateRequest != nullptr) return CreateRequest->Heaps[XQRESOURCE_HEAP_DRAM].Heap;
    return DramHeap ? DramHeap : get_global_heap();
}

XQHEAPINTERFACE* XQRESOURCECONTEXT::GetTemporaryHeap() const {
    if (CreateRequest != nullptr) return CreateRequest->Heaps[XQRESOURCE_HEAP_TEMP].Heap;
    if (TempDramHeap) return TempDramHeap;
    if (DramHeap) return DramHeap;
    return GetTempHeap();
}

XQHEAPINTERFACE* XQRESOURCECONTEXT::GetVramHeap() const {
    if (CreateRequest != nullptr) return CreateRequest->Heaps[XQRESOURCE_HEAP_VRAM].Heap;
    if (VramHeap) return VramHeap;
    if (DramHeap) return DramHeap;
    return XQHeap_GetSystemAllocatorHeap();
}

XQRESOURCE_OBJECT* XQRESOURCECONTEXT::AddObject(uint32_t name, XQHEAPINTERFACE* heap, bool append, uint32_t allocFile,
                                                uint32_t allocLine) {
    if (ContextFileHeader == nullptr) return nullptr;
    return XQResourceFileHeader_Insert(ContextFileHeader, name, heap, append, allocFile, allocLine);
}

XQRESOURCE_OBJECT* XQRESOURCECONTEXT::FindObjectWithContext(uint32_t name, uint32_t type, XQRESOURCECONTEXT** owner) {
    XQRESOURCE_OBJECT* o = FindObject(name, type, false, true);
    if (owner != nullptr) *owner = o ? o->Context : nullptr;
    return o;
}

uint32_t XQRESOURCECONTEXT::LoadObjectFileData(XQRESOURCE_OBJECT* object, XQSTREAM* stream,
                                               XQRESOURCEHANDLER* handler) {
    if (object == nullptr || object->Data == nullptr) return XQRESOURCE_EMPTY_ENTRY;
    ENTRY_VIEW view = ViewEntry(object->Data);
    if (__atomic_load_n(&AbortFlag, __ATOMIC_ACQUIRE)) return XQRESOURCE_ABORT;
    XQRESOURCECONTEXT_CREATE_REQUEST* request = CreateRequest;
    if (view.Empty) {
        if (!object->Shared || view.NameLength == 0) return XQRESOURCE_EMPTY_ENTRY;
        if (request == nullptr) return XQRESOURCE_EMPTY_ENTRY;
        char path[1024];
        void* data = nullptr;
        uint64_t size = 0;
        uint32_t result = LoadSharedFile(request->Desc.FileName, view.Name, view.NameLength,
                                         request->Heaps[XQRESOURCE_HEAP_TEMP].Heap, &data, &size, path, sizeof(path));
        if (result == XQRESOURCE_SUCCESS) {
            const uint8_t* p = static_cast<const uint8_t*>(data);
            bool gzip = size >= 2 && p[0] == 0x1F && p[1] == 0x8B;
            bool local = size >= 30 && XQResource_Le32(p) == 0x04034B50u &&
                         30ull + XQResource_Le16(p + 26) + XQResource_Le16(p + 28) + XQResource_Le32(p + 18) <= size;
            if (!gzip && !local) {
                XQHeap_Free(data);
                result = XQRESOURCE_BAD_SHARED_FILE;
            } else {
                XQResourceObject_SetData(object, data, true, true);
                object->Flags &= static_cast<uint8_t>(~XQRESOURCE_OBJECT::PACKAGE);
            }
        }
        if (result != XQRESOURCE_SUCCESS && result != XQRESOURCE_OUT_OF_MEMORY) RaiseSharedFailure(path, result);
        return result;
    }
    if (!view.Central) return XQRESOURCE_SUCCESS;
    // A streamed entry: one read of its local record and data.
    const uint8_t* central = static_cast<const uint8_t*>(object->Data);
    uint32_t method = XQResource_Le16(central + 10);
    uint64_t compressed = XQResource_Le32(central + 20);
    uint64_t nameLength = XQResource_Le16(central + 28), extraLength = XQResource_Le16(central + 30);
    uint64_t offset = XQResource_Le32(central + 42);
    uint64_t length = 30 + nameLength + extraLength + compressed;
    if (stream == nullptr) return XQRESOURCE_BAD_HEADER;
    uint64_t fileSize = stream->GetSize();
    if (offset > fileSize || length > fileSize - offset || compressed > XQCOMPRESS_MAX_EXPANDED_SIZE)
        return XQRESOURCE_BAD_HEADER;
    bool temporary = method != 0 || object->Shared || (handler != nullptr && handler->DecodeIntoTemp());
    void* block = nullptr;
    if (request != nullptr) {
        block = request->Heaps[temporary ? XQRESOURCE_HEAP_TEMP : XQRESOURCE_HEAP_DRAM].Allocate(
            length, 16, AllocatorFilename, AllocatorLine);
    } else {
        XQHEAPINTERFACE* heap = temporary ? GetTemporaryHeap() : GetAllocationHeap();
        block = XQHeap_Allocate(heap, length, 16, XQHEAP_FLAG_NO_OOM_HANDLERS, AllocatorFilename,
                                static_cast<int>(AllocatorLine), 0);
    }
    if (block == nullptr) return XQRESOURCE_OUT_OF_MEMORY;
    uint32_t result = 0;
    uint64_t done = 0;
    stream->Read(&result, block, offset, length, &done, 0.0f);
    if (result != XQRESOURCE_SUCCESS || done != length) {
        XQHeap_Free(block);
        return result != XQRESOURCE_SUCCESS ? result : XQRESOURCE_BAD_HEADER;
    }
    const uint8_t* local = static_cast<const uint8_t*>(block);
    if (XQResource_Le32(local) != 0x04034B50u || XQResource_Le32(local + 18) != compressed ||
        XQResource_Le16(local + 26) != nameLength || XQResource_Le16(local + 28) != extraLength) {
        XQHeap_Free(block);
        return XQRESOURCE_BAD_HEADER;
    }
    XQResourceObject_SetData(object, block, true, true);
    return XQRESOURCE_SUCCESS;
}

uint32_t XQResourceContext_ProcessSpecialEntry(XQRESOURCECONTEXT* context, XQRESOURCE_OBJECT* object, XQSTREAM* stream,
                                               bool* handled) {
    *handled = false;
    if (object->Type != XQRESOURCE_TYPE_TXT) return XQRESOURCE_SUCCESS;
    if (object->Name == kStringTableName) {
        *handled = true;
        object->Shared = 1;
        XQResourceObject_FreeData(object);
        object->Data = nullptr;
        return XQRESOURCE_SUCCESS;
    }
    if (object->Name != kBudgetName) return XQRESOURCE_SUCCESS;
    *handled = true;
    object->Shared = 1;
    if (stream == nullptr && context->CreateRequest != nullptr) stream = &context->CreateRequest->Stream;
    uint32_t result = context->LoadObjectFileData(object, stream, nullptr);
    if (result == XQRESOURCE_SUCCESS && IsLocalRecord(object->Data)) {
        const uint8_t* p = static_cast<const uint8_t*>(object->Data);
        uint32_t method = XQResource_Le16(p + 8);
        uint32_t size = XQResource_Le32(p + 18);
        if (method == 0 && size != 0 && size < 4096) {
            const char* text =
                reinterpret_cast<const char*>(p + 30 + XQResource_Le16(p + 26) + XQResource_Le16(p + 28));
            uint8_t tag = XQHeap_FindModeByHash(XQHash_String8(text, static_cast<int32_t>(size)));
            if (tag != 0 && context->CreateRequest != nullptr) {
                for (int32_t kind : {XQRESOURCE_HEAP_DRAM, XQRESOURCE_HEAP_VRAM}) {
                    XQRESOURCE_LOAD_HEAP& heap = context->CreateRequest->Heaps[kind];
                    heap.Flags = (heap.Flags & ~XQHEAP_FLAG_MODE_MASK) | (tag & XQHEAP_FLAG_MODE_MASK);
                }
            }
        }
    }
    XQResourceObject_FreeData(object);
    object->Data = nullptr;
    return result;
}

// ---- the package directory ----

namespace {

struct STREAM_READER final : XQZIP_ARCHIVE_READER {
    XQSTREAM* Stream;
    explicit STREAM_READER(XQSTREAM* stream) : Stream(stream) {}
    uint64_t GetSize() override { return Stream->GetSize(); }
    bool ReadAt(uint64_t offset, void* buffer, uint64_t length) override {
        uint32_t result = 0;
        uint64_t done = 0;
        Stream->Read(&result, buffer, offset, length, &done, 0.0f);
        return result == XQRESOURCE_SUCCESS && done == length;
    }
};

struct MEMORY_READER final : XQZIP_ARCHIVE_READER {
    const uint8_t* Data;
    uint64_t Size;
    MEMORY_READER(const uint8_t* data, uint64_t size) : Data(data), Size(size) {}
    uint64_t GetSize() override { return Size; }
    bool ReadAt(uint64_t offset, void* buffer, uint64_t length) override {
        if (offset > Size || length > Size - offset) return false;
        std::memcpy(buffer, Data + offset, length);
        return true;
    }
};

}  // namespace

uint32_t XQResource_ReadEndFromStream(XQSTREAM* stream, XQZIP_END* end) {
    STREAM_READER reader(stream);
    return XQZip_ReadEnd(&reader, end);
}

uint32_t XQResource_ReadEndFromMemory(const uint8_t* data, uint64_t size, XQZIP_END* end) {
    MEMORY_READER reader(data, size);
    return XQZip_ReadEnd(&reader, end);
}

uint32_t XQResource_CheckEnd(const XQZIP_END* end, uint64_t fileSize) {
    if (end->directoryOffset > fileSize || end->directorySize > fileSize - end->directoryOffset)
        return XQRESOURCE_BAD_HEADER;
    if (end->totalEntries > end->directorySize / 46 || end->totalEntries > 0x7FFFFFFFu) return XQRESOURCE_BAD_HEADER;
    return XQRESOURCE_SUCCESS;
}

uint32_t XQResource_RecordFromCentral(XQRESOURCE_OBJECT* object, const uint8_t* central, uint64_t fileSize) {
    uint64_t compressed = XQResource_Le32(central + 20);
    uint64_t uncompressed = XQResource_Le32(central + 24);
    uint64_t nameLength = XQResource_Le16(central + 28), extraLength = XQResource_Le16(central + 30);
    uint64_t commentLength = XQResource_Le16(central + 32);
    uint64_t offset = XQResource_Le32(central + 42);
    uint64_t end = offset + 30 + nameLength + extraLength + compressed;
    if (uncompressed > XQCOMPRESS_MAX_EXPANDED_SIZE || end > fileSize || end > 0x7FFFFFFFu)
        return XQRESOURCE_BAD_HEADER;
    object->Offset = static_cast<int32_t>(offset);
    object->EndOffset = static_cast<int32_t>(end);
    object->Flags |= XQRESOURCE_OBJECT::PACKAGE;
    const char* name = reinterpret_cast<const char*>(central + 46);
    XQResourceObject_ParseEntryName(object, name, static_cast<int32_t>(nameLength));
    object->SourceFile = 0;
    if (commentLength != 0) {
        // The comment is a JSON object; "SourceFile" names the file the entry was built from.
        char* text =
            static_cast<char*>(XQHeap_Allocate(GetTempHeap(), commentLength + 1, 8, 0, kFileHash, __LINE__, 0));
        if (text != nullptr) {
            std::memcpy(text, central + 46 + nameLength + extraLength, commentLength);
            text[commentLength] = 0;
            XQJSON_VALUE document;
            document.InitEmpty(GetTempHeap());
            if (document.Parse(text, false, false) != nullptr && document.Kind() == XQJSON_OBJECT) {
                XQJSON_VALUE* member = document.FindMemberNode(XQHash_Const8("SourceFile"));
                if (member != nullptr && member->Kind() == XQJSON_STRING)
                    object->SourceFile = XQHash_String8(member->String());
            }
            document.Free(false);
            XQHeap_Free(text);
        }
    }
    return XQRESOURCE_SUCCESS;
}

uint32_t XQResourceContext_DecodeRecord(XQRESOURCECONTEXT* context, XQRESOURCECONTEXT_CREATE_REQUEST* request,
                                        XQRESOURCE_OBJECT* object, XQRESOURCEHANDLER* handler) {
    bool temporary = object->Shared || request->SingleImage || (handler != nullptr && handler->DecodeIntoTemp());
    XQHEAPINTERFACE* result = request->Heaps[temporary ? XQRESOURCE_HEAP_TEMP : XQRESOURCE_HEAP_DRAM].Heap;
    return XQResourceObject_Decode(object, result, request->Heaps[XQRESOURCE_HEAP_TEMP].Heap, context->DetailLevel,
                                   context->AllocatorFilename, context->AllocatorLine);
}

uint32_t XQResourceContext_ParsePackage(XQRESOURCECONTEXT* context, XQRESOURCECONTEXT_CREATE_REQUEST* request,
                                        bool serial) {
    if (request->Directory == nullptr && !request->SingleImage) return XQRESOURCE_NOTHING_TO_PARSE;
    uint64_t count64 = request->SingleImage ? 1 : request->End.totalEntries;
    if (!request->SingleImage) {
        uint32_t check = XQResource_CheckEnd(&request->End, request->FileSize);
        if (check != XQRESOURCE_SUCCESS) return check;
    }
    int32_t count = static_cast<int32_t>(count64);
    auto* table = static_cast<XQRESOURCECONTEXT_FILE_HEADER*>(request->Heaps[XQRESOURCE_HEAP_DRAM].Allocate(
        sizeof(XQRESOURCECONTEXT_FILE_HEADER), 8, context->AllocatorFilename, context->AllocatorLine));
    if (table == nullptr) return XQRESOURCE_OUT_OF_MEMORY;
    std::memset(table, 0, sizeof(*table));
    table->Owner = context;
    XQHEAPINTERFACE* recordHeap =
        request->Heaps[request->SingleImage ? XQRESOURCE_HEAP_DRAM : XQRESOURCE_HEAP_TEMP].Heap;
    if (!XQResourceFileHeader_Init(table, count, recordHeap, request->PackageHash, context->AllocatorFilename,
                                   context->AllocatorLine)) {
        XQHeap_Free(table);
        return XQRESOURCE_OUT_OF_MEMORY;
    }
    context->ContextFileHeader = table;
    uint32_t result = __atomic_load_n(&context->AbortFlag, __ATOMIC_ACQUIRE) ? XQRESOURCE_ABORT : XQRESOURCE_SUCCESS;
    if (serial && context->PreDecompressionCallback) result = context->PreDecompressionCallback(context, result);

    const uint8_t* directoryEnd = request->Directory ? request->Directory + request->End.directorySize : nullptr;
    const uint8_t* central = nullptr;
    XQRESOURCEHANDLER* handler = nullptr;
    uint32_t handlerType = 0;
    bool haveHandler = false;
    for (int32_t i = 0; i < count && result == XQRESOURCE_SUCCESS; ++i) {
        XQRESOURCE_OBJECT* object = table->Items[i];
        if (request->SingleImage) {
            const char* file = request->Desc.FileName ? request->Desc.FileName : "";
            const char* base = file;
            for (const char* p = file; *p; ++p)
                if (IsSeparator(*p)) base = p + 1;
            object->Type = XQImage_DetectSingleFile(request->WholeFile, request->FileSize) == XQIMAGE_FILE_PNG
                               ? XQRESOURCE_TYPE_PNG
                               : XQRESOURCE_TYPE_DDS;
            object->Name = XQHash_String8(base);
            object->Shared = 1;
            XQResourceObject_SetData(object, request->WholeFile, true, true);
            request->WholeFile = nullptr;
            object->Offset = 0;
            object->Flags |= XQRESOURCE_OBJECT::PACKAGE;
            object->EndOffset = static_cast<int32_t>(request->FileSize > 0x7FFFFFFFu ? 0x7FFFFFFFu : request->FileSize);
        } else {
            const uint8_t* next = nullptr;
            if (XQZip_NextCentralEntry(&next, central, request->Directory, directoryEnd) != XQCOMPRESS_SUCCESS) {
                result = XQRESOURCE_BAD_HEADER;
                break;
            }
            central = next;
            result = XQResource_RecordFromCentral(object, central, request->FileSize);
            if (result != XQRESOURCE_SUCCESS) break;
            if (request->WholeFile != nullptr) {
                uint64_t offset = static_cast<uint32_t>(object->Offset);
                const uint8_t* local = request->WholeFile + offset;
                if (request->FileSize - offset < 30 || XQResource_Le32(local) != 0x04034B50u ||
                    XQResource_Le32(local + 18) != XQResource_Le32(central + 20) ||
                    30ull + XQResource_Le16(local + 26) + XQResource_Le16(local + 28) + XQResource_Le32(local + 18) >
                        request->FileSize - offset) {
                    result = XQRESOURCE_BAD_HEADER;
                    break;
                }
                XQResourceObject_SetData(object, const_cast<uint8_t*>(local), false, true);
            } else {
                XQResourceObject_SetData(object, const_cast<uint8_t*>(central), false, false);
            }
            bool handled = false;
            result = XQResourceContext_ProcessSpecialEntry(context, object, nullptr, &handled);
            if (handled || result != XQRESOURCE_SUCCESS) continue;
            if (!haveHandler || object->Type != handlerType) {
                handler = XQResourceContext_FindHandler(context, object->Type);
                handlerType = object->Type;
                haveHandler = true;
            }
            result = context->LoadObjectFileData(object, &request->Stream, serial ? handler : nullptr);
            if (result != XQRESOURCE_SUCCESS) break;
        }
        if (serial) {
            if (!haveHandler || object->Type != handlerType) {
                handler = XQResourceContext_FindHandler(context, object->Type);
                handlerType = object->Type;
                haveHandler = true;
            }
            result = XQResourceContext_DecodeRecord(context, request, object, handler);
        }
    }
    if (result == XQRESOURCE_SUCCESS && count > 0 && !request->SingleImage) {
        int32_t kept = 0;
        for (int32_t i = 0; i < count; ++i)
            if (!table->Items[i]->Shared) ++kept;
        auto* block = static_cast<XQRESOURCE_OBJECT*>(request->Heaps[XQRESOURCE_HEAP_DRAM].Allocate(
            sizeof(XQRESOURCE_OBJECT) * static_cast<uint64_t>(kept > 0 ? kept : 1), 16, context->AllocatorFilename,
            context->AllocatorLine));
        if (block == nullptr) {
            result = XQRESOURCE_OUT_OF_MEMORY;
        } else {
            int32_t at = 0;
            for (int32_t i = 0; i < count; ++i) {
                XQRESOURCE_OBJECT* o = table->Items[i];
                if (o->Shared) continue;
                std::memcpy(&block[at], o, sizeof(XQRESOURCE_OBJECT));
                std::memset(o, 0, sizeof(XQRESOURCE_OBJECT));
                table->Items[i] = &block[at];
                ++at;
            }
            if (kept == count) {
                XQHeap_Free(table->Records);
            } else {
                request->OldRecords = table->Records;
                request->OldRecordCount = table->RecordCount;
            }
            table->Records = block;
            table->RecordCount = kept;
        }
    }
    if (!serial && context->PreDecompressionCallback) result = context->PreDecompressionCallback(context, result);
    if (result == XQRESOURCE_SUCCESS && request->Desc.StageCallback)
        result = request->Desc.StageCallback(context, &request->Desc, 1);
    return result;
}
