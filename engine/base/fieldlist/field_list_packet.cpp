// Binary packet form of a field list: a table of 16-byte big-endian entries (key, type tag,
// value or data-area offset and length), a terminating entry of 16 zero bytes, then the data
// area. Integers travel as 64-bit values; Vector4 elements, nested lists (tag "FIELDLIST", a
// nested packet in the data area) and fields of key 0 come back as they were written.
#include <cstring>
#include <new>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/compression/compression.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/fieldlist/field_list_json.h"
#include "engine/base/heap/heap.h"
#include "engine/base/support/text_sink.h"

namespace {

constexpr uint32_t kFileHash = 0x2F7C0A9Eu;
constexpr uint32_t kTagU64 = XQHash_Const8("U64");
constexpr uint32_t kTagS64 = XQHash_Const8("S64");
constexpr uint32_t kTagU128 = XQHash_Const8("U128");
constexpr uint32_t kTagS128 = XQHash_Const8("S128");
constexpr uint32_t kTagVector4 = XQHash_Const8("VECTOR4");
constexpr uint32_t kTagBool = XQHash_Const8("BOOL");
constexpr uint32_t kTagStringCrc = XQHash_Const8("STRINGCRC");
constexpr uint32_t kTagF32 = XQHash_Const8("F32");
constexpr uint32_t kTagDateTime = XQHash_Const8("DATETIME");
constexpr uint32_t kTagAddress = XQHash_Const8("ADDRESS");
constexpr uint32_t kTagString = XQHash_Const8("STRING");
constexpr uint32_t kTagString16 = XQHash_Const8("STRING16");
constexpr uint32_t kTagBinary = XQHash_Const8("BINARY");
constexpr uint32_t kTagFieldList = XQHash_Const8("FIELDLIST");
static_assert(kTagU64 == 0x3D9E5089u && kTagVector4 == 0x0B3F23DEu && kTagBinary == 0x36182E83u);

// Nested packets deeper than this are read as empty lists.
constexpr int kMaxNesting = 32;

void Put32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}
void Put64(uint8_t* p, uint64_t v) {
    Put32(p, static_cast<uint32_t>(v >> 32));
    Put32(p + 4, static_cast<uint32_t>(v));
}
uint32_t Get32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint64_t Get64(const uint8_t* p) { return (uint64_t(Get32(p)) << 32) | Get32(p + 4); }
uint64_t Round8(uint64_t n) { return (n + 7) & ~uint64_t(7); }

uint64_t Length16(const char16_t* text) {
    uint64_t n = 0;
    if (text)
        while (text[n]) ++n;
    return n;
}

uint64_t DataSize(const XQFIELDLIST_FIELD* field, int32_t index) {
    switch (field->Type()) {
        case XQFIELD_U128:
        case XQFIELD_S128:
        case XQFIELD_VECTOR4:
            return 16;
        case XQFIELD_STRING8: {
            const char* t = static_cast<const char*>(field->GetText(index));
            return Round8((t ? std::strlen(t) : 0) + 1);
        }
        case XQFIELD_STRING16:
            return Round8((Length16(static_cast<const char16_t*>(field->GetText(index))) + 1) * 2);
        case XQFIELD_BINARY:
            return Round8(field->GetBinarySize(index));
        case XQFIELD_XQFIELDLIST: {
            auto* nested = static_cast<const XQFIELDLIST*>(field->GetText(index));
            return nested ? Round8(nested->GetBinaryPacketSize()) : 0;
        }
        default:
            return 0;
    }
}

}  // namespace

uint64_t XQFIELDLIST::GetBinaryPacketSize(uint64_t* dataOffset) const {
    uint64_t entries = 0, data = 0;
    for (int32_t i = 0; i < m_count; ++i) {
        const FIELD* field = m_fields[i];
        entries += uint64_t(field->Count());
        for (int32_t e = 0; e < field->Count(); ++e) data += DataSize(field, e);
    }
    uint64_t offset = 16 * entries + 16;
    if (dataOffset) *dataOffset = offset;
    return offset + data;
}

