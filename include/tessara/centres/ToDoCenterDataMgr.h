#pragma once

#include "platform/host/UtilitiesLib/TString.h"
#include "tessara/export.h"

// Keeps the to-do window in step with the host: its view-model events, its connection text, the to-dos that the
// message database offers, and a listener of its own for the company file.
class TESSARA_API ToDoCenterDataMgr
{
public:
    static void InitViewModelEvents();
    static void CleanUpViewModelEvents();

    // Hands the view model the open file's connection text, or the empty text without one.
    static void LoadMorvInformation();

    // Offers the window every to-do of the message database, again on each call. Failures are logged.
    static void DynamicallyAddToDos();

    // While it listens, each opening and closing of a company file reaches the window twice.
    static void InitCoFileOpenedListener();
    static void TermCoFileOpenedListener();

    // The window keeps its own state; these are here for the host's sake.
    static void InitState();
    static void SaveState();
    static void TermDataChangeListener();
    static void InitDataChangeListener();

private:
    // False, with the text untouched, when no company file is open.
    static bool GetDBConnectionString(Util::TString& connection);
};
