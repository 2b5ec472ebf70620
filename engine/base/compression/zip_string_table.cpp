// The bookkeeping of archives the engine builds from its own data: "SourceFile" JSON comments on
// entries and the "stringtable.txt" entry that lists every text behind the archive's name hashes.
#include <cstring>

#include "engine/base/compression/zip.h"
#include "engine/base/heap/heap.h"
#include "engine/base/json/json_value.h"
#include "engine/base/support/text_sink.h"

namespace {

constexpr uint32_t kFileHash = 0x4E01A7C3u;  // allocation tag of this file
constexpr const char* kStringTableName = "stringtable.txt";
constexpr const char* kSourceFile = "SourceFile";
constexpr uint64_t kMaxComment = 65534;
constexpr uint32_t kSaveFlags = 0x2297FF00u;

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A small private table: the shared table's 4 MiB blocks are far too large for a few texts.
void MakeSmall(XQSTRING_TABLE* table) { table->BlockSize = 4096; }

}  // namespace

bool XQZip_IsHashTaggedName(const char* name, int32_t length) {
    if (name == nullptr) return false;
    if (length < 0) length = static_cast<int32_t>(std::strlen(name));
    int32_t last = -1, previous = -1;
    for (int32_t i = 0; i < length; ++i) {
        if (name[i] == '.') {
            previous = last;
            last = i;
        }
    }
    if (previous < 0 || last - previous - 1 != 16) return false;
    for (int32_t i = previous + 1; i < last; ++i)
        if (!IsHex(name[i])) return false;
    return true;
}

void XQZip_SplitName(const char* name, int32_t length, uint32_t* baseHashOut, uint32_t* extensionHashOut,
                     bool* hashTaggedOut, bool add, XQSTRING_TABLE* database) {
    if (name == nullptr) length = 0;
    if (length < 0) length = static_cast<int32_t>(std::strlen(name));
    int32_t dot = -1;
    for (int32_t i = 0; i < length; ++i)
        if (name[i] == '.') dot = i;
    int32_t baseLength = dot < 0 ? length : dot;
    bool tagged = XQZip_IsHashTaggedName(name, length);
    if (baseHashOut) *baseHashOut = baseLength ? XQHash_String8(name, baseLength) : 0;
    if (extensionHashOut) *extensionHashOut = dot < 0 ? 0 : XQHash_String8(name + dot + 1, length - dot - 1);
    if (hashTaggedOut) *hashTaggedOut = tagged;
    if (baseLength == 0 || tagged || !(add || database)) return;
    XQSTRING_TABLE* target = database ? database : XQStringTable_GetGlobal();
    target->AddString8(name, baseLength);
    if (dot >= 0 && length - dot - 1 > 0) target->AddString8(name + dot + 1, length - dot - 1);
}

void XQZIP::FILE::GetSourceFiles(XQSTRING_TABLE* database) {
    if (Comment == nullptr || Comment[0] == 0 || database == nullptr) return;
    XQJSON_VALUE document;
    document.InitEmpty(UseHeap());
    if (document.Parse(Comment, true, false) != nullptr && document.Kind() == XQJSON_OBJECT) {
        XQJSON_VALUE* member = document.FindMemberNode(XQHash_String8(kSourceFile));
        if (member && member->Kind() == XQJSON_STRING) {
            database->AddString8(member->String());
        } else if (member && member->Kind() == XQJSON_ARRAY) {
            for (uint32_t i = 0; i < member->Count(); ++i)
                if (member->Child(i)->Kind() == XQJSON_STRING) database->AddString8(member->Child(i)->String());
        }
    }
    document.Free(false);
}

