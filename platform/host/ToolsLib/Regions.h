#pragma once

// Countries and states, by the host's codes.

#include <cstddef>

// The empty text for a code that names no country.
const char* CountryNameFromCountryType(int code);

// Writes the state's text into `text`, of at least kStateTextSize, or the empty text for a code that names no state.
// The country is the one that the text is for; empty for the company's own.
inline constexpr std::size_t kStateTextSize = 16;
void GetStateStringInfo(int code, char* text, const char* country);
