#include "platform/memory.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>

namespace Nimbra::Platform {
namespace {

size_t MappedBytes() { return mallinfo2().hblkhd; }

/// A block that the compiler cannot leave out, filled as a buffer would be.
void* Take(size_t size) {
    void* volatile block = std::malloc(size);
    std::memset(block, 1, size);
    return block;
}

// A password hash takes a block of 16 MB for a moment. The blocks that come after it, from a sound's samples to a
// picture and the window's buffer, still go back to the system as soon as they are freed.
TEST(Memory, LargeBlocksGoBackOnceFreedAfterAHugeOne) {
    Memory::ReturnLargeBlocksWhenFreed();
    std::free(Take(16 << 20));
    for (const size_t size : {size_t{256} << 10, size_t{480 * 800 * 4}, size_t{1280 * 1024 * 4}}) {
        const size_t before = MappedBytes();
        void* block = Take(size);
        EXPECT_GE(MappedBytes(), before + size) << size;
        std::free(block);
        EXPECT_EQ(MappedBytes(), before) << size;
    }
}

}  // namespace
}  // namespace Nimbra::Platform
