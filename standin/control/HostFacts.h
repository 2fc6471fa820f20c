#pragma once

#include <map>
#include <string>

namespace standin {

// The online backup of the company file.
struct OnlineBackup
{
    int state = 0;
    bool userSignedUp = false;
    bool setUpForFile = false;
    std::string lastBackupTime; // as the host writes it; empty before the first backup
};

// The host's profile of the company and its user, by key such as "Company.Industry". Each value is a text.
struct Profile
{
    std::map<std::string, std::string> values;
};

} // namespace standin
