#pragma once

// The home dashboard's library, loaded at run time by its file name.

inline constexpr const char* kHomeDashboardLibrary = "HomeDashboardLib.dll";

// Exported as "ReleaseController": lets go of the dashboard's controller when the company file closes.
using ReleaseControllerFunction = int();
