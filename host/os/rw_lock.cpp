#include "host/os/rw_lock.h"

#include <pthread.h>

namespace host {

static_assert(sizeof(pthread_rwlock_t) <= 64);

namespace {
pthread_rwlock_t* Native(unsigned char* storage) { return reinterpret_cast<pthread_rwlock_t*>(storage); }
}  // namespace

ReadWriteLock::ReadWriteLock() { pthread_rwlock_init(Native(storage_), nullptr); }
ReadWriteLock::~ReadWriteLock() { pthread_rwlock_destroy(Native(storage_)); }
void ReadWriteLock::LockShared() { pthread_rwlock_rdlock(Native(storage_)); }
bool ReadWriteLock::TryLockShared() { return pthread_rwlock_tryrdlock(Native(storage_)) == 0; }
void ReadWriteLock::UnlockShared() { pthread_rwlock_unlock(Native(storage_)); }
bool ReadWriteLock::TryLockExclusive() { return pthread_rwlock_trywrlock(Native(storage_)) == 0; }
void ReadWriteLock::LockExclusive() { pthread_rwlock_wrlock(Native(storage_)); }
void ReadWriteLock::UnlockExclusive() { pthread_rwlock_unlock(Native(storage_)); }

}  // namespace host
