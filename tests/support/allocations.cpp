/*
 * Replaces the global new and delete operators so that allocations pass through one process-wide
 * counter on their way to malloc, and are released with free. When the macro is 0 the replacements
 * drop out, the counter stays at 0 and AreCounted returns false, so a caller should ask that
 * before trusting a count.
 */
#include "support/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__has_feature) && __has_feature(address_sanitizer)
#define TALLYBALL_COUNTS_ALLOCATIONS 0
#else
#define TALLYBALL_COUNTS_ALLOCATIONS 1
#endif

namespace {

std::atomic<std::int64_t> allocations{0};

// Counts before it allocates, so a failed attempt is counted too. Nothing calls it when the
// replacements are compiled out, hence the attribute.
[[maybe_unused]] void* TryAllocate(std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which Allocate would mistake for exhausted memory and throw.
    return std::malloc(size == 0 ? 1 : size);
}

[[maybe_unused]] void* Allocate(std::size_t size) {
    if (void* memory = TryAllocate(size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

namespace test {

bool Allocations::AreCounted() {
    return TALLYBALL_COUNTS_ALLOCATIONS;
}

std::int64_t Allocations::Count() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace test

#if TALLYBALL_COUNTS_ALLOCATIONS
void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

// Libraries such as the software GL driver allocate without exceptions and free through the plain delete: both sides
// must be ours.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return TryAllocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return TryAllocate(size);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif
