#include "engine/base/featurecode/feature_codes.h"

#include <atomic>
#include <cstring>
#include <new>

#include "engine/base/atomic/string/format.h"
#include "engine/base/atomic/string/format_argument.h"
#include "engine/base/boot/boot.h"
#include "engine/base/diagnostics/debug_message.h"
#include "engine/base/heap/heap.h"
#include "engine/base/heap/static_region_heap.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("engine/base/featurecode/feature_codes.cpp");
constexpr uint32_t kRegistryKey = XQHash_Const8("XQFEATURECODE_REGISTRY::GetInstance");

}  // namespace

XQFEATURECODE_LISTENER::~XQFEATURECODE_LISTENER() {
    if (IsLinked()) XQFEATURECODES::GetInstance()->RemoveListener(this);
}

XQHEAPINTERFACE* XQFeatureCodes_Preinit_GetHeap() {
    alignas(16) static unsigned char region[0x40000];
    static XQSTATIC_REGION_HEAP heap;
    return heap.Get(XQHash_Const8("XQFeatureCodes_Preinit_GetHeap"), "XQFeatureCodes_Preinit_GetHeap", region,
                    sizeof region, kFileHash);
}

void* XQClock_GetHandle() {
    static std::atomic<void*> cached{nullptr};
    void* handle = cached.load(std::memory_order_acquire);
    if (handle != nullptr) return handle;
    constexpr uint32_t kKey = 0x0D79EF9Eu;
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    handle = boot->Find(kKey, nullptr);
    if (handle == nullptr) {
        void* block = XQHeap_Allocate(get_global_heap(), 1, 1, 0, kFileHash, __LINE__, 0);
        handle = boot->Register(kKey, block);
        if (handle != block) XQHeap_Free(block);
    }
    cached.store(handle, std::memory_order_release);
    return handle;
}

XQFEATURECODES::XQFEATURECODES(XQHEAPINTERFACE* heap) : heap_(heap), oneTime_(heap, 0), values_(heap, 0) {
    XQCriticalSection_Init(&lock_, 1);
    oneTime_.DoErrorOnUndefinedField = 0;
    values_.DoErrorOnUndefinedField = 0;
}

XQFEATURECODES* XQFEATURECODES::GetInstance() {
    static std::atomic<XQFEATURECODES*> cached{nullptr};
    XQFEATURECODES* registry = cached.load(std::memory_order_acquire);
    if (registry != nullptr) return registry;
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    registry = static_cast<XQFEATURECODES*>(boot->Find(kRegistryKey, nullptr));
    if (registry == nullptr) {
        alignas(XQFEATURECODES) static unsigned char memory[sizeof(XQFEATURECODES)];
        static std::atomic<int> built{0};
        if (built.exchange(1) == 0) {
            auto* own = new (memory) XQFEATURECODES(XQFeatureCodes_Preinit_GetHeap());
            registry = static_cast<XQFEATURECODES*>(boot->Register(kRegistryKey, own));
        } else {
            while ((registry = static_cast<XQFEATURECODES*>(boot->Find(kRegistryKey, nullptr))) == nullptr) {
            }
        }
    }
    cached.store(registry, std::memory_order_release);
    return registry;
}

const XQFIELDLIST_FIELD* XQFEATURECODES::Field(uint32_t hash, uint32_t type) {
    const XQFIELDLIST_FIELD* field = values_.FindField(hash);
    return field != nullptr && field->Type() == type && field->Count() > 0 ? field : nullptr;
}

uint8_t XQFEATURECODES::GetBool8(uint32_t hash, uint8_t defaultValue) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    const XQFIELDLIST_FIELD* field = Field(hash, XQFIELD_BOOL8);
    return field != nullptr ? static_cast<uint8_t>(field->GetElement8(0)) : defaultValue;
}

float XQFEATURECODES::GetF32(uint32_t hash, float defaultValue) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    const XQFIELDLIST_FIELD* field = Field(hash, XQFIELD_F32);
    return field != nullptr ? field->GetElement32(0) : defaultValue;
}

void XQFEATURECODES::GetStringCrc(uint32_t* out, uint32_t hash, uint32_t defaultValue) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    const XQFIELDLIST_FIELD* field = Field(hash, XQFIELD_STRINGCRC);
    if (field != nullptr)
        field->GetElementCrc(out, 0);
    else
        *out = defaultValue;
}

uint64_t XQFEATURECODES::GetString(char* out, uint64_t size, uint32_t hash, const char* defaultValue) {
    if (out == nullptr || size == 0) return 0;
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    const XQFIELDLIST_FIELD* field = Field(hash, XQFIELD_STRING8);
    const char* text = field != nullptr ? static_cast<const char*>(field->GetText(0)) : defaultValue;
    uint64_t n = 0;
    if (text != nullptr)
        while (n + 1 < size && text[n] != 0) ++n;
    if (n > 0) std::memcpy(out, text, n);
    out[n] = 0;
    return n;
}

void XQFEATURECODES::GetNetworkAddress(XQNETWORKADDRESS* out, uint32_t hash, const XQNETWORKADDRESS* defaultValue) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    const XQFIELDLIST_FIELD* field = Field(hash, XQFIELD_XQNETWORKADDRESS);
    if (field != nullptr)
        field->GetElementAddress(out, 0);
    else if (defaultValue != nullptr)
        *out = *defaultValue;
    else
        *out = XQNETWORKADDRESS{0, 0, 0};
}

