#include "platform/memory.h"

#include <malloc.h>

namespace Nimbra::Platform::Memory {

namespace {

/// The C library's own starting bound, for blocks and for the free top of the heap.
constexpr int kLargeBlock = 128 * 1024;

}  // namespace

void ReturnLargeBlocksWhenFreed() {
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
}

}  // namespace Nimbra::Platform::Memory
