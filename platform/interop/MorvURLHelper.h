#pragma once

#include <string>

// The managed layer's web addresses.
class MorvURLHelper
{
public:
    // The address that the remote configuration gives under the section and the overriding key, else the product's
    // address of that URL key, else the empty text. Throws when the configuration cannot be read.
    static std::string GetWebURL(const std::string& urlKey, const std::string& section, const std::string& overrideKey);
};
