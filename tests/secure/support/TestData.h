/*
 * Declares the byte vector that the tests share, with its conversions from and to text and a
 * seeded random filler.
 */
#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Data = std::vector<std::uint8_t>;

// Spaces between the digits are ignored.
Data FromHex(std::string_view hex);
std::string ToHex(std::span<const std::uint8_t> bytes);
Data FromText(std::string_view text);
Data RandomData(std::mt19937& source, std::size_t length);
