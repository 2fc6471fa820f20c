#pragma once

// The host's side of landed cost: the launcher of the calculation window and what the bill form does with a
// calculation.

#include "platform/host/TransactionsLib/CTransaction.h"
#include "platform/host/UtilitiesLib/TString.h"

class CLandedCostLauncher
{
public:
    static CLandedCostLauncher* getInstance();

    // The command that opens the calculation window; it returns once the window has closed.
    Util::TString GetCalculateLandedCostMorvCmd() const;
    // Whether the window may open now; `reason` says why not.
    bool CanLaunchLandedCostWizard(Util::TString& reason) const;
    // Whether this is the first instance of the program, with `ask` the one that asks the user.
    bool IsPrimaryInstance(bool ask) const;
};

class CLandedCostUtil
{
public:
    // Whether the bill, in the closed books, has had landed cost worked out already.
    static bool IsLandedCostCalculatedForCAP(CTransaction* bill);
    // Takes the landed cost applied to the bill off again; below 0 when it cannot.
    static LONG UnApplyLandedCost(CTransaction* bill);
};
