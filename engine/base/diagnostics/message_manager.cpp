#include "engine/base/diagnostics/message_manager.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "engine/base/boot/boot.h"
#include "engine/base/diagnostics/assert_dispatcher.h"
#include "engine/base/featurecode/feature_codes.h"
#include "engine/base/heap/heap.h"
#include "engine/base/system/system.h"

namespace {

constexpr uint32_t kFileTag = XQHash_Const8("xqdebugmessage_global");
constexpr uint32_t kSuccess = XQHash_Const8("SUCCESS");
constexpr uint32_t kOutOfMemory = XQHash_Const8("OUT_OF_MEMORY");
constexpr uint32_t kStreamFailed = XQHash_Const8("STREAM_FAILED");
constexpr uint64_t kFreshOutputBytes = 1024;
constexpr const char* kThreadName = "XQDEBUGMESSAGE_GLOBAL::XQDEBUGMESSAGE_GLOBAL";
constexpr const char* kEventName = "XQDEBUGMESSAGE_GLOBAL::COMPRESS_AND_SEND_THREAD::COMPRESS_AND_SEND_THREAD";

void* HeapAlloc(XQHEAPINTERFACE* heap, uint64_t size, int line) {
    return XQHeap_Allocate(heap, size, 16, 0, kFileTag, line, 0);
}

voidpf ZAlloc(voidpf opaque, uInt items, uInt size) {
    return HeapAlloc(static_cast<XQHEAPINTERFACE*>(opaque), static_cast<uint64_t>(items) * size, __LINE__);
}
void ZFree(voidpf, voidpf block) { XQHeap_Free(block); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Channel filter

XQDEBUGMESSAGE_CHANNEL_FILTER::XQDEBUGMESSAGE_CHANNEL_FILTER() {
    XQCriticalSection_Init(&lock_, 1);
    enabled_.count = 0;
    disabled_.count = 0;
    allEnabled_ = 1;
}

XQDEBUGMESSAGE_CHANNEL_FILTER::~XQDEBUGMESSAGE_CHANNEL_FILTER() { XQCriticalSection_Destroy(&lock_); }

bool XQDEBUGMESSAGE_CHANNEL_FILTER::Contains(const LIST* list, uint32_t hash) {
    int32_t low = 0, high = list->count - 1;
    while (low <= high) {
        int32_t mid = (low + high) / 2;
        if (list->hashes[mid] == hash) return true;
        if (list->hashes[mid] < hash)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return false;
}

int32_t XQDEBUGMESSAGE_CHANNEL_FILTER::Insert(LIST* list, uint32_t hash) {
    if (Contains(list, hash)) return 1;
    if (list->count >= MAX_CHANNELS) return 0;
    int32_t at = list->count;
    while (at > 0 && list->hashes[at - 1] > hash) {
        list->hashes[at] = list->hashes[at - 1];
        --at;
    }
    list->hashes[at] = hash;
    ++list->count;
    return 1;
}

void XQDEBUGMESSAGE_CHANNEL_FILTER::Remove(LIST* list, uint32_t hash) {
    for (int32_t i = 0; i < list->count; ++i) {
        if (list->hashes[i] != hash) continue;
        for (int32_t j = i + 1; j < list->count; ++j) list->hashes[j - 1] = list->hashes[j];
        --list->count;
        return;
    }
}

int32_t XQDEBUGMESSAGE_CHANNEL_FILTER::IsEnabled(uint32_t hash) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    if (Contains(&disabled_, hash)) return 0;
    if (allEnabled_) return 1;
    return Contains(&enabled_, hash) ? 1 : 0;
}

int32_t XQDEBUGMESSAGE_CHANNEL_FILTER::EnableChannel(uint32_t hash) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    if (hash == 0) return 1;
    if (hash == XQDEBUGMESSAGE_ALL_CHANNELS) {
        allEnabled_ = 1;
        return 1;
    }
    // A full enabled list refuses the channel and leaves both lists as they were.
    if (!Contains(&enabled_, hash) && enabled_.count >= MAX_CHANNELS) return 0;
    Remove(&disabled_, hash);
    Insert(&enabled_, hash);
    allEnabled_ = 0;
    return 1;
}

int32_t XQDEBUGMESSAGE_CHANNEL_FILTER::DisableChannel(uint32_t hash) {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    if (hash == 0) return 1;
    if (!Contains(&disabled_, hash) && disabled_.count >= MAX_CHANNELS) return 0;
    Remove(&enabled_, hash);
    return Insert(&disabled_, hash);
}

void XQDEBUGMESSAGE_CHANNEL_FILTER::Reset() {
    XQCRITICAL_SECTION_SCOPE scope(&lock_);
    enabled_.count = 0;
    disabled_.count = 0;
    allEnabled_ = 1;
}

// ---------------------------------------------------------------------------------------------
// Sinks

XQDEBUGMESSAGE_SINK_NODE::~XQDEBUGMESSAGE_SINK_NODE() { Unlink(); }

void XQDEBUGMESSAGE_SINK_NODE::Unlink() {
    XQDEBUGMESSAGE_GLOBAL* owner = manager;
    if (owner != nullptr) XQCriticalSection_Enter(&owner->sinkLock_);
    previous->next = next;
    next->previous = previous;
    previous = next = this;
    if (owner != nullptr) XQCriticalSection_Leave(&owner->sinkLock_);
}

void XQDEBUGMESSAGE_BLOCK_SINK::SendBlock(uint32_t* result, const void*, uint64_t) { *result = kSuccess; }

uint32_t* XQDEBUGMESSAGE_LINE_OBSERVER::ObserveLine(uint32_t* result, const char*, uint64_t) {
    *result = kSuccess;
    return result;
}

uint32_t* XQDEBUGMESSAGE_TEXT_SINK::WriteText(uint32_t* result, const char*) {
    *result = kSuccess;
    return result;
}

uint32_t* XQDEBUGMESSAGE_DEBUGGER_SINK::WriteText(uint32_t* result, const char* text) {
    *result = kSuccess;
    size_t length = text != nullptr ? std::strlen(text) : 0;
    if (length == 0) return result;
    XQSYSTEM* system = manager != nullptr ? manager->GetSystem() : nullptr;
    bool tool = system != nullptr && system->OperatingEnvironment == XQSYSTEM_ENVIRONMENT_TOOL;
    if (!tool) {
        std::fwrite(text, 1, length, stdout);
        char last = text[length - 1];
        if (last != '\n' && last != '\r') std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Manager

struct XQDEBUGMESSAGE_GLOBAL::STREAM {
    z_stream z;
};

XQDEBUGMESSAGE_GLOBAL* XQDEBUGMESSAGE_GLOBAL::Get() {
    static std::atomic<XQDEBUGMESSAGE_GLOBAL*> s_cached{nullptr};
    XQDEBUGMESSAGE_GLOBAL* manager = s_cached.load(std::memory_order_acquire);
    if (manager != nullptr) return manager;
    XQBOOT* boot = XQBOOT::GetGlobalModuleData();
    manager = static_cast<XQDEBUGMESSAGE_GLOBAL*>(boot->Find(XQDEBUGMESSAGE_GLOBAL_KEY, nullptr));
    if (manager == nullptr) {
        // Creation is serialised so that two first loggers do not start two threads.
        static XQCRITICAL_SECTION* s_createLock = [] {
            static XQCRITICAL_SECTION lock;
            return XQCriticalSection_Init(&lock, 1);
        }();
        XQCRITICAL_SECTION_SCOPE scope(s_createLock);
        manager = static_cast<XQDEBUGMESSAGE_GLOBAL*>(boot->Find(XQDEBUGMESSAGE_GLOBAL_KEY, nullptr));
        if (manager == nullptr) {
            XQHEAPINTERFACE* heap = XQDebugMessage_Preinit_GetHeap();
            if (heap == nullptr) return nullptr;
            void* memory = HeapAlloc(heap, sizeof(XQDEBUGMESSAGE_GLOBAL), __LINE__);
            if (memory == nullptr) return nullptr;
            XQDEBUGMESSAGE_GLOBAL* created = new (memory) XQDEBUGMESSAGE_GLOBAL(heap, XQSystem(), 0x8000);
            created->ReloadFlushInterval();
            created->ReloadChannels();
            manager = static_cast<XQDEBUGMESSAGE_GLOBAL*>(boot->Register(XQDEBUGMESSAGE_GLOBAL_KEY, created));
        }
    }
    s_cached.store(manager, std::memory_order_release);
    return manager;
}

XQDEBUGMESSAGE_GLOBAL::XQDEBUGMESSAGE_GLOBAL(XQHEAPINTERFACE* heap, XQSYSTEM* system, uint64_t flushThreshold)
    : heap_(heap), system_(system), flushThreshold_(flushThreshold) {
    XQCriticalSection_Init(&lock_, 1);
    XQCriticalSection_Init(&sinkLock_, 1);
    queue_.text = nullptr;
    queue_.length = 0;
    queue_.previous = queue_.next = &queue_;
    thread_.manager = this;
    XQEvent_Create(&thread_.wake, 1);
    XQEvent_Create(&thread_.done, 0);
    thread_.wake.Name = kEventName;
    thread_.done.Name = kEventName;
    if (system_ != nullptr) {
        if (system_->ExecutableName != nullptr) executableName_ = system_->ExecutableName;
        if (system_->PlatformName != nullptr) platformName_ = system_->PlatformName;
    }
    BeginStream();
    AddTextSink(&debuggerSink_);
    thread_.Create(kThreadName, 0, nullptr, 0, 64 * 1024, 0, 1);
}

XQDEBUGMESSAGE_GLOBAL::~XQDEBUGMESSAGE_GLOBAL() {
    thread_.stop.store(1);
    XQEvent_Set(&thread_.wake, 0);
    thread_.Close();
    // Lines the thread did not reach are dropped with their memory.
    while (queue_.next != &queue_) {
        NODE* node = queue_.next;
        node->previous->next = node->next;
        node->next->previous = node->previous;
        XQHeap_Free(node->text);
        XQHeap_Free(node);
    }
    for (XQDEBUGMESSAGE_SINK_NODE* head : {&blockSinks_, &lineObservers_, &textSinks_}) {
        while (head->next != head) head->next->Unlink();
    }
    EndStream();
    XQHeap_Free(output_);
    XQEvent_Destroy(&thread_.wake);
    XQEvent_Destroy(&thread_.done);
    XQCriticalSection_Destroy(&sinkLock_);
    XQCriticalSection_Destroy(&lock_);
}

uint32_t XQDEBUGMESSAGE_GLOBAL::LinkSink(XQDEBUGMESSAGE_SINK_NODE* head, XQDEBUGMESSAGE_SINK_NODE* node) {
    if (node == nullptr) return kSuccess;
    node->Unlink();
    XQCRITICAL_SECTION_SCOPE scope(&sinkLock_);
    node->manager = this;
    node->next = head;
    node->previous = head->previous;
    head->previous->next = node;
    head->previous = node;
    return kSuccess;
}

uint32_t XQDEBUGMESSAGE_GLOBAL::AddBlockSink(XQDEBUGMESSAGE_BLOCK_SINK* node) { return LinkSink(&blockSinks_, node); }
uint32_t XQDEBUGMESSAGE_GLOBAL::AddLineObserver(XQDEBUGMESSAGE_LINE_OBSERVER* node) {
    return LinkSink(&lineObservers_, node);
}
uint32_t XQDEBUGMESSAGE_GLOBAL::AddTextSink(XQDEBUGMESSAGE_TEXT_SINK* node) { return LinkSink(&textSinks_, node); }

uint32_t* XQDEBUGMESSAGE_GLOBAL::QueueLine(uint32_t* result, char* text, uint64_t length) {
    if (length <= 1) {
        XQHeap_Free(text);
        *result = XQDEBUGMESSAGE_LINE_TOO_SHORT;
        return result;
    }
    NODE* node = static_cast<NODE*>(HeapAlloc(heap_, sizeof(NODE), __LINE__));
    if (node == nullptr) {
        linesDropped_.fetch_add(1);
        XQHeap_Free(text);
        *result = kOutOfMemory;
        return result;
    }
    node->text = text;
    node->length = length;
    {
        XQCRITICAL_SECTION_SCOPE scope(&lock_);
        node->next = queue_.next;
        node->previous = &queue_;
        queue_.next->previous = node;
        queue_.next = node;
        uint32_t pending = linesPending_.fetch_add(1) + 1;
        if (pending > mostLinesPending_.load()) mostLinesPending_.store(pending);
        XQEvent_Set(&thread_.wake, 0);
    }
    *result = kSuccess;
    return result;
}

bool XQDEBUGMESSAGE_GLOBAL::BeginStream() {
    if (stream_ == nullptr) {
        stream_ = static_cast<STREAM*>(HeapAlloc(heap_, sizeof(STREAM), __LINE__));
        if (stream_ == nullptr) return false;
    }
    std::memset(stream_, 0, sizeof(STREAM));
    stream_->z.zalloc = ZAlloc;
    stream_->z.zfree = ZFree;
    stream_->z.opaque = heap_;
    // Window bits 15 + 16: a gzip member with header and trailer.
    if (deflateInit2(&stream_->z, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        XQHeap_Free(stream_);
        stream_ = nullptr;
        streamOpen_ = 0;
        return false;
    }
    streamOpen_ = 1;
    return true;
}

void XQDEBUGMESSAGE_GLOBAL::EndStream() {
    if (stream_ != nullptr) {
        if (streamOpen_) deflateEnd(&stream_->z);
        XQHeap_Free(stream_);
        stream_ = nullptr;
    }
    streamOpen_ = 0;
}

// Runs the compressor over the data (flush Z_NO_FLUSH) or finishes the member (data null),
// appending every produced byte to the output.
uint32_t XQDEBUGMESSAGE_GLOBAL::WriteStream(const char* data, uint64_t length, uint64_t* consumed) {
    *consumed = 0;
    if (!streamOpen_ || stream_ == nullptr) return kStreamFailed;
    z_stream& z = stream_->z;
    const bool finish = data == nullptr;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    z.avail_in = static_cast<uInt>(finish ? 0 : length);
    for (;;) {
        if (outputCapacity_ - outputSize_ < 256) {
            uint64_t capacity = outputCapacity_ < kFreshOutputBytes ? kFreshOutputBytes : outputCapacity_ * 2;
            char* grown = static_cast<char*>(HeapAlloc(heap_, capacity, __LINE__));
            if (grown == nullptr) return kOutOfMemory;
            if (outputSize_ != 0) std::memcpy(grown, output_, outputSize_);
            XQHeap_Free(output_);
            output_ = grown;
            outputCapacity_ = capacity;
        }
        z.next_out = reinterpret_cast<Bytef*>(output_ + outputSize_);
        z.avail_out = static_cast<uInt>(outputCapacity_ - outputSize_);
        int status = deflate(&z, finish ? Z_FINISH : Z_NO_FLUSH);
        outputSize_ = outputCapacity_ - z.avail_out;
        if (status == Z_STREAM_ERROR) return kStreamFailed;
        if (finish) {
            if (status == Z_STREAM_END) break;
        } else if (z.avail_in == 0 && z.avail_out != 0) {
            break;
        }
    }
    if (!finish) *consumed = length;
    return kSuccess;
}

// Closes the open member and hands it to the block sinks, then opens the next member.
void XQDEBUGMESSAGE_GLOBAL::FlushStream() {
    char* block = nullptr;
    uint64_t blockSize = 0;
    {
        XQCRITICAL_SECTION_SCOPE scope(&lock_);
        if (bytesInStream_ == 0) return;
        uint64_t ignored = 0;
        uint32_t finished = WriteStream(nullptr, 0, &ignored);
        EndStream();
        if (finished == kSuccess) {
            block = output_;
            blockSize = outputSize_;
        } else {
            XQHeap_Free(output_);
        }
        output_ = static_cast<char*>(HeapAlloc(heap_, kFreshOutputBytes, __LINE__));
        outputCapacity_ = output_ != nullptr ? kFreshOutputBytes : 0;
        outputSize_ = 0;
        BeginStream();
        bytesInStream_ = 0;
    }
    if (block != nullptr && blockSize != 0) {
        XQCRITICAL_SECTION_SCOPE sinks(&sinkLock_);
        for (XQDEBUGMESSAGE_SINK_NODE* n = blockSinks_.next; n != &blockSinks_;) {
            XQDEBUGMESSAGE_SINK_NODE* following = n->next;
            uint32_t result = kSuccess;
            static_cast<XQDEBUGMESSAGE_BLOCK_SINK*>(n)->SendBlock(&result, block, blockSize);
            n = following;
        }
    }
    XQHeap_Free(block);
}

void XQDEBUGMESSAGE_GLOBAL::ProcessLine(NODE* node) {
    uint32_t current = kSuccess;
    {
        XQCRITICAL_SECTION_SCOPE sinks(&sinkLock_);
        for (XQDEBUGMESSAGE_SINK_NODE* n = lineObservers_.next; n != &lineObservers_;) {
            XQDEBUGMESSAGE_SINK_NODE* following = n->next;
            static_cast<XQDEBUGMESSAGE_LINE_OBSERVER*>(n)->ObserveLine(&current, node->text, node->length);
            n = following;
        }
        // The text after the seventh at-sign: "@" and the file name onward.
        const char* text = node->text;
        int32_t signs = 0;
        uint64_t i = 0;
        for (; i < node->length && text[i] != 0; ++i) {
            if (text[i] == '@' && ++signs == 7) break;
        }
        const char* after = signs == 7 ? text + i + 1 : text + i;
        for (XQDEBUGMESSAGE_SINK_NODE* n = textSinks_.next; n != &textSinks_;) {
            XQDEBUGMESSAGE_SINK_NODE* following = n->next;
            static_cast<XQDEBUGMESSAGE_TEXT_SINK*>(n)->WriteText(&current, after);
            n = following;
        }
    }
    if (streamOpen_) {
        uint64_t consumed = 0;
        current = WriteStream(node->text, node->length, &consumed);
        bytesInStream_ += consumed;
    } else {
        // A previous begin failed: this line is not compressed, and the stream is begun afresh.
        outputSize_ = 0;
        BeginStream();
        bytesInStream_ = 0;
        streamsBegun_.fetch_add(1);
    }
    XQHeap_Free(node->text);
    XQHeap_Free(node);
    if (outputSize_ >= flushThreshold_) {
        if (outputSize_ > largestBlock_.load()) largestBlock_.store(outputSize_);
        FlushStream();
    } else if (current != kSuccess) {
        FlushStream();
    }
}

void XQDEBUGMESSAGE_GLOBAL::RunPass() {
    XQCriticalSection_Enter(&lock_);
    while (queue_.previous != &queue_) {
        NODE* node = queue_.previous;  // oldest
        node->previous->next = node->next;
        node->next->previous = node->previous;
        linesPending_.fetch_sub(1);
        XQCriticalSection_Leave(&lock_);
        ProcessLine(node);
        XQCriticalSection_Enter(&lock_);
    }
    XQCriticalSection_Leave(&lock_);
}

uint32_t XQDEBUGMESSAGE_GLOBAL::COMPRESS_AND_SEND_THREAD::Run(int32_t, void*) {
    while (stop.load() == 0) {
        float interval = manager->GetFlushInterval();
        uint64_t requested = manager->flushRequested_.load();
        if (interval > 0.0f) {
            double micro = static_cast<double>(interval) * 1e6;
            uint32_t timeout = micro >= 4294967296.0 ? XQEVENT_WAIT_FOREVER : static_cast<uint32_t>(micro);
            if (XQEvent_Wait(&wake, timeout) == 0) forcedFlush.store(1);
        } else {
            // No interval: do not block, but yield briefly so an idle thread does not spin.
            if (XQEvent_Wait(&wake, 1000) == 0) forcedFlush.store(1);
        }
        manager->RunPass();
        if (forcedFlush.exchange(0) != 0 || interval <= 0.0f) manager->FlushStream();
        manager->flushCompleted_.store(requested);
        XQEvent_Set(&done, 0);
    }
    // Write out what was queued before the stop.
    manager->RunPass();
    manager->FlushStream();
    manager->flushCompleted_.store(manager->flushRequested_.load());
    XQEvent_Set(&done, 0);
    return 0;
}

void XQDEBUGMESSAGE_GLOBAL::Flush() {
    if (XQThread_GetCurrent() == &thread_ || !thread_.HasThread()) return;
    uint64_t ticket = flushRequested_.fetch_add(1) + 1;
    thread_.forcedFlush.store(1);
    XQEvent_Set(&thread_.wake, 0);
    // The thread records the request it saw when a pass began, so a completed value at or
    // beyond the ticket means every line queued before this call was written and sent.
    while (flushCompleted_.load() < ticket) {
        XQEvent_Wait(&thread_.done, 10000);
        XQEvent_Reset(&thread_.done);
        if (flushCompleted_.load() < ticket) {
            thread_.forcedFlush.store(1);
            XQEvent_Set(&thread_.wake, 0);
        }
    }
}

void XQDEBUGMESSAGE_GLOBAL::ReloadFlushInterval() {
    XQFEATURECODES* codes = XQFEATURECODES::GetInstance();
    if (codes != nullptr) SetFlushInterval(codes->GetF32(XQDEBUGMESSAGE_FLUSH_INTERVAL_FEATURE, 0.0f));
}

namespace {

struct CHANNEL_APPLY {
    XQDEBUGMESSAGE_CHANNEL_FILTER* filter;
    bool enable;
};

void ApplyChannelList(const XQFIELDLIST_FIELD* field, void* user) {
    if (field == nullptr || field->Type() != XQFIELD_STRINGCRC) return;
    CHANNEL_APPLY* apply = static_cast<CHANNEL_APPLY*>(user);
    for (int32_t i = 0; i < field->Count(); ++i) {
        uint32_t hash = 0;
        field->GetElementCrc(&hash, i);
        if (apply->enable)
            apply->filter->EnableChannel(hash);
        else
            apply->filter->DisableChannel(hash);
    }
}

}  // namespace

void XQDEBUGMESSAGE_GLOBAL::ReloadChannels() {
    channels_.Reset();
    XQFEATURECODES* codes = XQFEATURECODES::GetInstance();
    if (codes == nullptr) return;
    CHANNEL_APPLY enable{&channels_, true};
    codes->ApplyToField(ApplyChannelList, &enable, XQDEBUGMESSAGE_ENABLE_FEATURE);
    CHANNEL_APPLY disable{&channels_, false};
    codes->ApplyToField(ApplyChannelList, &disable, XQDEBUGMESSAGE_DISABLE_FEATURE);
}

void XQDebugMessage_Flush() {
    XQDEBUGMESSAGE_GLOBAL* manager = XQDEBUGMESSAGE_GLOBAL::Get();
    if (manager != nullptr) manager->Flush();
}
