#include "engine/graphics/resource/package_writer.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "engine/base/compression/compression.h"
#include "engine/base/heap/heap.h"
#include "engine/base/support/text_sink.h"

namespace {
constexpr uint32_t kFileHash = XQHash_Const8("package_writer");
}

XQRESOURCE_PACKAGE_WRITER::XQRESOURCE_PACKAGE_WRITER(XQHEAPINTERFACE* heap) : Archive(heap), Heap(heap) {}

XQRESOURCE_PACKAGE_WRITER::~XQRESOURCE_PACKAGE_WRITER() {
    while (SHARED* s = Shared) {
        Shared = s->Next;
        XQHeap_Free(s->Name);
        XQHeap_Free(s->Data);
        XQHeap_Free(s);
    }
}

uint32_t XQRESOURCE_PACKAGE_WRITER::AddEntry(const char* name, const void* data, uint64_t size, uint32_t method,
                                             const char* sourceFile) {
    uint32_t result = 0;
    // The codec's default level and parameter (-1 in their 5- and 6-bit fields).
    uint32_t flags = (method & XQZIP_FLAG_METHOD_MASK) | (31u << 8) | (63u << 13) | XQZIP_FLAG_FIXED_TIME;
    Archive.AddFile(&result, name, data, size, flags, sourceFile);
    return result;
}

uint32_t XQRESOURCE_PACKAGE_WRITER::AddSharedEntry(const char* base, const char* type, const void* data, uint64_t size,
                                                   char* nameOut) {
    char name[512];
    uint64_t tag = XQCrc64_Compute(data, size);
    int length = std::snprintf(name, sizeof(name), "%s.%016" PRIx64 ".%s", base, tag, type);
    if (length <= 0 || static_cast<uint64_t>(length) >= sizeof(name)) return XQZIP_RESULT_MISSING_FILENAME;
    XQTEXT_BUFFER gzip(Heap);
    uint32_t result = XQGzip_CompressBuffer(&gzip, Heap, data, size, 8, 9, nullptr, nullptr, 0, __LINE__);
    if (result != XQCOMPRESS_SUCCESS) return result;
    uint64_t gzipSize = gzip.Length();
    auto* s = static_cast<SHARED*>(XQHeap_AllocateIn(sizeof(SHARED), Heap, 0, kFileHash, __LINE__, 8, 0));
    if (s == nullptr) return XQZIP_RESULT_OUT_OF_MEMORY;
    s->Name =
        static_cast<char*>(XQHeap_AllocateIn(static_cast<uint64_t>(length) + 1, Heap, 0, kFileHash, __LINE__, 8, 0));
    s->Data = gzip.Detach();
    s->Size = gzipSize;
    if (s->Name == nullptr || s->Data == nullptr) {
        XQHeap_Free(s->Name);
        XQHeap_Free(s->Data);
        XQHeap_Free(s);
        return XQZIP_RESULT_OUT_OF_MEMORY;
    }
    std::memcpy(s->Name, name, static_cast<uint64_t>(length) + 1);
    s->Next = Shared;
    Shared = s;
    if (nameOut != nullptr) std::memcpy(nameOut, name, static_cast<uint64_t>(length) + 1);
    return AddEntry(name, "", 0, 0, nullptr);
}

uint32_t XQRESOURCE_PACKAGE_WRITER::SetBudget(const char* tag) {
    return AddEntry("budget.txt", tag, std::strlen(tag), 0, nullptr);
}

uint32_t XQRESOURCE_PACKAGE_WRITER::Save(XQSTREAM* stream) {
    uint32_t result = 0;
    if (StringTable)
        Archive.SaveWithStringTable(&result, stream, false);
    else
        Archive.Save(&result, stream, XQZIP_FLAG_FIXED_TIME);
    return result;
}

uint32_t XQRESOURCE_PACKAGE_WRITER::SaveToPath(const char* path) {
    XQFILEHANDLE file;
    uint32_t result = 0;
    XQFILE::Get()->Open(&result, &file, path, XQFILE_NO_READ, XQFILE_WRITE, XQFILE_CREATE_NEW_ALWAYS);
    if (result != XQZIP_RESULT_SUCCESS) return result;
    result = Save(&file);
    uint32_t closed = 0;
    file.Close(&closed);
    if (result == XQZIP_RESULT_SUCCESS) result = closed;
    if (result != XQZIP_RESULT_SUCCESS || Shared == nullptr) return result;
    int32_t folder = 0;
    for (int32_t i = 0; path[i]; ++i)
        if (path[i] == '/' || path[i] == '\\') folder = i + 1;
    char prefix[1024];
    if (folder >= static_cast<int32_t>(sizeof(prefix))) return XQZIP_RESULT_MISSING_FILENAME;
    std::memcpy(prefix, path, static_cast<uint64_t>(folder));
    prefix[folder] = 0;
    return SaveSharedFiles(prefix);
}

uint32_t XQRESOURCE_PACKAGE_WRITER::SaveSharedFiles(const char* folder) {
    for (SHARED* s = Shared; s != nullptr; s = s->Next) {
        char path[1024];
        int length = std::snprintf(path, sizeof(path), "%sshared/%s", folder, s->Name);
        if (length <= 0 || static_cast<uint64_t>(length) >= sizeof(path)) return XQZIP_RESULT_MISSING_FILENAME;
        uint32_t result = 0;
        XQFILE::Get()->Save(&result, path, s->Data, 0, s->Size);
        if (result != XQZIP_RESULT_SUCCESS) return result;
    }
    return XQZIP_RESULT_SUCCESS;
}