uint32_t XQFIELDLIST::WriteBinaryPacket(void* buffer, uint64_t capacity, uint64_t* size) const {
    uint64_t dataStart = 0;
    uint64_t total = GetBinaryPacketSize(&dataStart);
    if (buffer == nullptr || capacity < total) return XQFIELDLIST_OUT_OF_MEMORY;
    uint8_t* out = static_cast<uint8_t*>(buffer);
    std::memset(out, 0, total);
    uint8_t* entry = out;
    uint8_t* data = out + dataStart;
    uint64_t offset = 0;
    auto item = [&](uint8_t* e, uint64_t length, uint64_t advance) {
        Put32(e + 8, static_cast<uint32_t>(offset));
        Put32(e + 12, static_cast<uint32_t>(length));
        uint8_t* at = data + offset;
        offset += advance;
        return at;
    };
    for (int32_t i = 0; i < m_count; ++i) {
        const FIELD* field = m_fields[i];
        const uint8_t* elements = field->Elements();
        for (int32_t e = 0; e < field->Count(); ++e, entry += 16) {
            Put32(entry, field->key);
            const uint8_t* v = elements + uint64_t(e) * XQFIELDLIST_FIELD::ElementWidth(field->Type());
            switch (field->Type()) {
                case XQFIELD_U8:
                    Put32(entry + 4, kTagU64), Put64(entry + 8, *v);
                    break;
                case XQFIELD_U16: {
                    uint16_t x;
                    std::memcpy(&x, v, 2);
                    Put32(entry + 4, kTagU64), Put64(entry + 8, x);
                    break;
                }
                case XQFIELD_U32: {
                    uint32_t x;
                    std::memcpy(&x, v, 4);
                    Put32(entry + 4, kTagU64), Put64(entry + 8, x);
                    break;
                }
                case XQFIELD_U64: {
                    uint64_t x;
                    std::memcpy(&x, v, 8);
                    Put32(entry + 4, kTagU64), Put64(entry + 8, x);
                    break;
                }
                case XQFIELD_S8:
                    Put32(entry + 4, kTagS64), Put64(entry + 8, static_cast<uint64_t>(int64_t(int8_t(*v))));
                    break;
                case XQFIELD_S16: {
                    int16_t x;
                    std::memcpy(&x, v, 2);
                    Put32(entry + 4, kTagS64), Put64(entry + 8, static_cast<uint64_t>(int64_t(x)));
                    break;
                }
                case XQFIELD_S32: {
                    int32_t x;
                    std::memcpy(&x, v, 4);
                    Put32(entry + 4, kTagS64), Put64(entry + 8, static_cast<uint64_t>(int64_t(x)));
                    break;
                }
                case XQFIELD_S64: {
                    uint64_t x;
                    std::memcpy(&x, v, 8);
                    Put32(entry + 4, kTagS64), Put64(entry + 8, x);
                    break;
                }
                case XQFIELD_U128:
                case XQFIELD_S128: {
                    Put32(entry + 4, field->Type() == XQFIELD_U128 ? kTagU128 : kTagS128);
                    uint8_t* at = item(entry, 16, 16);
                    for (int b = 0; b < 16; ++b) at[b] = v[15 - b];  // most significant byte first
                    break;
                }
                case XQFIELD_VECTOR4: {
                    Put32(entry + 4, kTagVector4);
                    uint8_t* at = item(entry, 16, 16);
                    for (int c = 0; c < 4; ++c) {
                        uint32_t bits;
                        std::memcpy(&bits, v + 4 * c, 4);
                        Put32(at + 4 * c, bits);
                    }
                    break;
                }
                case XQFIELD_BOOL8:
                    Put32(entry + 4, kTagBool), Put32(entry + 8, *v ? 1 : 0);
                    break;
                case XQFIELD_STRINGCRC: {
                    uint32_t x;
                    std::memcpy(&x, v, 4);
                    Put32(entry + 4, kTagStringCrc), Put32(entry + 8, x);
                    break;
                }
                case XQFIELD_F32: {
                    uint32_t x;
                    std::memcpy(&x, v, 4);
                    Put32(entry + 4, kTagF32), Put32(entry + 8, x);
                    break;
                }
                case XQFIELD_XQDATE: {
                    uint64_t x;
                    std::memcpy(&x, v, 8);
                    Put32(entry + 4, kTagDateTime), Put64(entry + 8, x);
                    break;
                }
                case XQFIELD_XQNETWORKADDRESS: {
                    XQNETWORKADDRESS a;
                    std::memcpy(&a, v, 8);
                    Put32(entry + 4, kTagAddress);
                    Put32(entry + 8, a.address);
                    entry[12] = static_cast<uint8_t>(a.port >> 8), entry[13] = static_cast<uint8_t>(a.port);
                    entry[14] = static_cast<uint8_t>(a.second >> 8), entry[15] = static_cast<uint8_t>(a.second);
                    break;
                }
                case XQFIELD_STRING8: {
                    const char* t = static_cast<const char*>(field->GetText(e));
                    uint64_t n = (t ? std::strlen(t) : 0) + 1;
                    Put32(entry + 4, kTagString);
                    uint8_t* at = item(entry, n, Round8(n));
                    if (t) std::memcpy(at, t, n);
                    break;
                }
                case XQFIELD_STRING16: {
                    const char16_t* t = static_cast<const char16_t*>(field->GetText(e));
                    uint64_t units = Length16(t) + 1;
                    Put32(entry + 4, kTagString16);
                    uint8_t* at = item(entry, units * 2, Round8(units * 2));
                    for (uint64_t u = 0; t && u + 1 < units; ++u) {
                        at[2 * u] = static_cast<uint8_t>(t[u] >> 8);
                        at[2 * u + 1] = static_cast<uint8_t>(t[u]);
                    }
                    break;
                }
                case XQFIELD_BINARY: {
                    uint64_t n = field->GetBinarySize(e);
                    const void* bytes = field->GetBinaryData(e);
                    Put32(entry + 4, kTagBinary);
                    uint8_t* at = item(entry, n, Round8(n));
                    if (bytes && n) std::memcpy(at, bytes, n);
                    break;
                }
                case XQFIELD_XQFIELDLIST: {
                    auto* nested = static_cast<const XQFIELDLIST*>(field->GetText(e));
                    Put32(entry + 4, kTagFieldList);
                    uint64_t n = nested ? nested->GetBinaryPacketSize() : 0;
                    uint8_t* at = item(entry, n, Round8(n));
                    uint64_t written = 0;
                    if (nested && nested->WriteBinaryPacket(at, n, &written) != XQFIELDLIST_SUCCESS)
                        return XQFIELDLIST_OUT_OF_MEMORY;
                    break;
                }
                default:
                    break;
            }
        }
    }
    if (size) *size = total;
    return XQFIELDLIST_SUCCESS;
}

