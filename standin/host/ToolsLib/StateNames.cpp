#include "platform/host/ToolsLib/StateNames.h"

#include "standin/control/Calls.h"
#include "standin/control/Payroll.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct State
{
    std::string_view abbreviation, name;
};

// The host numbers the states and territories it knows from 1, in the order of their abbreviations.
constexpr std::array<State, 52> kStates = {{
    {"AK", "Alaska"},         {"AL", "Alabama"},      {"AR", "Arkansas"},       {"AZ", "Arizona"},
    {"CA", "California"},     {"CO", "Colorado"},     {"CT", "Connecticut"},    {"DC", "District of Columbia"},
    {"DE", "Delaware"},       {"FL", "Florida"},      {"GA", "Georgia"},        {"HI", "Hawaii"},
    {"IA", "Iowa"},           {"ID", "Idaho"},        {"IL", "Illinois"},       {"IN", "Indiana"},
    {"KS", "Kansas"},         {"KY", "Kentucky"},     {"LA", "Louisiana"},      {"MA", "Massachusetts"},
    {"MD", "Maryland"},       {"ME", "Maine"},        {"MI", "Michigan"},       {"MN", "Minnesota"},
    {"MO", "Missouri"},       {"MS", "Mississippi"},  {"MT", "Montana"},        {"NC", "North Carolina"},
    {"ND", "North Dakota"},   {"NE", "Nebraska"},     {"NH", "New Hampshire"},  {"NJ", "New Jersey"},
    {"NM", "New Mexico"},     {"NV", "Nevada"},       {"NY", "New York"},       {"OH", "Ohio"},
    {"OK", "Oklahoma"},       {"OR", "Oregon"},       {"PA", "Pennsylvania"},   {"RI", "Rhode Island"},
    {"SC", "South Carolina"}, {"SD", "South Dakota"}, {"TN", "Tennessee"},      {"TX", "Texas"},
    {"UT", "Utah"},           {"VA", "Virginia"},     {"VI", "Virgin Islands"}, {"VT", "Vermont"},
    {"WA", "Washington"},     {"WI", "Wisconsin"},    {"WV", "West Virginia"},  {"WY", "Wyoming"},
}};

} // namespace

const char* StateNameFromStateType(short state)
{
    standin::Record("StateNameFromStateType", state);
    return state >= 1 && static_cast<std::size_t>(state) <= kStates.size() ? kStates[state - 1].name.data() : "";
}

int standin::StateCode(std::string_view name)
{
    const auto found = std::ranges::find(kStates, name, &State::name);
    return found == kStates.end() ? 0 : static_cast<int>(found - kStates.begin()) + 1;
}
