// Counts the allocations of a program, per thread. Include it in one source file of the
// program only.
//
// Under a sanitizer (address or thread) the sanitizer's allocator keeps serving operator new
// and delete, with its own checks (a delete that does not match its new, a use after free),
// and reports every allocation (malloc too) to a hook that counts it: its operators cannot be
// replaced beside it (clang's thread-sanitizer runtime defines them as well). Otherwise this
// replaces the global operator new and delete (on malloc and free).
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define CLIENT_COUNTING_BY_HOOK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CLIENT_COUNTING_BY_HOOK 1
#endif

#ifdef CLIENT_COUNTING_BY_HOOK
// The sanitizer runtime's (not every compiler ships its header).
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*malloc_hook)(const volatile void*, size_t), void (*free_hook)(const volatile void*));
#endif

namespace testsupport {

inline thread_local size_t t_allocations = 0;

#ifdef CLIENT_COUNTING_BY_HOOK
namespace detail {
inline void countAllocation(const volatile void*, size_t) { ++t_allocations; }
inline void countNothing(const volatile void*) {}
// Installed before main: the hooks see every allocation the tests make.
inline const bool kCountingHooks =
    __sanitizer_install_malloc_and_free_hooks(countAllocation, countNothing) != 0;
}  // namespace detail
#endif

// How many allocations this thread has made so far.
inline size_t allocationsOnThisThread() {
#ifdef CLIENT_COUNTING_BY_HOOK
    if (!detail::kCountingHooks) std::abort();  // nothing would be counted
#endif
    return t_allocations;
}

}  // namespace testsupport

#ifndef CLIENT_COUNTING_BY_HOOK
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++testsupport::t_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++testsupport::t_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#endif
