#pragma once
// XQFEATURECODES: the registry of feature codes, the named tunables of the whole program
// (switches, limits, dates, texts). Each feature code is declared by a statically constructed
// XQFEATURECODE_INSTANCE that registers its name hash and default value; the registry keeps all
// current values in one field list keyed by the name hash. Values change only through the
// registry: overrides delivered by the online services ("PLS:fc.bin"), and the developer files
// "DEBUG:xqfeaturecodes.dbg", "DEBUG:xqfeaturecodes_onetime.dbg" (applied once, then deleted)
// and "xqdebugserver.dbg". Every change ends by telling the registry's listeners.
//
// One recursive lock guards the values, the listener ring and the instance list; listeners are
// called with it held.

#include <cstdint>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/fieldlist/field_list.h"
#include "engine/base/support/intrusive_list.h"
#include "engine/base/threads/critical_section.h"
#include "engine/base/typeid/base_class.h"

struct XQHEAPINTERFACE;
class XQFILE;
class XQFEATURECODE_INSTANCE;

inline constexpr uint32_t XQFEATURECODES_SUCCESS = 0x504521A8u;
inline constexpr uint32_t XQFEATURECODES_OUT_OF_MEMORY = 0x213A9091u;

// Told after the registry's values changed. A listener links itself on AddListener and unlinks
// itself when destroyed.
class XQFEATURECODE_LISTENER {
public:
    XQFEATURECODE_LISTENER() = default;
    virtual ~XQFEATURECODE_LISTENER();
    XQFEATURECODE_LISTENER(const XQFEATURECODE_LISTENER&) = delete;
    XQFEATURECODE_LISTENER& operator=(const XQFEATURECODE_LISTENER&) = delete;
    virtual void OnFeatureCodesChanged() = 0;
    bool IsLinked() const { return next_ != this; }

private:
    friend class XQFEATURECODES;
    XQFEATURECODE_LISTENER* previous_ = this;
    XQFEATURECODE_LISTENER* next_ = this;
};

class XQFEATURECODES {
public:
    // The registry, created on first use (on the feature-code pre-init heap).
    static XQFEATURECODES* GetInstance();

    // Readers; the default when the code is absent or of another type.
    uint8_t GetBool8(uint32_t hash, uint8_t defaultValue);
    float GetF32(uint32_t hash, float defaultValue);
    void GetStringCrc(uint32_t* out, uint32_t hash, uint32_t defaultValue);
    // Copies an 8-bit string code (or the default; null counts as empty) into out, cut to size - 1
    // bytes and terminated; returns the bytes copied.
    uint64_t GetString(char* out, uint64_t size, uint32_t hash, const char* defaultValue);
    void GetNetworkAddress(XQNETWORKADDRESS* out, uint32_t hash, const XQNETWORKADDRESS* defaultValue);
    uint64_t GetU64(uint32_t hash, uint64_t defaultValue);
    int64_t GetS64(uint32_t hash, int64_t defaultValue);
    // Calls the callback with the code's field (null when absent) under the lock.
    using FIELD_CALLBACK = void (*)(const XQFIELDLIST_FIELD* field, void* user);
    void ApplyToField(FIELD_CALLBACK callback, void* user, uint32_t hash);

    void AddListener(XQFEATURECODE_LISTENER* listener);
    void RemoveListener(XQFEATURECODE_LISTENER* listener);

    // Overrides from the online services.
    uint32_t ApplyOverrides_Internal(uint32_t* result, const XQFIELDLIST* overrides);
    uint32_t LoadOverrides(uint32_t* result, XQFILE* files);
    uint32_t SetOverrides(uint32_t* result, XQFILE* files, const XQFIELDLIST* overrides);

    // Developer override files.
    // Reads one file into the target list; false when the file exists but could not be read or
    // parsed (reported), true otherwise (also when there is no file).
    bool LoadDbg(const char* path, XQFIELDLIST* target);
    void LoadDebugFiles();
    void LoadDebugServerFile();
    void ApplyFieldList(const XQFIELDLIST* list);

