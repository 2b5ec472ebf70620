#pragma once
// A slim reader-writer lock (many shared holders or one exclusive holder, not recursive).

#include <cstdint>

namespace host {

class ReadWriteLock {
public:
    ReadWriteLock();
    ~ReadWriteLock();
    ReadWriteLock(const ReadWriteLock&) = delete;
    ReadWriteLock& operator=(const ReadWriteLock&) = delete;
    void LockShared();
    bool TryLockShared();
    void UnlockShared();
    bool TryLockExclusive();
    void LockExclusive();
    void UnlockExclusive();

private:
    alignas(8) unsigned char storage_[64];
};

}  // namespace host
