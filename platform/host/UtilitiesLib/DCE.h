#pragma once

#include <string>

namespace FileSystem {

// The remote configuration. A read leaves `value` as it was when nothing is configured, and reports failure by
// throwing.
class DCE
{
public:
    // 2 once the remote configuration has been downloaded and can be read.
    static constexpr int kReady = 2;
    static int GetConfigEngineStatus();
    static void GetValue2(const std::string& section, const std::string& key, std::string& value);
    static void GetValue3(const std::string& section, const std::string& group, const std::string& key,
                          std::string& value);
};

} // namespace FileSystem
