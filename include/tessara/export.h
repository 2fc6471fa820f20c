#pragma once

// Everything in the library is hidden unless it carries one of these.

// An exported class, or an exported function with a C++ name.
#define TESSARA_API __attribute__((visibility("default")))

// An exported function with a plain name.
#define TESSARA_EXPORT extern "C" TESSARA_API

// A member defined in a header that both the bridge and the stand-in compile, so that neither library links the other
// for it: every object that includes the header has it, whether it calls it or not.
#define TESSARA_API_INLINE TESSARA_API __attribute__((used))
