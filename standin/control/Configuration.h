#pragma once

// What the host is told from outside the company file. Nothing is configured at the start but the remote switch of the
// payments identity, which is on, and every switch is off.

#include "standin/control/Host.h"
#include "standin/control/NoCase.h"

#include <vector>

namespace standin {

struct Installation
{
    std::string edition = "Enterprise";
    int year = 2024;
    int majorVersion = 34;
    int release = 5;
    int minorVersion = 0;
    int releaseLevel = 3;
    std::string programDirectory = "C:\\Program Files\\Pellion\\Morvane\\"; // the host program and its libraries
    std::string dataDirectory = "C:\\ProgramData\\Pellion\\Morvane\\";
    bool online = true;
    std::string appShellCloudEnvironment = "PROD"; // what the app shell's plug-ins talk to
    // The install library reads its files from the data directory; false when they cannot be read.
    bool installFilesReadable = true;
    // The e-mail ids that the licences were signed up with, by licence number.
    NoCaseMap<std::string> emailIdByLicence;
    int testUserNumber = 0; // the group the host's offer tests put the user in
};

struct Configuration
{
    // A section, a group if there is one, and a key.
    using Path = std::vector<std::string>;

    std::map<Path, bool> switches;
    // The configuration service always sends the payments identity's feature switch.
    std::map<Path, std::string> remoteValues = {{{"PIC", "EnableFeature"}, "1"}};
    std::map<Path, int> localOverrides; // set in the local configuration over the remote value; none reads as -1
    NoCaseMap<NoCaseMap<std::string>> dataIni;
    std::map<std::string, std::string> urls;
    std::map<Path, std::string> featureParameters;
    int engineStatus = 2; // the remote configuration's download: 2 is done and readable
};

// The configured value, or the fallback.
template <class Key, class T>
T Configured(const std::map<Key, T>& values, const Key& key, std::type_identity_t<T> fallback = {})
{
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void SetSwitch(const std::string& section, const std::string& key, bool enabled = true);
void SetRemoteValue(const std::string& section, const std::string& key, const std::string& value);
void SetRemoteValue(const std::string& section, const std::string& group, const std::string& key,
                    const std::string& value);
void SetIniValue(const std::string& section, const std::string& key, const std::string& value);

} // namespace standin
