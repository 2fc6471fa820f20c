#pragma once

#include "platform/host/UtilitiesLib/TString.h"

namespace FileSystem {

// A path of the host's, such as "C:\Companies\Company.mvw" or "\\Server\Share\Company.mvw".
class FilePath
{
public:
    explicit FilePath(const Util::TString& path) : m_path(path) {}

    // The address of the machine whose disk holds the file: this machine's for a local path. Empty when the machine
    // cannot be found.
    Util::TString GetMachineIPAddress() const;

private:
    Util::TString m_path;
};

} // namespace FileSystem
