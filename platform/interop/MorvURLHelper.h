#pragma once

#include <string>

// The addresses of the web services. Throws when the configuration cannot be read.
class MorvURLHelper
{
public:
    // The address that the remote configuration gives under (section, key), else the one that the configuration
    // engine keeps under the URL key; empty when neither has one.
    static std::string GetWebURL(const std::string& urlKey, const std::string& section, const std::string& key);
};
