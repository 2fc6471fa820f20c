#pragma once

// The host's indexed string lists.

#include <cstddef>

inline constexpr std::size_t kIndexedStringLongest = 255;

// Writes the entry of the list, at most kIndexedStringLongest characters and the zero, into the buffer.
void GetIndStringC(char* buffer, short list, short entry);
