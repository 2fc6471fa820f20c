#pragma once

// What the host keeps of the merchant services beyond the company preferences.

#include <map>
#include <string>
#include <vector>

namespace standin {

struct MerchantServices
{
    // The OAuth1 payment authorisation details that the installation's PayAuthToolLib keeps; cleared, they are four
    // empty texts.
    std::vector<std::string> oauth1Details{"oauth1-token", "oauth1-secret", "realm", "user"};
    // By service entry, such as "mas.morvn".
    std::map<std::string, std::string> signupStatus;
};

} // namespace standin
