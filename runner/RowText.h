#pragma once

// Reading the bridge's XML texts as a window does, without a parser: the rows are flat and their texts escaped.

#include <string>
#include <string_view>
#include <vector>

namespace runner {

// The text of the first element of that name, unescaped; empty when there is none.
std::string ElementOf(std::string_view row, const std::string& name);

// The contents of each element of that name, in order.
std::vector<std::string_view> AggregatesOf(std::string_view text, const std::string& name);

} // namespace runner
