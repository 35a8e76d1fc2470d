#pragma once

// Replaces the global allocator of the test program with one that counts, so a test can show
// that a warmed-up pass allocates nothing. Include it in exactly one file of a test program.

#include <atomic>
#include <cstdlib>
#include <new>

namespace Quillon::Testing {
inline std::atomic<long> allocationCount{0};
inline long AllocationCount() {
    return allocationCount.load();
}
} // namespace Quillon::Testing

// The replacements pair malloc with free, which GCC cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++Quillon::Testing::allocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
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
    std::free(memory);
}
