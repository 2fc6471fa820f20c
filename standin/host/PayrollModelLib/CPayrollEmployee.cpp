#include "platform/host/PayrollModelLib/CPayrollEmployee.h"

#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"
#include "standin/control/Payroll.h"

#include <algorithm>
#include <array>
#include <string_view>

using namespace standin;

namespace {

constexpr std::array<std::string_view, 51> kStates = {
    "Alabama",        "Alaska",         "Arizona",
    "Arkansas",       "California",     "Colorado",
    "Connecticut",    "Delaware",       "District of Columbia",
    "Florida",        "Georgia",        "Hawaii",
    "Idaho",          "Illinois",       "Indiana",
    "Iowa",           "Kansas",         "Kentucky",
    "Louisiana",      "Maine",          "Maryland",
    "Massachusetts",  "Michigan",       "Minnesota",
    "Mississippi",    "Missouri",       "Montana",
    "Nebraska",       "Nevada",         "New Hampshire",
    "New Jersey",     "New Mexico",     "New York",
    "North Carolina", "North Dakota",   "Ohio",
    "Oklahoma",       "Oregon",         "Pennsylvania",
    "Rhode Island",   "South Carolina", "South Dakota",
    "Tennessee",      "Texas",          "Utah",
    "Vermont",        "Virginia",       "Washington",
    "West Virginia",  "Wisconsin",      "Wyoming",
};

} // namespace

int standin::StateCode(std::string_view name)
{
    const auto found = std::ranges::find(kStates, name);
    return found == kStates.end() ? 0 : static_cast<int>(found - kStates.begin()) + 1;
}

int CPayrollEmployee::GetStateWorked() const
{
    return IsValid() ? Configured(The<Payroll>().statesWorked, GetRecNum(), 0) : 0;
}

Util::TString StateNameFromStateType(int state)
{
    const bool known = state >= 1 && state <= static_cast<int>(kStates.size());
    return known ? Util::TString(kStates[static_cast<std::size_t>(state - 1)].data()) : Util::TString();
}
