#pragma once

// Defines ORV_ADDRESS_SANITIZER in a build with the address sanitizer and its leak
// checker: gcc says so with __SANITIZE_ADDRESS__, older clang only through
// __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define ORV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORV_ADDRESS_SANITIZER 1
#endif
#endif

// Defines ORV_THREAD_SANITIZER in a build with the thread sanitizer, likewise.
#if defined(__SANITIZE_THREAD__)
#define ORV_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ORV_THREAD_SANITIZER 1
#endif
#endif