void XQZIP::FILE::SetSourceFiles(XQJSON_VALUE* document, XQSTRING_TABLE* database) {
    if (document->Kind() != XQJSON_OBJECT) {
        document->Free(true);
        document->type = XQJSON_OBJECT;
    }
    int32_t existing = document->FindMember(XQHash_String8(kSourceFile));
    if (existing >= 0) document->RemoveChild(existing);
    XQJSON_VALUE* member = document->AddMember(kSourceFile);
    if (member == nullptr) return;
    XQSTRING_TABLE_ITERATOR walk;
    if (database->EntryCount > 1) {
        for (XQSTRING_TABLE_ENTRY* e = walk.First(database); e; e = walk.Next()) {
            XQJSON_VALUE* element = member->AppendElement();
            if (element) element->SetString(e->GetText());
        }
    } else {
        XQSTRING_TABLE_ENTRY* e = walk.First(database);
        member->SetString(e ? e->GetText() : "");
        while (e) e = walk.Next();
    }
    XQTEXT_BUFFER text(UseHeap());
    for (;;) {
        text.Clear();
        document->ToText(&text, XQJSON_FORMAT_COMPACT | XQJSON_FORMAT_SINGLE_LINE | XQJSON_FORMAT_RAW_UNICODE);
        if (text.Length() <= kMaxComment || member->Kind() != XQJSON_ARRAY || member->Count() < 2) break;
        // Keep the first n/2 - 1 texts and the last one.
        uint32_t n = member->Count();
        while (member->Count() > n / 2) member->RemoveChild(static_cast<int32_t>(n / 2 - 1));
    }
    if (text.Length() != 0 && text.Length() <= kMaxComment) SetComment(text.Text());
}

void XQZIP::FILE::AddSourceFile(const char* sourceFile) {
    if (sourceFile == nullptr || sourceFile[0] == 0) return;
    XQSTRING_TABLE database;
    MakeSmall(&database);
    database.SetHeap(UseHeap());
    database.AddString8(sourceFile);
    GetSourceFiles(&database);
    XQJSON_VALUE document;
    document.InitEmpty(UseHeap());
    if (Comment && Comment[0]) document.Parse(Comment, true, false);
    SetSourceFiles(&document, &database);
    document.Free(false);
}

uint32_t* XQZIP::BuildStringTable(uint32_t* result) {
    *result = XQZIP_RESULT_SUCCESS;
    if (Database.BlockSize > 65536) MakeSmall(&Database);
    int32_t index = FindEntry(kStringTableName, false);
    if (index >= 0) {
        FILE* table = Entries[index];
        void* data = table->GetData(XQZIP_FLAGS_FINISH, kFileHash, __LINE__);
        if (data && table->UncompressedSize) {
            uint32_t r = 0;
            Database.LoadText(&r, data, table->UncompressedSize, 0, 0);
        }
        FILE* detached = DetachEntry(static_cast<uint32_t>(index), false);
        if (detached) {
            detached->~FILE();
            XQHeap_FreeEx(detached, kFileHash, __LINE__);
        }
    }
    for (uint32_t i = 0; i < EntryCount; ++i) {
        FILE* e = Entries[i];
        if (e == nullptr) continue;
        if (e->Name) XQZip_SplitName(e->Name, -1, nullptr, nullptr, nullptr, false, &Database);
        e->GetSourceFiles(&Database);
    }
    if (Database.EntryCount < 1) return result;
    XQSTRING text(UseHeap(), 0, 1, false, kFileHash, __LINE__);
    uint32_t r = 0;
    Database.Write(&r, &text, 0, 1, 1);
    FILE* table = AddEntry(kStringTableName, false, kFileHash, __LINE__);
    if (table == nullptr) {
        *result = XQZIP_RESULT_OUT_OF_MEMORY;
        return result;
    }
    if (*table->SetDataCopy(result, text.GetBuffer(), text.GetSize(), kFileHash, __LINE__) != XQZIP_RESULT_SUCCESS)
        return result;
    return table->Compress(result, XQZIP_FLAGS_FINISH, kFileHash, __LINE__);
}

uint32_t* XQZIP::SaveWithStringTable(uint32_t* result, XQSTREAM* stream, bool dropTable) {
    if (dropTable) {
        int32_t index = FindEntry(kStringTableName, false);
        if (index >= 0) RemoveEntry(static_cast<uint32_t>(index), false);
        for (uint32_t i = 0; i < EntryCount; ++i)
            if (Entries[i]) Entries[i]->SetComment(nullptr);
    } else if (*BuildStringTable(result) != XQZIP_RESULT_SUCCESS) {
        return result;
    }
    return Save(result, stream, kSaveFlags);
}
