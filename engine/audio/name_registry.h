#pragma once
// The audio engine's name registry: a field list of names that starts with "DELETED", to which
// name providers (linked into the registry) add their own names when the registry collects them.

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"

class XQFIELDLIST;

class XQAUDIO_NAME_PROVIDER {
public:
    XQAUDIO_NAME_PROVIDER() = default;
    virtual ~XQAUDIO_NAME_PROVIDER() = default;
    // Adds the provider's names to `names` under the registry's key, from index `next` on;
    // returns the next free index.
    virtual int32_t AddNames(XQFIELDLIST* names, int32_t next) = 0;

    XQAUDIO_NAME_PROVIDER* Next = nullptr;  // unlinked until added to a registry
};

class XQAUDIO_NAME_REGISTRY {
public:
    static constexpr uint32_t NAME_KEY = XQHash_Const8("NAME");  // key of the names in the list

    void AddProvider(XQAUDIO_NAME_PROVIDER* provider);
    // Rebuilds the list: "DELETED", then every provider's names in the order they were added.
    void Collect();
    int32_t Count() const;
    const char* Name(int32_t index) const;

    XQFIELDLIST* Names = nullptr;
    XQAUDIO_NAME_PROVIDER* Providers = nullptr;
};

// The engine's registry, created on first use.
XQAUDIO_NAME_REGISTRY* XQAudio_GetNameRegistry();
