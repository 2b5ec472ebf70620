#include "engine/graphics/effect/scene_binary.h"

#include <cstring>
#include <new>

#include "engine/base/compression/zip.h"
#include "engine/base/stream/memory_stream.h"

namespace {

// Local file header and (empty archive) end-of-directory signatures.
bool LooksLikeZip(const uint8_t* data, uint64_t length) {
    if (length < 4) return false;
    const uint32_t signature = data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<uint32_t>(data[3]) << 24);
    return signature == 0x04034B50u || signature == 0x06054B50u;
}

}  // namespace

XQSCENE_BINARY::XQSCENE_BINARY() { tree.InitEmpty(nullptr); }

XQSCENE_BINARY::~XQSCENE_BINARY() { Deinit(); }

void XQSCENE_BINARY::Deinit() {
    tree.Free(false);
    tree.InitEmpty(nullptr);
    text_.clear();
    archive_.reset();
    stream_.reset();
}

int XQSCENE_BINARY::SetFileData(const void* data, uint64_t length) {
    Deinit();
    if (data == nullptr) {
        Record(XQSCENE_RESULT_NO_DATA);
        return 0;
    }
    if (length == 0) {
        Record(XQSCENE_RESULT_EMPTY_DATA);
        return 0;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    const char* text = reinterpret_cast<const char*>(bytes);
    uint64_t textLength = length;
    if (LooksLikeZip(bytes, length)) {
        stream_.reset(new (std::nothrow) XQMEMORYSTREAM(data, length));
        archive_.reset(new (std::nothrow) XQZIP());
        if (!stream_ || !archive_) {
            Deinit();
            Record(XQSCENE_RESULT_OUT_OF_MEMORY);
            return 0;
        }
        uint32_t result = XQZIP_RESULT_SUCCESS;
        archive_->OpenForRead(&result, nullptr, 0, stream_.get());
        if (result != XQZIP_RESULT_SUCCESS) {
            Deinit();
            Record(result);
            return 0;
        }
        XQSCENE_MEMBER member{nullptr, 0, 0};
        XQSCENE_BINARY::ReadMember("metadata.json", &member);
        text = reinterpret_cast<const char*>(member.data);
        textLength = member.data != nullptr ? member.size : 0;
    }
    // Trailing control bytes and spaces are dropped; a zero byte ends the text too.
    if (text != nullptr) textLength = strnlen(text, textLength);
    while (textLength > 0 && static_cast<uint8_t>(text[textLength - 1]) >= 1 &&
           static_cast<uint8_t>(text[textLength - 1]) <= 32) {
        --textLength;
    }
    if (textLength == 0) {
        Record(XQSCENE_RESULT_EMPTY_TEXT);
        return 0;
    }
    try {
        text_.assign(text, textLength);
    } catch (const std::bad_alloc&) {
        Record(XQSCENE_RESULT_OUT_OF_MEMORY);
        return 0;
    }
    XQJSON_PARSER parser;
    uint32_t result = XQJSON_SUCCESS;
    parser.ParseIntoN(&result, &tree, text_.data(), text_.size());
    if (result != XQJSON_SUCCESS || tree.Kind() == XQJSON_NONE) {
        Record(result != XQJSON_SUCCESS ? result : XQSCENE_RESULT_OUT_OF_MEMORY);
        return 0;
    }
    return 1;
}

int XQSCENE_BINARY::ReadMember(const char* name, XQSCENE_MEMBER* member) {
    if (member != nullptr) *member = XQSCENE_MEMBER{nullptr, 0, 0};
    if (member == nullptr || !archive_ || name == nullptr || name[0] == 0) return 0;
    const int32_t index = archive_->FindEntry(name, false);
    if (index < 0) return 0;
    XQZIP::FILE* entry = archive_->Entries[index];
    void* data = entry->GetData(0, 0, __LINE__);
    if (data == nullptr && entry->UncompressedSize != 0) return 0;
    *member = XQSCENE_MEMBER{static_cast<const uint8_t*>(data), entry->UncompressedSize, 0};
    return 1;
}
