#pragma once

// The receive-payments activation window's view model, which every handle onto it shares, and what the company file
// keeps of the activation.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace standin {

struct ActivationWindow
{
    // Name, number, routing number and online flag of each account added, in turn.
    std::vector<std::array<std::string, 4>> bankAccounts;
    std::optional<std::string> userType;
    // Null when the host had no industry list.
    std::optional<std::optional<std::string>> industryTypes;
    std::optional<std::string> accessInfo;
    int liveViewModels = 0;
    int eventHooks = 0;
};

struct PaymentsActivation
{
    // The state as last written to the company file.
    std::optional<short> storedStatus;
};

} // namespace standin