uint32_t XQFIELDLIST::ToBinaryPacket(uint32_t* result, void** buffer, uint64_t* size, XQHEAPINTERFACE* heap) const {
    *buffer = nullptr;
    *size = 0;
    uint64_t total = GetBinaryPacketSize();
    XQHEAPINTERFACE* h = heap ? heap : (m_heap ? m_heap : get_global_heap());
    void* block = XQHeap_Allocate(h, total, 8, 0, kFileHash, __LINE__, 0);
    if (block == nullptr) return *result = XQFIELDLIST_OUT_OF_MEMORY;
    uint64_t written = 0;
    *result = WriteBinaryPacket(block, total, &written);
    if (*result != XQFIELDLIST_SUCCESS) {
        XQHeap_FreeEx(block, kFileHash, __LINE__);
        return *result;
    }
    *buffer = block;
    *size = written;
    return *result;
}

static uint32_t ParsePacket(XQFIELDLIST* list, const uint8_t* p, uint64_t size, int nesting) {
    // The table ends at the first all-zero entry; an entry of key 0 with a tag is a field.
    uint64_t at = 0;
    for (;;) {
        if (size - at < 16 || size < at) return XQFIELDLIST_INVALID_PACKET;
        if (Get32(p + at) == 0 && Get32(p + at + 4) == 0 && Get64(p + at + 8) == 0) break;
        at += 16;
    }
    const uint8_t* data = p + at + 16;
    uint64_t dataSize = size - at - 16;
    for (uint64_t e = 0; e < at; e += 16) {
        const uint8_t* entry = p + e;
        uint32_t key = Get32(entry);
        uint32_t tag = Get32(entry + 4);
        const XQFIELDLIST_FIELD* existing = list->FindField(key);
        int32_t n = existing ? existing->Count() : 0;
        uint32_t r;
        uint32_t offset = Get32(entry + 8), length = Get32(entry + 12);
        bool itemOk = static_cast<int32_t>(offset) >= 0 && static_cast<int32_t>(length) >= 0 && offset <= dataSize &&
                      uint64_t(offset) + length <= dataSize;
        const uint8_t* itemData = itemOk ? data + offset : nullptr;
        switch (tag) {
            case kTagBool:
                list->SetBool8(&r, key, Get32(entry + 8) ? 1 : 0, n);
                break;
            case kTagStringCrc:
                list->SetStringCrc(&r, key, Get32(entry + 8), n);
                break;
            case kTagF32: {
                uint32_t bits = Get32(entry + 8);
                float f;
                std::memcpy(&f, &bits, 4);
                list->SetF32(&r, key, f, n);
                break;
            }
            case kTagU64:
                list->SetU64(&r, key, Get64(entry + 8), n);
                break;
            case kTagS64:
                list->SetS64(&r, key, static_cast<int64_t>(Get64(entry + 8)), n);
                break;
            case kTagDateTime: {
                XQDATE d = static_cast<XQDATE>(Get64(entry + 8));
                list->SetXQDate(&r, key, &d, n);
                break;
            }
            case kTagAddress: {
                XQNETWORKADDRESS a;
                a.address = Get32(entry + 8);
                a.port = static_cast<uint16_t>((entry[12] << 8) | entry[13]);
                a.second = static_cast<uint16_t>((entry[14] << 8) | entry[15]);
                list->SetXQNetworkAddress(&r, key, a, n);
                break;
            }
            case kTagString:
                if (itemOk && length > 0 && std::memchr(itemData, 0, length) != nullptr)
                    list->SetString8(&r, key, reinterpret_cast<const char*>(itemData), n);
                else
                    list->SetString8(&r, key, nullptr, n);
                break;
            case kTagString16: {
                bool terminated = false;
                for (uint64_t u = 0; itemOk && u + 1 < length && !terminated; u += 2)
                    terminated = itemData[u] == 0 && itemData[u + 1] == 0;
                if (itemOk && length > 0 && terminated) {
                    uint64_t units = 0;
                    while (itemData[2 * units] != 0 || itemData[2 * units + 1] != 0) ++units;
                    char16_t local[128];
                    char16_t* text = units < 128
                                         ? local
                                         : static_cast<char16_t*>(XQHeap_Allocate(get_global_heap(), (units + 1) * 2, 0,
                                                                                  0, kFileHash, __LINE__, 0));
                    if (text == nullptr) {
                        list->SetString16(&r, key, nullptr, n);
                        break;
                    }
                    for (uint64_t u = 0; u < units; ++u)
                        text[u] = static_cast<char16_t>((itemData[2 * u] << 8) | itemData[2 * u + 1]);
                    text[units] = 0;
                    list->SetString16(&r, key, text, n);
                    if (text != local) XQHeap_FreeEx(text, kFileHash, __LINE__);
                } else {
                    list->SetString16(&r, key, nullptr, n);
                }
                break;
            }
            case kTagBinary:
                if (itemOk && length > 0)
                    list->SetBinary(&r, key, itemData, length, n);
                else
                    list->SetBinary(&r, key, nullptr, 0, n);
                break;
            case kTagU128:
            case kTagS128: {
                uint8_t value[16] = {};
                if (itemOk && length == 16)
                    for (int b = 0; b < 16; ++b) value[b] = itemData[15 - b];
                if (tag == kTagU128)
                    list->SetU128(&r, key, value, n);
                else
                    list->SetS128(&r, key, value, n);
                break;
            }
            case kTagVector4: {
                float v[4] = {0, 0, 0, 0};
                if (itemOk && length == 16)
                    for (int c = 0; c < 4; ++c) {
                        uint32_t bits = Get32(itemData + 4 * c);
                        std::memcpy(&v[c], &bits, 4);
                    }
                list->SetVector4(&r, key, v, n);
                break;
            }
            case kTagFieldList: {
                XQFIELDLIST* nested = list->CreateXQFieldList(key, n);
                if (nested && itemOk && length > 0 && nesting < kMaxNesting)
                    ParsePacket(nested, itemData, length, nesting + 1);
                break;
            }
            default:
                break;  // unknown tags are skipped
        }
    }
    return XQFIELDLIST_SUCCESS;
}

