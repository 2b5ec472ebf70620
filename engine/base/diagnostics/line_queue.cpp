#include "engine/base/diagnostics/line_queue.h"

#include <cstring>

#include "engine/base/atomic/string/name_hash.h"
#include "engine/base/heap/heap.h"
#include "engine/base/support/intrusive_list.h"

namespace {

using LINES = XQINTRUSIVE_LIST<XQLINE_QUEUE::NODE, &XQLINE_QUEUE::NODE::previous, &XQLINE_QUEUE::NODE::next>;

constexpr uint32_t kFileTag = XQHash_Const8("xqline_queue");
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kOutOfMemory = XQHash_Const8("OUT_OF_MEMORY");

}  // namespace

XQLINE_QUEUE::XQLINE_QUEUE(XQHEAPINTERFACE* heap) : heap_(heap) {
    XQCriticalSection_Init(&lock_, 1);
    head_.text = nullptr;
    head_.length = 0;
    LINES::Init(&head_);
}

XQLINE_QUEUE::~XQLINE_QUEUE() {
    Clear();
    XQCriticalSection_Destroy(&lock_);
}

uint32_t XQLINE_QUEUE::Push(char* text, uint64_t length) {
    if (length <= 1) {
        XQHeap_Free(text);
        return XQLINE_QUEUE_EMPTY_MESSAGE;
    }
    NODE* node = static_cast<NODE*>(XQHeap_Allocate(heap_, sizeof(NODE), 16, 0, kFileTag, __LINE__, 0));
    if (node == nullptr) {
        dropped_.fetch_add(1);
        XQHeap_Free(text);
        return kOutOfMemory;
    }
    node->text = text;
    node->length = length;
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    LINES::PushFront(&head_, node);
    uint32_t pending = pending_.fetch_add(1) + 1;
    if (pending > mostPending_.load()) mostPending_.store(pending);
    return kSuccess;
}

uint32_t XQLINE_QUEUE::PushCopy(const char* text, uint64_t length) {
    if (length <= 1 || text == nullptr) return XQLINE_QUEUE_EMPTY_MESSAGE;
    NODE* node = static_cast<NODE*>(XQHeap_Allocate(heap_, sizeof(NODE) + length, 16, 0, kFileTag, __LINE__, 0));
    if (node == nullptr) {
        dropped_.fetch_add(1);
        return kOutOfMemory;
    }
    node->text = reinterpret_cast<char*>(node + 1);
    std::memcpy(node->text, text, length);
    node->length = length;
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    LINES::PushFront(&head_, node);
    uint32_t pending = pending_.fetch_add(1) + 1;
    if (pending > mostPending_.load()) mostPending_.store(pending);
    return kSuccess;
}

XQLINE_QUEUE::NODE* XQLINE_QUEUE::TakeOldest() {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    NODE* node = head_.previous;
    if (node == &head_) return nullptr;
    LINES::Unlink(node);
    pending_.fetch_sub(1);
    return node;
}

void XQLINE_QUEUE::Release(NODE* node) {
    if (node == nullptr) return;
    // A copied line shares its node's block.
    if (node->text != reinterpret_cast<char*>(node + 1)) XQHeap_Free(node->text);
    XQHeap_Free(node);
}

bool XQLINE_QUEUE::IsEmpty() {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    return LINES::IsEmpty(&head_);
}

void XQLINE_QUEUE::Clear() {
    while (NODE* node = TakeOldest()) Release(node);
}