uint64_t XQFEATURECODES::GetU64(uint32_t hash, uint64_t defaultValue) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    const XQFIELDLIST_FIELD* field = Field(hash, XQFIELD_U64);
    return field != nullptr ? static_cast<uint64_t>(field->GetElement64(0)) : defaultValue;
}

int64_t XQFEATURECODES::GetS64(uint32_t hash, int64_t defaultValue) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    const XQFIELDLIST_FIELD* field = Field(hash, XQFIELD_S64);
    return field != nullptr ? field->GetElement64(0) : defaultValue;
}

void XQFEATURECODES::ApplyToField(FIELD_CALLBACK callback, void* user, uint32_t hash) {
    if (callback == nullptr) return;
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    callback(values_.FindField(hash), user);
}

void XQFEATURECODES::AddListener(XQFEATURECODE_LISTENER* listener) {
    if (listener == nullptr) return;
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    if (listener->IsLinked()) return;
    LISTENERS::PushBack(&listeners_, listener);
}

void XQFEATURECODES::RemoveListener(XQFEATURECODE_LISTENER* listener) {
    if (listener == nullptr) return;
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    LISTENERS::Unlink(listener);
}

void XQFEATURECODES::NotifyListeners() {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    for (XQFEATURECODE_LISTENER* node = listeners_.next_; node != &listeners_;) {
        XQFEATURECODE_LISTENER* next = node->next_;  // a listener may leave the ring from inside
        node->OnFeatureCodesChanged();
        node = next;
    }
    for (XQFEATURECODE_INSTANCE* instance = instances_; instance != nullptr;) {
        XQFEATURECODE_INSTANCE* next = instance->next_;
        instance->OnChange();
        instance = next;
    }
}

void XQFEATURECODES::CopyFields(const XQFIELDLIST* list) {
    if (list == nullptr) return;
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        const XQFIELDLIST_FIELD* field = list->FieldAt(i);
        uint32_t ignored = 0;
        values_.SetField(&ignored, field->key, field);
    }
}

void XQFEATURECODES::ApplyFieldList(const XQFIELDLIST* list) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    CopyFields(list);
    NotifyListeners();
}

// ---- instances ----------------------------------------------------------------------------------

template <class SETTER>
void XQFEATURECODE_INSTANCE::Register(SETTER setter) {
    XQFEATURECODES* registry = XQFEATURECODES::GetInstance();
    XQCRITICAL_SECTION_SCOPE scope(&registry->lock_);
    if (registry->values_.FindField(hash_) != nullptr) {
        XQFORMAT_ARGUMENTS<1> arguments{XQFORMAT_ARGUMENT{&hash_, XQFormat_NameHash}};
        XQDebugMessage_Assert("false", "XQLIBRARY", "XQFEATURECODES", "XQFEATURECODE_INSTANCE::XQFEATURECODE_INSTANCE",
                              __FILE__, __LINE__, u"duplicate feature code found!", arguments.List());
        return;
    }
    uint32_t result = 0;
    setter(&registry->values_, &result);
    if (result != XQFEATURECODES_SUCCESS) return;
    registered_ = true;
    previous_ = nullptr;
    next_ = registry->instances_;
    if (next_ != nullptr) next_->previous_ = this;
    registry->instances_ = this;
}

XQFEATURECODE_INSTANCE::XQFEATURECODE_INSTANCE(uint32_t hash, bool value) : hash_(hash) {
    Register([&](XQFIELDLIST* list, uint32_t* result) { list->SetBool8(result, hash, value ? 1 : 0); });
}
XQFEATURECODE_INSTANCE::XQFEATURECODE_INSTANCE(uint32_t hash, float value) : hash_(hash) {
    Register([&](XQFIELDLIST* list, uint32_t* result) { list->SetF32(result, hash, value); });
}
XQFEATURECODE_INSTANCE::XQFEATURECODE_INSTANCE(uint32_t hash, uint64_t value) : hash_(hash) {
    Register([&](XQFIELDLIST* list, uint32_t* result) { list->SetU64(result, hash, value); });
}
XQFEATURECODE_INSTANCE::XQFEATURECODE_INSTANCE(uint32_t hash, int64_t value) : hash_(hash) {
    Register([&](XQFIELDLIST* list, uint32_t* result) { list->SetS64(result, hash, value); });
}
XQFEATURECODE_INSTANCE::XQFEATURECODE_INSTANCE(uint32_t hash, XQNETWORKADDRESS value) : hash_(hash) {
    Register([&](XQFIELDLIST* list, uint32_t* result) { list->SetXQNetworkAddress(result, hash, value); });
}
XQFEATURECODE_INSTANCE::XQFEATURECODE_INSTANCE(uint32_t hash, XQFEATURECODE_CRC_LIST, uint32_t element) : hash_(hash) {
    Register([&](XQFIELDLIST* list, uint32_t* result) { list->SetStringCrc(result, hash, element); });
}
XQFEATURECODE_INSTANCE::XQFEATURECODE_INSTANCE(uint32_t hash, const char* text) : hash_(hash) {
    Register([&](XQFIELDLIST* list, uint32_t* result) { list->SetString8(result, hash, text != nullptr ? text : ""); });
}

XQFEATURECODE_INSTANCE::~XQFEATURECODE_INSTANCE() {
    if (!registered_) return;
    XQFEATURECODES* registry = XQFEATURECODES::GetInstance();
    XQCRITICAL_SECTION_SCOPE scope(&registry->lock_);
    if (previous_ != nullptr)
        previous_->next_ = next_;
    else
        registry->instances_ = next_;
    if (next_ != nullptr) next_->previous_ = previous_;
    registered_ = false;
}
