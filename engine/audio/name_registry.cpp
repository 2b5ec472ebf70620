#include "engine/audio/name_registry.h"

#include <new>

#include "engine/audio/audio_global.h"
#include "engine/audio/effects/effect_name_table.h"
#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/heap/heap.h"

namespace {
constexpr uint32_t kFileHash = XQHash_Const8("xqaudio_names");
}

XQAUDIO_NAME_REGISTRY* XQAudio_GetNameRegistry() {
    static XQAUDIO_NAME_REGISTRY* registry = [] {
        void* block = XQHeap_Allocate(XQAudio_GetHeap(), sizeof(XQAUDIO_NAME_REGISTRY), 16, 0, kFileHash, __LINE__, 0);
        auto* created = new (block) XQAUDIO_NAME_REGISTRY;
        void* list = XQHeap_Allocate(XQAudio_GetHeap(), sizeof(XQFIELDLIST), 16, 0, kFileHash, __LINE__, 0);
        created->Names = new (list) XQFIELDLIST(XQAudio_GetHeap());
        created->AddProvider(XQAudio_GetEffectNameTable());
        created->Collect();
        return created;
    }();
    return registry;
}

void XQAUDIO_NAME_REGISTRY::AddProvider(XQAUDIO_NAME_PROVIDER* provider) {
    if (provider == nullptr) return;
    XQAUDIO_NAME_PROVIDER** link = &Providers;
    while (*link != nullptr) {
        if (*link == provider) return;
        link = &(*link)->Next;
    }
    provider->Next = nullptr;
    *link = provider;
}

void XQAUDIO_NAME_REGISTRY::Collect() {
    if (Names == nullptr) return;
    Names->~XQFIELDLIST();
    new (Names) XQFIELDLIST(XQAudio_GetHeap());
    uint32_t result = 0;
    Names->SetString8(&result, XQHash_Const8("DELETED"), "DELETED", 0);
    for (XQAUDIO_NAME_PROVIDER* provider = Providers; provider != nullptr; provider = provider->Next) {
        provider->AddNames(Names);
    }
}

const char* XQAUDIO_NAME_REGISTRY::Find(uint32_t nameHash) const {
    if (Names == nullptr || Names->FindField(nameHash) == nullptr) return nullptr;
    return Names->GetString8(nameHash, 0);
}
