#pragma once

// When the window that invites the user to set up the payments sign-in identity may appear, and when opening a
// company file shows it. The opens are counted per user in the company file; the remote configuration's "PIC"
// section turns the trigger on, sets how many opens it waits for, and clears the counts by raising its reset version.

#include "platform/host/UtilitiesLib/TString.h"

class CPaymentsIdentity
{
public:
    virtual ~CPaymentsIdentity() = default;

    // Made on first use; never null. Closing the company file drops it, and the next use makes a new one.
    static CPaymentsIdentity* GetInstance();
    // Null while there is none.
    static CPaymentsIdentity* Find();
    static void Drop();

    // The company has a merchant-service account, the host runs with its windows and online, and the file is not an
    // accountant's copy. The first condition that fails is logged.
    bool CanWeShowPaymentsIdentitySetupWindow();
    // Shows the window for the place that asks, when the conditions allow it.
    void ShowPaymentsIdentitySetupWindow(Util::TString accessPoint);
    // Once for each company-file open: applies a reset, counts the open and shows the window when the trigger is on
    // and the count has reached the threshold. What the host throws leaves it.
    void ChecksUponCFileOpen();

    void HandleFrequencyReset();
    // The reset version last applied; a user who has none is given 0.
    int GetResetVersion();
    // Counts one open and gives the new count.
    int IncrementCFOpenCount();
    bool IsCompanyFileTriggerEnabled();
    int GetMaxCFOpenCount();
    // Clears the user's counts and stores the version.
    void ResetPaymentsIdentityFrequency(int version);
};
