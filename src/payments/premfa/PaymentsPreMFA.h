#pragma once

// The process's state of the payments pre-sign-in prompt, which asks a merchant-account user to confirm the e-mail
// address of the payments sign-in before the multi-factor sign-in. Its status text lives in the company database.

#include "platform/host/UtilitiesLib/TString.h"

class CPaymentsPreMFA
{
public:
    virtual ~CPaymentsPreMFA() = default;

    // Made on the first call; never null.
    static CPaymentsPreMFA* GetInstance();

    // Stores the prompt's status in the company database. It reads nothing of this object and reports no failure.
    void WritePaymentsPreMfaStatusToDB(const Util::TString& status);

    int fileOpenThreshold = 3;  // company-file opens between prompts
    int eInvoiceThreshold = 3;  // uses of every other access point between prompts
    bool tokensManaged = false; // the token manager looks after the payments tokens, so no prompt is needed
    int eInvoiceCounter = 1;
    int otherCounter = 1;
    bool useEcrApi = true; // whether to ask the service if an e-mail change was requested
};
