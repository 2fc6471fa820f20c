#include "platform/host/ToolsLib/StateNames.h"

#include "standin/control/Calls.h"

#include <array>

namespace {

// The host numbers the states and territories it knows from 1, in the order of their abbreviations.
constexpr std::array<const char*, 52> kStates = {
    "AK", "AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "HI", "IA", "ID", "IL", "IN", "KS", "KY",
    "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MS", "MT", "NC", "ND", "NE", "NH", "NJ", "NM", "NV", "NY", "OH",
    "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VA", "VI", "VT", "WA", "WI", "WV", "WY",
};

} // namespace

const char* StateNameFromStateType(short state)
{
    standin::Record("StateNameFromStateType", state);
    return state >= 1 && static_cast<std::size_t>(state) <= kStates.size() ? kStates[state - 1] : "";
}
