#pragma once

namespace Nimbra::Platform::Memory {

/// Has every block of 128 KB or more mapped apart from the heap for as long as the process runs, so that freeing one
/// gives its memory back at once. Left alone, the C library raises that bound to the size of each such block that is
/// freed, up to 32 MB, and then keeps up to twice as much free at the heap's top: after the local service's password
/// hash, which takes 16 MB for a moment, every picture, sound and window buffer came from the heap and stayed
/// resident once freed. The game calls it as it starts.
void ReturnLargeBlocksWhenFreed();

}  // namespace Nimbra::Platform::Memory
