#pragma once

#include "platform/host/UtilitiesLib/Status.h"

// Where the user has put each section of the left navigation pane. A read that fails leaves the position as it was;
// both fail while no company is open.
Util::Status GetAlertsPreference(int& position);
Util::Status SetAlertsPreference(int position);
Util::Status GetBalancesPreference(int& position);
Util::Status SetBalancesPreference(int position);
Util::Status GetMyAppsPreference(int& position);
Util::Status SetMyAppsPreference(int position);
Util::Status GetOpenWindowsPreference(int& position);
Util::Status SetOpenWindowsPreference(int position);
Util::Status GetReportsPreference(int& position);
Util::Status SetReportsPreference(int position);
Util::Status GetSearchPreference(int& position);
Util::Status SetSearchPreference(int position);
Util::Status GetShortCutsPreference(int& position);
Util::Status SetShortCutsPreference(int position);