uint32_t XQFIELDLIST::ParseBinaryPacket(const void* data, uint64_t size) {
    if (data == nullptr) return XQFIELDLIST_INVALID_PACKET;
    return ParsePacket(this, static_cast<const uint8_t*>(data), size, 0);
}

uint32_t XQFIELDLIST::FromBinaryPacket(uint32_t* result, const void* data, uint64_t size, uint32_t compression,
                                       uint64_t maxInflated) {
    if (compression == 0) return *result = ParseBinaryPacket(data, size);
    void* inflated = nullptr;
    uint64_t inflatedLength = 0;
    int kind = compression == 1 ? 1 : (compression == 2 ? 2 : 0);
    if (maxInflated == 0 || maxInflated > XQCOMPRESS_MAX_EXPANDED_SIZE) maxInflated = XQCOMPRESS_MAX_EXPANDED_SIZE;
    bool ok = XQInflate_Stream(&inflated, &inflatedLength, data, size, m_heap, kind, maxInflated);
    if (ok && inflatedLength > 0)
        *result = ParseBinaryPacket(inflated, inflatedLength);
    else
        *result = ParseBinaryPacket(data, size);
    if (inflated) XQHeap_FreeEx(inflated, kFileHash, __LINE__);
    return *result;
}

uint32_t XQFIELDLIST::ToPacket(uint32_t* result, uint32_t format, void** buffer, uint64_t* size, XQFIELDLIST* names,
                               XQHEAPINTERFACE* heap) const {
    *buffer = nullptr;
    *size = 0;
    if (format == XQFIELDLIST_FORMAT_BINARY) return ToBinaryPacket(result, buffer, size, heap ? heap : m_heap);
    if (format != XQFIELDLIST_FORMAT_JSON) return *result = XQFIELDLIST_UNKNOWN_PACKET_FORMAT;
    XQTEXT_BUFFER text(heap ? heap : m_heap);
    text.Reserve(256);  // a typical request body fits at once; larger ones grow from there
    WriteJSON(&text, names);
    uint64_t length = 0;
    char* detached = text.Failed() ? nullptr : text.Detach(&length);
    if (detached == nullptr) return *result = XQFIELDLIST_OUT_OF_MEMORY;
    *buffer = detached;
    *size = length;
    return *result = XQFIELDLIST_SUCCESS;
}

void XQFIELDLIST::WriteJSON(XQTEXT_SINK* text, XQFIELDLIST* names) const {
    text->Write("{\n", 2);
    XQFIELDLIST_JSON::Write(text, this, names, true, nullptr);
    text->Write("\n}", 2);
}

uint32_t XQFIELDLIST::FromJSON(uint32_t* result, const char* text, XQFIELDLIST* names) {
    return *result = XQFIELDLIST_JSON::Read(this, text, names);
}
