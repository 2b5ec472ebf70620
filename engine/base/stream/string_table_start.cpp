#include <cstdint>

#include "engine/base/featurecode/feature_codes.h"
#include "engine/base/heap/heap.h"
#include "engine/base/stream/string_builder.h"
#include "engine/base/stream/string_table.h"
#include "engine/base/system/system.h"

namespace {

constexpr uint32_t kFileHash = XQHash_Const8("engine/base/stream/string_table_start.cpp");

}  // namespace

uint32_t XQStringTable_Start(XQSTRING_TABLE* table, uint32_t* result) {
    uint32_t code;
    if (table == nullptr || table->Registered == 0) {
        code = XQSTRINGTABLE_NOT_REGISTERED;
    } else {
        uint32_t environment = XQSystem()->OperatingEnvironment.load(std::memory_order_relaxed);
        bool enabled = environment == XQSYSTEM_ENVIRONMENT_DEVELOPMENT || environment == XQSYSTEM_ENVIRONMENT_TOOL ||
                       XQFEATURECODES::GetInstance()->GetBool8(XQSTRINGTABLE_FEATURE, 0) != 0;
        table->Enabled = enabled ? 1 : 0;
        if (!enabled) {
            code = XQSTRINGTABLE_DISABLED;
        } else if (__atomic_exchange_n(&table->Started, static_cast<uint8_t>(1), __ATOMIC_ACQ_REL) != 0) {
            code = XQSTRING_TABLE_SUCCESS;  // another thread started it
        } else {
            // Marked started before loading: the load's own log lines look hashes up again.
            XQSTRING name(table->Heap, 0, 1, true, kFileHash, __LINE__);
            name.Append8(XQSTRINGTABLE_FILE, static_cast<int32_t>(__builtin_strlen(XQSTRINGTABLE_FILE)));
            table->LoadFile(&code, name.GetText8(), 0, 0);
        }
    }
    if (result != nullptr) *result = code;
    return code;
}
