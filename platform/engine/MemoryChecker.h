// Whether the build runs under a memory or thread checker (AddressSanitizer, ThreadSanitizer),
// whose own allocator must see every block freed and ignores the heap's tuning.
#pragma once

namespace engine {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kUnderMemoryChecker = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kUnderMemoryChecker = true;
#else
inline constexpr bool kUnderMemoryChecker = false;
#endif
#else
inline constexpr bool kUnderMemoryChecker = false;
#endif

}  // namespace engine
