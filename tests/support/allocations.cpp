#include "support/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace test {
namespace {

std::atomic<std::int64_t> allocations{0};

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

std::int64_t Allocations::Count() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace test

void* operator new(std::size_t size) {
    return test::Allocate(size);
}

void* operator new[](std::size_t size) {
    return test::Allocate(size);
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
