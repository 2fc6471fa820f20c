#pragma once

// Everything in the library is hidden unless it carries one of these.

// An exported class, or an exported function with a C++ name.
#define TESSARA_API __attribute__((visibility("default")))

// An exported function with a plain name.
#define TESSARA_EXPORT extern "C" TESSARA_API
