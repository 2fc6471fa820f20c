#pragma once

// The managed realm management: the company's cloud realm, its users and the request-for-access workflow.
class RealmMgmtManagedCPP
{
public:
    // Starts the request-for-access workflow of a company-file open; true when it ran.
    static bool LaunchRFAWorkflowOnCFOpen();
};
