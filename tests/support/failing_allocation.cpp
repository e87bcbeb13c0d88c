#include "tests/support/failing_allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// When positive, the allocation that brings it to zero fails.
std::atomic<long> g_allocationsUntilFailure{0};
}  // namespace

namespace test_support {

void FailAllocation(long n) { g_allocationsUntilFailure = n; }

bool StopFailingAllocations() { return g_allocationsUntilFailure.exchange(0) > 0; }

}  // namespace test_support

// This object file, and with it these replacements, is linked only into binaries that call the
// functions above.
void* operator new(std::size_t size) {
    if (g_allocationsUntilFailure.load() > 0 && g_allocationsUntilFailure.fetch_sub(1) == 1) throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // the new above takes its memory from malloc
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
