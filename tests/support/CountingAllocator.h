#pragma once

// Replaces the global allocator of the program with one that counts, so a test can show that a
// warmed-up pass allocates nothing and a benchmark can tell what a structure costs on the heap.
// Include it in exactly one file of a program.

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace Quillon::Testing {
inline std::atomic<long> allocationCount{0};
// Heap bytes held right now through operator new, as the allocator sized the blocks.
inline std::atomic<long> liveHeapBytes{0};
inline long AllocationCount() {
    return allocationCount.load();
}
inline long LiveHeapBytes() {
    return liveHeapBytes.load();
}
} // namespace Quillon::Testing

// The replacements pair malloc with free, which GCC cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++Quillon::Testing::allocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        Quillon::Testing::liveHeapBytes += static_cast<long>(malloc_usable_size(memory));
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    if (memory != nullptr) {
        Quillon::Testing::liveHeapBytes -= static_cast<long>(malloc_usable_size(memory));
    }
    std::free(memory);
}
// Standard-library buffers (stable_sort's) come through the nothrow form: it must come from
// malloc too, or the sanitizer sees new paired with free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++Quillon::Testing::allocationCount;
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    ++Quillon::Testing::allocationCount;
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t rounded = ((size == 0 ? 1 : size) + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded)) {
        Quillon::Testing::liveHeapBytes += static_cast<long>(malloc_usable_size(memory));
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory, std::align_val_t) noexcept {
    operator delete(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    operator delete(memory);
}
