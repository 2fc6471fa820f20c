#include "platform/host/UtilitiesLib/FilePath.h"

#include "standin/control/Calls.h"
#include "standin/control/NetworkPlaces.h"

using namespace standin;

namespace FileSystem {

Util::TString FilePath::GetMachineIPAddress() const
{
    const std::string_view path = m_path;
    const NetworkPlaces& places = The<NetworkPlaces>();
    std::string address = places.thisMachine;
    if (path.starts_with("\\\\"))
    {
        const std::string machine(path.substr(2, path.find('\\', 2) - 2));
        const std::string* found = FindNoCase(places.machines, machine.c_str());
        address = found ? *found : "";
    }
    return Ask("FilePath::GetMachineIPAddress", m_path).Or<std::string>(address, "").c_str();
}

} // namespace FileSystem
