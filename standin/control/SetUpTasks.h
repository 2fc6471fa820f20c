#pragma once

// What the company set-up windows' view models have been told, and what the host's set-up interview answers.
//
// The set-up tasks window's view model: Its calls are "SetUpTasksViewModel::SetNumberOfItems" and
// so on; each field stays unset until its call comes.

#include "standin/control/Host.h"

#include <array>
#include <optional>
#include <string>

namespace standin {

struct SetUpTasks
{
    std::optional<std::wstring> accounts; // the lists as XML, as the window received them
    std::optional<std::wstring> contacts;
    std::optional<std::wstring> items;
    std::optional<std::array<int, 3>> contactCounts; // customers, vendors, employees
    std::optional<std::array<int, 2>> accountCounts; // bank, credit card
    std::optional<std::array<int, 3>> itemCounts;    // services, non-inventory parts, inventory parts
    std::optional<std::array<int, 4>> position;      // top, left, width, height
};

// The quick set-up window's view model ("QuickSetupTasksViewModel::SetMiscFields" and the rest) and the interview.
struct QuickSetup
{
    struct MiscFields
    {
        std::string folder;
        std::string country;
        bool flag;
    };

    std::optional<MiscFields> miscFields;
    std::optional<std::string> adrContent; // as handed to the view model
    bool expressSetup = false;
    // Where new company files go, and the text of every ADR page.
    std::string companiesFolder = "C:\\Users\\Public\\Documents\\Morvane\\Company Files";
    std::string adrPage = "<p>Automatic data recovery keeps a copy of your recent work.</p>";
};

} // namespace standin
