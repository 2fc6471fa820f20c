/*
 * Reads and writes the position of each pane, keyed by section name in the shared PanePositions
 * store. The SECTION macro generates a getter and setter for a section, and these forward to Read
 * and Write with the same key. Both need an open company.
 */
#include "platform/host/SettingsLib/PanePositions.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/PanePositions.h"

using namespace standin;
using Util::Status;

namespace {

// Failure means the call failed or no company is open; NotFound means the section was never set.
// In both cases position keeps the caller's value.
Status Read(const char* call, const char* section, int& position)
{
    if (Fails(call) || !The<CompanyState>().open)
        return Status::Failure();
    const auto& positions = The<PanePositions>().bySection;
    const auto found = positions.find(section);
    if (found == positions.end())
        return Status::NotFound();
    position = found->second;
    return Status::Success();
}

Status Write(const char* call, const char* section, int position)
{
    if (Fails(call, position) || !The<CompanyState>().open)
        return Status::Failure();
    The<PanePositions>().bySection[section] = position;
    return Status::Success();
}

} // namespace

// SECTION(Alerts) defines GetAlertsPreference and SetAlertsPreference, records calls under those
// names and uses "Alerts" as the key. Changing a name here therefore changes the functions and the
// key together.
#define SECTION(name)                                                                                                  \
    Status Get##name##Preference(int& position)                                                                        \
    {                                                                                                                  \
        return Read("Get" #name "Preference", #name, position);                                                        \
    }                                                                                                                  \
    Status Set##name##Preference(int position)                                                                         \
    {                                                                                                                  \
        return Write("Set" #name "Preference", #name, position);                                                       \
    }

SECTION(Alerts)
SECTION(Balances)
SECTION(MyApps)
SECTION(OpenWindows)
SECTION(Reports)
SECTION(Search)
SECTION(ShortCuts)