    static constexpr const char* OVERRIDES_PATH = "PLS:fc.bin";
    static constexpr const char* DEBUG_PATH = "DEBUG:xqfeaturecodes.dbg";
    static constexpr const char* ONE_TIME_DEBUG_PATH = "DEBUG:xqfeaturecodes_onetime.dbg";
    static constexpr const char* DEBUG_SERVER_PATH = "xqdebugserver.dbg";

    XQCRITICAL_SECTION* Lock() { return &lock_; }
    XQFIELDLIST* Values() { return &values_; }
    XQFIELDLIST* OneTimeValues() { return &oneTime_; }
    XQHEAPINTERFACE* Heap() const { return heap_; }

private:
    using LISTENERS =
        XQINTRUSIVE_LIST<XQFEATURECODE_LISTENER, &XQFEATURECODE_LISTENER::previous_, &XQFEATURECODE_LISTENER::next_>;
    friend class XQFEATURECODE_INSTANCE;
    explicit XQFEATURECODES(XQHEAPINTERFACE* heap);
    void NotifyListeners();
    void CopyFields(const XQFIELDLIST* list);
    const XQFIELDLIST_FIELD* Field(uint32_t hash, uint32_t type);

    class HEAD : public XQFEATURECODE_LISTENER {
    public:
        void OnFeatureCodesChanged() override {}
    };

    XQCRITICAL_SECTION lock_;
    HEAD listeners_;
    XQHEAPINTERFACE* heap_;
    XQFIELDLIST oneTime_;
    XQFIELDLIST values_;
    XQFEATURECODE_INSTANCE* instances_ = nullptr;
};

using XQFEATURECODE_REGISTRY = XQFEATURECODES;

// Tag selecting the name-hash list form of XQFEATURECODE_INSTANCE.
struct XQFEATURECODE_CRC_LIST {};

// One feature code: registers its name hash and default value with the registry when it is
// constructed (a code registered twice is reported and the second instance stays unregistered).
class XQFEATURECODE_INSTANCE : public XQBASECLASS {
public:
    XQBASECLASS_DECLARE(XQFEATURECODE_INSTANCE, "XQFEATURECODE_INSTANCE", XQ_UNREFLECTED, XQBASECLASS);

    XQFEATURECODE_INSTANCE(uint32_t hash, bool defaultValue);
    XQFEATURECODE_INSTANCE(uint32_t hash, float defaultValue);
    XQFEATURECODE_INSTANCE(uint32_t hash, uint64_t defaultValue);
    XQFEATURECODE_INSTANCE(uint32_t hash, int64_t defaultValue);
    XQFEATURECODE_INSTANCE(uint32_t hash, XQNETWORKADDRESS defaultValue);
    XQFEATURECODE_INSTANCE(uint32_t hash, XQFEATURECODE_CRC_LIST, uint32_t defaultElement);
    XQFEATURECODE_INSTANCE(uint32_t hash, const char* defaultText);
    ~XQFEATURECODE_INSTANCE() override;
    XQFEATURECODE_INSTANCE(const XQFEATURECODE_INSTANCE&) = delete;
    XQFEATURECODE_INSTANCE& operator=(const XQFEATURECODE_INSTANCE&) = delete;

    // Runs when the registry's values changed.
    virtual void OnChange() {}

    uint32_t Hash() const { return hash_; }
    bool IsRegistered() const { return registered_; }

private:
    friend class XQFEATURECODES;
    template <class SETTER>
    void Register(SETTER setter);

    uint32_t hash_;
    bool registered_ = false;
    XQFEATURECODE_INSTANCE* previous_ = nullptr;
    XQFEATURECODE_INSTANCE* next_ = nullptr;
};

// The registry's heap before the engine's heaps exist: a 256 KiB static region shared by every
// module through the object directory.
XQHEAPINTERFACE* XQFeatureCodes_Preinit_GetHeap();
// The process-wide clock handle, shared through the object directory.
void* XQClock_GetHandle();
