#pragma once
// The audio engine's name registry: a field list that turns name hashes back into text, each name
// an 8-bit string field keyed by its own hash. It starts with "DELETED"; name providers (linked
// into the registry) add their names when the registry collects them. The effect name table is
// one of them from the registry's creation on.

#include <cstdint>

class XQFIELDLIST;

class XQAUDIO_NAME_PROVIDER {
public:
    XQAUDIO_NAME_PROVIDER() = default;
    virtual ~XQAUDIO_NAME_PROVIDER() = default;
    // Adds the provider's names to `names`, each keyed by its own name hash.
    virtual void AddNames(XQFIELDLIST* names) = 0;

    XQAUDIO_NAME_PROVIDER* Next = nullptr;  // unlinked until added to a registry
};

class XQAUDIO_NAME_REGISTRY {
public:
    void AddProvider(XQAUDIO_NAME_PROVIDER* provider);
    // Rebuilds the list: "DELETED", then every provider's names in the order they were added.
    void Collect();
    // The text of a name hash, or null when no provider named it.
    const char* Find(uint32_t nameHash) const;

    XQFIELDLIST* Names = nullptr;
    XQAUDIO_NAME_PROVIDER* Providers = nullptr;
};

// The engine's registry, created on first use.
XQAUDIO_NAME_REGISTRY* XQAudio_GetNameRegistry();
