#pragma once

#include <string>

// The absolute path of a file given relative to the root of the checkout.
std::string SourcePath(const std::string& relative);
