#pragma once
// XQGZIP_BATCH: packs a run of writes into one gzip member (RFC 1952, deflate level 9) held in a
// growing output buffer on a heap. The log senders (the message manager's block sinks and the
// report-message sender's handlers) batch their lines through it: lines are written as they come,
// and when a batch is due its member is finished, taken out whole and a fresh member begun.
// The compressor and its buffers come from the given heap. Not locked: one owner at a time.

#include <cstdint>

struct XQHEAPINTERFACE;

class XQGZIP_BATCH {
public:
    // Bytes a fresh output buffer reserves.
    static constexpr uint64_t FRESH_OUTPUT_BYTES = 1024;

    explicit XQGZIP_BATCH(XQHEAPINTERFACE* heap);
    ~XQGZIP_BATCH();
    XQGZIP_BATCH(const XQGZIP_BATCH&) = delete;
    XQGZIP_BATCH& operator=(const XQGZIP_BATCH&) = delete;

    // Begins a new member after the bytes already in the output; false when the compressor
    // cannot be set up (the batch is then closed).
    bool Open();
    // Ends the compressor without finishing its member.
    void Close();
    bool IsOpen() const { return open_ != 0; }

    // Compresses `length` bytes into the open member; "SUCCESS" with `consumed` = length, or
    // "STREAM_FAILED" (no member open, compressor error) or "OUT_OF_MEMORY" with `consumed` 0.
    uint32_t Write(const void* data, uint64_t length, uint64_t* consumed);
    // Finishes the open member and hands its bytes over (`*block`, free with XQHeap_Free; null
    // when the member could not be finished, its bytes are then dropped). The output starts again
    // with FRESH_OUTPUT_BYTES reserved and a new member is opened.
    void Finish(char** block, uint64_t* size);
    // Drops the output's bytes (the buffer stays).
    void ClearOutput() { outputSize_ = 0; }
    // Compressed bytes produced so far for the open member.
    uint64_t GetOutputSize() const { return outputSize_; }

private:
    struct STREAM;
    uint32_t Run(bool finish);

    XQHEAPINTERFACE* heap_;
    STREAM* stream_ = nullptr;
    int32_t open_ = 0;
    char* output_ = nullptr;
    uint64_t outputSize_ = 0;
    uint64_t outputCapacity_ = 0;
};
