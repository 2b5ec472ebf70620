// Every file that allocates includes the heap headers, so they must stay light: the lock word and
// the heaps' shared counters go through builtins, and <atomic> stays out. This file includes them
// first and fails to compile when one of them pulls <atomic> back in.
#include "engine/base/heap/arena_heap.h"
#include "engine/base/heap/free_list_heap.h"
#include "engine/base/heap/heap.h"
#include "engine/base/heap/heap_interface.h"
#include "engine/base/heap/pool_heap.h"
#include "engine/base/threads/critical_section.h"

#ifdef _GLIBCXX_ATOMIC
#error "a heap header includes <atomic>"
#endif

#include <gtest/gtest.h>

TEST(HeapHeaders, CompileWithoutTheAtomicHeader) { SUCCEED(); }
