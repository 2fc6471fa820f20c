// The versions of the product installed on the machine, found under the product's registry key in both views.

#include "platform/host/UtilitiesLib/StringFunctions.h"
#include "platform/windows/Registry.h"
#include "platform/windows/SystemInfo.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/Log.h"
#include "tessara/setup.h"

#include <boost/property_tree/ptree.hpp>

#include <array>
#include <string>
#include <vector>

namespace {

using KeyOwner = Owner<HKEY, RegCloseKey>;
using Versions = std::vector<std::string>;

constexpr REGSAM kRead64 = 0x20109;
constexpr REGSAM kRead32 = 0x20209;
constexpr REGSAM kReadSubKey = 0x20009;
constexpr const char* kProductKey = "SOFTWARE\\Pellion\\Morvane\\";
constexpr const char* kVersionValue = "MorvVersion";

// Depth-first: a key's own value comes before those of its sub-keys. A negative depth has no limit. The status is
// that of the last sub-key searched, else of the key itself.
bool SearchRegKey(HKEY key, const char* valueName, Versions& versions, int depth)
{
    bool status = true;
    Guarded(Complaint("MorvRegistryDataHelper::SearchRegKey --> Caught an Exception"), [&] {
        DWORD subKeys = 0;
        DWORD values = 0;
        DWORD longest = 0;
        const LONG queried = RegQueryInfoKeyA(key, &subKeys, &values, &longest);
        if (queried != ERROR_SUCCESS)
        {
            LogWarning("MorvRegistryDataHelper::SearchRegKey::Error in querying the registry key : %s , error Code : "
                       "%ld",
                       valueName, queried);
            status = false;
            return;
        }
        if (values > 0)
        {
            std::vector<BYTE> data(longest);
            DWORD size = longest;
            if (RegQueryValueExA(key, valueName, nullptr, data.data(), &size) == ERROR_SUCCESS)
            {
                const std::string_view read(reinterpret_cast<const char*>(data.data()), size);
                versions.emplace_back(read.substr(0, read.find('\0')));
                LogInfo("MorvRegistryDataHelper::SearchRegKey::Data %s of the key: %s added to the list",
                        versions.back(), valueName);
            }
        }
        if (subKeys == 0 || depth == 0)
            return;
        const int childDepth = depth >= 1 ? depth - 1 : depth;
        std::vector<std::string> names;
        for (DWORD index = 0; index < subKeys; ++index)
        {
            std::array<char, 256> name{};
            DWORD length = name.size();
            if (RegEnumKeyExA(key, index, name.data(), &length) == ERROR_SUCCESS)
                names.emplace_back(name.data(), length);
        }
        for (const std::string& name : names)
        {
            KeyOwner subKey;
            if (RegOpenKeyExA(key, name.c_str(), 0, kReadSubKey, subKey.Put()) == ERROR_SUCCESS)
                status = SearchRegKey(subKey.Get(), valueName, versions, childDepth);
        }
    });
    return status;
}

bool GetInstalledMorvVersionsFromReg(Versions& versions, REGSAM access, int depth)
{
    return Guarded(false, Complaint("MorvRegistryDataHelper::GetInstalledMorvVersionsFromReg --> Caught an Exception"),
                   [&] {
                       KeyOwner product;
                       const LONG opened = RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, access, product.Put());
                       if (opened != ERROR_SUCCESS)
                       {
                           LogError("MorvRegistryDataHelper::GetInstalledMorvVersionsFromReg::Error in reading HKLM "
                                    "registry key. Error Code : %ld",
                                    opened);
                           return false;
                       }
                       return SearchRegKey(product.Get(), kVersionValue, versions, depth);
                   });
}

// The 64-bit view, then on a 64-bit Windows the 32-bit one, whose status then counts.
bool GetInstalledMorvVersionsInfo(Versions& versions, int depth)
{
    return Guarded(false, Complaint("MorvRegistryDataHelper::GetInstalledMorvVersionsInfo --> Caught an Exception"),
                   [&] {
                       bool status = GetInstalledMorvVersionsFromReg(versions, kRead64, depth);
                       std::array<char, MAX_PATH> systemFolder{};
                       if (GetSystemWow64DirectoryA(systemFolder.data(), systemFolder.size()) != 0)
                           status = GetInstalledMorvVersionsFromReg(versions, kRead32, depth);
                       return status;
                   });
}

} // namespace

bool GetInstalledMorvVersionsAsJson(wchar_t*& document, bool oneLevel)
{
    document = nullptr;
    return Guarded(false, Complaint("MorvRegistryDataHelper::GetInstalledMorvVersionsAsJson --> Caught an Exception"),
                   [&] {
                       Versions versions;
                       const bool status = GetInstalledMorvVersionsInfo(versions, oneLevel ? 1 : -1);
                       if (!status)
                           LogError("MorvRegistryDataHelper::GetInstalledMorvVersionsAsJson::failed to fetched Morv "
                                    "versions from registry");
                       // "MinorVersion" is the three characters after the major version and its dot, as "0.4" of
                       // "33.0.4012": the window reads it so.
                       boost::property_tree::ptree list;
                       for (const std::string& version : versions)
                       {
                           if (version.size() <= 6)
                               continue;
                           boost::property_tree::ptree element;
                           element.put("MajorVersion", version.substr(0, 2));
                           element.put("MinorVersion", version.substr(3, 3));
                           AppendChild(list, "", std::move(element));
                       }
                       if (list.empty())
                           return status;
                       boost::property_tree::ptree tree;
                       AppendChild(tree, "MorvVersionInfoList", std::move(list));
                       document = Util::AllocBSTRFromString(WriteJson(tree, false).c_str());
                       return status;
                   });
}
