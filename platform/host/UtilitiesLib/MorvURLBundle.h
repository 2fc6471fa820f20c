#pragma once

#include <string>

namespace FileSystem {

// The product's bundle of help addresses, by key. The extra text is the host's to fit into the address.
class MorvURLBundle
{
public:
    // Empties `url` for a key that the bundle does not hold.
    static void GetHelpUrl(const std::string& key, std::string& url, const std::string& extra);
};

} // namespace FileSystem
